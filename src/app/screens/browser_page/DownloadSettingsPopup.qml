pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The in-page download's settings: video or audio, format, height or bitrate, subtitles and,
// for video, the part to keep. Download stores the choice as the saved download options and
// hands over the address it shows; Cancel stores nothing. Each opening starts from the saved
// options.
Dialog {
    id: root
    objectName: "downloadSettingsPopup"
    property string url
    signal download(string shownUrl)

    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(650, parent ? parent.width - 40 : 650)
    height: Math.min(implicitHeight, parent ? parent.height - 40 : implicitHeight)
    padding: 20
    title: qsTrId("downloadSettings")

    onAboutToShow: settings.url = root.url

    DownloadSettingsState {
        id: settings
    }

    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
        border.color: AppTheme.lineColor
    }
    header: Text {
        padding: 20
        bottomPadding: 0
        text: root.title
        font.pixelSize: 20
        font.weight: 600
        color: AppTheme.primaryTextColor
    }

    // Made with the dialog, not deferred as a contentItem is: its parts have ids.
    readonly property Flickable content: Flickable {
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        ColumnLayout {
            id: body
            width: parent.width
            spacing: 12

            RowLayout {
                spacing: 12
                Rectangle {
                    objectName: "popupPicture"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 70
                    radius: 8
                    clip: true
                    color: "#d0d0d0"
                    Image {
                        id: thumbnail
                        anchors.fill: parent
                        source: settings.thumbnailUrl
                        fillMode: Image.PreserveAspectCrop
                        visible: status === Image.Ready
                    }
                    ColoredIcon {
                        anchors.centerIn: parent
                        visible: !thumbnail.visible
                        path: "assets/svg/ic_video_item.svg"
                        size: 40
                        color: "#808080"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTrId("downloadingContent")
                    }
                    Text {
                        objectName: "popupUrl"
                        Layout.fillWidth: true
                        text: settings.url
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: AppTheme.secondaryTextColor
                    }
                }
            }

            Label {
                text: qsTrId("downloadFormat")
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Choice {
                    objectName: "chooseVideo"
                    text: "Video"
                    chosen: settings.isVideo
                    light: true
                    onClicked: settings.chooseVideo()
                }
                Choice {
                    objectName: "chooseAudio"
                    text: "Audio"
                    chosen: !settings.isVideo
                    light: true
                    onClicked: settings.chooseAudio()
                }
            }

            Label {
                text: settings.isVideo ? "Video Format" : "Audio Format"
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: settings.isVideo ? settings.options.videoFormats : settings.options.audioFormats
                    delegate: Choice {
                        required property string modelData
                        objectName: "format:" + modelData
                        text: modelData.toUpperCase()
                        chosen: modelData === (settings.isVideo ? settings.options.videoFormat : settings.options.audioFormat)
                        onClicked: settings.isVideo ? settings.options.setVideoFormat(modelData) : settings.options.setAudioFormat(modelData)
                    }
                }
            }

            Label {
                text: settings.isVideo ? qsTrId("videoQuality") : qsTrId("audioQuality")
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: settings.isVideo ? settings.options.videoSizes : settings.options.audioBitrates
                    delegate: Choice {
                        required property string modelData
                        objectName: "quality:" + modelData
                        text: modelData + (settings.isVideo ? "p" : "bps")
                        chosen: modelData === (settings.isVideo ? settings.options.videoSize : settings.options.audioBitrate)
                        onClicked: settings.isVideo ? settings.options.setVideoSize(modelData) : settings.options.setAudioBitrate(modelData)
                    }
                }
            }

            Label {
                text: qsTrId("downloadOptions")
            }
            CheckBox {
                objectName: "includeSubtitles"
                text: qsTrId("includeSubtitles")
                checked: settings.dlSubtitles
                onToggled: settings.setSubtitles(checked)
            }

            ColumnLayout {
                visible: settings.isVideo
                spacing: 8
                Label {
                    text: qsTrId("trimVideo")
                }
                RowLayout {
                    spacing: 8
                    Label {
                        text: qsTrId("convertFrom") + ": "
                    }
                    TimeBoxes {
                        objectName: "startTime"
                        parts: settings.options.startParts
                        normalize: text => settings.options.filterTimeBox(text)
                        onEdited: (h, m, s) => settings.options.reportStartParts(h, m, s)
                    }
                    CheckBox {
                        objectName: "startOfVideo"
                        text: qsTrId("startOfVideo")
                        checked: settings.options.useStartTime
                        onToggled: settings.options.tickStartOfVideo(checked)
                    }
                }
                RowLayout {
                    spacing: 8
                    Label {
                        text: qsTrId("convertTo") + ": "
                    }
                    TimeBoxes {
                        objectName: "endTime"
                        parts: settings.options.endParts
                        normalize: text => settings.options.filterTimeBox(text)
                        onEdited: (h, m, s) => settings.options.reportEndParts(h, m, s)
                    }
                    CheckBox {
                        objectName: "endOfVideo"
                        text: qsTrId("endOfVideo")
                        checked: settings.options.useEndTime
                        onToggled: settings.options.tickEndOfVideo(checked)
                    }
                }
            }
        }
    }
    contentItem: root.content

    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        TextButton {
            objectName: "popupCancel"
            Layout.bottomMargin: 16
            text: qsTrId("cancel")
            onClicked: root.close()
        }
        TextButton {
            objectName: "popupDownload"
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            text: qsTrId("download")
            filled: true
            onClicked: {
                settings.saveSettings()
                root.download(settings.url)
            }
        }
    }

    component Label: Text {
        font.pixelSize: 14
        font.weight: 600
        color: AppTheme.primaryTextColor
    }

    component Choice: Button {
        id: choice
        property bool chosen: false
        property bool light: false
        leftPadding: 14
        rightPadding: 14
        contentItem: Text {
            text: choice.text
            font.pixelSize: 13
            color: choice.chosen ? "#ffffff" : AppTheme.primaryTextColor
            horizontalAlignment: Text.AlignHCenter
        }
        background: Rectangle {
            radius: 6
            color: choice.chosen ? (choice.light ? Qt.lighter(AppTheme.accent, 1.3) : AppTheme.accent)
                                 : (choice.hovered ? AppTheme.panelColor : "transparent")
            border.width: choice.chosen ? 0 : 1
            border.color: AppTheme.lineColor
        }
    }
}
