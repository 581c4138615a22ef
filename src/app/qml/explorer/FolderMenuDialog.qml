pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import ".."

// A folder row's menu: rename the folder, or delete it (its files stay unless the user asks).
Menu {
    id: root
    objectName: "folderMenu"
    property var folderId: 0
    signal renameRequested(var folderId)
    signal deleteRequested(var folderId)

    // `x`, `y`: a point on the screen.
    function openFor(folderId, x, y) {
        root.folderId = folderId
        const at = root.parent.mapFromGlobal(x, y)
        root.popup(at.x, at.y)
    }

    MenuItem {
        objectName: "folderMenuRename"
        text: qsTrId("rename")
        enabled: LibraryMenus.isUserFolder(root.folderId)
        onTriggered: root.renameRequested(root.folderId)
    }
    MenuItem {
        objectName: "folderMenuDelete"
        text: qsTrId("delete")
        enabled: LibraryMenus.isUserFolder(root.folderId)
        onTriggered: root.deleteRequested(root.folderId)
    }
}
