pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick

// The list panel of the music player, over the window's lower right corner; it opens and
// closes with the track bar's list button.
Item {
    id: root

    Item {
        id: panel
        objectName: "trackList"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 10
        anchors.bottomMargin: 90
        width: 400
        height: MusicPlayer.showTrackList ? Math.max(0, root.height - 135 - 90 - 10) : 0
        Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        visible: height > 0
        clip: true

        // Rounded at the top only: the lower corners are cut off.
        Rectangle {
            width: parent.width
            height: parent.height + 12
            radius: 12
            color: AppTheme.pageBackground
            border.width: 1
            border.color: AppTheme.lineColor
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.lineColor
        }

        Item {
            id: heading
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 14
            height: 40
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.upper(qsTrId("nowPlaying"))
                font.pixelSize: 22
                font.bold: true
                color: AppTheme.primaryTextColor
            }
            RoundIconButton {
                objectName: "trackListCollapse"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                path: "assets/svg/ic_closep_list.svg"
                iconSize: 20
                onClicked: MusicPlayer.toggleShowTrackList()
            }
        }

        ListView {
            objectName: "trackListView"
            anchors.top: heading.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            clip: true
            model: panel.visible ? MusicPlayer.playList : null
            ScrollBar.vertical: ScrollBar {}
            delegate: PlaylistRow {
                thumbScale: 0.8
                position: MusicPlayer.playback.position
                onActivated: Players.openFinishedFile(fileId, MusicPlayer.folderId)
            }
        }
    }
}
