import QtQuick
import QtQuick.Layouts
import Tarnwick

// The picture across the top of the settings and about pages, and the title bar under it.
ColumnLayout {
    id: root
    property string title
    spacing: 0

    Image {
        Layout.fillWidth: true
        Layout.preferredHeight: 65
        source: "qrc:/assets/images/banner.png"
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        color: AppTheme.navigationBackground
        Text {
            objectName: "pageTitle"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font.pixelSize: 25
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#19000000"
        }
    }
}
