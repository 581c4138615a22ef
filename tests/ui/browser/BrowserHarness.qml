import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Browser

// The browser page on its own, as the library's Browser folder shows it, with what the
// browser shows over the window.
ApplicationWindow {
    id: root
    objectName: "browserHarness"
    width: 1200
    height: 800
    visible: true
    color: AppTheme.pageBackground

    // As the library's folder page does: the page is made while its folder is shown.
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: Component {
            BrowserPage {}
        }
    }
    BrowserWindowHost {
        anchors.fill: parent
    }
}
