import QtQuick
import QtTest
import Tarnwick

// The real main window (Main.qml) in light and dark: every route shows its page, the pane goes
// where its items say, the theme switch and the settings page react, closing hides or asks,
// and a right-to-left language mirrors the layout. The test program starts with a stored
// download folder that cannot be made (see quick_test_main.cpp).
TestCase {
    id: test
    name: "MainWindow"
    property var window: null

    SignalSpy {
        id: quitSpy
        target: Startup
        signalName: "quitRequested"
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
        if (item.item && typeof item.item === "object") // a loader's popup is none of its children
            return find(item.item, name)
        return item.contentItem && item.contentItem !== item && !item.data ? find(item.contentItem, name) : null
    }

    function findText(item, text) {
        if (!item)
            return null
        if (item.text === text && item.visible)
            return item
        const children = item.children ?? []
        for (let i = 0; i < children.length; ++i) {
            const found = findText(children[i], text)
            if (found)
                return found
        }
        return null
    }

    function content(name) {
        return find(test.window.contentItem, name)
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tarnwick/Home/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        test.window = component.createObject(null)
        verify(test.window)
        tryVerify(() => content("mainContent") !== null, 5000)
    }

    function cleanup() {
        const dialog = find(test.window, "confirmClose")
        if (dialog && dialog.opened)
            dialog.close()
        if (!test.window.visible)
            test.window.show()
        SettingsView.isMinimizeToTray = true
        SettingsView.chooseLanguage(0)
        AppTheme.mode = 1
        HomeProvider.needUpdate = false
        Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
    }

    // Runs first (tests run in name order): the start-up notice about the stored folder.
    function test_a_startupNamesTheFailedFolderAndOffersTheSettings() {
        const text = content("noticeText")
        verify(text && text.visible, "the notice is shown")
        verify(text.text.indexOf("not-a-folder/Downloads") >= 0, text.text)
        verify(text.text.indexOf("Downloads go to ") >= 0, text.text)
        mouseClick(content("noticeSettingsButton"))
        compare(Router.location, "/zir/settings")
        tryVerify(() => content("settingsPage") !== null)
        compare(content("downloadFolder").text, SettingsView.downloadFolder)
        mouseClick(content("noticeDismissButton"))
        compare(MainWindow.notice, "")
        verify(!content("noticeBar").visible)
    }

    function test_routes_data() {
        const rows = []
        const routes = [
            { location: "/zir/sidebar/6", page: "folderPage" },
            { location: "/zir/list/1", page: "folderPage" },
            { location: "/zir/settings", page: "settingsPage" },
            { location: "/zir/about", page: "aboutPage" },
            { location: "/zir/video/0/0", page: "videoPage" },
            { location: "/zir/nowhere", page: "emptyPage" },
            { location: "/zir/sidebar/x", page: "emptyPage" }
        ]
        for (const mode of [1, 2])
            for (const r of routes)
                rows.push({ tag: r.location + (mode === 2 ? " dark" : " light"), location: r.location, page: r.page, mode: mode })
        return rows
    }

    function test_routes(data) {
        AppTheme.mode = data.mode
        Router.go(data.location)
        tryVerify(() => content(data.page) !== null, 2000, data.page + " is shown")
        compare(AppTheme.dark, data.mode === 2)
        compare(test.window.color, AppTheme.pageBackground)
        verify(content("navigationPane") !== null)
    }

    function test_folderPageShowsTheLocalizedTitle() {
        Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
        tryVerify(() => content("folderTitle") !== null)
        compare(content("folderTitle").text, "Home")
        Router.go("/zir/sidebar/1")
        tryCompare(content("folderTitle"), "text", "All Files")
    }

    function test_clickThroughThePane() {
        const items = HomeProvider.paneItems.filter(e => !e.header)
        compare(items.length, 8)
        for (const entry of items) {
            const item = content("paneItem:" + entry.key)
            verify(item, entry.key)
            mouseClick(item)
            compare(Router.location, entry.key)
            compare(HomeProvider.topIndex, entry.index)
            verify(item.current)
        }
    }

    function test_paneKeepsItsRowsWhenOnlyTheSelectionChanges() {
        const list = content("paneItems")
        tryVerify(() => list.itemAtIndex(1) !== null)
        const row = list.itemAtIndex(1)
        HomeProvider.topIndex = 3
        HomeProvider.needUpdate = false
        compare(list.itemAtIndex(1), row, "the same row, with its hover state")
    }

    // With nothing to fetch the tool screen gives the window back at once.
    function test_toolScreenTakesTheWindowWhileNoDownloadRuns() {
        HomeProvider.needUpdate = true
        verify(MainWindow.showToolScreen)
        tryVerify(() => !HomeProvider.needUpdate && content("mainContent") !== null)
        compare(content("toolDownloadScreen"), null)
    }

    function test_themeSwitch() {
        AppTheme.mode = 1
        const dark = content("themeButton:dark")
        const light = content("themeButton:light")
        mouseClick(light) // already light: nothing happens
        compare(AppTheme.mode, 1)
        mouseClick(dark)
        compare(AppTheme.mode, 2)
        verify(dark.active)
        mouseClick(light)
        compare(AppTheme.mode, 1)
        AppTheme.mode = 0 // following the desktop: neither button acts
        mouseClick(dark)
        compare(AppTheme.mode, 0)
    }

    function test_languageChangeRetranslatesAtOnce() {
        Router.go("/zir/settings")
        tryVerify(() => content("pageTitle") !== null)
        const german = SettingsView.languageNames.indexOf("Deutsch")
        SettingsView.chooseLanguage(german)
        compare(content("pageTitle").text, "Einstellungen")
        compare(HomeProvider.paneItems[0].title, "MEINE DATEIEN")
        compare(AppTheme.locale, "de")
        SettingsView.chooseLanguage(0)
        compare(content("pageTitle").text, "Setting")
        compare(HomeProvider.paneItems[0].title, "MY FILES")
    }

    function test_turkishTitlesAreUpperCasedTheTurkishWay() {
        Router.go("/zir/settings")
        tryVerify(() => content("settingsPage") !== null)
        SettingsView.chooseLanguage(SettingsView.languageNames.indexOf("Türkçe"))
        verify(findText(content("settingsPage"), "İNDİRME KONUMU"), "the download path card's title")
    }

    function test_arabicMirrorsTheWindow() {
        Router.go("/zir/settings")
        tryVerify(() => content("settingsPage") !== null)
        const pane = content("navigationPane")
        verify(pane.mapToItem(null, 0, 0).x < test.window.width / 2)
        SettingsView.chooseLanguage(SettingsView.languageNames.indexOf("العربية"))
        verify(Translations.rightToLeft)
        tryVerify(() => pane.mapToItem(null, 0, 0).x > test.window.width / 2, 2000, "the pane stands on the right")
        const box = content("showPopup")
        verify(box.mirrored)
        verify(box.indicator.x > box.width / 2, "the check box stands right of its label")
        const title = content("pageTitle")
        verify(title.mapToItem(null, 0, 0).x > test.window.width / 2, "the title starts on the right")
        verify(find(content("paneItem:/zir/sidebar/4"), "paneIcon").mirror, "the list icon turns")
        verify(!find(content("paneItem:/zir/sidebar/1"), "paneIcon").mirror)
        SettingsView.chooseLanguage(0)
        verify(!Translations.rightToLeft)
        tryVerify(() => pane.mapToItem(null, 0, 0).x < test.window.width / 2)
    }

    function test_settingsPageReacts() {
        Router.go("/zir/settings")
        tryVerify(() => content("showPopup") !== null)
        const popup = content("showPopup")
        const before = SettingsView.isShowPopup
        mouseClick(popup)
        compare(SettingsView.isShowPopup, !before)
        mouseClick(popup)
        compare(SettingsView.isShowPopup, before)
        compare(content("pageTitle").text, "Setting")
        verify(content("downloadFolder").text.length > 0)
        verify(!content("downloadFolderError").visible)
    }

    function test_settingsPageChoosesTheDownloadLimits_data() {
        return [
            { tag: "downloads at once", menu: "downloadsAtOnceMenu", property: "downloadsAtOnce", entries: 10 },
            { tag: "parallel fragments", menu: "parallelFragmentsMenu", property: "concurrentFragments", entries: 16 }
        ]
    }

    function test_settingsPageChoosesTheDownloadLimits(data) {
        Router.go("/zir/settings")
        tryVerify(() => content(data.menu) !== null)
        const button = content(data.menu)
        const before = SettingsView[data.property]
        compare(button.text, String(before))
        const menu = find(button, "dropDownMenu")
        mouseClick(button)
        tryCompare(menu, "opened", true)
        compare(menu.count, data.entries)
        mouseClick(menu.itemAt(4))
        tryCompare(menu, "opened", false)
        compare(SettingsView[data.property], 5)
        compare(button.text, "5")
        SettingsView[data.property] = before
        compare(button.text, String(before))
    }

    function test_browseOpensTheFolderPickerInTheDownloadFolder() {
        const before = SettingsView.downloadFolder
        // Characters with a meaning in addresses stay part of the folder's name.
        const folder = before + "/50% #1 ?x"
        verify(SettingsView.chooseDownloadFolder(folder))
        Router.go("/zir/settings")
        tryVerify(() => content("browseButton") !== null)
        const picker = find(content("settingsPage"), "folderDialog")
        verify(picker)
        mouseClick(content("browseButton"))
        tryCompare(picker, "visible", true)
        compare(decodeURIComponent(picker.currentFolder.toString()), "file://" + folder)
        picker.reject()
        tryCompare(picker, "visible", false)
        verify(SettingsView.chooseDownloadFolder(before))
    }

    function test_closeHidesToTheTray() {
        Router.push("/zir/list/1")
        test.window.close()
        tryCompare(test.window, "visible", false)
        verify(Tray.active)
        compare(Router.location, "/zir/sidebar/" + HomeProvider.downloadFolderId)
        compare(quitSpy.count, 0)
    }

    function test_closeAsksWithoutTheTraySetting() {
        SettingsView.isMinimizeToTray = false
        verify(!Tray.active)
        test.window.close()
        const dialog = find(test.window, "confirmClose") // made when first asked for
        verify(dialog)
        tryCompare(dialog, "opened", true)
        verify(test.window.visible)
        verify(!Tray.active, "no tray icon is made for the question")
        compare(find(dialog.contentItem, "confirmText").text, "Would you like to close this window?")
        mouseClick(find(dialog.footer, "cancelButton"))
        tryCompare(dialog, "opened", false)
        compare(quitSpy.count, 0)
        verify(!Tray.active)

        test.window.close()
        tryCompare(dialog, "opened", true)
        mouseClick(find(dialog.footer, "confirmButton"))
        compare(quitSpy.count, 1)
        quitSpy.clear()
    }

    // The settings page's extras are the defaults: stored, and in force for the next downloads
    // of the library page; the switch to download again what the library holds is stored too.
    function test_settingsPageHoldsTheExtrasDefaults() {
        Router.go("/zir/settings")
        tryVerify(() => content("mediaExtrasCard") !== null)
        const card = content("mediaExtrasCard")
        verify(find(card, "coverBox").visible)
        const languages = find(card, "subtitleLanguagesField")
        languages.text = "en, de"
        languages.editingFinished()
        compare(ExtrasDefaults.subtitleLanguages, "en, de")
        DownloadExtras.open()
        compare(DownloadExtras.subtitleLanguages, "en, de")
        const codec = find(card, "codecMenu")
        codec.chosen(1)
        compare(ExtrasDefaults.codec, 1)
        const api = find(card, "sponsorBlockApiField")
        api.text = "not an address"
        api.editingFinished()
        verify(ExtrasDefaults.sponsorBlockApiError !== "")
        compare(ExtrasDefaults.sponsorBlockApi, "")
        const again = find(card, "downloadAgainBox")
        verify(!again.checked)
        again.toggle()
        again.toggled()
        verify(SettingsView.downloadAgain)

        // As they were, for the tests that follow.
        ExtrasDefaults.setSubtitleLanguages("")
        ExtrasDefaults.setCodec(0)
        SettingsView.downloadAgain = false
    }
}
