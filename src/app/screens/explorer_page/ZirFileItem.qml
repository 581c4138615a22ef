pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// One file row: number, thumbnail with its duration, title, format and date (or the error),
// progress while it downloads, and the status part. The explorer form shows everything; the
// compact play-list form (the players' lists) shows the format instead of the date, marks the
// playing row, and leaves out the status part when scaled down. Texts from sites are plain text.
Rectangle {
    id: root
    // What the row shows (the list model's roles).
    property int number: 0 // the row's position, from 0
    property var fileId: 0
    property string title
    property url thumbnail
    property string durationText
    property string format
    property bool isVideo: true
    property int status: RowStatus.Preparing
    property bool queued: false
    property bool runningElsewhere: false
    property real percent: 0
    property string error
    property string errorDetail // the tool's own words, copied by the copy button
    property string failureText // what went wrong in plain words
    property int failureRemedy: 0 // 1: sign in, 2: settings, 3: the tools (About page)
    property string date
    property bool missing: false
    property string speed
    property string timeLeft
    property string subtitles // the languages of the subtitles written: "en, de"
    // Its form.
    property bool playListMode: false
    property bool isPlaying: false
    property bool playing: false
    property real scale_: 1.0
    property bool selected: false

    signal clicked()
    signal openRequested()
    signal pauseClicked()
    signal resumeClicked()
    signal removeClicked()
    signal copyErrorClicked()
    signal remedyClicked()
    signal moreClicked(real x, real y)

    readonly property bool failed: root.status === RowStatus.Failed
    readonly property bool finished: root.status === RowStatus.Done
    readonly property bool preparing: root.status === RowStatus.Preparing
    readonly property bool running: !root.finished && !root.failed
    readonly property color mutedColor: AppTheme.secondaryTextColor

    RowStatus {
        id: rowStatus
        status: root.status
        queued: root.queued
        runningElsewhere: root.runningElsewhere
        mutedColor: AppTheme.secondaryTextColor
    }

    implicitHeight: Math.round(72 * root.scale_) + 24
    color: root.selected ? AppTheme.selectedPanelColor : (hover.hovered ? AppTheme.panelColor : "transparent")
    radius: 6

    HoverHandler {
        id: hover
        // A click on it is likely: the player's library loads meanwhile.
        onHoveredChanged: if (hovered && root.finished) Players.prepare()
    }
    // A click selects the row and opens a finished file at once (or says that it is gone). The
    // second click of a double click adds nothing: the file is open already.
    MouseArea {
        objectName: "rowClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: {
            root.clicked()
            if (root.finished || root.missing)
                root.openRequested()
        }
        onDoubleClicked: {} // handled, so its release is no second click
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: !root.playListMode
        onTapped: function (eventPoint) {
            const at = root.mapToGlobal(eventPoint.position.x, eventPoint.position.y)
            root.moreClicked(at.x, at.y)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 10

        // Number, or the equalizer of the playing row.
        Item {
            Layout.preferredWidth: root.playListMode ? 30 : 45
            Layout.fillHeight: true
            Text {
                anchors.centerIn: root.playListMode ? parent : undefined
                anchors.verticalCenter: parent.verticalCenter
                visible: !(root.playListMode && root.isPlaying)
                text: (root.number + 1) + "."
                font.pixelSize: 14
                color: AppTheme.secondaryTextColor
            }
            Row {
                anchors.centerIn: parent
                visible: root.playListMode && root.isPlaying
                spacing: 2
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        id: bar
                        required property int index
                        width: 3
                        height: 6
                        anchors.bottom: parent.bottom
                        color: AppTheme.accent
                        SequentialAnimation on height {
                            running: root.playing
                            loops: Animation.Infinite
                            NumberAnimation { to: 14; duration: 250 + bar.index * 90 }
                            NumberAnimation { to: 5; duration: 250 + bar.index * 90 }
                        }
                    }
                }
            }
        }

        // Thumbnail with the duration badge.
        Rectangle {
            objectName: "thumbnailBox"
            Layout.preferredWidth: Math.round(128 * root.scale_)
            Layout.preferredHeight: Math.round(72 * root.scale_)
            radius: 6
            clip: true
            color: root.missing ? AppTheme.lineColor : AppTheme.selectedPanelColor
            Image {
                id: thumbnailImage
                objectName: "thumbnail"
                anchors.fill: parent
                source: root.thumbnail
                sourceSize.width: 256
                sourceSize.height: 144
                asynchronous: true
                cache: true
                fillMode: Image.PreserveAspectCrop
                opacity: root.missing ? 0.35 : 1
                visible: thumbnailImage.status === Image.Ready && !root.preparing
            }
            Rectangle {
                objectName: "durationBadge"
                visible: root.finished && root.durationText !== ""
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: badge.implicitWidth + 8
                height: badge.implicitHeight + 2
                radius: 3
                color: "#000000"
                Text {
                    id: badge
                    anchors.centerIn: parent
                    text: root.durationText
                    font.pixelSize: Math.round(12 * root.scale_)
                    color: "#ffffff"
                }
            }
        }

        // Title, second line and progress.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Text {
                id: titleText
                objectName: "rowTitle"
                Layout.fillWidth: true
                opacity: root.preparing ? 0 : 1
                text: root.title !== "" ? root.title : qsTrId("tarnwickVideoWillBeHere")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: root.playListMode ? 4 : 2
                elide: Text.ElideRight
                font.pixelSize: root.playListMode ? 14 : 16
                color: root.missing ? root.mutedColor
                                    : (root.playListMode && root.isPlaying ? AppTheme.accent : AppTheme.primaryTextColor)
                HoverHandler {
                    id: titleHover
                }
                PlainToolTip {
                    visible: titleHover.hovered && titleText.truncated
                    text: root.title
                    delay: 600
                }
            }

            RowLayout {
                visible: !root.failed
                opacity: root.preparing ? 0 : 1
                spacing: 6
                ColoredIcon {
                    path: root.isVideo ? "assets/svg/ic_video_item.svg" : "assets/svg/ic_audio_item.svg"
                    size: root.isVideo ? 16 : 18
                    color: AppTheme.secondaryTextColor
                }
                Text {
                    objectName: "rowDate"
                    text: root.playListMode ? root.format : root.date
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                }
                Text {
                    objectName: "rowSubtitles"
                    Layout.fillWidth: true
                    visible: root.subtitles !== "" && !root.playListMode
                    text: "·  " + qsTrId("subtitlesWritten").arg(root.subtitles)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                }
            }

            RowLayout {
                visible: root.failed
                Layout.fillWidth: true
                spacing: 4
                Text {
                    id: errorText
                    objectName: "rowError"
                    Layout.fillWidth: true
                    text: root.missing ? qsTrId("fileDoesNotExist")
                                       : (root.failureText !== "" ? root.failureText : root.error)
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: AppTheme.errorTextColor
                    HoverHandler {
                        id: errorHover
                    }
                    PlainToolTip {
                        visible: errorHover.hovered && root.errorDetail !== ""
                        text: root.failureText !== "" && root.failureText !== root.error
                              ? root.failureText + "\n\n" + root.errorDetail : root.errorDetail
                        delay: 400
                    }
                }
                TextButton {
                    objectName: "remedyButton"
                    visible: !root.missing && root.failureRemedy > 0 && root.scale_ >= 1.0
                    topPadding: 2
                    bottomPadding: 2
                    leftPadding: 8
                    rightPadding: 8
                    text: root.failureRemedy === 1 ? qsTrId("loginNow")
                        : root.failureRemedy === 2 ? qsTrId("setting")
                        : qsTrId("about")
                    onClicked: root.remedyClicked()
                }
                IconButton {
                    objectName: "copyErrorButton"
                    visible: !root.missing && root.errorDetail !== ""
                    iconPath: "assets/svg/ic_copy.svg"
                    iconSize: 14
                    tip: qsTrId("copyToolMessage")
                    onClicked: root.copyErrorClicked()
                }
            }

            ProcessBarDownload {
                objectName: "progressPart"
                Layout.fillWidth: true
                visible: root.running
                look: rowStatus
                percent: root.percent
                speed: root.speed
                timeLeft: root.timeLeft
                onPauseClicked: root.pauseClicked()
                onResumeClicked: root.resumeClicked()
            }
        }

        DownloadStatusButton {
            objectName: "statusPart"
            visible: root.scale_ >= 1.0
            look: rowStatus
            format: root.format
            isVideo: root.isVideo
            onRetryClicked: root.resumeClicked()
            onRemoveClicked: root.removeClicked()
            onMoreClicked: function (x, y) { root.moreClicked(x, y) }
        }
    }

    // While the item is being prepared, its picture and text are a shimmering placeholder.
    Item {
        objectName: "skeleton"
        visible: root.preparing
        x: (root.playListMode ? 30 : 45) + 14
        y: 12
        width: Math.max(0, root.width - x - (root.scale_ >= 1.0 ? 340 : 16))
        height: root.height - 24
        Rectangle {
            width: Math.round(128 * root.scale_)
            height: parent.height
            radius: 6
            color: AppTheme.selectedPanelColor
        }
        Column {
            x: Math.round(128 * root.scale_) + 10
            y: 6
            spacing: 8
            Repeater {
                model: [0.8, 0.5]
                delegate: Rectangle {
                    required property real modelData
                    width: Math.max(0, (root.width - 560) * modelData)
                    height: 12
                    radius: 4
                    color: AppTheme.selectedPanelColor
                }
            }
        }
        SequentialAnimation on opacity {
            running: root.preparing && root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.45; duration: 700 }
            NumberAnimation { from: 0.45; to: 1; duration: 700 }
        }
    }
}
