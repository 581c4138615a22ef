pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Settings
import Tarnwick.Widgets

// The video height or audio bitrate, the part of the media to keep, and the subtitles, codecs,
// SponsorBlock and speed of the downloads started from the page. It starts from the options in
// force each time it opens and applies every change at once; a start at or after the end is
// refused (and said so) instead of being stored.
Popup {
    id: root
    objectName: "moreSettingFlyout"
    padding: 12
    width: 460
    closePolicy: Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    onAboutToShow: {
        ExplorerPage.options.beginTrimEdit()
        DownloadExtras.open()
        startField.setTime(ExplorerPage.options.startTime)
        endField.setTime(ExplorerPage.options.endTime)
        startBox.checked = ExplorerPage.options.useStartTime
        endBox.checked = ExplorerPage.options.useEndTime
        quality.currentIndex = ExplorerPage.options.qualityIndex
    }

    background: Rectangle {
        radius: 8
        color: AppTheme.navigationBackground
        border.width: 1
        border.color: AppTheme.lineColor
    }

    // Made with the flyout, not deferred as a contentItem is: its fields are set from outside.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 8

        ComboBox {
            id: quality
            objectName: "qualityBox"
            Layout.preferredWidth: 430
            model: ExplorerPage.options.qualityEntries
            onActivated: function (index) {
                root.close()
                ExplorerPage.options.chooseQuality(index)
            }
        }

        RowLayout {
            spacing: 8
            Text {
                Layout.preferredWidth: 110
                text: qsTrId("convertFrom") + ": "
                color: AppTheme.primaryTextColor
                elide: Text.ElideRight
            }
            TimeInputField {
                id: startField
                objectName: "startTimeField"
                refused: ExplorerPage.options.trimRefused
                onTimeChanged: function (time) {
                    ExplorerPage.options.reportStartTime(time)
                    Qt.callLater(() => startBox.checked = time === "00:00:00")
                }
            }
            ThemedCheckBox {
                id: startBox
                objectName: "startOfVideo"
                text: qsTrId("startOfVideo")
                onToggled: {
                    ExplorerPage.options.tickStartOfVideo(startBox.checked)
                    if (startBox.checked)
                        startField.setTime("00:00:00")
                }
            }
        }

        Text {
            objectName: "trimCaption"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: ExplorerPage.options.trimRefused ? qsTrId("startAfterEnd") : "hour   /  minute  /  second"
            color: ExplorerPage.options.trimRefused ? AppTheme.errorTextColor : AppTheme.secondaryTextColor
            font.pixelSize: 12
        }

        RowLayout {
            spacing: 8
            Text {
                Layout.preferredWidth: 110
                text: qsTrId("convertTo") + ": "
                color: AppTheme.primaryTextColor
                elide: Text.ElideRight
            }
            TimeInputField {
                id: endField
                objectName: "endTimeField"
                refused: ExplorerPage.options.trimRefused
                onTimeChanged: function (time) {
                    ExplorerPage.options.reportEndTime(time)
                    Qt.callLater(() => endBox.checked = time === "00:00:00")
                }
            }
            ThemedCheckBox {
                id: endBox
                objectName: "endOfVideo"
                text: qsTrId("endOfVideo")
                onToggled: {
                    ExplorerPage.options.tickEndOfVideo(endBox.checked)
                    if (endBox.checked)
                        endField.setTime("00:00:00")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 1
            color: AppTheme.lineColor
        }

        MediaExtrasForm {
            objectName: "downloadExtrasForm"
            Layout.fillWidth: true
            form: DownloadExtras
            full: false
            labelWidth: 110
        }
    }
    contentItem: root.content
}
