pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The navigation pane: the logo, the "MY FILES" folders, the "SYSTEM" pages and the theme
// switch. Open (260) on wide windows, compact (50, icons only) on narrow ones.
Rectangle {
    id: root
    objectName: "navigationPane"
    property bool compact: false
    readonly property int paneWidth: compact ? 50 : 260
    color: AppTheme.navigationBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            LogoWithText {
                anchors.left: parent.left
                anchors.leftMargin: root.compact ? 9 : 16
                anchors.verticalCenter: parent.verticalCenter
                showText: !root.compact
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppTheme.lineColor
            }
        }

        ListView {
            id: items
            objectName: "paneItems"
            // No highlight is drawn; without this its move would be animated at start.
            highlightFollowsCurrentItem: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            clip: true
            model: HomeProvider.paneItems
            delegate: Item {
                id: entry
                required property var modelData
                width: items.width
                height: entry.modelData.header ? (root.compact ? 12 : 40) : 40

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 16 // anchors, unlike paddings, follow the mirroring
                    bottomPadding: 6
                    verticalAlignment: Text.AlignBottom
                    horizontalAlignment: Text.AlignLeft
                    visible: entry.modelData.header && !root.compact
                    text: entry.modelData.title
                    textFormat: Text.PlainText
                    color: AppTheme.navigationHeaderText
                    font.pixelSize: 16
                    font.weight: 600
                }
                PaneItem {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    visible: !entry.modelData.header
                    key: entry.modelData.key
                    icon: entry.modelData.icon
                    title: entry.modelData.title
                    index: entry.modelData.index
                    compact: root.compact
                }
            }
        }

        ThemeSwitch {
            Layout.fillWidth: true
            Layout.margins: root.compact ? 4 : 12
            compact: root.compact
        }
    }
}
