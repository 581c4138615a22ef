import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// A problem the window shows above every page (the download folder, a setting not saved), with
// the way to the settings page where it helps, until it is dismissed or solved.
Rectangle {
    id: root
    objectName: "noticeBar"
    visible: MainWindow.notice !== ""
    implicitHeight: visible ? row.implicitHeight + 20 : 0
    color: AppTheme.panelColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        Text {
            objectName: "noticeText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: MainWindow.notice
            font.pixelSize: 14
            color: AppTheme.errorTextColor
        }
        TextButton {
            objectName: "noticeSettingsButton"
            visible: MainWindow.noticeOffersSettings
            text: qsTrId("setting")
            filled: true
            onClicked: MainWindow.openSettingsFromNotice()
        }
        TextButton {
            objectName: "noticeDismissButton"
            text: "✕"
            onClicked: MainWindow.dismissNotice()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.lineColor
    }
}
