pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The product and its version, the tools in use, "Check update", the maker's pages and the
// grid of popular sites.
Item {
    id: root
    objectName: "aboutPage"

    Component.onCompleted: About.opened()
    Component.onDestruction: About.closed()

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            PageBanner {
                Layout.fillWidth: true
                title: "About"
            }

            ColumnLayout {
                Layout.margins: 24
                spacing: 10
                Text {
                    text: "TARNWICK"
                    color: AppTheme.accent
                    font.pixelSize: 22
                    font.weight: 900
                }
                Text {
                    text: "Current version"
                    color: "#70706A"
                    font.pixelSize: 13
                    font.weight: 900
                }
                Text {
                    objectName: "aboutVersion"
                    text: About.version
                    color: AppTheme.primaryTextColor
                    font.pixelSize: 13
                    font.weight: 500
                }
                Text {
                    text: "Made by Morvane, for everyone who keeps what they watch."
                    color: AppTheme.primaryTextColor
                    font.pixelSize: 13
                    font.weight: 500
                }
            }

            Button {
                id: checkButton
                objectName: "checkUpdateButton"
                Layout.leftMargin: 40
                text: "Check update"
                enabled: !About.checking
                onClicked: About.checkAppVersion()
                contentItem: Text {
                    text: checkButton.text
                    color: "#ffffff"
                    font.pixelSize: 14
                    font.weight: 400
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: checkButton.enabled ? AppTheme.accent : Qt.lighter(AppTheme.accent, 1.4)
                }
            }

            // The tools in use: version, where they come from and their path.
            ColumnLayout {
                Layout.margins: 24
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: About.tools
                    delegate: ColumnLayout {
                        id: toolRow
                        required property var modelData
                        objectName: "aboutTool:" + modelData.name
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            text: toolRow.modelData.name + "  " + (toolRow.modelData.version || "")
                                  + " — " + toolRow.modelData.source
                            textFormat: Text.PlainText
                            color: AppTheme.primaryTextColor
                            font.pixelSize: 13
                            font.weight: 600
                        }
                        Text {
                            Layout.fillWidth: true
                            text: toolRow.modelData.path !== "" ? toolRow.modelData.path : toolRow.modelData.message
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            color: AppTheme.secondaryTextColor
                            font.pixelSize: 12
                        }
                    }
                }
            }

            Flow {
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.fillWidth: true
                spacing: 20
                Repeater {
                    model: About.makerLinks
                    delegate: Text {
                        id: link
                        required property var modelData
                        text: modelData.title
                        color: "#2196F3"
                        font.pixelSize: 13
                        font.weight: 500
                        font.underline: true
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: About.openLink(link.modelData.url)
                        }
                    }
                }
            }

            SocialMediaGrid {
                Layout.fillWidth: true
                Layout.margins: 24
            }
        }
    }

    // A short notice laid over the page.
    Rectangle {
        id: notice
        objectName: "aboutNotice"
        property alias text: noticeText.text
        property bool success: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 48, noticeRow.implicitWidth + 32)
        height: noticeRow.implicitHeight + 20
        radius: 8
        visible: false
        color: success ? (AppTheme.dark ? "#1f3a26" : "#dff6dd") : (AppTheme.dark ? "#442726" : "#fde7e9")
        RowLayout {
            id: noticeRow
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12
            Text {
                id: noticeText
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.primaryTextColor
                font.pixelSize: 14
            }
            ToolButton {
                text: "✕"
                onClicked: notice.visible = false
            }
        }
        Timer {
            id: noticeTimer
            interval: 5000
            onTriggered: notice.visible = false
        }
    }

    Connections {
        target: About
        function onNotice(text, success) {
            notice.text = text
            notice.success = success
            notice.visible = true
            noticeTimer.restart()
        }
    }
}
