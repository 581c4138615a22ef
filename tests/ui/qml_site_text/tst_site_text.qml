import QtQuick
import QtTest
import Tarnwick
import Tarnwick.SiteText

// The main screens over a library whose titles, folder names, errors and artists came marked
// up from a hostile site, each naming a picture on a server on 127.0.0.1 that keeps every
// request. Page by page, with the tooltips, menus, dialogs and players' lists that show those
// texts: every text item that holds one, shown or hidden (a hidden one lays its text out all the
// same), must take it as plain text, markup and all, and no picture may be asked for. Tests run
// in name order.
TestCase {
    id: test
    name: "SiteText"
    property var window: null
    property int checks: 0

    // Asked for after each screen is laid out: once the server has seen it, a picture that the
    // screen asked for earlier has reached the server too.
    Image {
        id: canary
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.data ?? item.children ?? []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name)
            if (found)
                return found
        }
        if (item.item && typeof item.item === "object") { // a loader's popup is none of its children
            const found = find(item.item, name)
            if (found)
                return found
        }
        return item.contentItem && item.contentItem !== item && !item.data ? find(item.contentItem, name) : null
    }

    // A dialog or menu of the page, which is made when first asked for: waits until it is.
    function awaitContent(name) {
        let found = null
        tryVerify(() => (found = content(name)) !== null, 60000, name + " is made")
        return found
    }

    function content(name) {
        return find(test.window.contentItem, name)
    }

    function rowOf(fileId) {
        return content("fileRow:" + fileId)
    }

    function bringIntoView(row) {
        const list = content("fileList")
        list.scrolledByUser = true
        list.positionViewAtIndex(row.number, ListView.Contain)
    }

    // Scrolls the page's list until the folder row (below the file rows) is in sight.
    function bringFolderIntoView(folderRow) {
        const list = content("fileList")
        list.scrolledByUser = true
        const below = folderRow.mapToItem(list, 0, 0).y + folderRow.height - list.height
        if (below > 0)
            list.contentY += below
    }

    function inside(item, container) {
        const at = item.mapToItem(container, 0, 0)
        return at.y >= 0 && at.y + item.height <= container.height
    }

    // The site's texts are on screen, every one as plain text, and nothing was asked of the
    // server.
    function checkScreen(where, expected) {
        const seen = SiteText.texts(test.window)
        for (const text of expected)
            verify(seen.shown.some(shown => shown.indexOf("hostile " + text) >= 0),
                   where + ": the " + text + " is shown\n" + seen.shown.map(t => t.slice(0, 70)).join("\n"))
        compare(seen.problems.join("\n"), "", where)
        const path = "/canary-" + (++test.checks) + ".png"
        canary.source = SiteText.url(path)
        tryVerify(() => SiteText.requests().some(line => line.indexOf(path) >= 0), 10000,
                  "the server sees the canary")
        compare(SiteText.requests().filter(line => line.indexOf("/canary-") < 0).join("\n"), "",
                where + ": a picture named in a site's text was asked for")
    }

    // Points at the item as a user would, and waits for its tooltip.
    function hoverForTip(item, text) {
        verify(item && item.visible, "something to point at for the " + text)
        mouseMove(item, item.width / 2, item.height / 2)
        // Generous: tests run two at a time, and a loaded machine is slow to show it.
        tryVerify(() => SiteText.overlayShows(test.window, "hostile " + text), 15000,
                  "a tooltip shows the " + text)
    }

    function openRowMenu(row, menuName) {
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        const menu = awaitContent(menuName)
        tryVerify(() => menu.opened)
        waitForItemPolished(menu.contentItem)
        return menu
    }

    function menuEntry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && (item.objectName === name || (item.subMenu && item.subMenu.objectName === name)))
                return item
        }
        return null
    }

    function goToFolder(id) {
        Router.go("/zir/sidebar/" + id)
        tryVerify(() => ExplorerPage.folderId === id)
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tarnwick/Home/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        test.window = component.createObject(null)
        verify(test.window)
        test.window.requestActivate()
        tryVerify(() => test.window.active, 5000)
        tryVerify(() => content("folderPage") !== null, 5000)
    }

    function test_a_downloadFolderRows() {
        goToFolder(HomeProvider.downloadFolderId)
        tryVerify(() => rowOf(SiteText.id("video")) !== null && rowOf(SiteText.id("failed")) !== null)
        // The user's root folder is in the navigation pane.
        checkScreen("the Download folder", ["title", "error", "pane"])
        const row = rowOf(SiteText.id("video"))
        bringIntoView(row)
        hoverForTip(find(row, "rowTitle"), "title")
        checkScreen("a row's title tooltip", ["title"])
        const failed = rowOf(SiteText.id("failed"))
        bringIntoView(failed)
        hoverForTip(find(failed, "rowError"), "error")
        checkScreen("a row's error tooltip", ["error"])
    }

    function test_b_folderRowAndTheFolderPage() {
        goToFolder(5) // Collections
        tryVerify(() => content("folderRow:" + SiteText.id("folder")) !== null)
        const folderRow = content("folderRow:" + SiteText.id("folder"))
        bringFolderIntoView(folderRow)
        hoverForTip(find(folderRow, "folderRowName"), "folder")
        checkScreen("a folder row's tooltip", ["folder"])

        Router.go("/zir/list/" + SiteText.id("folder"))
        tryVerify(() => ExplorerPage.folderId === SiteText.id("folder"))
        tryVerify(() => rowOf(SiteText.id("video")) !== null)
        checkScreen("the folder's page", ["folder", "title"])
        hoverForTip(content("folderTitle"), "folder")
        checkScreen("the folder title's tooltip", ["folder"])
        hoverForTip(content("pathTitle"), "folder")
        checkScreen("the folder path's tooltip", ["folder"])
    }

    function test_c_menusAndDialogs() {
        goToFolder(HomeProvider.downloadFolderId)
        const row = rowOf(SiteText.id("video"))
        bringIntoView(row)
        const menu = openRowMenu(row, "fileMenu")
        const add = menuEntry(menu, "menuAddToFolder")
        mouseClick(add)
        tryVerify(() => add.subMenu.opened)
        checkScreen("the file menu's folders", ["folder"])
        menu.dismiss()
        tryVerify(() => !menu.visible)

        // Asking before a file goes names it.
        openRowMenu(row, "fileMenu")
        mouseClick(menuEntry(menu, "menuDelete"))
        const deleteDialog = awaitContent("deleteDialog")
        tryVerify(() => deleteDialog.opened)
        checkScreen("the delete question", ["title"])
        deleteDialog.reject()
        tryVerify(() => !deleteDialog.visible)

        // The recent-downloads panel lists the rows in small.
        const popup = content("downloadPopupHolder").popup()
        popup.open()
        tryVerify(() => popup.opened)
        tryVerify(() => find(popup.contentItem, "recentRow:" + SiteText.id("video")) !== null)
        const recent = find(popup.contentItem, "recentRow:" + SiteText.id("video"))
        checkScreen("the recent downloads", ["title", "error"])
        hoverForTip(find(recent, "rowTitle"), "title")
        checkScreen("a recent row's tooltip", ["title"])
        popup.close()
        tryVerify(() => !popup.visible)

        // The folder's menu leads to its questions, which name it.
        goToFolder(5)
        tryVerify(() => content("folderRow:" + SiteText.id("folder")) !== null)
        const folderRow = content("folderRow:" + SiteText.id("folder"))
        bringFolderIntoView(folderRow)
        let folderMenu = openRowMenu(folderRow, "folderMenu")
        mouseClick(menuEntry(folderMenu, "folderMenuDelete"))
        const deleteFolder = awaitContent("deleteFolderDialog")
        tryVerify(() => deleteFolder.opened)
        checkScreen("the folder delete question", ["folder"])
        deleteFolder.reject()
        tryVerify(() => !deleteFolder.visible)
        folderMenu = openRowMenu(folderRow, "folderMenu")
        mouseClick(menuEntry(folderMenu, "folderMenuRename"))
        const rename = awaitContent("renameFolderDialog")
        tryVerify(() => rename.opened)
        checkScreen("the rename dialog", ["folder"])
        rename.reject()
        tryVerify(() => !rename.visible)
    }

    function test_d_videoPageAndMiniVideo() {
        Router.go("/zir/video/" + SiteText.id("folder") + "/" + SiteText.id("video"))
        tryVerify(() => content("videoPage") !== null)
        tryVerify(() => content("playlistRow:" + SiteText.id("video")) !== null)
        const row = content("playlistRow:" + SiteText.id("video"))
        checkScreen("the video page", ["folder", "title"])
        hoverForTip(row, "title")
        checkScreen("a video list row's tooltip", ["title"])
        hoverForTip(SiteText.textItem(content("videoPage"), "Video List in folder"), "folder")
        checkScreen("the video list's folder tooltip", ["folder"])

        // Leaving the page while the video plays: the mini frame over the library.
        mouseClick(content("videoBack"))
        tryVerify(() => content("miniVideo") !== null && content("miniVideo").visible, 10000)
        tryVerify(() => VideoPlayer.playingTitle !== "", 20000, "the video plays")
        const mini = content("miniVideo")
        // By name: a video that cannot be drawn here (no OpenGL) also puts its title in the
        // frame's notice, which has no tooltip.
        hoverForTip(find(mini, "miniTitle"), "title")
        checkScreen("the mini video's title tooltip", ["title"])
        mouseClick(content("miniListToggle"))
        tryVerify(() => find(mini, "playlistRow:" + SiteText.id("video")) !== null)
        checkScreen("the mini video's list", ["title"])
        // Its buttons show while the pointer is over the video.
        mouseMove(mini, mini.width / 2, 100)
        tryVerify(() => content("miniClose").visible)
        mouseClick(content("miniClose"))
        tryVerify(() => !mini.visible)
    }

    function test_e_musicTrackBarAndList() {
        Players.openFinishedFile(SiteText.id("audio"), SiteText.id("folder"))
        tryVerify(() => content("currentTrack") !== null && content("currentTrack").visible, 10000)
        tryVerify(() => content("trackTitle").text.indexOf("hostile title") >= 0, 20000)
        checkScreen("the track bar", ["title", "artist"])
        mouseClick(content("trackListButton"))
        const list = content("trackList")
        tryVerify(() => list !== null && list.visible && find(list, "playlistRow:" + SiteText.id("audio")) !== null, 10000)
        const row = find(list, "playlistRow:" + SiteText.id("audio"))
        // The panel grows open: the row is pointed at once it stands still.
        let lastY = NaN
        tryVerify(() => {
            const y = row.mapToItem(null, 0, 0).y
            const still = y === lastY
            lastY = y
            return still && inside(row, list)
        }, 5000, "the list has opened")
        hoverForTip(row, "title")
        checkScreen("a track list row's tooltip", ["title"])
        mouseClick(content("trackClose"))
    }
}
