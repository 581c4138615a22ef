import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The banner: the folder's title, the link box with the More Setting and Download buttons,
// and under them what is wrong with the typed text or which cut applies to every download.
Item {
    id: root
    property alias linkField: link.field
    implicitHeight: 168

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/banner.png"
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.fill: parent
        color: "#59000000"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 18
        anchors.bottomMargin: 12
        spacing: 12

        Text {
            id: title
            objectName: "folderTitle"
            Layout.fillWidth: true
            text: Library.folderTitle(ExplorerPage.folderId, Translations.table)
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: 28
            font.weight: 700
            color: "#ffffff"
            HoverHandler {
                id: titleHover
            }
            PlainToolTip {
                visible: titleHover.hovered && title.truncated
                text: title.text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            LinkInputField {
                id: link
                Layout.fillWidth: true
                onFormatClicked: {
                    const button = link.formatButton.mapToItem(link, 0, 0)
                    const flyout = formats.popup()
                    flyout.x = Math.round(button.x + (link.formatButton.width - flyout.width) / 2)
                    flyout.open()
                }
                // The flyouts are made the first time they open (LazyPopup).
                LazyPopup {
                    id: formats
                    objectName: "formatFlyoutHolder"
                    // Made as a child of the link box, under it.
                    sourceComponent: DropDownChooseFormat {
                        y: parent.height + 4
                    }
                }
            }
            Button {
                id: more
                objectName: "moreSettingButton"
                Layout.preferredHeight: 44
                onClicked: moreSettings.popup().open()
                contentItem: RowLayout {
                    spacing: 6
                    Text {
                        text: qsTrId("moreSetting")
                        font.pixelSize: 14
                        color: "#ffffff"
                    }
                    ColoredIcon {
                        path: "assets/svg/ic_chevron_down.svg"
                        size: 14
                        color: "#ffffff"
                    }
                }
                background: Rectangle {
                    radius: 8
                    color: more.down ? "#40ffffff" : (more.hovered ? "#30ffffff" : "#20ffffff")
                    border.width: 1
                    border.color: "#4dffffff"
                }
                LazyPopup {
                    id: moreSettings
                    objectName: "moreSettingFlyoutHolder"
                    // Made as a child of the button, under it at its right edge.
                    sourceComponent: MoreSettingFlyout {
                        x: parent.width - width
                        y: parent.height + 4
                    }
                }
            }
            Button {
                id: importLinks
                objectName: "importLinksButton"
                Layout.preferredHeight: 44
                onClicked: linkFileDialog.popup().open()
                contentItem: Text {
                    text: qsTrId("importLinks")
                    font.pixelSize: 14
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: "#ffffff"
                }
                background: Rectangle {
                    radius: 8
                    color: importLinks.down ? "#40ffffff" : (importLinks.hovered ? "#30ffffff" : "#20ffffff")
                    border.width: 1
                    border.color: "#4dffffff"
                }
            }
            ButtonConvertVideo {
                objectName: "downloadButton"
                Layout.preferredHeight: 44
                onClicked: ExplorerPage.download()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Text {
                objectName: "linkMessage"
                visible: ExplorerPage.linkRefused
                text: qsTrId("notValidLink")
                font.pixelSize: 13
                font.weight: 600
                color: "#ffb3b3"
            }
            Text {
                objectName: "trimInForce"
                visible: ExplorerPage.options.trimInForce
                text: "✂ " + qsTrId("convertFrom") + ": " + (ExplorerPage.options.trimFrom !== "" ? ExplorerPage.options.trimFrom : qsTrId("startOfVideo"))
                      + "  –  " + qsTrId("convertTo") + ": " + (ExplorerPage.options.trimTo !== "" ? ExplorerPage.options.trimTo : qsTrId("endOfVideo"))
                font.pixelSize: 13
                color: "#ffffff"
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    // "Import links": a text file with one link a line.
    LazyPopup {
        id: linkFileDialog
        objectName: "linkFileDialogHolder"
        source: Qt.resolvedUrl("LinkFileDialog.qml")
    }
}
