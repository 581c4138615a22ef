import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// A round button that shows one of the artwork's icons.
AbstractButton {
    id: root
    property string path
    property color iconColor: AppTheme.primaryTextColor
    property int iconSize: 16
    implicitWidth: iconSize + 14
    implicitHeight: iconSize + 14
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.rgba(0.5, 0.5, 0.5, 0.3) : root.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.16) : "transparent"
    }
    contentItem: Item {
        ColoredIcon {
            anchors.centerIn: parent
            path: root.path
            color: root.iconColor
            size: root.iconSize
        }
    }
}
