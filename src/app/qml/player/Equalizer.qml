import QtQuick
import Tarnwick

// Three bars that move while something plays: the mark of the row that plays.
Row {
    id: root
    property bool running: false
    property color color: AppTheme.accent
    spacing: 2
    height: 14

    Repeater {
        model: 3
        Rectangle {
            id: bar
            required property int index
            width: 3
            radius: 1
            y: root.height - height
            color: root.color
            height: root.height * 0.4
            SequentialAnimation on height {
                running: root.running
                loops: Animation.Infinite
                NumberAnimation { to: root.height; duration: 260 + bar.index * 90 }
                NumberAnimation { to: root.height * 0.3; duration: 300 + bar.index * 70 }
            }
        }
    }
}
