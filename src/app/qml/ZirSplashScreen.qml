import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// Takes the whole window while the download tools are fetched.
Rectangle {
    objectName: "toolDownloadScreen"
    color: AppTheme.pageBackground

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/images/logo.png"
            sourceSize: Qt.size(96, 96)
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Preparing the download tools…"
            font.pixelSize: 18
            color: AppTheme.primaryTextColor
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
    }
}
