import QtQuick
import Tarnwick
import Tarnwick.Widgets

// The video picture with its controls. Controls and pointer hide after a moment without a
// mouse movement while the video plays; a double click switches full screen.
Rectangle {
    id: root
    property bool compact: false
    property bool fullScreen: false
    property int cornerRadius: 8
    property color surroundColor: AppTheme.pageBackground
    property bool awake: true
    readonly property bool hovered: surfaceHover.hovered
    // Shown while paused, while the pointer rests on them, and for a moment after the pointer
    // moved over the picture (in full screen, anywhere).
    readonly property bool controlsShown: !VideoPlayer.playback.playing || controlsHover.hovered
                                          || (awake && (fullScreen || surfaceHover.hovered))
    signal fullScreenToggled()

    color: "black"

    property point lastPointer: Qt.point(-1, -1)

    function wake() {
        awake = true
        idle.restart()
    }
    // Only a real movement wakes the controls: hiding the pointer may report the pointer again
    // at the same place.
    function pointerAt(x, y) {
        if (x === lastPointer.x && y === lastPointer.y)
            return
        lastPointer = Qt.point(x, y)
        wake()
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

    HoverHandler {
        id: surfaceHover
        cursorShape: root.controlsShown ? Qt.ArrowCursor : Qt.BlankCursor
        onPointChanged: root.pointerAt(point.position.x, point.position.y)
    }
    OwnDoubleClickArea {
        anchors.fill: parent
        onPressed: root.wake()
        onOwnDoubleClicked: root.fullScreenToggled()
    }

    Timer {
        id: idle
        interval: 2500
        onTriggered: root.awake = false
    }

    PlayerControls {
        id: controls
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
