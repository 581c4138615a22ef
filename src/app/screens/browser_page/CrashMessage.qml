pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Shown over a web view whose page stopped working (its helper process ended).
Rectangle {
    id: root
    objectName: "crashMessage"
    required property WebViewRequests requests
    visible: requests.crashed
    color: AppTheme.pageBackground

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("pageStoppedWorking")
            font.pixelSize: 18
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        TextButton {
            objectName: "reloadAfterCrash"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("reload")
            filled: true
            onClicked: root.requests.reloadAfterCrash()
        }
    }
}
