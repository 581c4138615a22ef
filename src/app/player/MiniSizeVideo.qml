pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// The small video frame in the bottom-right corner: the video that plays on after the video
// page was left, its title and the folder's videos, with close and expand.
Item {
    id: root
    // Where isHovering and isListExpanded are kept: they live as long as the main window.
    property QtObject memory: QtObject {
        property bool isHovering: false
        property bool isListExpanded: false
    }

    Rectangle {
        id: frame
        objectName: "miniVideo"
        visible: VideoPlayer.isMiniSizePlayingVideo
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: 420
        height: root.memory.isListExpanded ? root.height - 135 - 70 : 302
        Behavior on height { NumberAnimation { duration: 250 } }
        radius: 10
        border.width: 1
        border.color: AppTheme.lineColor
        color: AppTheme.pageBackground
        clip: true

        Item {
            id: videoArea
            x: 1
            y: 1
            width: parent.width - 2
            height: 250
            HoverHandler {
                onHoveredChanged: root.memory.isHovering = hovered
            }

            VideoSurface {
                anchors.fill: parent
                compact: true
                cornerRadius: 0
            }
            RoundIconButton {
                objectName: "miniClose"
                visible: root.memory.isHovering
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 6
                path: "assets/svg/ic_close_track.svg"
                iconColor: "white"
                iconSize: 20
                onClicked: VideoPlayer.stopPlayingVideo()
            }
            RoundIconButton {
                objectName: "miniExpand"
                visible: root.memory.isHovering
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 6
                path: "assets/svg/ic_expand_video.svg"
                iconColor: "white"
                iconSize: 16
                onClicked: Players.expandMiniVideo()
            }
        }

        Item {
            id: titleBar
            anchors.top: videoArea.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            height: 50
            Column {
                anchors.left: parent.left
                anchors.right: listToggle.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "miniTitle"
                    width: parent.width
                    text: VideoPlayer.playingTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    color: AppTheme.primaryTextColor
                    HoverHandler { id: titleHover }
                    PlainToolTip {
                        visible: titleHover.hovered && VideoPlayer.playingTitle !== ""
                        text: VideoPlayer.playingTitle
                    }
                }
                Text {
                    text: qsTrId("playingList")
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                }
            }
            RoundIconButton {
                id: listToggle
                objectName: "miniListToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 30
                implicitHeight: 30
                path: root.memory.isListExpanded ? "assets/svg/ic_expand_list.svg" : "assets/svg/ic_closep_list.svg"
                onClicked: root.memory.isListExpanded = !root.memory.isListExpanded
            }
        }

        ListView {
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            clip: true
            model: frame.visible ? VideoPlayer.videos : null
            delegate: PlaylistRow {
                thumbScale: 0.8
                position: VideoPlayer.playback.position
                onActivated: Players.openFinishedFile(fileId, VideoPlayer.folderId)
            }
        }
    }
}
