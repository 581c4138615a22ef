import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// Stands where the sign-in window will open; it changes nothing (the cookie file stays).
ThemedDialog {
    id: root
    objectName: "signInPlaceholder"
    contentItem: Text {
        text: qsTrId("signInUnavailable")
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: AppTheme.primaryTextColor
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignHCenter
        TextButton {
            objectName: "signInPlaceholderOk"
            filled: true
            text: "OK"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
