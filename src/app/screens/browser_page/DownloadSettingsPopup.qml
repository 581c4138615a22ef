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

    onAboutToShow: options.url = root.url

    DownloadSettingsState {
        id: options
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

    contentItem: Flickable {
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
                        source: options.thumbnailUrl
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
                        text: options.url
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
                    chosen: options.isVideo
                    light: true
                    onClicked: options.chooseVideo()
                }
                Choice {
                    objectName: "chooseAudio"
                    text: "Audio"
                    chosen: !options.isVideo
                    light: true
                    onClicked: options.chooseAudio()
                }
            }

            Label {
                text: options.isVideo ? "Video Format" : "Audio Format"
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: options.isVideo ? options.videoFormats : options.audioFormats
                    delegate: Choice {
                        required property string modelData
                        objectName: "format:" + modelData
                        text: modelData.toUpperCase()
                        chosen: modelData === (options.isVideo ? options.videoFormat : options.audioFormat)
                        onClicked: options.isVideo ? options.setVideoFormat(modelData) : options.setAudioFormat(modelData)
                    }
                }
            }

            Label {
                text: options.isVideo ? qsTrId("videoQuality") : qsTrId("audioQuality")
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: options.isVideo ? options.videoSizes : options.audioBitrates
                    delegate: Choice {
                        required property string modelData
                        objectName: "quality:" + modelData
                        text: modelData + (options.isVideo ? "p" : "bps")
                        chosen: modelData === (options.isVideo ? options.videoSize : options.audioBitrate)
                        onClicked: options.isVideo ? options.setVideoSize(modelData) : options.setAudioBitrate(modelData)
                    }
                }
            }

            Label {
                text: qsTrId("downloadOptions")
            }
            CheckBox {
                objectName: "includeSubtitles"
                text: qsTrId("includeSubtitles")
                checked: options.dlSubtitles
                onToggled: options.setSubtitles(checked)
            }

            ColumnLayout {
                visible: options.isVideo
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
                        parts: options.startParts
                        normalize: text => options.timePart(text)
                        onEdited: (h, m, s) => options.setStartParts(h, m, s)
                    }
                    CheckBox {
                        objectName: "startOfVideo"
                        text: qsTrId("startOfVideo")
                        checked: options.useStartTime
                        onToggled: options.setStartOfVideo(checked)
                    }
                }
                RowLayout {
                    spacing: 8
                    Label {
                        text: qsTrId("convertTo") + ": "
                    }
                    TimeBoxes {
                        objectName: "endTime"
                        parts: options.endParts
                        normalize: text => options.timePart(text)
                        onEdited: (h, m, s) => options.setEndParts(h, m, s)
                    }
                    CheckBox {
                        objectName: "endOfVideo"
                        text: qsTrId("endOfVideo")
                        checked: options.useEndTime
                        onToggled: options.setEndOfVideo(checked)
                    }
                }
            }
        }
    }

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
                options.saveSettings()
                root.download(options.url)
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
