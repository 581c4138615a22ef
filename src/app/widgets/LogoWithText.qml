import QtQuick
import Tarnwick

Row {
    id: root
    property bool showText: true
    spacing: 10

    Image {
        source: "qrc:/assets/images/logo.png"
        width: 32
        height: 32
        sourceSize.width: 64
        sourceSize.height: 64
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        visible: root.showText
        text: "Morvane"
        font.pixelSize: 24
        font.bold: true
        color: AppTheme.dark ? "#ffffff" : "#000000"
        anchors.verticalCenter: parent.verticalCenter
    }
}
