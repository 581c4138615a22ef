import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// "Confirm delete": asks before a row is deleted with its file, names the item under the
// question, and says beforehand when the file will stay on disk (outside the download folder,
// or used by another item). "Yes" deletes, "No" closes.
ThemedDialog {
    id: root
    objectName: "deleteDialog"
    property var fileId: 0
    property string fileTitle
    property string note
    // `noteShown`: the user was told that the file stays; the item may go without it.
    signal confirmed(var fileId, bool noteShown)

    function openFor(fileId, title) {
        root.fileId = fileId
        root.fileTitle = title
        root.note = LibraryMenus.deleteNote(fileId)
        root.open()
    }

    title: qsTrId("confirmDelete")
    contentItem: ColumnLayout {
        spacing: 8
        Text {
            objectName: "deleteQuestion"
            Layout.fillWidth: true
            text: qsTrId("deleteFileQuestion")
            wrapMode: Text.Wrap
            color: AppTheme.primaryTextColor
        }
        Text {
            objectName: "deleteItemTitle"
            Layout.fillWidth: true
            visible: root.fileTitle !== ""
            text: root.fileTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: AppTheme.secondaryTextColor
        }
        Text {
            objectName: "deleteNote"
            Layout.fillWidth: true
            visible: root.note !== ""
            text: root.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.secondaryTextColor
        }
    }
    footer: DialogButtonBox {
        TextButton {
            objectName: "deleteConfirm"
            filled: true
            text: qsTrId("yes")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        TextButton {
            objectName: "deleteCancel"
            text: qsTrId("no")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onAccepted: root.confirmed(root.fileId, root.note !== "")
}
