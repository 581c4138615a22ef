pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Light and dark buttons at the foot of the pane. The button of the mode in force is
// highlighted; AppTheme decides whether a click acts.
Rectangle {
    id: root
    objectName: "themeSwitch"
    property bool compact: false
    implicitHeight: root.compact ? 76 : 44
    radius: 8
    color: AppTheme.panelColor

    GridLayout {
        anchors.fill: parent
        anchors.margins: 4
        columns: root.compact ? 1 : 2
        columnSpacing: 16
        rowSpacing: 4

        Repeater {
            model: [
                { mode: 1, icon: "assets/svg/ic_light_mode.svg", key: "light" },
                { mode: 2, icon: "assets/svg/ic_dark_mode.svg", key: "dark" }
            ]
            delegate: Rectangle {
                id: button
                required property var modelData
                readonly property bool active: AppTheme.mode === button.modelData.mode
                objectName: "themeButton:" + button.modelData.key
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 6
                color: button.active ? AppTheme.selectedPanelColor : AppTheme.panelColor

                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    ColoredIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: button.modelData.icon
                        size: 20
                        color: button.active ? AppTheme.primaryTextColor : AppTheme.secondaryTextColor
                    }
                    Text {
                        visible: !root.compact
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(button.modelData.key)
                        font.pixelSize: 14
                        color: button.active ? AppTheme.primaryTextColor : AppTheme.secondaryTextColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AppTheme.onThemeButtonClicked(button.modelData.mode)
                }
            }
        }
    }
}
