pragma ComponentBehavior: Bound
import QtQuick
import Tarnwick

// Shows the page of the router's location and fades it in over 300 ms on every change.
Rectangle {
    id: root
    color: AppTheme.pageBackground

    readonly property var pages: ({
        "explorer": "qrc:/qt/qml/Tarnwick/Explorer/FolderPage.qml",
        "settings": "qrc:/qt/qml/Tarnwick/Settings/SettingsPage.qml",
        "about": "qrc:/qt/qml/Tarnwick/About/AboutPage.qml",
        "video": "qrc:/qt/qml/Tarnwick/VideoPlay/VideoPage.qml",
        "empty": "EmptyPage.qml"
    })

    Loader {
        id: page
        objectName: "page"
        anchors.fill: parent
        source: root.pages[Router.page] ?? root.pages["empty"]
        onLoaded: fade.restart()
    }

    Connections {
        target: Router
        function onChanged() {
            fade.restart()
        }
    }

    NumberAnimation {
        id: fade
        target: page
        property: "opacity"
        from: 0
        to: 1
        duration: 300
    }
}
