import QtQuick
import QtQuick.Controls
import Tarnwick

// A button with a text: filled in the accent colour, or outlined.
Button {
    id: root
    property bool filled: false
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8

    contentItem: Text {
        text: root.text
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.filled ? "#ffffff" : AppTheme.primaryTextColor
    }
    background: Rectangle {
        radius: 6
        color: root.filled ? (root.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent)
                           : (root.hovered ? AppTheme.panelColor : "transparent")
        border.width: root.filled ? 0 : 1
        border.color: AppTheme.lineColor
    }
}
