import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarnwick
import Tarnwick.Widgets

ApplicationWindow {
    id: root
    objectName: "mainWindow"
    title: "Tarnwick"
    width: 1250
    height: 750
    minimumWidth: 900
    minimumHeight: 600
    visible: true
    // The pages' colour: the window's clear draws it, so no page lays a full-size background
    // over it in every frame (a playing video redraws the window 25 times a second).
    color: AppTheme.pageBackground
    // A right-to-left language mirrors the whole window, dialogs and menus included.
    LayoutMirroring.enabled: Translations.rightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property bool started: Startup.startupError === ""
    property bool firstFrameDone: false

    onFrameSwapped: {
        if (firstFrameDone)
            return
        firstFrameDone = true
        if (root.started)
            MainWindow.afterFirstFrame()
        Startup.firstFrameShown()
    }

    onClosing: function (close) {
        close.accepted = false
        if (Startup.onWindowClose(root.visibility === Window.FullScreen) === CloseAction.AskToClose)
            confirmClose.popup().open()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.started ? mainView : startupErrorView
    }

    Component {
        id: startupErrorView
        StartupErrorView {
            error: Startup.startupError
        }
    }

    Component {
        id: mainView
        Loader {
            source: MainWindow.showToolScreen ? "qrc:/qt/qml/Tarnwick/Splash/ZirSplashScreen.qml" : "MainContent.qml"
        }
    }

    // The browser's sign-in window and questions, over whatever page is shown.
    // Made once the first frame is up: nothing can ask for it before the user reaches a page.
    Loader {
        anchors.fill: parent
        active: root.started && root.firstFrameDone
        asynchronous: true
        source: "qrc:/qt/qml/Tarnwick/Browser/BrowserWindowHost.qml"
    }

    Timer {
        running: root.firstFrameDone && Startup.screenshotPath() !== ""
        interval: 1500
        onTriggered: Startup.saveScreenshot(root)
    }

    LazyPopup {
        id: confirmClose
        sourceComponent: ConfirmCloseDialog {
            objectName: "confirmClose"
            onConfirmed: Startup.quit()
        }
    }

    function bringUp() {
        root.show()
        root.raise()
        root.requestActivate()
    }

    // What an update check may ask: a new application version, or the first tool fetch.
    LazyPopup {
        id: newAppDialog
        sourceComponent: NewAppDialog {
            onUpdateOpened: Qt.quit()
        }
    }
    LazyPopup {
        id: firstFetchDialog
        sourceComponent: FirstFetchDialog {}
    }
    Connections {
        target: Startup.startupError === "" ? Updates : null
        function onNewApplicationFound() {
            newAppDialog.popup().open()
        }
        function onFirstFetchQuestion() {
            firstFetchDialog.popup().open()
        }
    }

    Connections {
        target: Startup
        function onShowWindowRequested() {
            root.bringUp()
        }
    }

    Connections {
        target: root.started ? MainWindow : null
        function onShowWindowRequested() {
            root.bringUp()
        }
        function onHideWindowRequested() {
            root.hide()
        }
        function onPopPageRequested() {
            Router.pop()
        }
    }

    Connections {
        target: root.started ? Tray : null
        function onShowWindowRequested() {
            root.show()
            root.raise()
        }
        function onHideWindowRequested() {
            root.hide()
        }
    }
}
