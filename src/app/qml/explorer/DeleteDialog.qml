import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import ".."

// Asks before a row is deleted with its file.
Dialog {
    id: root
    objectName: "deleteDialog"
    property var fileId: 0
    property string fileTitle
    signal confirmed(var fileId)
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    title: qsTrId("delete")
    contentItem: Text {
        text: root.fileTitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        color: AppTheme.primaryTextColor
    }
    footer: DialogButtonBox {
        TextButton {
            objectName: "deleteConfirm"
            filled: true
            text: qsTrId("delete")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        TextButton {
            text: qsTrId("cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onAccepted: root.confirmed(root.fileId)
}
