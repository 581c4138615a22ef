import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The link box: the Paste button at its start, the text (the shared link text, so a link from
// the clipboard notice or a second start lands here), and the format button at its end.
Rectangle {
    id: root
    property alias field: field
    property alias formatButton: formatButton
    signal formatClicked()
    radius: 8
    color: AppTheme.dark ? "#1d1f24" : "#ffffff"
    border.width: field.activeFocus ? 2 : 1
    border.color: ExplorerPage.linkRefused ? AppTheme.errorTextColor : (field.activeFocus ? AppTheme.accent : AppTheme.lineColor)
    implicitHeight: 44

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 0

        ToolButton {
            id: paste
            objectName: "pasteButton"
            Layout.fillHeight: true
            leftPadding: 10
            rightPadding: 10
            onClicked: ExplorerPage.pasteLink()
            contentItem: RowLayout {
                spacing: 6
                ColoredIcon {
                    path: "assets/svg/ic_paste.svg"
                    size: 18
                    color: AppTheme.primaryTextColor
                }
                Text {
                    text: qsTrId("paste")
                    font.pixelSize: 14
                    color: AppTheme.primaryTextColor
                }
            }
            background: Rectangle {
                radius: 6
                color: paste.down ? AppTheme.selectedPanelColor : (paste.hovered ? AppTheme.panelColor : "transparent")
            }
        }

        TextField {
            id: field
            objectName: "linkBox"
            Layout.fillWidth: true
            Layout.fillHeight: true
            placeholderText: qsTrId("placeHolderDownload")
            color: AppTheme.primaryTextColor
            placeholderTextColor: AppTheme.secondaryTextColor
            selectByMouse: true
            background: null
            Component.onCompleted: field.text = DownloadProvider.linkText
            onTextEdited: {
                const filtered = ExplorerPage.editLink(field.text)
                if (filtered !== field.text) {
                    field.text = filtered
                    field.cursorPosition = field.text.length
                }
            }
            onAccepted: ExplorerPage.download()
            Connections {
                target: DownloadProvider
                function onChanged() {
                    if (field.text !== DownloadProvider.linkText) {
                        field.text = DownloadProvider.linkText
                        field.cursorPosition = field.text.length
                    }
                }
            }
        }

        ButtonFormatDownload {
            id: formatButton
            objectName: "formatButton"
            Layout.fillHeight: true
            label: ExplorerPage.options.formatLabel !== "" ? ExplorerPage.options.formatLabel : Translations.upper(qsTrId("format"))
            onClicked: root.formatClicked()
        }
    }
}
