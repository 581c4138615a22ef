import QtQuick
import QtQuick.Controls

// Covers the page and takes all input while a playlist is being listed.
Rectangle {
    id: root
    objectName: "busyOverlay"
    color: "#80000000"
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: root.visible
    }
}
