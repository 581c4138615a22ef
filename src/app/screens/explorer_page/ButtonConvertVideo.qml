import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The Download button (the page ignores presses within a second of the last one).
Button {
    id: root
    leftPadding: 18
    rightPadding: 18
    contentItem: RowLayout {
        spacing: 8
        ColoredIcon {
            path: "assets/svg/ic_convert.svg"
            size: 16
            color: "#ffffff"
        }
        Text {
            text: Translations.capitalizeFirst(qsTrId("download"))
            font.pixelSize: 14
            font.weight: 600
            color: "#ffffff"
        }
    }
    background: Rectangle {
        radius: 8
        color: root.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent
    }
}
