import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Shown instead of the window's content when the library could not be opened at all. Closing
// the window or "Quit" ends the program.
Rectangle {
    id: root
    objectName: "startupErrorView"
    property string error
    color: AppTheme.pageBackground

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 640)
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/images/bx_error.png"
            sourceSize.width: 96
            sourceSize.height: 96
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: "Tarnwick could not open its library"
            font.pixelSize: 22
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: "Your downloaded files are untouched. Tarnwick tried to repair its library and could not. "
                  + "Check that the disk is not full and that Tarnwick may write to its data folder, then start it again.\n\n"
                  + root.error
            font.pixelSize: 14
            color: AppTheme.secondaryTextColor
        }
        TextButton {
            objectName: "quitButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Quit"
            filled: true
            onClicked: Startup.quit()
        }
    }
}
