import QtQuick
import QtQuick.Layouts
import Tarnwick

// The end of a file row: retry and delete for failed and paused items, the status label, the
// format, and the button that opens the row's menu beside it.
RowLayout {
    id: root
    required property RowStatus look
    property string format
    property bool isVideo: true
    signal retryClicked()
    signal removeClicked()
    signal moreClicked(real x, real y)

    spacing: 6

    IconButton {
        objectName: "retryButton"
        visible: root.look.canRetry
        iconPath: "assets/svg/ic_retry.svg"
        tip: qsTrId("retry")
        onClicked: root.retryClicked()
    }
    IconButton {
        objectName: "trashButton"
        visible: root.look.canRetry
        iconPath: "assets/svg/ic_trash.svg"
        iconColor: "#e03131"
        tip: qsTrId("delete")
        onClicked: root.removeClicked()
    }
    Rectangle {
        Layout.preferredWidth: Math.max(80, statusLabel.implicitWidth + 16)
        Layout.preferredHeight: 26
        radius: 13
        color: "transparent"
        border.width: 1
        border.color: root.look.color
        Text {
            id: statusLabel
            objectName: "statusLabel"
            anchors.centerIn: parent
            text: root.look.text
            font.pixelSize: 12
            font.weight: 600
            color: root.look.color
        }
    }
    ColoredIcon {
        path: root.isVideo ? "assets/svg/ic_video_item.svg" : "assets/svg/ic_audio_item.svg"
        size: root.isVideo ? 20 : 22
        color: AppTheme.secondaryTextColor
    }
    Rectangle {
        Layout.preferredWidth: 55
        Layout.preferredHeight: 26
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: AppTheme.lineColor
        Text {
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.format
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: AppTheme.primaryTextColor
        }
    }
    IconButton {
        id: more
        objectName: "moreButton"
        iconPath: "assets/svg/ic_more.svg"
        onClicked: {
            const at = more.mapToGlobal(0, 0)
            root.moreClicked(at.x + 100, at.y)
        }
    }
}
