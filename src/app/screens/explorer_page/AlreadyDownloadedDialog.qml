import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// A link whose media is in the library already, in the same format: open what is there, or
// download it again. Questions that come while one is shown wait their turn.
ThemedDialog {
    id: root
    objectName: "alreadyDownloadedDialog"
    property var fileId: 0
    property string fileTitle
    property string url
    property var waiting: []

    function ask(fileId, title, url) {
        root.waiting.push({ fileId: fileId, title: title, url: url })
        if (!root.visible)
            root.next()
    }
    function next() {
        const question = root.waiting.shift()
        if (!question)
            return
        root.fileId = question.fileId
        root.fileTitle = question.title
        root.url = question.url
        root.open()
    }
    onClosed: Qt.callLater(root.next)

    title: qsTrId("alreadyDownloaded")
    contentItem: Text {
        objectName: "alreadyDownloadedMessage"
        text: qsTrId("alreadyDownloadedMessage").arg(root.fileTitle)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        color: AppTheme.primaryTextColor
    }
    footer: DialogButtonBox {
        TextButton {
            objectName: "openDownloaded"
            filled: true
            text: qsTrId("openIt")
            onClicked: {
                root.close()
                ExplorerPage.openDownloaded(root.fileId)
            }
        }
        TextButton {
            objectName: "downloadAgain"
            text: qsTrId("downloadAgain")
            onClicked: {
                root.close()
                ExplorerPage.downloadAgain(root.url)
            }
        }
    }
}
