pragma ComponentBehavior: Bound
import QtQuick
import Tarnwick

// Shows the page of the router's location and fades it in over 300 ms on every change (the
// first page at start shows at once: a fade there would only redraw the whole window for 300 ms
// while the program starts, with the browser loading its first page, say). The
// library page, once made, is kept while other pages show: going back to it shows its rows at
// once instead of building the page and reading the folder again.
Item {
    id: root

    readonly property var pages: ({
        "explorer": "qrc:/qt/qml/Tarnwick/Explorer/FolderPage.qml",
        "settings": "qrc:/qt/qml/Tarnwick/Settings/SettingsPage.qml",
        "about": "qrc:/qt/qml/Tarnwick/About/AboutPage.qml",
        "video": "qrc:/qt/qml/Tarnwick/VideoPlay/VideoPage.qml",
        "empty": "EmptyPage.qml"
    })
    readonly property bool showsLibrary: Router.page === "explorer"
    property bool libraryMade: false

    Component.onCompleted: root.libraryMade = root.showsLibrary
    onShowsLibraryChanged: {
        if (root.showsLibrary)
            root.libraryMade = true
    }

    Loader {
        id: library
        objectName: "libraryPage"
        anchors.fill: parent
        active: root.libraryMade
        visible: root.showsLibrary
        source: root.pages["explorer"]
    }

    // Every other page, made anew each time it is shown.
    Loader {
        id: page
        objectName: "page"
        anchors.fill: parent
        source: root.showsLibrary ? "" : (root.pages[Router.page] ?? root.pages["empty"])
    }

    Connections {
        target: Router
        function onChanged() {
            (Router.page === "explorer" ? libraryFade : pageFade).restart()
        }
    }

    PageFade {
        id: libraryFade
        target: library
    }
    PageFade {
        id: pageFade
        target: page
    }

    component PageFade: NumberAnimation {
        property: "opacity"
        from: 0
        to: 1
        duration: 300
    }
}
