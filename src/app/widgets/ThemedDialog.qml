import QtQuick
import QtQuick.Controls
import Tarnwick

// A small modal dialog in the page's colours, light or dark: its title, texts, fields, boxes and
// buttons take them from its palette.
Dialog {
    id: root
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    palette.window: AppTheme.dark ? "#2b2b2b" : "#ffffff"
    palette.windowText: AppTheme.primaryTextColor
    palette.disabled.windowText: AppTheme.secondaryTextColor
    palette.disabled.text: AppTheme.secondaryTextColor
    palette.disabled.buttonText: AppTheme.secondaryTextColor
    palette.base: AppTheme.dark ? "#1f1f1f" : "#ffffff"
    palette.text: AppTheme.primaryTextColor
    palette.button: AppTheme.panelColor
    palette.buttonText: AppTheme.primaryTextColor
    background: Rectangle {
        radius: 8
        color: root.palette.window
        border.color: AppTheme.lineColor
    }
}
