import QtQuick
import QtQuick.Controls
import Tarnwick

// A menu entry drawn in the page's colours, dimmed while it cannot be chosen. `iconPath` puts
// an icon of the assets before the text; `iconColumn` keeps that room free without one, so the
// texts of a menu whose entries have icons line up.
MenuItem {
    id: root
    property string iconPath
    property bool iconColumn: root.iconPath !== ""
    readonly property int iconRoom: root.iconColumn ? 24 : 0
    contentItem: Text {
        leftPadding: (root.indicator ? root.indicator.width + root.spacing : 0) + root.iconRoom
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: root.enabled ? AppTheme.primaryTextColor : AppTheme.secondaryTextColor
        ColoredIcon {
            objectName: "menuEntryIcon"
            x: (root.indicator ? root.indicator.width + root.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconPath !== ""
            path: root.iconPath
            size: 16
            color: root.enabled ? AppTheme.primaryTextColor : AppTheme.secondaryTextColor
        }
    }
}
