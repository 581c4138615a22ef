pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import ".."
import "../explorer"

// A library folder's page: the banner with the link box and download options, the search bar
// (not on the Download folder), then one list: the site grid (Download folder), the header, a
// row per file and a row per sub-folder. Rows act on their record's id. The Browser folder's
// page is the built-in browser.
Rectangle {
    id: root
    objectName: "folderPage"
    color: AppTheme.pageBackground
    readonly property int folderId: Router.params.id ?? 0

    Component.onCompleted: ExplorerPage.open(root.folderId)
    Component.onDestruction: ExplorerPage.close()
    onFolderIdChanged: {
        if (Router.page === "explorer")
            ExplorerPage.open(root.folderId)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ExplorerBanner {
            id: banner
            Layout.fillWidth: true
        }

        SearchBar {
            id: search
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            visible: !ExplorerPage.isDownLoadFolder
        }

        FileList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
        }
    }

    // The browser page (Browser folder) is laid over the whole page here.
    Loader {
        objectName: "browserSlot"
        anchors.fill: parent
        z: 1
        active: ExplorerPage.isBrowserFolder && BrowserController.available
        visible: active
        source: active ? "qrc:/qml/browser_page/BrowserPage.qml" : ""
    }

    CreateFolderButton {
        visible: ExplorerPage.needShowCreateFolder
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
    }

    BusyOverlay {
        anchors.fill: parent
        visible: ExplorerPage.busy
    }

    Shortcut {
        sequences: [StandardKey.Find]
        onActivated: {
            if (search.visible)
                search.field.forceActiveFocus()
        }
    }

    DeleteDialog {
        id: deleteDialog
        onConfirmed: function (fileId) { ExplorerPage.removeFile(fileId) }
    }
    FileMissingDialog {
        id: missingDialog
    }
    Toast {
        id: toast
        x: (root.width - width) / 2
        y: root.height - height - 24
    }

    Connections {
        target: ExplorerPage
        function onDeleteConfirmationRequested(fileId, title) {
            deleteDialog.fileId = fileId
            deleteDialog.fileTitle = title
            deleteDialog.open()
        }
        function onFileMissing() {
            missingDialog.open()
        }
        function onDownloadSucceeded() {
            toast.show(qsTrId("downloadSuccessful"))
        }
        function onCopiedToClipboard() {
            toast.show(qsTrId("copiedToClipboard"))
        }
    }
}
