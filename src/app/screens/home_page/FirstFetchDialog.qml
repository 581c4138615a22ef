import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Asked once, before Tarnwick first fetches the tools from their releases.
Dialog {
    id: root
    objectName: "firstFetchDialog"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, parent ? parent.width - 40 : 420)
    padding: 20
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
        border.color: AppTheme.lineColor
    }
    contentItem: Text {
        wrapMode: Text.Wrap
        text: qsTrId("fetchToolsQuestion")
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }
    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        TextButton {
            objectName: "fetchToolsButton"
            Layout.bottomMargin: 16
            text: qsTrId("fetchTools")
            filled: true
            onClicked: {
                root.close()
                Updates.answerFirstFetch(true)
            }
        }
        TextButton {
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            text: qsTrId("notNow")
            onClicked: {
                root.close()
                Updates.answerFirstFetch(false)
            }
        }
    }
}
