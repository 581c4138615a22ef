import QtQuick
import QtQuick.Controls
import Tarnwick

// A check box in the colours of the theme, its box on the reading side of its label, which
// wraps when it is long.
CheckBox {
    id: box
    spacing: 10
    indicator: Rectangle {
        x: box.mirrored ? box.width - width - box.rightPadding : box.leftPadding
        y: (box.height - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 4
        color: box.checked ? AppTheme.accent : "transparent"
        border.color: box.checked ? AppTheme.accent : AppTheme.neutralGrey
        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "✓"
            color: "#ffffff"
            font.pixelSize: 14
            font.bold: true
        }
    }
    contentItem: Text {
        leftPadding: box.mirrored ? 0 : box.indicator.width + box.spacing
        rightPadding: box.mirrored ? box.indicator.width + box.spacing : 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: box.text
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }
}
