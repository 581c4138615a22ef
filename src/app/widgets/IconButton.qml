import QtQuick
import QtQuick.Controls
import Tarnwick

// A small flat button showing one icon of the assets, with an optional tooltip.
ToolButton {
    id: root
    property string iconPath
    property color iconColor: AppTheme.primaryTextColor
    property int iconSize: 18
    property string tip
    implicitWidth: root.iconSize + 14
    implicitHeight: root.iconSize + 14
    padding: 0
    hoverEnabled: true
    ToolTip.visible: root.tip !== "" && root.hovered
    ToolTip.text: root.tip
    ToolTip.delay: 600
    contentItem: Item {
        ColoredIcon {
            anchors.centerIn: parent
            path: root.iconPath
            size: root.iconSize
            color: root.enabled ? root.iconColor : AppTheme.secondaryTextColor
        }
    }
    background: Rectangle {
        radius: 4
        color: root.down ? AppTheme.selectedPanelColor : (root.hovered ? AppTheme.panelColor : "transparent")
    }
}
