import QtQuick
import QtTest
import Tarnwick
import Tarnwick.Fixtures

// The library page in the real main window, used as a user would: links typed, pasted and
// handed over, the format flyout, real downloads with yt-dlp and ffmpeg from the fixture server
// watched row by row, pause and resume from the row, the trim flyout, search, a new folder, and
// deleting with the Delete key. Tests run in name order; later ones use what earlier ones
// downloaded.
TestCase {
    id: test
    name: "LibraryPage"
    property var window: null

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

    function idAt(row) {
        const files = ExplorerPage.files
        return files.data(files.index(row, 0), FileListModel.FileIdRole)
    }

    function rowOf(fileId) {
        return content("fileRow:" + fileId)
    }

    // Scrolls the list so that the row can be clicked, as a user would before clicking it.
    function bringIntoView(row) {
        const list = content("fileList")
        list.scrolledByUser = true
        list.positionViewAtIndex(row.number, ListView.Contain)
        wait(50)
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Starts the download that is in the link box and gives the new row, with the statuses it
    // goes through from then on.
    function startAndWatch(start) {
        const before = ExplorerPage.files.totalCount
        start()
        tryVerify(() => ExplorerPage.files.totalCount === before + 1, 5000, "a row is added")
        const fileId = idAt(0)
        tryVerify(() => rowOf(fileId) !== null, 5000)
        const row = rowOf(fileId)
        const seen = { fileId: fileId, row: row, statuses: [row.status] }
        row.statusChanged.connect(() => seen.statuses.push(row.status))
        return seen
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tarnwick/Home/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        test.window = component.createObject(null)
        verify(test.window)
        // Keys go to the window that has the focus.
        test.window.requestActivate()
        tryVerify(() => test.window.active, 5000)
        tryVerify(() => content("folderPage") !== null, 5000)
    }

    function init() {
        wait(1100) // the Download button ignores presses within a second of the last one
        Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
        tryVerify(() => ExplorerPage.isDownLoadFolder)
        DownloadProvider.linkText = ""
    }

    function test_a_textThatIsNoLinkStaysWithAMessage() {
        const box = content("linkBox")
        const before = ExplorerPage.files.totalCount
        box.forceActiveFocus()
        typeText("not a link")
        compare(box.text, "notalink")
        keyClick(Qt.Key_Return)
        verify(content("linkMessage").visible)
        compare(content("linkMessage").text, "not a valid link")
        compare(box.text, "notalink")
        compare(ExplorerPage.files.totalCount, before)
        // A script address is no link either; editing takes the message away.
        box.selectAll()
        typeText("javascript:alert(1)")
        verify(!content("linkMessage").visible)
        wait(1100) // the Download button ignores presses within a second
        mouseClick(content("downloadButton"))
        verify(content("linkMessage").visible)
        compare(ExplorerPage.files.totalCount, before)
    }

    function test_b_pasteChooseMp3DownloadAndWatchTheRow() {
        const link = Fixtures.url("/slow/gop10.mp4?rate=500000")
        Fixtures.setClipboard(link)
        mouseClick(content("pasteButton"))
        compare(content("linkBox").text, link)
        mouseClick(content("formatButton"))
        const flyout = content("formatFlyout")
        tryVerify(() => flyout.opened)
        mouseClick(find(flyout.contentItem, "audioFormat:mp3"))
        tryVerify(() => !flyout.visible)
        compare(ExplorerPage.options.audioFormat, "mp3")
        compare(ExplorerPage.options.videoFormat, "")
        compare(content("formatLabel").text, "MP3")

        const seen = startAndWatch(() => mouseClick(content("downloadButton")))
        compare(content("linkBox").text, "")
        tryVerify(() => seen.row.status === RowStatus.Done, 120000, "the download ends successful")
        // fetching, then downloading, then (after processing) successful, in this order
        const order = seen.statuses.filter((s, i) => i === 0 || s !== seen.statuses[i - 1])
        compare(order[0], RowStatus.Preparing, JSON.stringify(order))
        verify(order.indexOf(RowStatus.Downloading) > 0, JSON.stringify(order))
        compare(order[order.length - 1], RowStatus.Done, JSON.stringify(order))
        verify(order.indexOf(RowStatus.Failed) < 0 && order.indexOf(RowStatus.Paused) < 0, JSON.stringify(order))
        compare(find(seen.row, "statusLabel").text, "Done")
        compare(find(seen.row, "rowTitle").text, "gop10")
        compare(seen.row.format, "mp3")
        verify(!seen.row.missing)
        verify(!find(seen.row, "progressPart").visible)
    }

    function test_c_pauseAndResumeAThrottledDownloadFromItsRow() {
        ExplorerPage.options.setVideoFormat("mp4")
        // A link handed over the way the clipboard notice does it lands in the box.
        const link = Fixtures.url("/slow/long.mp4?rate=250000")
        DownloadProvider.linkText = link
        const box = content("linkBox")
        compare(box.text, link)
        box.forceActiveFocus()
        const seen = startAndWatch(() => keyClick(Qt.Key_Return))
        const row = seen.row
        tryVerify(() => row.status === RowStatus.Downloading && row.percent >= 5, 60000, "it downloads")
        tryVerify(() => find(row, "speedText").visible, 10000, "speed and time left are shown")
        bringIntoView(row)
        mouseClick(find(row, "pauseButton"))
        tryCompare(row, "status", RowStatus.Paused, 10000)
        compare(find(row, "statusLabel").text, "Paused")
        const kept = row.percent
        wait(1500) // nothing runs for it any more
        compare(row.status, RowStatus.Paused)
        compare(row.percent, kept)
        verify(find(row, "resumeButton").visible)
        verify(find(row, "retryButton").visible)

        mouseClick(find(row, "resumeButton"))
        tryVerify(() => row.status !== RowStatus.Paused, 10000)
        tryVerify(() => row.status === RowStatus.Done, 120000, "the resumed download ends successful")
        compare(find(row, "rowTitle").text, "long")
        // The resumed run went on from what the first one had.
        const ranged = Fixtures.requests("/slow/long.mp4").filter(line => /bytes=[1-9]/.test(line))
        verify(ranged.length > 0, Fixtures.requests("/slow/long.mp4").join("\n"))
    }

    function test_d_searchFiltersTitlesWhileTyping() {
        Router.go("/zir/sidebar/1")
        tryVerify(() => ExplorerPage.folderId === 1)
        const search = content("searchBox")
        verify(search.visible)
        compare(ExplorerPage.files.totalCount, 2)
        // Ctrl+F goes to the search box.
        content("fileList").forceActiveFocus()
        keySequence(StandardKey.Find)
        verify(search.activeFocus)
        typeText("GOP")
        tryCompare(ExplorerPage.files, "totalCount", 1, 3000)
        compare(find(rowOf(idAt(0)), "rowTitle").text, "gop10")
        compare(content("headerRight").text, "Total: 1")
        search.selectAll()
        typeText("nothing like it")
        tryCompare(ExplorerPage.files, "totalCount", 0, 3000)
        search.selectAll()
        keyClick(Qt.Key_Delete)
        tryCompare(ExplorerPage.files, "totalCount", 2, 3000)
        // Choosing another format keeps the search.
        typeText("long")
        tryCompare(ExplorerPage.files, "totalCount", 1, 3000)
        ExplorerPage.options.setAudioFormat("m4a")
        compare(search.text, "long")
        compare(ExplorerPage.files.totalCount, 1)
        ExplorerPage.options.setVideoFormat("mp4")
    }

    function test_e_trimFlyoutShowsTheCutAndRefusesAnEmptyOne() {
        mouseClick(content("moreSettingButton"))
        const flyout = content("moreSettingFlyout")
        tryVerify(() => flyout.opened)
        verify(!content("trimInForce").visible)
        const startSeconds = find(flyout.contentItem, "timeBox:seconds")
        startSeconds.forceActiveFocus()
        typeText("10")
        compare(startSeconds.text, "10")
        compare(ExplorerPage.options.trimFrom, "00:00:10")
        tryVerify(() => !find(flyout.contentItem, "startOfVideo").checked)
        verify(content("trimInForce").visible)
        verify(content("trimInForce").text.indexOf("00:00:10") >= 0, content("trimInForce").text)
        // "End of video" unticked at 00:00:00 would keep nothing: refused, and said so.
        mouseClick(find(flyout.contentItem, "endOfVideo"))
        verify(ExplorerPage.options.trimRefused)
        compare(find(flyout.contentItem, "trimCaption").text, "The start must be before the end")
        compare(ExplorerPage.options.trimTo, "")
        const endField = find(flyout.contentItem, "endTimeField")
        const endMinutes = find(endField, "timeBox:minutes")
        endMinutes.forceActiveFocus()
        typeText("1")
        verify(!ExplorerPage.options.trimRefused)
        compare(ExplorerPage.options.trimTo, "00:01:00")
        // Letters change nothing; a number above 59 becomes 59.
        typeText("x")
        compare(endMinutes.text, "01")
        typeText("9")
        compare(endMinutes.text, "19")
        typeText("9")
        compare(endMinutes.text, "59")
        // Back to the whole media for the tests that follow.
        mouseClick(find(flyout.contentItem, "startOfVideo"))
        mouseClick(find(flyout.contentItem, "endOfVideo"))
        verify(!ExplorerPage.options.trimInForce)
        verify(!content("trimInForce").visible)
        keyClick(Qt.Key_Escape) // the Esc key does not close this flyout
        verify(flyout.opened)
        flyout.close()
    }

    function test_f_newFolderOnTheCollectionsPage() {
        Router.go("/zir/sidebar/5")
        tryVerify(() => ExplorerPage.folderId === 5)
        const button = content("createFolderButton")
        verify(button.visible)
        mouseClick(button)
        const flyout = content("createFolderFlyout")
        tryVerify(() => flyout.opened)
        const name = find(flyout.contentItem, "newFolderName")
        tryVerify(() => name.activeFocus)
        typeText("  <b>Trips</b> ")
        mouseClick(find(flyout.contentItem, "createFolderConfirm"))
        tryVerify(() => !flyout.visible)
        compare(ExplorerPage.folders.length, 1)
        const folderRow = content("folderRow:" + ExplorerPage.folders[0].folderId)
        verify(folderRow)
        const shown = find(folderRow, "folderRowName")
        compare(shown.text, "<b>Trips</b>")
        compare(shown.textFormat, Text.PlainText)
    }

    function test_g_deleteKeyAsksBeforeDeleting() {
        const fileId = idAt(0)
        const row = rowOf(fileId)
        bringIntoView(row)
        // Selected with the keyboard: a click would open the finished file.
        content("fileList").forceActiveFocus()
        keyClick(Qt.Key_Down)
        verify(row.selected)
        keyClick(Qt.Key_Delete)
        const dialog = awaitContent("deleteDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.fileId, fileId)
        // The buttons are placed at the dialog's first layout pass; a user sees them after it.
        waitForItemPolished(dialog.footer.contentItem)
        mouseClick(find(dialog.footer, "deleteConfirm"))
        tryVerify(() => !dialog.visible, 5000, "the dialog closes")
        tryVerify(() => ExplorerPage.files.totalCount === 1, 5000, "the row is gone")
        verify(idAt(0) !== fileId)
    }

    // ---- menus, notices, the playlist picker and the recent-downloads panel ----------------

    function openFileMenu(fileId) {
        const row = rowOf(fileId)
        verify(row, "row " + fileId)
        bringIntoView(row)
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        const menu = awaitContent("fileMenu")
        tryVerify(() => menu.opened)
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

    function clickEntry(menu, name) {
        const item = menuEntry(menu, name)
        verify(item, name)
        verify(item.enabled, name + " is enabled")
        waitForItemPolished(menu.contentItem)
        mouseClick(item)
    }

    function tripsId() {
        const folders = LibraryMenus.folderChoices().filter(f => f.name === "<b>Trips</b>")
        compare(folders.length, 1)
        return folders[0].folderId
    }

    function test_h_fileMenuAddsToAFolderAndTakesItOutAgain() {
        const fileId = idAt(0)
        const trips = tripsId()
        let menu = openFileMenu(fileId)
        verify(menuEntry(menu, "menuShowFolder").enabled)
        verify(menuEntry(menu, "menuOpen").enabled)
        verify(!menuEntry(menu, "menuRemoveFromFolder").enabled) // the Download root keeps it
        clickEntry(menu, "menuAddToFolder")
        const sub = menuEntry(menu, "menuAddToFolder").subMenu
        tryVerify(() => sub.opened)
        // The Playlist and Collections roots with the folders below them; names as plain text.
        const target = menuEntry(sub, "addTo:" + trips)
        verify(target)
        compare(target.contentItem.text, "<b>Trips</b>")
        compare(target.contentItem.textFormat, Text.PlainText)
        verify(menuEntry(sub, "addTo:4") && menuEntry(sub, "addTo:5"))
        clickEntry(sub, "addTo:" + trips)
        tryVerify(() => !menu.visible)
        const toast = content("toast")
        tryVerify(() => toast.opened)
        compare(find(toast, "toastText").text, "Add to Folder")
        // The finished row is linked as it is.
        Router.go("/zir/list/" + trips)
        tryVerify(() => ExplorerPage.folderId === trips)
        tryCompare(ExplorerPage.files, "totalCount", 1, 3000)
        compare(idAt(0), fileId)
        tryVerify(() => rowOf(fileId) !== null)
        compare(rowOf(fileId).status, RowStatus.Done)

        menu = openFileMenu(fileId)
        verify(menuEntry(menu, "menuRemoveFromFolder").enabled)
        clickEntry(menu, "menuRemoveFromFolder")
        tryCompare(ExplorerPage.files, "totalCount", 0, 3000)
        // Still in the library, with its file.
        Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
        tryVerify(() => ExplorerPage.isDownLoadFolder)
        compare(idAt(0), fileId)
        verify(LibraryMenus.hasFile(fileId))
    }

    function test_i_folderMenuRenamesAndDeletesKeepingTheFiles() {
        const fileId = idAt(0)
        const trips = tripsId()
        LibraryMenus.addToFolder(fileId, trips)
        Router.go("/zir/sidebar/5")
        tryVerify(() => ExplorerPage.folderId === 5)
        let folderRow = content("folderRow:" + trips)
        verify(folderRow)
        // The folder rows follow the (empty) file rows: from the list's top they are in sight.
        content("fileList").positionViewAtBeginning()
        wait(50)
        mouseClick(folderRow, folderRow.width / 2, folderRow.height / 2, Qt.RightButton)
        let menu = awaitContent("folderMenu")
        tryVerify(() => menu.opened)
        clickEntry(menu, "folderMenuRename")
        const rename = awaitContent("renameFolderDialog")
        tryVerify(() => rename.opened)
        const field = find(rename.contentItem, "renameField")
        tryVerify(() => field.activeFocus)
        field.selectAll()
        typeText("   ")
        keyClick(Qt.Key_Return)
        // A blank name is refused and said so; the folder keeps its name.
        verify(rename.opened)
        verify(find(rename.contentItem, "renameProblem").visible)
        compare(LibraryMenus.folderName(trips), "<b>Trips</b>")
        field.selectAll()
        typeText("Trips 2")
        keyClick(Qt.Key_Return)
        tryVerify(() => !rename.visible)
        tryCompare(find(content("folderRow:" + trips), "folderRowName"), "text", "Trips 2")

        folderRow = content("folderRow:" + trips)
        mouseClick(folderRow, folderRow.width / 2, folderRow.height / 2, Qt.RightButton)
        tryVerify(() => menu.opened)
        clickEntry(menu, "folderMenuDelete")
        const dialog = awaitContent("deleteFolderDialog")
        tryVerify(() => dialog.opened)
        // Keeping the files is the default.
        verify(!find(dialog.contentItem, "deleteFolderWithFiles").checked)
        waitForItemPolished(dialog.footer.contentItem)
        mouseClick(find(dialog.footer, "deleteFolderConfirm"))
        tryVerify(() => !dialog.visible)
        tryVerify(() => ExplorerPage.folders.length === 0, 3000)
        verify(LibraryMenus.hasFile(fileId))
        // Undo brings the folder back with its file.
        const toast = content("toast")
        tryVerify(() => toast.opened)
        const undo = find(toast, "toastUndo")
        verify(undo.visible)
        mouseClick(undo)
        tryVerify(() => ExplorerPage.folders.length === 1, 3000)
        compare(ExplorerPage.folders[0].fileCount, 1)
    }

    function test_j_aFailedLinkShowsTheErrorNotice() {
        const before = ExplorerPage.files.totalCount
        DownloadProvider.linkText = Fixtures.url("/missing.mp4")
        mouseClick(content("downloadButton"))
        const notice = awaitContent("errorPathNotice")
        tryVerify(() => notice.opened, 60000, "the error notice opens")
        compare(find(notice.header, "noticeTitle").text, "Morvane Downloader - ERROR")
        compare(find(notice.contentItem, "noticeMessage").text, "An error has occurred")
        // The tool's 404 in plain words.
        compare(find(notice.contentItem, "noticeDetail").text,
                "The video was not found: it was removed, or the link is wrong. Check the link.")
        mouseClick(find(notice.header, "noticeCross"))
        tryVerify(() => !notice.visible)
        tryCompare(ExplorerPage.files, "totalCount", before, 5000)
    }

    function test_k_signInNoticeLeadsToTheSignInAndChangesNothing() {
        const notice = content("loginRequiredNoticeHolder").popup()
        notice.open()
        tryVerify(() => notice.opened)
        compare(find(notice.header, "noticeTitle").text, "Tarnwick Downloader - LOGIN REQUIRED")
        compare(find(notice.footer, "noticeButton").text, "LOG IN NOW")
        // The other ways to a sign-in are offered in the notice too.
        const extra = find(notice.contentItem, "noticeExtra")
        tryVerify(() => extra.item !== null)
        verify(find(extra.item, "useBrowserSignIn") !== null)
        verify(find(extra.item, "importCookieFile").visible)
        mouseClick(find(notice.footer, "noticeButton"))
        tryVerify(() => !notice.visible)
        const placeholder = awaitContent("signInPlaceholder")
        tryVerify(() => placeholder.opened)
        placeholder.close()
        // The success notice runs its action after closing, by its cross as by its button.
        const success = Qt.createComponent("qrc:/qt/qml/Tarnwick/Notices/ContentDialogLoginSuccess.qml")
        compare(success.status, Component.Ready, success.errorString())
        let ran = 0
        const dialog = success.createObject(content("folderPage"), { action: () => ++ran })
        dialog.open()
        tryVerify(() => dialog.opened)
        mouseClick(find(dialog.header, "noticeCross"))
        tryVerify(() => !dialog.visible)
        compare(ran, 1)
        dialog.open()
        tryVerify(() => dialog.opened)
        mouseClick(find(dialog.footer, "noticeButton"))
        compare(ran, 2)
        dialog.destroy()
    }

    function test_l_playlistPickerPicksARangeAndDownloadsIt() {
        const before = ExplorerPage.files.totalCount
        DownloadProvider.linkText = Fixtures.url("/feed.xml?list=picker")
        mouseClick(content("downloadButton"))
        const picker = awaitContent("playlistPicker")
        tryVerify(() => picker.opened, 60000, "the picker opens with the listing")
        const count = find(picker.contentItem, "pickerCount")
        compare(count.text, "Select all (0/3)")
        const download = find(picker.contentItem, "pickerDownload")
        verify(!download.enabled)
        const list = find(picker.contentItem, "pickerList")
        waitForItemPolished(list)
        const rowAt = i => find(list.contentItem, "pickerRow:" + i)
        compare(find(rowAt(0), "pickerTitle").text, "Entry One")
        // Row 3, then a shift-click on row 1: the range, from row 3 up.
        mouseClick(rowAt(2))
        mouseClick(rowAt(0), 10, 10, Qt.LeftButton, Qt.ShiftModifier)
        compare(count.text, "Select all (3/3)")
        compare(ExplorerPage.playlist.pickedRows(), [2, 1, 0])
        verify(find(picker.contentItem, "pickerSelectAll").checked)
        mouseClick(find(picker.contentItem, "pickerSelectAll"))
        compare(count.text, "Select all (0/3)")
        verify(!download.enabled)
        mouseClick(rowAt(1))
        compare(count.text, "Select all (1/3)")
        verify(download.enabled)
        mouseClick(download)
        tryVerify(() => !picker.visible)
        tryVerify(() => ExplorerPage.files.totalCount === before + 1, 10000, "one download for the pick")
        tryVerify(() => rowOf(idAt(0)) !== null && rowOf(idAt(0)).status === RowStatus.Done, 120000)
        verify(find(rowOf(idAt(0)), "rowTitle").text.toLowerCase().indexOf("two") >= 0,
               find(rowOf(idAt(0)), "rowTitle").text)
    }

    function test_m_trashButtonAsksFirst() {
        const link = Fixtures.url("/slow/long.mp4?rate=250000&copy=trash")
        DownloadProvider.linkText = link
        const seen = startAndWatch(() => mouseClick(content("downloadButton")))
        const row = seen.row
        tryVerify(() => row.status === RowStatus.Downloading && row.percent >= 2, 60000, "it downloads")
        bringIntoView(row)
        mouseClick(find(row, "pauseButton"))
        tryCompare(row, "status", RowStatus.Paused, 10000)
        const before = ExplorerPage.files.totalCount
        mouseClick(find(row, "trashButton"))
        const dialog = awaitContent("deleteDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.fileId, seen.fileId)
        compare(ExplorerPage.files.totalCount, before) // nothing removed before the answer
        dialog.reject()
        tryVerify(() => !dialog.visible)
        compare(ExplorerPage.files.totalCount, before)
        mouseClick(find(row, "trashButton"))
        tryVerify(() => dialog.opened)
        waitForItemPolished(dialog.footer.contentItem)
        mouseClick(find(dialog.footer, "deleteConfirm"))
        tryCompare(ExplorerPage.files, "totalCount", before - 1, 5000)
    }

    function test_n_recentDownloadsPanel() {
        const popup = content("downloadPopupHolder").popup()
        popup.open()
        tryVerify(() => popup.opened)
        const list = find(popup.contentItem, "recentList")
        tryVerify(() => list.count === Math.min(10, ExplorerPage.files.totalCount))
        verify(list.count > 0)
        verify(!find(popup.contentItem, "noRecentDownloads").visible)
        // Newest first, in the small form without the status part.
        const first = find(list.contentItem, "recentRow:" + idAt(0))
        verify(first)
        verify(!find(first, "statusPart").visible)
        Router.go("/zir/sidebar/1")
        tryVerify(() => ExplorerPage.folderId === 1)
        const again = content("downloadPopupHolder").popup()
        again.open()
        tryVerify(() => again.opened)
        mouseClick(find(again.contentItem, "viewAllButton"))
        tryVerify(() => !again.visible)
        tryVerify(() => ExplorerPage.isDownLoadFolder)
        compare(HomeProvider.topIndex, 0)
    }

    // A text file of links dropped on the window: its links are requested with the options in
    // force, and the lines that hold no link are listed back with their numbers.
    function test_o_droppedListOfLinksIsImportedAndItsBadLinesListed() {
        const before = ExplorerPage.files.totalCount
        const list = Fixtures.writeTextFile("links.txt",
            "# links to fetch\r\n\r\n" + Fixtures.url("/titled/colon.html") + "\r\nnot a link\r\n"
            + "ftp://files.example/x\r\n")
        verify(ExplorerPage.importDroppedFiles([list]))
        // The notice is made when it is first asked for.
        tryVerify(() => content("linkImportNotice")?.opened ?? false, 5000, "the bad lines are listed")
        const notice = content("linkImportNotice")
        compare(find(notice.contentItem, "linkImportMessage").text,
                "These lines of links.txt hold no link and were not downloaded:")
        const lines = find(notice.contentItem, "linkImportLines")
        compare(lines.count, 2)
        compare(lines.model[0].number, 4)
        compare(lines.model[0].text, "not a link")
        compare(lines.model[1].number, 5)
        mouseClick(find(notice.footer, "linkImportClose"))
        tryVerify(() => !notice.visible)
        tryVerify(() => ExplorerPage.files.totalCount === before + 1, 5000, "its one link is requested")
        tryVerify(() => rowOf(idAt(0)) !== null, 5000)
        const row = rowOf(idAt(0))
        tryVerify(() => row.status === RowStatus.Done, 120000, "the imported link downloads")
        compare(find(row, "rowTitle").text, "Clip: one?")
        // A file that is no list of links is left to the link box.
        verify(!ExplorerPage.importDroppedFiles([Fixtures.url("/clip.mp4")]))
    }

    // The same link in the same format again: the window asks instead of downloading it twice.
    function test_p_aLinkAlreadyDownloadedAsksOpenOrDownloadAgain() {
        const before = ExplorerPage.files.totalCount
        DownloadProvider.linkText = Fixtures.url("/titled/colon.html")
        mouseClick(content("downloadButton"))
        tryVerify(() => content("alreadyDownloadedDialog")?.opened ?? false, 60000,
                  "the question is asked")
        const dialog = content("alreadyDownloadedDialog")
        compare(find(dialog.contentItem, "alreadyDownloadedMessage").text,
                "“Clip: one?” is already in the library in this format.")
        compare(find(dialog.footer, "openDownloaded").text, "Open it")
        // The request's own row went: nothing was downloaded.
        tryCompare(ExplorerPage.files, "totalCount", before, 5000)
        mouseClick(find(dialog.footer, "downloadAgain"))
        tryVerify(() => !dialog.visible)
        tryVerify(() => ExplorerPage.files.totalCount === before + 1, 5000, "downloaded again")
        tryVerify(() => rowOf(idAt(0)) !== null, 5000)
        const row = rowOf(idAt(0))
        tryVerify(() => row.status === RowStatus.Done, 120000)
        compare(find(row, "rowTitle").text, "Clip: one?")
        verify(!dialog.visible)
    }

    // The picker leaves out what the library has (entry two, from the picker test above) while
    // its box is ticked, as it is for every new listing.
    function test_q_pickerSkipsWhatIsAlreadyInTheLibrary() {
        const before = ExplorerPage.files.totalCount
        DownloadProvider.linkText = Fixtures.url("/feed.xml?list=skip")
        mouseClick(content("downloadButton"))
        const picker = awaitContent("playlistPicker")
        tryVerify(() => picker.opened, 60000, "the picker opens with the listing")
        const skip = find(picker.contentItem, "pickerSkipDownloaded")
        verify(skip.checked)
        compare(skip.text, "Skip what is already in the library")
        mouseClick(skip)
        verify(!ExplorerPage.playlist.skipDownloaded)
        mouseClick(skip)
        verify(ExplorerPage.playlist.skipDownloaded)
        mouseClick(find(picker.contentItem, "pickerSelectAll"))
        mouseClick(find(picker.contentItem, "pickerDownload"))
        tryVerify(() => !picker.visible)
        // Three rows are made; entry two's goes again as soon as its information tells.
        tryVerify(() => {
            if (ExplorerPage.files.totalCount !== before + 2)
                return false
            for (let i = 0; i < 2; ++i) {
                const row = rowOf(idAt(i))
                if (!row || row.status !== RowStatus.Done)
                    return false
            }
            return true
        }, 120000, "entries one and three download, entry two is skipped")
        const titles = [0, 1].map(i => find(rowOf(idAt(i)), "rowTitle").text.toLowerCase()).sort()
        compare(titles, ["one", "three"])
        const asked = content("alreadyDownloadedDialog")
        verify(!asked || !asked.visible) // a playlist's pick asks nothing
    }

    // The flyout's subtitles, codec and speed apply to the next downloads (not to the settings'
    // defaults); a refused speed says why and keeps the one in force. The row then names the
    // subtitles that were written.
    function test_r_flyoutExtrasReachTheDownloadAndItsRow() {
        mouseClick(content("moreSettingButton"))
        const flyout = content("moreSettingFlyout")
        tryVerify(() => flyout.opened)
        const form = find(flyout.contentItem, "downloadExtrasForm")
        const languages = find(form, "subtitleLanguagesField")
        verify(!find(form, "coverBox").visible) // the settings page's, not the flyout's
        languages.forceActiveFocus()
        typeText("en")
        keyClick(Qt.Key_Return)
        compare(DownloadExtras.subtitleLanguages, "en")
        const speed = find(form, "speedLimitField")
        speed.forceActiveFocus()
        typeText("fast")
        keyClick(Qt.Key_Return)
        compare(DownloadExtras.speedLimitError,
                "Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.")
        compare(DownloadExtras.speedLimit, "")
        speed.selectAll()
        typeText("20M")
        keyClick(Qt.Key_Return)
        compare(DownloadExtras.speedLimitError, "")
        compare(DownloadExtras.speedLimit, "20M")
        flyout.close()
        tryVerify(() => !flyout.visible)
        ExtrasDefaults.open()
        compare(ExtrasDefaults.subtitleLanguages, "")
        compare(ExtrasDefaults.speedLimit, "")

        const seen = startAndWatch(() => {
            DownloadProvider.linkText = Fixtures.url("/extras/subtitled.html")
            mouseClick(content("downloadButton"))
        })
        tryVerify(() => seen.row.status === RowStatus.Done, 120000, "the page's video downloads")
        tryCompare(find(seen.row, "rowSubtitles"), "text", "·  Subtitles: en", 5000)
        verify(find(seen.row, "rowSubtitles").visible)

        // Back to no subtitles and no limit for whatever follows.
        DownloadExtras.setSubtitleLanguages("")
        DownloadExtras.setSpeedLimit("")
    }

    // ---- rows, menus and the recent-downloads panel as a user meets them --------------------

    function roleAt(row, role) {
        const files = ExplorerPage.files
        return files.data(files.index(row, 0), role)
    }

    // The first finished row of the page whose file is on disk.
    function finishedRow() {
        for (let i = 0; i < ExplorerPage.files.rowCount(); ++i) {
            if (roleAt(i, FileListModel.StatusRole) === RowStatus.Done && roleAt(i, FileListModel.FileExistsRole))
                return idAt(i)
        }
        return 0
    }

    // One click opens a finished row; with its file gone it says "File does not exist". A double
    // click opens it once, Enter still opens the selected row, and the row's own buttons open
    // nothing.
    function test_s_aClickOpensAFinishedRowOrSaysItsFileIsGone() {
        const fileId = finishedRow()
        verify(fileId > 0)
        verify(Fixtures.removeMediaFile(fileId))
        const row = rowOf(fileId)
        bringIntoView(row)
        let told = 0
        const count = () => ++told
        ExplorerPage.fileMissing.connect(count)
        mouseClick(row, 8, row.height / 2)
        const dialog = awaitContent("fileMissingDialog") // made when first asked for
        const closeDialog = () => {
            dialog.close()
            tryVerify(() => !dialog.visible)
        }
        tryVerify(() => dialog.opened, 5000, "a click tells that the file is gone")
        compare(told, 1)
        compare(dialog.contentItem.text, "File does not exist")
        closeDialog()

        const shown = rowOf(fileId) // the row may have been made again, now marked as missing
        bringIntoView(shown)
        mouseDoubleClickSequence(shown, 8, shown.height / 2)
        tryVerify(() => dialog.opened)
        compare(told, 2)
        closeDialog()

        content("fileList").forceActiveFocus()
        verify(rowOf(fileId).selected)
        keyClick(Qt.Key_Return)
        tryVerify(() => dialog.opened)
        compare(told, 3)
        closeDialog()

        // The row's own buttons: the menu's, and once the page is read again and the row shows
        // the file as gone, the trash.
        mouseClick(find(rowOf(fileId), "moreButton"))
        const menu = awaitContent("fileMenu")
        tryVerify(() => menu.opened)
        menu.close()
        tryVerify(() => !menu.visible)
        Router.go("/zir/sidebar/1")
        tryVerify(() => ExplorerPage.folderId === 1)
        Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
        tryVerify(() => ExplorerPage.isDownLoadFolder)
        tryVerify(() => rowOf(fileId) !== null && rowOf(fileId).missing, 5000)
        bringIntoView(rowOf(fileId))
        mouseClick(find(rowOf(fileId), "trashButton"))
        const deleteDialog = awaitContent("deleteDialog")
        tryVerify(() => deleteDialog.opened)
        deleteDialog.reject()
        tryVerify(() => !deleteDialog.visible)
        ExplorerPage.fileMissing.disconnect(count)
        compare(told, 3)
        verify(!dialog.visible)
    }

    // The file menu: Add to Folder (folder icon), Copy Url, Show in Folder, Delete (delete icon)
    // and Share (share icon) in this order, then what the library adds; Delete asks "Confirm
    // delete" with Yes and No.
    function test_t_fileMenuOrderIconsAndTheDeleteQuestion() {
        const fileId = finishedRow()
        verify(fileId > 0)
        const before = ExplorerPage.files.totalCount
        const menu = openFileMenu(fileId)
        waitForItemPolished(menu.contentItem)
        const expected = [
            {name: "menuAddToFolder", text: "Add to Folder", icon: "assets/svg/ic_folder.svg"},
            {name: "menuCopyUrl", text: "Copy Url", icon: ""},
            {name: "menuShowFolder", text: "Show in Folder", icon: ""},
            {name: "menuDelete", text: "Delete", icon: "assets/svg/ic_trash.svg"},
            {name: "menuShare", text: "Share", icon: "assets/svg/ic_share.svg"},
        ]
        for (let i = 0; i < expected.length; ++i) {
            const item = menu.itemAt(i)
            const name = item.subMenu ? item.subMenu.objectName : item.objectName
            compare(name, expected[i].name, "entry " + i)
            compare(item.text, expected[i].text)
            compare(item.iconPath, expected[i].icon, expected[i].name)
            const icon = find(item.contentItem, "menuEntryIcon")
            compare(icon.visible, expected[i].icon !== "", expected[i].name)
            if (icon.visible)
                tryCompare(icon, "status", Image.Ready)
        }
        // The library's own entries follow.
        verify(menuEntry(menu, "menuOpen") && menuEntry(menu, "menuRemoveFromFolder"))

        clickEntry(menu, "menuDelete")
        const dialog = awaitContent("deleteDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Confirm delete")
        compare(find(dialog.contentItem, "deleteQuestion").text, "This file will be delete ?")
        compare(find(dialog.contentItem, "deleteItemTitle").text, LibraryMenus.fileTitle(fileId))
        waitForItemPolished(dialog.footer.contentItem)
        const yes = find(dialog.footer, "deleteConfirm")
        compare(yes.text, "Yes")
        verify(yes.filled)
        const no = find(dialog.footer, "deleteCancel")
        compare(no.text, "No")
        mouseClick(no)
        tryVerify(() => !dialog.visible)
        compare(ExplorerPage.files.totalCount, before)
        verify(LibraryMenus.hasFile(fileId))
    }

    // The browser bar's download icon opens the recent downloads under itself, not at the
    // page's corner. The bar here is the real one, in the folder page's browser slot (this
    // window runs without the web engine, so the page around it is left out).
    function test_u_recentDownloadsOpenUnderTheBarsDownloadIcon() {
        const slot = content("browserSlot")
        slot.source = "qrc:/qt/qml/Tarnwick/Browser/BrowserNavigationBar.qml"
        slot.active = true
        tryVerify(() => slot.item !== null)
        slot.item.height = 60
        const icon = find(slot.item, "downloadIcon")
        waitForItemPolished(slot.item)
        mouseClick(find(slot.item, "downloadArea"))
        const popup = awaitContent("downloadPopup")
        tryVerify(() => popup.opened)
        const page = content("folderPage")
        compare(popup.parent, page)
        const under = icon.mapToItem(page, icon.width / 2, icon.height)
        verify(popup.y >= under.y && popup.y <= under.y + 16, popup.y + " under " + under.y)
        verify(popup.x <= under.x && popup.x + popup.width >= under.x,
               popup.x + " to " + (popup.x + popup.width) + " about " + under.x)
        verify(popup.x >= 0 && popup.x + popup.width <= page.width)
        verify(popup.y + popup.height <= page.height, popup.y + " + " + popup.height)
        popup.close()
        tryVerify(() => !popup.visible)
        slot.active = false
        slot.source = ""
    }

    // After Download on the Download folder's page the new row is brought into view: in a
    // 1250 by 750 window the site grid alone fills the list.
    function test_v_theNewRowIsBroughtIntoView() {
        compare(test.window.width, 1250)
        compare(test.window.height, 750)
        const list = content("fileList")
        list.positionViewAtBeginning()
        const firstRow = rowOf(idAt(0))
        const inView = row => {
            const at = row.mapToItem(list, 0, 0)
            return at.y >= 0 && at.y + row.height <= list.height
        }
        verify(!firstRow || !inView(firstRow), "the first row starts out of sight")
        DownloadProvider.linkText = Fixtures.url("/slow/long.mp4?rate=250000&copy=reveal")
        const seen = startAndWatch(() => mouseClick(content("downloadButton")))
        tryVerify(() => inView(seen.row), 5000, "the new row is brought into view")
        tryVerify(() => seen.row.status === RowStatus.Downloading, 60000)
        verify(inView(seen.row))
        ExplorerPage.pause(seen.fileId)
        tryCompare(seen.row, "status", RowStatus.Paused, 10000)
    }

    // The library page is kept behind the other pages: going back shows the same page with its
    // rows and scroll at once; its menus do not stay open over the other page.
    function test_w_theLibraryPageIsKeptBehindOtherPages() {
        Router.go("/zir/sidebar/1")
        tryVerify(() => ExplorerPage.folderId === 1)
        const page = content("folderPage")
        const list = content("fileList")
        tryVerify(() => ExplorerPage.files.rowCount() > 3)
        list.scrolledByUser = true
        list.positionViewAtEnd()
        waitForItemPolished(list)
        const menu = openFileMenu(finishedRow()) // brings its row into view
        const scrolled = list.contentY
        verify(scrolled > 0)

        Router.go("/zir/settings")
        tryVerify(() => content("page").item !== null)
        verify(!page.visible)
        tryVerify(() => !menu.visible, 2000, "the file menu closes with its page")

        Router.go("/zir/sidebar/1")
        verify(page.visible)
        compare(content("folderPage"), page)
        compare(content("page").item, null)
        compare(list.contentY, scrolled)
        const lastRow = rowOf(idAt(ExplorerPage.files.rowCount() - 1))
        verify(lastRow && lastRow.visible, "the rows are there at once")
    }
}
