pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// A folder row's menu: rename the folder, or delete it (its files stay unless the user asks).
Menu {
    id: root
    objectName: "folderMenu"
    palette.window: AppTheme.dark ? "#2b2b2b" : "#ffffff"
    palette.windowText: AppTheme.primaryTextColor
    palette.midlight: AppTheme.panelColor
    palette.light: AppTheme.selectedPanelColor
    palette.dark: AppTheme.lineColor
    property var folderId: 0
    signal renameRequested(var folderId)
    signal deleteRequested(var folderId)

    // `x`, `y`: a point on the screen.
    function openFor(folderId, x, y) {
        root.folderId = folderId
        const at = root.parent.mapFromGlobal(x, y)
        root.popup(at.x, at.y)
    }

    MenuEntry {
        objectName: "folderMenuRename"
        text: qsTrId("rename")
        enabled: LibraryMenus.isUserFolder(root.folderId)
        onTriggered: root.renameRequested(root.folderId)
    }
    MenuEntry {
        objectName: "folderMenuDelete"
        text: qsTrId("delete")
        enabled: LibraryMenus.isUserFolder(root.folderId)
        onTriggered: root.deleteRequested(root.folderId)
    }
}
