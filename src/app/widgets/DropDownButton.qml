pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick

// A button that shows the chosen entry and opens a menu of all entries.
Button {
    id: root
    property var entries: []
    property int currentIndex: -1
    property color buttonColor: AppTheme.selectedPanelColor
    property color textColor: AppTheme.primaryTextColor
    signal chosen(int index)

    text: root.currentIndex >= 0 ? root.entries[root.currentIndex] : ""
    // Room for the arrow, which stands at the end of the reading direction.
    leftPadding: root.mirrored ? 34 : 14
    rightPadding: root.mirrored ? 14 : 34
    topPadding: 8
    bottomPadding: 8
    onClicked: menu.open()
    // A button that cannot be used looks it.
    opacity: root.enabled ? 1 : 0.45

    contentItem: Text {
        text: root.text
        font.pixelSize: 14
        color: root.textColor
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 6
        color: root.buttonColor
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            color: root.textColor
        }
    }

    Menu {
        id: menu
        objectName: "dropDownMenu"
        y: root.height
        Repeater {
            model: root.entries
            delegate: MenuItem {
                required property int index
                required property string modelData
                objectName: "menuEntry:" + index
                text: modelData
                onTriggered: root.chosen(index)
            }
        }
    }
}
