pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// Takes the whole window while the tools are fetched: what is fetched, bytes and percentage of
// each file, and a way out in every state (Cancel; after a failure Retry or going on with the
// tools the user has).
Rectangle {
    id: root
    objectName: "toolDownloadScreen"
    color: "#000000"

    Component.onCompleted: ToolScreen.start()

    // A button that reads well on the black screen.
    component ScreenButton: Button {
        id: button
        property bool filled: false
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        contentItem: Text {
            text: button.text
            color: "#ffffff"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 6
            color: button.filled ? (button.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent)
                                 : (button.hovered ? "#262626" : "transparent")
            border.width: button.filled ? 0 : 1
            border.color: "#808080"
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(520, root.width - 48)
        spacing: 16

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: ToolScreen.phase !== ToolScreen.Failed
            visible: running
        }

        Text {
            objectName: "toolScreenHeadline"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: ToolScreen.phase === ToolScreen.Failed ? "The tools could not be updated"
                                                         : ToolScreen.headline
            color: "#ffffff"
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
        }

        // One line per file: its name, the bytes fetched and its percentage.
        Repeater {
            model: ToolScreen.files
            delegate: RowLayout {
                id: fileRow
                required property var modelData
                objectName: "toolFile:" + modelData.name
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: fileRow.modelData.name
                    color: "#ffffff"
                    font.pixelSize: 14
                }
                Text {
                    text: fileRow.modelData.total > 0
                          ? Translations.dataSize(fileRow.modelData.received) + " of " + Translations.dataSize(fileRow.modelData.total)
                          : Translations.dataSize(fileRow.modelData.received)
                    color: "#bbbbbb"
                    font.pixelSize: 13
                }
                Text {
                    Layout.preferredWidth: 48
                    horizontalAlignment: Text.AlignRight
                    text: fileRow.modelData.percent + "%"
                    color: "#ffffff"
                    font.pixelSize: 13
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: ToolScreen.phase === ToolScreen.Fetching
                     && (ToolScreen.progress < 1 || ToolScreen.doneArchives < ToolScreen.total)
            spacing: 4
            Text {
                objectName: "toolScreenCounter"
                Layout.alignment: Qt.AlignRight
                text: ToolScreen.doneArchives + "/" + ToolScreen.total
                color: "#ffffff"
                font.pixelSize: 13
            }
            // The progress of the file being fetched; it only shows, nothing moves it.
            Rectangle {
                objectName: "toolScreenBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                radius: 3
                color: "#3a3a3a"
                Rectangle {
                    width: parent.width * ToolScreen.progress
                    height: parent.height
                    radius: 3
                    color: AppTheme.accent
                }
            }
            Text {
                objectName: "toolScreenPercent"
                Layout.alignment: Qt.AlignHCenter
                text: Math.floor(ToolScreen.progress * 100) + "%"
                color: "#ffffff"
                font.pixelSize: 14
            }
        }

        Text {
            objectName: "toolScreenError"
            Layout.fillWidth: true
            visible: ToolScreen.phase === ToolScreen.Failed
            text: ToolScreen.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "#ffb4a9"
            font.pixelSize: 14
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            ScreenButton {
                objectName: "toolScreenCancel"
                visible: ToolScreen.phase === ToolScreen.Fetching || ToolScreen.phase === ToolScreen.Processing
                text: qsTrId("cancel")
                onClicked: ToolScreen.cancel()
            }
            ScreenButton {
                objectName: "toolScreenRetry"
                visible: ToolScreen.phase === ToolScreen.Failed
                filled: true
                text: "Retry"
                onClicked: ToolScreen.retry()
            }
            ScreenButton {
                objectName: "toolScreenContinue"
                visible: ToolScreen.phase === ToolScreen.Failed
                text: "Continue with the tools I have"
                onClicked: ToolScreen.continueWithCurrentTools()
            }
        }
    }
}
