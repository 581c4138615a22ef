import QtQuick
import QtQuick.Controls
import Tarnwick

// A menu entry drawn in the page's colours, dimmed while it cannot be chosen.
MenuItem {
    id: root
    contentItem: Text {
        leftPadding: root.indicator ? root.indicator.width + root.spacing : 0
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: root.enabled ? AppTheme.primaryTextColor : AppTheme.secondaryTextColor
    }
}
