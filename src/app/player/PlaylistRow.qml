pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// The compact row of a player's list: number (or a moving mark on the row that plays), picture
// with the duration, title and format. Tapping it asks to play it. At full size (the video
// page's list) it ends with the status part, whose "more" button opens the row's menu.
Item {
    id: root
    required property int index
    required property var fileId
    required property string title
    required property string thumbnail
    required property string durationText
    required property string format
    required property bool isVideo
    required property bool playing
    property real position: 0 // where the player stands (the mark moves with it)
    property real thumbScale: 1.0
    signal activated()
    signal moreClicked(real x, real y) // a point on the screen

    objectName: "playlistRow:" + fileId
    width: ListView.view ? ListView.view.width : 300
    height: Math.round(72 * thumbScale) + 16

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: mouse.containsMouse ? AppTheme.panelColor : "transparent"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }

    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10

        Item {
            width: 30
            height: parent.height
            Text {
                anchors.centerIn: parent
                visible: !root.playing
                text: (root.index + 1) + "."
                font.pixelSize: 13
                color: AppTheme.secondaryTextColor
            }
            Equalizer {
                anchors.centerIn: parent
                visible: root.playing
                position: root.playing ? root.position : 0
            }
        }

        Rectangle {
            id: picture
            width: Math.round(128 * root.thumbScale)
            height: Math.round(72 * root.thumbScale)
            radius: 6
            clip: true
            color: AppTheme.panelColor
            Image {
                anchors.fill: parent
                source: root.thumbnail
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: picture.width * 2
                visible: status === Image.Ready
            }
            Rectangle {
                visible: root.durationText !== ""
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                radius: 4
                color: "black"
                width: badge.implicitWidth + 8
                height: badge.implicitHeight + 2
                Text {
                    id: badge
                    anchors.centerIn: parent
                    text: root.durationText
                    color: "white"
                    font.pixelSize: Math.round(12 * root.thumbScale)
                }
            }
        }

        Column {
            width: parent.width - 30 - picture.width - 20 - (statusPart.visible ? statusPart.width + 10 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                id: titleText
                width: parent.width
                text: root.title !== "" ? root.title : qsTrId("tarnwickVideoWillBeHere")
                textFormat: Text.PlainText
                font.pixelSize: 14
                maximumLineCount: 4
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: root.playing ? AppTheme.accent : AppTheme.primaryTextColor
                PlainToolTip {
                    visible: mouse.containsMouse && titleText.truncated
                    text: titleText.text
                    delay: 600
                }
            }
            Row {
                spacing: 4
                ColoredIcon {
                    size: root.isVideo ? 16 : 18
                    path: root.isVideo ? "assets/svg/ic_video_item.svg" : "assets/svg/ic_audio_item.svg"
                    color: AppTheme.secondaryTextColor
                }
                Text {
                    text: root.format
                    font.pixelSize: 12
                    color: AppTheme.secondaryTextColor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        DownloadStatusButton {
            id: statusPart
            objectName: "statusPart"
            visible: root.thumbScale >= 1.0
            anchors.verticalCenter: parent.verticalCenter
            // The players list only finished downloads.
            look: RowStatus {
                status: RowStatus.Done
            }
            format: root.format
            isVideo: root.isVideo
            onMoreClicked: function (x, y) { root.moreClicked(x, y) }
        }
    }
}
