import QtQuick
import QtQuick.Controls
import Tarnwick

// The volume, 0 to 1, as the player reports it.
Slider {
    id: root
    property QtObject playback
    property color trackColor: Qt.rgba(0.5, 0.5, 0.5, 0.35)
    from: 0
    to: 1
    focusPolicy: Qt.NoFocus
    implicitHeight: 16

    Binding {
        target: root
        property: "value"
        value: root.playback ? root.playback.volume : 1
        when: !root.pressed
        restoreMode: Binding.RestoreNone
    }
    onMoved: if (root.playback) root.playback.setVolume(value)

    background: Item {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - 4) / 2
        width: root.availableWidth
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: root.trackColor
        }
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: AppTheme.accent
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + (root.availableHeight - height) / 2
        width: 10
        height: 10
        radius: 5
        color: AppTheme.accent
    }
}
