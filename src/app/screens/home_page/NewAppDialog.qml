import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// A new version of the application: its release notes, "Update" and "Cancel".
Dialog {
    id: root
    objectName: "newAppDialog"
    signal updateOpened
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    title: Translations.capitalizeFirst(qsTrId("update"))
    padding: 20

    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
        border.color: AppTheme.lineColor
    }
    header: Text {
        text: root.title
        padding: 20
        bottomPadding: 0
        font.pixelSize: 20
        font.weight: 600
        color: AppTheme.primaryTextColor
    }
    contentItem: Text {
        wrapMode: Text.Wrap
        text: Updates.releaseNotes
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }
    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        TextButton {
            Layout.bottomMargin: 16
            text: "Update"
            filled: true
            onClicked: {
                if (Updates.openNewApplication())
                    root.updateOpened()
            }
        }
        TextButton {
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            text: qsTrId("cancel")
            onClicked: root.close()
        }
    }
}
