import QtQuick
import QtTest
import Tarnwick
import Tarnwick.About

// The grid of popular sites at the widths where its layout changes, and a click on a tile.
Item {
    id: root
    width: 1200
    height: 900

    SocialMediaGrid {
        id: grid
        width: 1000
    }

    TestCase {
        name: "SiteGrid"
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

        function tiles() {
            const out = []
            for (const site of SiteGrid.sites)
                out.push(find(grid, "siteTile:" + site.name))
            return out
        }

        function test_widths_data() {
            return [
                { tag: "399", width: 399, header: false, names: false, columns: 3 },
                { tag: "400", width: 400, header: true, names: false, columns: 3 },
                { tag: "849", width: 849, header: true, names: false, columns: 5 },
                { tag: "850", width: 850, header: true, names: true, columns: 5 },
                { tag: "1024", width: 1024, header: true, names: true, columns: 6 }
            ]
        }

        function test_widths(data) {
            grid.width = data.width
            const all = tiles()
            compare(all.length, 12)
            verify(all.every(t => t !== null))
            compare(find(grid, "gridTitle").visible, data.header)
            compare(find(all[1], "siteName").visible, data.names)
            compare(find(all[1], "siteName").text, "TikTok")
            // One row holds `columns` tiles: the next one starts a new row.
            compare(all[data.columns - 1].y, all[0].y)
            verify(all[data.columns].y > all[0].y)
            const ratio = data.width >= 850 ? 16 / 11 : 1.5
            fuzzyCompare(all[0].width / all[0].height, ratio, 0.01)
        }

        function test_tileOpensTheBrowserFolder() {
            grid.width = 1000
            const tiktok = find(grid, "siteTile:TikTok")
            mouseClick(tiktok)
            compare(HomeProvider.topIndex, 5)
            verify(Router.location.startsWith("/zir/sidebar/"))
            verify(Router.location !== "/zir/sidebar/" + HomeProvider.downloadFolderId)
            Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
            HomeProvider.topIndex = 0
        }
    }
}
