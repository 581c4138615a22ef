import QtQuick
import QtQuick.Layouts
import Tarnwick

// The video's controls over the picture: the seek bar with the times, previous, play / pause,
// next, loop, volume and full screen.
Rectangle {
    id: root
    property bool compact: false
    property bool fullScreen: false
    readonly property QtObject playback: VideoPlayer.playback
    signal fullScreenToggled()

    objectName: "playerControls"
    implicitHeight: compact ? 58 : 76
    gradient: Gradient {
        GradientStop { position: 0; color: "transparent" }
        GradientStop { position: 1; color: "#d0000000" }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 4
        spacing: 0

        Item { Layout.fillHeight: true }
        SeekSlider {
            objectName: "videoSeek"
            Layout.fillWidth: true
            playback: root.playback
            trackColor: Qt.rgba(1, 1, 1, 0.3)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 2
            RoundIconButton {
                objectName: "videoPrevious"
                path: "assets/svg/ic_prevese_video.svg"
                iconColor: "white"
                onClicked: VideoPlayer.previous()
            }
            RoundIconButton {
                objectName: "videoPlayPause"
                path: root.playback.playing ? "assets/svg/ic_pause_video.svg" : "assets/svg/ic_play_video.svg"
                iconColor: "white"
                iconSize: 20
                onClicked: root.playback.togglePause()
            }
            RoundIconButton {
                objectName: "videoNext"
                path: "assets/svg/ic_next.svg"
                iconColor: "white"
                onClicked: VideoPlayer.next()
            }
            Text {
                Layout.leftMargin: 6
                text: root.playback.positionText + (root.playback.durationText !== "" ? " / " + root.playback.durationText : "")
                color: "white"
                font.pixelSize: 12
            }
            Item { Layout.fillWidth: true }
            RoundIconButton {
                objectName: "videoLoop"
                onClicked: VideoPlayer.handleSetLoopType()
                contentItem: Item {
                    LoopIcon {
                        anchors.centerIn: parent
                        loopType: VideoPlayer.loopType
                        normalColor: "white"
                    }
                }
                implicitWidth: 34
                implicitHeight: 34
            }
            RoundIconButton {
                objectName: "videoMute"
                path: root.playback.muted || root.playback.volume === 0 ? "assets/svg/ic_volume_mute.svg" : "assets/svg/ic_volume.svg"
                iconColor: "white"
                iconSize: 18
                onClicked: root.playback.toggleMute()
            }
            VolumeSlider {
                visible: !root.compact
                Layout.preferredWidth: 90
                playback: root.playback
                trackColor: Qt.rgba(1, 1, 1, 0.3)
            }
            RoundIconButton {
                objectName: "videoFullScreen"
                visible: !root.compact
                path: root.fullScreen ? "assets/svg/ic_fullscreen_exit.svg" : "assets/svg/ic_fullscreen.svg"
                iconColor: "white"
                iconSize: 18
                onClicked: root.fullScreenToggled()
            }
        }
    }
}
