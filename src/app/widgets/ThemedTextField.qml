import QtQuick
import QtQuick.Controls
import Tarnwick

// A one-line text field in the colours of the theme, light or dark.
TextField {
    id: field
    color: AppTheme.primaryTextColor
    placeholderTextColor: AppTheme.secondaryTextColor
    selectByMouse: true
    font.pixelSize: 14
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 36
        radius: 4
        color: AppTheme.dark ? AppTheme.selectedPanelColor : "#ffffff"
        border.color: field.activeFocus ? AppTheme.accent : AppTheme.lineColor
    }
}
