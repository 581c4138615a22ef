import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The progress line of a row that is not finished: a bar (moving without a value while the
// item is prepared or processed), the percentage, speed and time left, and the button that
// pauses (waiting, preparing, downloading) or resumes (paused).
RowLayout {
    id: root
    required property RowStatus look
    property real percent: 0
    property string speed
    property string timeLeft
    signal pauseClicked()
    signal resumeClicked()

    readonly property bool moving: root.look.progressMoving
    spacing: 8

    ProgressBar {
        id: bar
        objectName: "progressBar"
        Layout.fillWidth: true
        Layout.preferredHeight: 4.5
        indeterminate: root.moving
        from: 0
        to: 100
        value: root.percent
        background: Rectangle {
            implicitHeight: 4.5
            radius: 2
            color: AppTheme.selectedPanelColor
        }
        // Made with the bar, not deferred as a contentItem is: its animation names the fill.
        readonly property Item content: Item {
            implicitHeight: 4.5
            clip: true
            Rectangle {
                id: fill
                height: parent.height
                radius: 2
                color: root.look.progressColor
                width: bar.indeterminate ? parent.width * 0.3 : bar.visualPosition * parent.width
                x: 0
                XAnimator on x {
                    running: bar.indeterminate && root.visible
                    loops: Animation.Infinite
                    from: -fill.width
                    to: bar.width
                    duration: 1200
                }
            }
        }
        contentItem: bar.content
    }
    Text {
        objectName: "percentText"
        visible: !root.moving
        text: " " + Math.round(root.percent) + "%"
        font.pixelSize: 12
        color: AppTheme.secondaryTextColor
    }
    Text {
        objectName: "speedText"
        visible: root.look.status === RowStatus.Downloading && root.speed !== ""
        text: root.timeLeft !== "" ? root.speed + " · " + qsTrId("timeLeft").arg(root.timeLeft) : root.speed
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: AppTheme.secondaryTextColor
    }
    IconButton {
        objectName: "pauseButton"
        visible: root.look.canPause
        iconPath: "assets/svg/ic_pause_download.svg"
        iconSize: 16
        onClicked: root.pauseClicked()
    }
    IconButton {
        objectName: "resumeButton"
        visible: root.look.canResume
        iconPath: "assets/svg/ic_retry.svg"
        iconSize: 16
        onClicked: root.resumeClicked()
    }
}
