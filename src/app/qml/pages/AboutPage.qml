import QtQuick
import QtQuick.Layouts
import Tarnwick
import ".."

Rectangle {
    objectName: "aboutPage"
    color: AppTheme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        PageBanner {
            Layout.fillWidth: true
            title: "About"
        }
        Text {
            Layout.margins: 24
            text: "TARNWICK"
            color: AppTheme.accent
            font.pixelSize: 22
            font.weight: 900
        }
        Text {
            Layout.leftMargin: 24
            text: "Current version"
            color: "#70706A"
            font.pixelSize: 13
            font.weight: 900
        }
        Text {
            Layout.leftMargin: 24
            Layout.topMargin: 10
            text: "1.3.0"
            color: AppTheme.primaryTextColor
            font.pixelSize: 13
            font.weight: 500
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
