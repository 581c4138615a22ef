import QtQuick
import QtQuick.Controls
import Tarnwick
import "qrc:/qml/browser_page"

// The browser page on its own, as the library's Browser folder shows it, with what the
// browser shows over the window.
ApplicationWindow {
    id: root
    objectName: "browserHarness"
    width: 1200
    height: 800
    visible: true
    color: AppTheme.windowBackground

    BrowserPage {
        anchors.fill: parent
    }
    BrowserWindowHost {
        anchors.fill: parent
    }
}
