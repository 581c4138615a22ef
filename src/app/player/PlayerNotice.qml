import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// A player's notice (a file that cannot be played, no player library), with the offer to open
// the file in the desktop's own player.
Rectangle {
    id: root
    property string text
    property var fileId: 0
    signal dismissed()

    objectName: "playerNotice"
    visible: text !== ""
    radius: 8
    color: AppTheme.dark ? "#3b2424" : "#fde7e7"
    border.color: "#d13438"
    border.width: 1
    implicitHeight: row.implicitHeight + 16
    implicitWidth: Math.min(640, row.implicitWidth + 24)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        spacing: 10
        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: 13
            color: AppTheme.primaryTextColor
        }
        TextButton {
            objectName: "openExternally"
            visible: root.fileId !== 0
            text: qsTrId("openInExternalPlayer")
            onClicked: Players.openExternally(root.fileId)
        }
        RoundIconButton {
            path: "assets/svg/ic_close_track.svg"
            iconSize: 14
            onClicked: root.dismissed()
        }
    }
}
