import QtQuick
import Tarnwick

// The video picture with its controls. Controls and pointer hide after a moment without a
// mouse movement while the video plays; a double click switches full screen.
Rectangle {
    id: root
    property bool compact: false
    property bool fullScreen: false
    property int cornerRadius: 8
    property color surroundColor: AppTheme.pageBackground
    property bool awake: true
    readonly property bool hovered: pointer.containsMouse
    readonly property bool controlsShown: !VideoPlayer.playback.playing
                                          || (awake && (fullScreen || pointer.containsMouse || controls.hovered))
    signal fullScreenToggled()

    color: "black"

    function wake() {
        awake = true
        idle.restart()
    }

    MpvVideo {
        id: video
        objectName: "videoOutput"
        anchors.fill: parent
        player: VideoPlayer.player
    }

    // Rounds the picture's corners with a frame in the surrounding colour, which costs no
    // extra drawing pass over the video.
    Rectangle {
        visible: root.cornerRadius > 0 && !root.fullScreen
        anchors.fill: parent
        anchors.margins: -4
        radius: root.cornerRadius + 4
        color: "transparent"
        border.width: 4
        border.color: root.surroundColor
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.controlsShown ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: root.wake()
        onPressed: root.wake()
        onDoubleClicked: root.fullScreenToggled()
    }

    Timer {
        id: idle
        interval: 2500
        onTriggered: root.awake = false
    }

    PlayerControls {
        id: controls
        property bool hovered: controlsHover.hovered
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        compact: root.compact
        fullScreen: root.fullScreen
        opacity: root.controlsShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        onFullScreenToggled: root.fullScreenToggled()
        HoverHandler {
            id: controlsHover
            onHoveredChanged: root.wake()
        }
    }

    PlayerNotice {
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 24)
        text: VideoPlayer.notice
        fileId: VideoPlayer.noticeFileId
        onDismissed: VideoPlayer.clearNotice()
    }
}
