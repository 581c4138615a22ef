pragma ComponentBehavior: Bound
import QtQuick
import Tarnwick
import Tarnwick.Widgets

// The video's picture flying from `animationStart` to `animationEnd` (window coordinates) in
// 800 ms: shrinking from 60 to 18, fading out over its last fifth; a grey video icon stands in
// when there is no picture. Each time `running` turns true the flight starts again.
Item {
    id: root
    property bool running: false
    property string imageUrl
    property point animationStart
    property point animationEnd
    property real t: 0
    signal ended

    readonly property real side: 60 * (1 - 0.7 * t)
    visible: running

    onRunningChanged: {
        if (running) {
            root.t = 0
            flight.restart()
        } else {
            flight.stop()
        }
    }

    NumberAnimation {
        id: flight
        target: root
        property: "t"
        from: 0
        to: 1
        duration: 800
        easing.type: Easing.InOutQuad
        onFinished: root.ended()
    }

    Rectangle {
        objectName: "downloadAnimation"
        width: root.side
        height: root.side
        x: root.animationStart.x + (root.animationEnd.x - root.animationStart.x) * root.t - width / 2
        y: root.animationStart.y + (root.animationEnd.y - root.animationStart.y) * root.t - height / 2
        radius: 8
        clip: true
        opacity: root.t <= 0.8 ? 1 : 1 - (root.t - 0.8) * 5
        color: "#e0e0e0"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.2)

        Image {
            id: picture
            anchors.fill: parent
            source: root.imageUrl
            fillMode: Image.PreserveAspectCrop
            visible: status === Image.Ready
        }
        ColoredIcon {
            anchors.centerIn: parent
            visible: !picture.visible
            path: "assets/svg/ic_video_item.svg"
            size: Math.max(1, root.side / 2)
            color: "#808080"
        }
    }
}
