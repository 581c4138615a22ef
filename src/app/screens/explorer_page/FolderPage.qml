pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Notices
import Tarnwick.Widgets

// A library folder's page: the banner with the link box and download options, the search bar
// (not on the Download folder), then one list: the site grid (Download folder), the header, a
// row per file and a row per sub-folder. Rows act on their record's id. The Browser folder's
// page is the built-in browser.
Item {
    id: root
    objectName: "folderPage"
    readonly property int folderId: Router.params.id ?? 0

    Component.onCompleted: ExplorerPage.open(root.folderId)
    Component.onDestruction: ExplorerPage.close()
    onFolderIdChanged: {
        if (Router.page === "explorer")
            ExplorerPage.open(root.folderId)
    }
    // The page is kept while other pages show (its dialogs and menus close then: LazyPopup).
    onVisibleChanged: ExplorerPage.setShown(root.visible)

    // The folder's own content. Under the browser it is hidden (it would only be drawn for
    // nothing at every frame); a page that opens on the Browser folder makes it the first time
    // another folder shows.
    Loader {
        id: folderContent
        anchors.fill: parent
        visible: !browserSlot.active
        active: visible || status === Loader.Ready
        source: "FolderContent.qml"
    }

    // The browser page (Browser folder) is laid over the whole page here. It is made in steps
    // between frames: the window shows at once, and the web view, once made, loads its page
    // while the rest of the window is already up (the web engine's own work runs on this
    // thread, between the window's).
    Loader {
        id: browserSlot
        objectName: "browserSlot"
        asynchronous: true
        anchors.fill: parent
        z: 1
        active: root.visible && ExplorerPage.isBrowserFolder && BrowserController.available
        visible: active
        source: active ? "qrc:/qt/qml/Tarnwick/Browser/BrowserPage.qml" : ""
    }
    Connections {
        target: browserSlot.item
        ignoreUnknownSignals: true
        function onRecentDownloadsRequested(anchor: Item) {
            recentPopup.popup().openBelow(anchor)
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
        enabled: root.visible
        onActivated: {
            const search = (folderContent.item as FolderContent)?.searchBar
            if (search?.visible)
                search.field.forceActiveFocus()
        }
    }

    function askToDelete(fileId, title) {
        const dialog = deleteDialog.popup()
        if (dialog.opened)
            return // one question at a time
        dialog.openFor(fileId, title)
    }

    // The page's dialogs and menus are made the first time they are asked for: most are never
    // opened, and making them with the page would delay its first frame.

    // The recent-downloads panel, opened under the browser bar's download icon.
    LazyPopup {
        id: recentPopup
        objectName: "downloadPopupHolder"
        sourceComponent: DownloadPopup {
            x: root.width - width - 16
            y: 16
            // No folder is shown here, so there is none to take the file out of.
            onMoreClicked: function (fileId, x, y) { fileMenu.popup().openFor(fileId, 0, x, y) }
            onRemoveClicked: function (fileId) { root.askToDelete(fileId, LibraryMenus.fileTitle(fileId)) }
            onFileMissing: missingDialog.popup().open()
        }
    }
    LazyPopup {
        id: deleteDialog
        objectName: "deleteDialogHolder"
        sourceComponent: DeleteDialog {
            onConfirmed: function (fileId, noteShown) { LibraryMenus.deleteFile(fileId, noteShown) }
        }
    }
    LazyPopup {
        id: missingDialog
        objectName: "fileMissingDialogHolder"
        sourceComponent: FileMissingDialog {}
    }
    LazyPopup {
        id: fileMenu
        objectName: "fileMenuHolder"
        sourceComponent: MenuDialog {
            // The delete dialog opens once the menu has closed.
            onDeleteRequested: function (fileId) { Qt.callLater(root.askToDelete, fileId, LibraryMenus.fileTitle(fileId)) }
        }
    }
    LazyPopup {
        id: folderMenu
        objectName: "folderMenuHolder"
        sourceComponent: FolderMenuDialog {
            onRenameRequested: function (folderId) { Qt.callLater(() => renameDialog.popup().openFor(folderId)) }
            onDeleteRequested: function (folderId) { Qt.callLater(() => deleteFolderDialog.popup().openFor(folderId)) }
        }
    }
    LazyPopup {
        id: renameDialog
        objectName: "renameFolderDialogHolder"
        sourceComponent: RenameFolderDialog {}
    }
    LazyPopup {
        id: deleteFolderDialog
        objectName: "deleteFolderDialogHolder"
        sourceComponent: DeleteFolderDialog {}
    }
    LazyPopup {
        id: picker
        objectName: "playlistPickerHolder"
        sourceComponent: ListVideoInPlaylist {}
    }
    LazyPopup {
        id: errorNotice
        objectName: "errorPathNoticeHolder"
        sourceComponent: ContentDialogErrorPath {}
    }
    LazyPopup {
        id: loginNotice
        objectName: "loginRequiredNoticeHolder"
        sourceComponent: ContentDialogLoginRequired {
            id: loginDialog
            onSignInRequested: {
                if (BrowserController.available)
                    BrowserController.startSignInForFile(loginDialog.fileId)
                else
                    signInPlaceholder.popup().open()
            }
        }
    }
    LazyPopup {
        id: signInPlaceholder
        objectName: "signInPlaceholderHolder"
        sourceComponent: SignInPlaceholder {}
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
            missingDialog.popup().open()
        }
        function onDownloadSucceeded() {
            toast.show(qsTrId("downloadSuccessful"))
        }
        function onCopiedToClipboard() {
            toast.show(qsTrId("copiedToClipboard"))
        }
        function onFileMenuRequested(fileId, x, y) {
            fileMenu.popup().openFor(fileId, ExplorerPage.folderId, x, y)
        }
        function onFolderMenuRequested(folderId, x, y) {
            folderMenu.popup().openFor(folderId, x, y)
        }
        function onPlaylistListed(count) {
            if (count > 0)
                picker.popup().open()
        }
        function onLinkErrorDialogRequested(failureText) {
            const notice = errorNotice.popup()
            notice.failureText = failureText
            notice.open()
        }
        function onSignInDialogRequested(fileId, site) {
            const notice = loginNotice.popup()
            notice.fileId = fileId
            notice.site = site
            notice.open()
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
