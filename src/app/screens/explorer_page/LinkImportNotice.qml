pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Says which lines of an imported list of links were not downloaded because they hold no
// link, with their numbers, or that the file could not be read at all.
ThemedDialog {
    id: root
    objectName: "linkImportNotice"
    property string fileName
    property var lines: []
    property bool unreadable: false

    function showLines(fileName, lines) {
        root.fileName = fileName
        root.lines = lines
        root.unreadable = false
        root.open()
    }
    function showUnreadable(fileName) {
        root.fileName = fileName
        root.lines = []
        root.unreadable = true
        root.open()
    }

    width: Math.min(480, parent ? parent.width - 40 : 480)
    title: root.unreadable ? qsTrId("importLinks") : qsTrId("linkLinesRefusedTitle")
    contentItem: ColumnLayout {
        spacing: 8
        Text {
            objectName: "linkImportMessage"
            Layout.fillWidth: true
            text: root.unreadable ? qsTrId("linkFileUnreadable").arg(root.fileName)
                                  : qsTrId("linkLinesRefused").arg(root.fileName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.primaryTextColor
        }
        ListView {
            objectName: "linkImportLines"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 240)
            visible: !root.unreadable
            clip: true
            model: root.lines
            ScrollBar.vertical: ScrollBar {}
            delegate: Text {
                required property var modelData
                width: ListView.view.width
                text: qsTrId("lineNumber").arg(modelData.number) + ":  " + modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: AppTheme.secondaryTextColor
            }
        }
    }
    footer: DialogButtonBox {
        TextButton {
            objectName: "linkImportClose"
            filled: true
            text: qsTrId("closeNotice")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
