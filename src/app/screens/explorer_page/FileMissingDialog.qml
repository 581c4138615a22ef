import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// "File does not exist": the finished file of a row is gone from disk.
Dialog {
    id: root
    objectName: "fileMissingDialog"
    modal: true
    // Opened by a click: the second press of a double click must not close it at once.
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    contentItem: Text {
        text: qsTrId("fileDoesNotExist")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: AppTheme.primaryTextColor
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignHCenter
        TextButton {
            filled: true
            text: "Ok"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
