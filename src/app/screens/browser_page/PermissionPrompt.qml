pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// A page's wish for the camera, the microphone, the location, the screen or notifications:
// Allow or Deny. Nothing is allowed unless the user says so.
Rectangle {
    id: root
    objectName: "permissionPrompt"
    required property WebViewRequests requests
    visible: requests.permissionKey !== ""
    implicitHeight: row.implicitHeight + 20
    color: AppTheme.dark ? "#3a3a3a" : "#fff8e1"
    border.color: AppTheme.lineColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8
        Text {
            objectName: "permissionText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.requests.permissionKey === "" ? "" : qsTrId(root.requests.permissionKey).arg(root.requests.permissionHost)
            font.pixelSize: 14
            color: AppTheme.primaryTextColor
        }
        TextButton {
            objectName: "denyPermission"
            text: qsTrId("deny")
            onClicked: root.requests.answerPermission(false)
        }
        TextButton {
            objectName: "allowPermission"
            text: qsTrId("allow")
            filled: true
            onClicked: root.requests.answerPermission(true)
        }
    }
}
