import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tarnwick

// The music track bar under the pages: the track, the transport with its progress, the volume,
// the list button and close. Releasing the space bar plays or pauses.
Rectangle {
    id: root
    objectName: "currentTrack"
    readonly property QtObject playback: MusicPlayer.playback
    readonly property bool playing: playback.playing
    color: AppTheme.navigationBackground
    focus: true

    function takeFocus() {
        // Never from a text field the user types in.
        if (!Players.isTextField(root.Window.activeFocusItem))
            root.forceActiveFocus()
    }
    Component.onCompleted: takeFocus()
    HoverHandler {
        onHoveredChanged: if (hovered) root.takeFocus()
    }
    Keys.onReleased: function (event) {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            root.playback.togglePause()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: AppTheme.lineColor
    }

    PlayerNotice {
        anchors.bottom: parent.top
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 40)
        text: MusicPlayer.notice
        fileId: MusicPlayer.noticeFileId
        onDismissed: MusicPlayer.clearNotice()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 0

        // The track
        RowLayout {
            Layout.preferredWidth: 230
            Layout.maximumWidth: 230
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 65
                Layout.preferredHeight: 65
                radius: 4
                clip: true
                color: AppTheme.panelColor
                Image {
                    anchors.fill: parent
                    source: MusicPlayer.currentThumbnail
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 130
                    visible: status === Image.Ready
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "trackTitle"
                    Layout.fillWidth: true
                    text: MusicPlayer.currentTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.bold: true
                    color: AppTheme.primaryTextColor
                }
                Text {
                    Layout.fillWidth: true
                    text: MusicPlayer.currentArtist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                }
            }
        }

        // The transport
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: root.Window.width / 40
            Layout.rightMargin: root.Window.width / 40
            spacing: 0
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                RoundIconButton {
                    objectName: "trackShuffle"
                    anchors.verticalCenter: parent.verticalCenter
                    path: "assets/svg/ic_shuffle.svg"
                    iconColor: MusicPlayer.isShuffle ? AppTheme.accent : AppTheme.primaryTextColor
                    onClicked: MusicPlayer.toggleShuffle()
                }
                RoundIconButton {
                    objectName: "trackPrevious"
                    anchors.verticalCenter: parent.verticalCenter
                    path: "assets/svg/ic_prevese_video.svg"
                    onClicked: MusicPlayer.previous()
                }
                RoundIconButton {
                    objectName: "trackPlayPause"
                    anchors.verticalCenter: parent.verticalCenter
                    path: root.playing ? "assets/svg/ic_pause_video.svg" : "assets/svg/ic_play_video.svg"
                    iconSize: 30
                    iconColor: root.playing ? AppTheme.accent : AppTheme.primaryTextColor
                    onClicked: root.playback.togglePause()
                }
                RoundIconButton {
                    objectName: "trackNext"
                    anchors.verticalCenter: parent.verticalCenter
                    path: "assets/svg/ic_next.svg"
                    onClicked: MusicPlayer.next()
                }
                RoundIconButton {
                    objectName: "trackLoop"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 34
                    implicitHeight: 34
                    onClicked: MusicPlayer.handleSetLoopType()
                    contentItem: Item {
                        LoopIcon {
                            anchors.centerIn: parent
                            loopType: MusicPlayer.loopType
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "trackPosition"
                    text: root.playback.positionText
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                    Layout.preferredWidth: 48
                    horizontalAlignment: Text.AlignRight
                }
                SeekSlider {
                    objectName: "trackSeek"
                    Layout.fillWidth: true
                    playback: root.playback
                }
                Text {
                    text: root.playback.durationText
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                    Layout.preferredWidth: 48
                }
            }
        }

        // Volume, list and close
        RowLayout {
            Layout.preferredWidth: 230
            Layout.maximumWidth: 230
            spacing: 4
            RowLayout {
                Layout.preferredWidth: 160
                spacing: 2
                RoundIconButton {
                    objectName: "trackSpeaker"
                    path: root.playback.volume === 0 ? "assets/svg/ic_volume_mute.svg" : "assets/svg/ic_volume.svg"
                    iconSize: 18
                    onClicked: root.playback.toggleSpeaker()
                }
                VolumeSlider {
                    Layout.fillWidth: true
                    playback: root.playback
                }
            }
            RoundIconButton {
                objectName: "trackListButton"
                path: "assets/svg/ic_list_audio.svg"
                iconSize: 22
                iconColor: MusicPlayer.showTrackList ? AppTheme.accent : AppTheme.primaryTextColor
                onClicked: MusicPlayer.toggleShowTrackList()
            }
            RoundIconButton {
                objectName: "trackClose"
                path: "assets/svg/ic_close_track.svg"
                iconSize: 22
                onClicked: MusicPlayer._onCloseTrackBottomBar()
            }
        }
    }
}
