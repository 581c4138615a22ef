import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// The frame the notices share: a header with the logo, a title and a close cross; a picture
// with a bold line and a grey line; one filled button. Each line begins with a capital.
Dialog {
    id: root
    property string heading
    property url picture
    property string message
    property string detail
    property string buttonText
    // A page of further choices under the lines, when a notice has any.
    property string extraSource: ""
    signal crossClicked()
    signal buttonClicked()

    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    anchors.centerIn: Overlay.overlay
    width: Math.min(600, parent ? parent.width - 40 : 600)
    height: Math.min(400, parent ? parent.height - 40 : 400)
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        radius: 12
        color: AppTheme.pageBackground
        border.width: 1
        border.color: AppTheme.lineColor
    }
    header: Rectangle {
        implicitHeight: 44
        radius: 12
        color: AppTheme.panelColor
        // Square lower corners under the rounded top.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 12
            color: parent.color
        }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                source: "qrc:/assets/images/logo.png"
                width: 22
                height: 22
                sourceSize.width: 44
                sourceSize.height: 44
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "noticeTitle"
                text: root.heading
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: 600
                color: AppTheme.primaryTextColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ToolButton {
            id: cross
            objectName: "noticeCross"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            contentItem: Text {
                text: cross.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: AppTheme.primaryTextColor
            }
            background: Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 4
                color: cross.hovered ? AppTheme.selectedPanelColor : "transparent"
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            onClicked: root.crossClicked()
        }
    }
    contentItem: ColumnLayout {
        spacing: 10
        Item {
            Layout.fillHeight: true
        }
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: root.picture
            sourceSize.width: 160
            sourceSize.height: 160
            Layout.preferredHeight: 80
            Layout.preferredWidth: 80
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "noticeMessage"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Translations.capitalizeFirst(root.message)
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            color: AppTheme.primaryTextColor
        }
        Text {
            objectName: "noticeDetail"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Translations.capitalizeFirst(root.detail)
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: AppTheme.secondaryTextColor
        }
        Loader {
            objectName: "noticeExtra"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            active: root.extraSource !== ""
            visible: active
            source: root.extraSource
        }
        Item {
            Layout.fillHeight: true
        }
    }
    footer: Rectangle {
        implicitHeight: 64
        radius: 12
        color: AppTheme.panelColor
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 12
            color: parent.color
        }
        Button {
            id: button
            objectName: "noticeButton"
            anchors.centerIn: parent
            text: root.buttonText
            leftPadding: 24
            rightPadding: 24
            contentItem: Text {
                text: button.text
                font.bold: true
                color: "#ffffff"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 6
                color: button.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent
            }
            onClicked: root.buttonClicked()
        }
    }
}
