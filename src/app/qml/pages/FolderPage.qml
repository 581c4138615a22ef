import QtQuick
import Tarnwick
import ".."

// A library folder's page; it shows the folder's title until the folder view arrives. The
// Browser folder's page is the built-in browser.
Rectangle {
    objectName: "folderPage"
    color: AppTheme.pageBackground
    readonly property int folderId: Router.params.id ?? 0

    Loader {
        anchors.fill: parent
        z: 1
        active: BrowserController.available && Library.isBrowserFolder(parent.folderId)
        source: "qrc:/qml/browser_page/BrowserPage.qml"
    }

    Text {
        objectName: "folderTitle"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        text: Library.folderTitle(parent.folderId, Translations.table)
        font.pixelSize: 25
        font.weight: 600
        color: AppTheme.primaryTextColor
    }
}
