import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Renames a folder of the user's; a blank name is refused and said so, the dialog stays open.
ThemedDialog {
    id: root
    objectName: "renameFolderDialog"
    property var folderId: 0
    property string problem

    function openFor(folderId) {
        root.folderId = folderId
        root.problem = ""
        nameField.text = LibraryMenus.folderName(folderId)
        root.open()
        nameField.selectAll()
        nameField.forceActiveFocus()
    }
    function confirm() {
        root.problem = LibraryMenus.renameFolder(root.folderId, nameField.text)
        if (root.problem === "")
            root.close()
    }

    title: qsTrId("rename")
    closePolicy: Popup.CloseOnEscape
    // Made with the dialog, not deferred as a contentItem is: the field is used from outside.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 6
        TextField {
            id: nameField
            objectName: "renameField"
            Layout.fillWidth: true
            onAccepted: root.confirm()
            onTextEdited: root.problem = ""
        }
        Text {
            objectName: "renameProblem"
            visible: root.problem !== ""
            Layout.fillWidth: true
            text: root.problem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.errorTextColor
        }
    }
    contentItem: root.content
    footer: DialogButtonBox {
        TextButton {
            objectName: "renameConfirm"
            filled: true
            text: qsTrId("rename")
            onClicked: root.confirm()
        }
        TextButton {
            text: qsTrId("cancel")
            onClicked: root.close()
        }
    }
}
