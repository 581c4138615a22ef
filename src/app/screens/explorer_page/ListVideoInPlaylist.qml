pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The playlist picker: the listed entries with their pictures, titles and durations; the user
// picks some (a shift-click picks a range) and Download requests them in the order picked.
// Rows are made only while in sight, so a list of thousands stays quick.
Dialog {
    id: root
    objectName: "playlistPicker"
    readonly property var entries: ExplorerPage.playlist
    modal: true
    padding: 0
    x: parent ? parent.width / 10 : 0
    y: parent ? parent.height / 10 : 0
    width: parent ? parent.width * 0.8 : 600
    height: parent ? parent.height * 0.8 : 500
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        radius: 12
        color: AppTheme.pageBackground
        border.width: 1
        border.color: AppTheme.lineColor
    }

    // Made with the dialog, not deferred as a contentItem is: the list and its rows have ids.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            Text {
                text: qsTrId("playlist")
                font.pixelSize: 20
                font.weight: 600
                color: AppTheme.primaryTextColor
            }
            Text {
                objectName: "pickerPlaylistTitle"
                Layout.fillWidth: true
                text: ExplorerPage.playlistTitle
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 14
                color: AppTheme.secondaryTextColor
            }
            Text {
                objectName: "pickerCount"
                text: qsTrId("selectAll") + " (" + root.entries.selectedCount + "/" + root.entries.count + ")"
                color: AppTheme.primaryTextColor
            }
            CheckBox {
                objectName: "pickerSelectAll"
                checked: root.entries.allSelected
                enabled: root.entries.count > 0
                // The model decides; the box only shows what it holds.
                onToggled: {
                    root.entries.toggleAll()
                    checked = Qt.binding(() => root.entries.allSelected)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.lineColor
        }

        ListView {
            id: list
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.entries
            reuseItems: true
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: row
                required property int index
                required property string title
                required property string artists
                required property string durationText
                required property url thumbnail
                required property bool selected
                objectName: "pickerRow:" + row.index
                width: ListView.view.width
                height: 66
                color: row.selected ? AppTheme.selectedPanelColor : (hover.hovered ? AppTheme.panelColor : "transparent")
                HoverHandler {
                    id: hover
                }
                TapHandler {
                    id: tap
                    onTapped: root.entries.toggle(row.index, (tap.point.modifiers & Qt.ShiftModifier) !== 0)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    CheckBox {
                        objectName: "pickerCheck"
                        checked: row.selected
                        // Clicks are the row's.
                        enabled: false
                    }
                    Rectangle {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        radius: 4
                        color: AppTheme.panelColor
                        clip: true
                        Image {
                            anchors.fill: parent
                            source: row.thumbnail
                            sourceSize.width: 100
                            sourceSize.height: 100
                            asynchronous: true
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "pickerTitle"
                            Layout.fillWidth: true
                            text: row.title
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: AppTheme.primaryTextColor
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: row.artists !== ""
                            text: row.artists
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            color: AppTheme.secondaryTextColor
                        }
                    }
                    Text {
                        objectName: "pickerDuration"
                        text: row.durationText
                        font.pixelSize: 12
                        color: AppTheme.secondaryTextColor
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.lineColor
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            CheckBox {
                objectName: "pickerSkipDownloaded"
                checked: root.entries.skipDownloaded
                text: qsTrId("skipDownloaded")
                // The model decides; a new listing ticks it again.
                onToggled: {
                    root.entries.skipDownloaded = checked
                    checked = Qt.binding(() => root.entries.skipDownloaded)
                }
            }
            Item {
                Layout.fillWidth: true
            }
            TextButton {
                objectName: "pickerDownload"
                filled: true
                enabled: root.entries.selectedCount > 0
                opacity: enabled ? 1 : 0.5
                text: qsTrId("download")
                onClicked: {
                    ExplorerPage.onSelectedPlaylist()
                    root.close()
                }
            }
            TextButton {
                objectName: "pickerCancel"
                text: qsTrId("cancel")
                onClicked: root.close()
            }
        }
    }
    contentItem: root.content
}
