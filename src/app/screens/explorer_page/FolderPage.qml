pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Notices
import Tarnwick.Widgets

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
        id: browserSlot
        objectName: "browserSlot"
        anchors.fill: parent
        z: 1
        active: ExplorerPage.isBrowserFolder && BrowserController.available
        visible: active
        source: active ? "qrc:/qt/qml/Tarnwick/Browser/BrowserPage.qml" : ""
    }
    Connections {
        target: browserSlot.item
        ignoreUnknownSignals: true
        function onRecentDownloadsRequested(anchor: Item) {
            recentPopup.openBelow(anchor)
        }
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

    // Find: Qt binds it to Ctrl+F on every platform (Command+F on macOS).
    Shortcut {
        sequence: "Ctrl+F"
        onActivated: {
            if (search.visible)
                search.field.forceActiveFocus()
        }
    }

    function askToDelete(fileId, title) {
        if (deleteDialog.opened)
            return // one question at a time
        deleteDialog.openFor(fileId, title)
    }

    // The recent-downloads panel, opened under the browser bar's download icon.
    DownloadPopup {
        id: recentPopup
        x: root.width - width - 16
        y: 16
        // No folder is shown here, so there is none to take the file out of.
        onMoreClicked: function (fileId, x, y) { fileMenu.openFor(fileId, 0, x, y) }
        onRemoveClicked: function (fileId) { root.askToDelete(fileId, LibraryMenus.fileTitle(fileId)) }
        onFileMissing: missingDialog.open()
    }

    DeleteDialog {
        id: deleteDialog
        onConfirmed: function (fileId, noteShown) { LibraryMenus.deleteFile(fileId, noteShown) }
    }
    FileMissingDialog {
        id: missingDialog
    }
    MenuDialog {
        id: fileMenu
        // The delete dialog opens once the menu has closed.
        onDeleteRequested: function (fileId) { Qt.callLater(root.askToDelete, fileId, LibraryMenus.fileTitle(fileId)) }
    }
    FolderMenuDialog {
        id: folderMenu
        onRenameRequested: function (folderId) { Qt.callLater(renameDialog.openFor, folderId) }
        onDeleteRequested: function (folderId) { Qt.callLater(deleteFolderDialog.openFor, folderId) }
    }
    RenameFolderDialog {
        id: renameDialog
    }
    DeleteFolderDialog {
        id: deleteFolderDialog
    }
    ListVideoInPlaylist {
        id: picker
    }
    ContentDialogErrorPath {
        id: errorNotice
    }
    ContentDialogLoginRequired {
        id: loginNotice
        onSignInRequested: {
            if (BrowserController.available)
                BrowserController.startSignInForFile(loginNotice.fileId)
            else
                signInPlaceholder.open()
        }
    }
    SignInPlaceholder {
        id: signInPlaceholder
    }
    Toast {
        id: toast
        x: (root.width - width) / 2
        y: root.height - height - 24
        onUndoClicked: LibraryMenus.undo()
    }

    Connections {
        target: ExplorerPage
        function onDeleteConfirmationRequested(fileId, title) {
            root.askToDelete(fileId, title)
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
        function onFileMenuRequested(fileId, x, y) {
            fileMenu.openFor(fileId, ExplorerPage.folderId, x, y)
        }
        function onFolderMenuRequested(folderId, x, y) {
            folderMenu.openFor(folderId, x, y)
        }
        function onPlaylistListed(count) {
            if (count > 0)
                picker.open()
        }
        function onLinkErrorDialogRequested(failureText) {
            errorNotice.failureText = failureText
            errorNotice.open()
        }
        function onSignInDialogRequested(fileId, site) {
            loginNotice.fileId = fileId
            loginNotice.site = site
            loginNotice.open()
        }
    }
    Connections {
        target: LibraryMenus
        function onNotice(text, undoable) {
            toast.show(text, undoable)
        }
        function onFailed(text, undoable) {
            toast.showFailure(text, undoable)
        }
    }
}
