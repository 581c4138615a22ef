import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Asks before a folder goes. By default its files stay in the library, on disk and in the
// other folders that hold them; deleting them too is a choice the user ticks.
ThemedDialog {
    id: root
    objectName: "deleteFolderDialog"
    property var folderId: 0
    property string folderName
    property string note // what deleting its files too would leave on disk

    function openFor(folderId) {
        root.folderId = folderId
        root.folderName = LibraryMenus.folderName(folderId)
        root.note = LibraryMenus.folderDeleteNote(folderId)
        withFiles.checked = false
        root.open()
    }

    title: qsTrId("deleteFolder")
    // Made with the dialog, not deferred as a contentItem is: the box is read from outside.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 8
        Text {
            objectName: "deleteFolderName"
            Layout.fillWidth: true
            text: root.folderName
            textFormat: Text.PlainText
            font.weight: 600
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: AppTheme.primaryTextColor
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("deleteFolderMessage")
            wrapMode: Text.Wrap
            color: AppTheme.secondaryTextColor
        }
        CheckBox {
            id: withFiles
            objectName: "deleteFolderWithFiles"
            Layout.fillWidth: true
            text: qsTrId("deleteFilesToo")
        }
        Text {
            objectName: "deleteFolderNote"
            Layout.fillWidth: true
            visible: withFiles.checked && root.note !== ""
            text: root.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.secondaryTextColor
        }
    }
    contentItem: root.content
    footer: DialogButtonBox {
        TextButton {
            objectName: "deleteFolderConfirm"
            filled: true
            text: qsTrId("delete")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        TextButton {
            objectName: "deleteFolderCancel"
            text: qsTrId("cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onAccepted: LibraryMenus.deleteFolder(root.folderId, withFiles.checked,
                                          withFiles.checked && root.note !== "")
}
