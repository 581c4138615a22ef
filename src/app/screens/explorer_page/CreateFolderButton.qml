import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The round "+" button and its flyout that makes a folder inside the page's folder.
RoundButton {
    id: root
    objectName: "createFolderButton"
    implicitWidth: 52
    implicitHeight: 52
    onClicked: flyout.popup().open()
    contentItem: Item {
        ColoredIcon {
            anchors.centerIn: parent
            path: "assets/svg/ic_plus.svg"
            size: 22
            color: "#ffffff"
        }
    }
    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent
    }

    // Made the first time it opens.
    LazyPopup {
        id: flyout
        objectName: "createFolderFlyoutHolder"
        sourceComponent: Popup {
            id: popup
            objectName: "createFolderFlyout"
            width: 400
            x: (parent.width - width) / 2
            y: -implicitHeight - 8
            padding: 16
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
            onOpened: name.forceActiveFocus()
            enter: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
            }
            background: Rectangle {
                radius: 8
                color: AppTheme.navigationBackground
                border.width: 1
                border.color: AppTheme.lineColor
            }
            // Made with the flyout, not deferred as a contentItem is: the field has an id.
            readonly property ColumnLayout content: ColumnLayout {
                spacing: 10
                LogoWithText {}
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: AppTheme.lineColor
                }
                Text {
                    text: ExplorerPage.namesPlaylist ? qsTrId("nameOfPlaylist") : qsTrId("nameOfCollection")
                    font.pixelSize: 14
                    font.weight: 600
                    color: AppTheme.primaryTextColor
                }
                TextField {
                    id: name
                    objectName: "newFolderName"
                    Layout.fillWidth: true
                    selectByMouse: true
                    onAccepted: {
                        ExplorerPage.handleAddFolder(name.text)
                        popup.close()
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    TextButton {
                        text: qsTrId("cancel")
                        onClicked: popup.close()
                    }
                    TextButton {
                        objectName: "createFolderConfirm"
                        filled: true
                        text: qsTrId("createFolder")
                        onClicked: {
                            ExplorerPage.handleAddFolder(name.text)
                            name.text = ""
                            popup.close()
                        }
                    }
                }
            }
            contentItem: popup.content
        }
    }
}
