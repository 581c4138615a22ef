import QtQuick
import QtTest
import Tarnwick
import Tarnwick.Splash

// The tool download screen takes the window only while it has something to fetch.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: screen
        ZirSplashScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ToolScreen"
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

        function test_nothingToFetchGivesTheWindowBack() {
            HomeProvider.needUpdate = true
            const shown = createTemporaryObject(screen, root)
            verify(shown)
            tryCompare(HomeProvider, "needUpdate", false)
            compare(ToolScreen.phase, ToolScreen.Idle)
            compare(find(shown, "toolScreenHeadline").text, "Morvane is downloading resources...")
            verify(!find(shown, "toolScreenRetry").visible)
            verify(!find(shown, "toolScreenContinue").visible)
        }
    }
}
