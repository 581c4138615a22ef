import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// One sub-folder row: number, icon, name and how many files it holds. A click opens its page;
// its menu is asked for by a right click or the "more" button.
Rectangle {
    id: root
    property int number: 0
    property var folderId: 0
    property string name
    property string imageUrl
    property int fileCount: 0
    signal openRequested()
    signal moreClicked(real x, real y)

    implicitHeight: 64
    radius: 6
    color: hover.hovered ? AppTheme.panelColor : "transparent"

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.openRequested()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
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
        Text {
            Layout.preferredWidth: 45
            text: (root.number + 1) + ". "
            font.pixelSize: 14
            color: AppTheme.secondaryTextColor
        }
        ColoredIcon {
            path: root.imageUrl.startsWith("assets/svg/") ? root.imageUrl : "assets/svg/ic_folder.svg"
            size: 42
            color: AppTheme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                id: nameText
                objectName: "folderRowName"
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 15
                color: AppTheme.primaryTextColor
                HoverHandler {
                    id: nameHover
                }
                PlainToolTip {
                    visible: nameHover.hovered && nameText.truncated
                    text: root.name
                }
            }
            Text {
                text: root.fileCount + " files"
                font.pixelSize: 12
                color: AppTheme.secondaryTextColor
            }
        }
        IconButton {
            id: more
            iconPath: "assets/svg/ic_more.svg"
            onClicked: {
                const at = more.mapToGlobal(0, 0)
                root.moreClicked(at.x + 100, at.y)
            }
        }
    }
}
