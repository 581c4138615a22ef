pragma ComponentBehavior: Bound
import QtQuick
import Tarnwick

// Three bars that move while something plays: the mark of the row that plays. They step with
// the playing position, so they change in the frames the position redraws anyway.
Row {
    id: root
    property real position: 0 // seconds
    property color color: AppTheme.accent
    readonly property int step: Math.floor(position * 4)
    spacing: 2
    height: 14

    Repeater {
        model: 3
        Rectangle {
            id: bar
            required property int index
            readonly property var heights: [0.35, 0.9, 0.55, 1.0, 0.45, 0.75]
            width: 3
            radius: 1
            y: root.height - height
            color: root.color
            height: root.height * bar.heights[(root.step + bar.index * 2) % bar.heights.length]
        }
    }
}
