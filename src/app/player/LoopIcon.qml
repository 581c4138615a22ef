import QtQuick
import Tarnwick
import Tarnwick.Widgets

// The loop mode's icon: plain for no repeat, in the accent colour for a repeated list, and with
// a small "1" for a repeated track.
Item {
    id: root
    property int loopType: 0
    property color normalColor: AppTheme.primaryTextColor
    implicitWidth: 20
    implicitHeight: 20
    visible: loopType >= 0 && loopType <= 2

    ColoredIcon {
        anchors.fill: parent
        size: 20
        path: "assets/svg/ic_loop.svg"
        color: root.loopType === 0 ? root.normalColor : AppTheme.accent
    }
    Text {
        anchors.centerIn: parent
        visible: root.loopType === 1
        text: "1"
        font.pixelSize: 10
        font.bold: true
        color: AppTheme.accent
    }
}
