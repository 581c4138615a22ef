pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick

// A file row's menu, opened at the pointer or beside the row's "more" button. Every entry acts
// on the file's id; showing and opening need the file on disk.
Menu {
    id: root
    objectName: "fileMenu"
    palette.window: AppTheme.dark ? "#2b2b2b" : "#ffffff"
    palette.windowText: AppTheme.primaryTextColor
    palette.midlight: AppTheme.panelColor
    palette.light: AppTheme.selectedPanelColor
    palette.dark: AppTheme.lineColor
    property var fileId: 0
    property var folderId: 0
    property bool hasFile: false
    property bool canRemove: false
    property var folders: []
    signal deleteRequested(var fileId)

    // `x`, `y`: a point on the screen.
    function openFor(fileId, folderId, x, y) {
        root.fileId = fileId
        root.folderId = folderId
        root.hasFile = LibraryMenus.hasFile(fileId)
        root.canRemove = LibraryMenus.canRemoveFromFolder(fileId, folderId)
        root.folders = LibraryMenus.folderChoices()
        const at = root.parent.mapFromGlobal(x, y)
        root.popup(at.x, at.y)
    }

    // The sub-menu's own entry, with the folder icon.
    delegate: MenuEntry {
        id: subMenuEntry
        iconColumn: true
        iconPath: subMenuEntry.subMenu ? "assets/svg/ic_folder.svg" : ""
    }

    // Add to Folder, Copy Url, Show in Folder, Delete and Share, then the entries that open the
    // file and take it out of the folder shown.
    Menu {
        id: addMenu
        objectName: "menuAddToFolder"
        palette: root.palette
        title: qsTrId("addToFolder")
        // The Collections and Playlist roots and every folder below them, children indented.
        Instantiator {
            model: root.folders
            delegate: MenuItem {
                id: folderEntry
                required property var modelData
                objectName: "addTo:" + modelData.folderId
                text: modelData.name
                leftPadding: 12 + 16 * modelData.depth
                contentItem: Text {
                    text: folderEntry.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: 150
                    color: AppTheme.primaryTextColor
                    verticalAlignment: Text.AlignVCenter
                }
                onTriggered: LibraryMenus.addToFolder(root.fileId, modelData.folderId)
            }
            onObjectAdded: function (index, object) { addMenu.insertItem(index, object) }
            onObjectRemoved: function (index, object) { addMenu.removeItem(object) }
        }
    }
    MenuEntry {
        objectName: "menuCopyUrl"
        iconColumn: true
        text: qsTrId("copyUrl")
        onTriggered: LibraryMenus.copyUrl(root.fileId)
    }
    MenuEntry {
        objectName: "menuShowFolder"
        iconColumn: true
        text: qsTrId("showFolder")
        enabled: root.hasFile
        onTriggered: LibraryMenus.showInFolder(root.fileId)
    }
    MenuEntry {
        objectName: "menuDelete"
        iconPath: "assets/svg/ic_trash.svg"
        text: qsTrId("delete")
        onTriggered: root.deleteRequested(root.fileId)
    }
    MenuEntry {
        objectName: "menuShare"
        iconPath: "assets/svg/ic_share.svg"
        text: qsTrId("share")
        onTriggered: LibraryMenus.share(root.fileId)
    }
    MenuSeparator {}
    MenuEntry {
        objectName: "menuOpen"
        iconColumn: true
        text: qsTrId("open")
        enabled: root.hasFile
        onTriggered: LibraryMenus.openWithSystem(root.fileId)
    }
    MenuEntry {
        objectName: "menuRemoveFromFolder"
        iconColumn: true
        text: qsTrId("removeFromFolder")
        // Only a folder of the user's that holds the file lets it go.
        enabled: root.canRemove
        onTriggered: LibraryMenus.removeFromFolder(root.fileId, root.folderId)
    }
}
