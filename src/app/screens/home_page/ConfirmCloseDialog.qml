import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// "Would you like to close this window?" with Confirm and Cancel.
Dialog {
    id: root
    signal confirmed
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(368, parent ? parent.width - 40 : 368)
    title: qsTrId("confirm")
    padding: 20

    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
        border.color: AppTheme.lineColor
    }
    header: Text {
        objectName: "confirmTitle"
        horizontalAlignment: Text.AlignLeft
        text: root.title
        padding: 20
        bottomPadding: 0
        font.pixelSize: 20
        font.weight: 600
        color: AppTheme.primaryTextColor
    }

    contentItem: Text {
        objectName: "confirmText"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft // the reading side; mirrored right to left
        text: Translations.capitalizeFirst(qsTrId("textConfirmCloseWindow"))
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }

    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        TextButton {
            objectName: "confirmButton"
            Layout.bottomMargin: 16
            text: qsTrId("confirm")
            filled: true
            onClicked: {
                root.close()
                root.confirmed()
            }
        }
        TextButton {
            objectName: "cancelButton"
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            text: qsTrId("cancel")
            onClicked: root.close()
        }
    }
}
