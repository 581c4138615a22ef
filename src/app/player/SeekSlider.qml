import QtQuick
import QtQuick.Controls
import Tarnwick

// A thin progress slider: shows where the track stands; dragging it pauses, follows the
// pointer and then restores the pause state the player had before.
Slider {
    id: root
    property QtObject playback
    property color trackColor: Qt.rgba(0.5, 0.5, 0.5, 0.35)
    from: 0
    to: 1
    focusPolicy: Qt.NoFocus
    implicitHeight: 14

    Binding {
        target: root
        property: "value"
        value: root.playback ? root.playback.progress : 0
        when: !root.pressed
        restoreMode: Binding.RestoreNone
    }
    onPressedChanged: {
        if (!root.playback)
            return
        if (pressed)
            root.playback.beginSeek()
        else
            root.playback.endSeek()
    }
    onMoved: if (root.playback) root.playback.seekToFraction(value)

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
    handle: Item {}
}
