import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The format button at the end of the link box: a divider, the chosen format in upper case and
// a drop-down arrow.
ToolButton {
    id: root
    property string label
    implicitWidth: 100
    contentItem: RowLayout {
        spacing: 6
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 24
            color: AppTheme.lineColor
        }
        Text {
            objectName: "formatLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        ColoredIcon {
            path: "assets/svg/ic_chevron_down.svg"
            size: 14
            color: AppTheme.primaryTextColor
        }
    }
    background: Rectangle {
        radius: 6
        color: root.hovered ? AppTheme.panelColor : "transparent"
    }
}
