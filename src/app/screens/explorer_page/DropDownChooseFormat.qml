pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// The format flyout: video containers on the left, audio formats on the right; one choice in
// all, stored at once.
Popup {
    id: root
    objectName: "formatFlyout"
    padding: 12
    closePolicy: Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    background: Rectangle {
        radius: 8
        color: AppTheme.navigationBackground
        border.width: 1
        border.color: AppTheme.lineColor
    }

    component FormatColumn: ColumnLayout {
        id: column
        property string title
        property var values: []
        property string chosen
        property string kind
        signal picked(string value)
        spacing: 4
        Text {
            text: column.title
            font.pixelSize: 14
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        ListView {
            Layout.preferredWidth: 150
            Layout.preferredHeight: 300
            clip: true
            model: column.values
            delegate: ItemDelegate {
                id: entry
                required property string modelData
                objectName: column.kind + ":" + modelData
                width: ListView.view.width
                text: modelData.toUpperCase()
                highlighted: modelData === column.chosen
                onClicked: column.picked(entry.modelData)
            }
        }
    }

    contentItem: RowLayout {
        spacing: 16
        FormatColumn {
            title: qsTrId("videoFormat")
            kind: "videoFormat"
            values: ExplorerPage.options.videoFormats
            chosen: ExplorerPage.options.videoFormat
            onPicked: function (value) {
                root.close()
                ExplorerPage.options.setVideoFormat(value)
            }
        }
        FormatColumn {
            title: qsTrId("audioFormat")
            kind: "audioFormat"
            values: ExplorerPage.options.audioFormats
            chosen: ExplorerPage.options.audioFormat
            onPicked: function (value) {
                root.close()
                ExplorerPage.options.setAudioFormat(value)
            }
        }
    }
}
