import QtQuick
import QtQuick.Controls
import Tarnwick
import ".."

// Stands where the sign-in window will open; it changes nothing (the cookie file stays).
Dialog {
    id: root
    objectName: "signInPlaceholder"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    title: qsTrId("loginRequired")
    contentItem: Text {
        text: qsTrId("signInComingSoon")
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        color: AppTheme.primaryTextColor
    }
    footer: Item {
        implicitHeight: ok.implicitHeight + 24
        TextButton {
            id: ok
            objectName: "signInPlaceholderOk"
            anchors.centerIn: parent
            text: "OK"
            onClicked: root.accept()
        }
    }
}
