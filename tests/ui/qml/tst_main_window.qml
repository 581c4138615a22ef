import QtQuick
import QtTest
import Tarnwick
import "qrc:/qml"

// The main window's content in light and dark: every route shows its page, the pane goes
// where its items say, the theme switch and the settings page react.
Item {
    id: root
    width: 1250
    height: 750

    MainContent {
        id: content
        anchors.fill: parent
    }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function cleanup() {
            AppTheme.mode = 1
            Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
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
            tryVerify(() => find(content, data.page) !== null, 2000, data.page + " is shown")
            compare(AppTheme.dark, data.mode === 2)
            verify(find(content, "navigationPane") !== null)
        }

        function test_folderPageShowsTheLocalizedTitle() {
            Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
            tryVerify(() => find(content, "folderTitle") !== null)
            compare(find(content, "folderTitle").text, "Home")
            Router.go("/zir/sidebar/1")
            tryCompare(find(content, "folderTitle"), "text", "All Files")
        }

        function test_clickThroughThePane() {
            const items = HomeProvider.paneItems.filter(e => !e.header)
            compare(items.length, 8)
            for (const entry of items) {
                const item = find(content, "paneItem:" + entry.key)
                verify(item, entry.key)
                mouseClick(item)
                compare(Router.location, entry.key)
                compare(HomeProvider.topIndex, entry.index)
                verify(item.current)
            }
        }

        function test_themeSwitch() {
            AppTheme.mode = 1
            const dark = find(content, "themeButton:dark")
            const light = find(content, "themeButton:light")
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
            tryVerify(() => find(content, "pageTitle") !== null)
            const german = SettingsView.languageNames.indexOf("Deutsch")
            SettingsView.chooseLanguage(german)
            compare(find(content, "pageTitle").text, "Einstellungen")
            compare(HomeProvider.paneItems[0].title, "MEINE DATEIEN")
            compare(AppTheme.locale, "de")
            SettingsView.chooseLanguage(0)
            compare(find(content, "pageTitle").text, "Setting")
            compare(HomeProvider.paneItems[0].title, "MY FILES")
        }

        function test_settingsPageReacts() {
            Router.go("/zir/settings")
            tryVerify(() => find(content, "showPopup") !== null)
            const popup = find(content, "showPopup")
            const before = SettingsView.isShowPopup
            mouseClick(popup)
            compare(SettingsView.isShowPopup, !before)
            mouseClick(popup)
            compare(SettingsView.isShowPopup, before)
            compare(find(content, "pageTitle").text, "Setting")
            verify(find(content, "downloadFolder").text.length > 0)
        }
    }
}
