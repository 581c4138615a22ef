import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarnwick

ApplicationWindow {
    id: root
    title: "Tarnwick"
    width: 1250
    height: 750
    minimumWidth: 900
    minimumHeight: 600
    visible: true
    color: AppTheme.windowBackground

    property bool firstFrameDone: false

    onFrameSwapped: {
        if (firstFrameDone)
            return
        firstFrameDone = true
        if (Startup.startupError === "")
            MainWindow.afterFirstFrame()
        Startup.firstFrameShown()
    }

    onClosing: function (close) {
        if (Startup.startupError !== "")
            return
        close.accepted = false
        if (MainWindow.onWindowClose(root.visibility === Window.FullScreen) === 0)
            confirmClose.open()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: Startup.startupError !== "" ? startupErrorView : mainView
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
            source: MainWindow.showToolScreen ? "ZirSplashScreen.qml" : "MainContent.qml"
        }
    }

    Timer {
        running: root.firstFrameDone && Startup.screenshotPath() !== ""
        interval: 1500
        onTriggered: Startup.saveScreenshot(root)
    }

    ConfirmCloseDialog {
        id: confirmClose
        onConfirmed: Qt.quit()
    }

    // What an update check may ask: a new application version, or the first tool fetch.
    NewAppDialog {
        id: newAppDialog
        onUpdateOpened: Qt.quit()
    }
    FirstFetchDialog {
        id: firstFetchDialog
    }
    Connections {
        target: Startup.startupError === "" ? Updates : null
        function onNewApplicationFound() {
            newAppDialog.open()
        }
        function onFirstFetchQuestion() {
            firstFetchDialog.open()
        }
    }

    Connections {
        target: Startup.startupError === "" ? MainWindow : null
        function onShowWindowRequested() {
            root.show()
            root.raise()
            root.requestActivate()
        }
        function onHideWindowRequested() {
            root.hide()
        }
        function onPopPageRequested() {
            Router.pop()
        }
    }

    Connections {
        target: Startup.startupError === "" ? Tray : null
        function onShowWindowRequested() {
            root.show()
            root.raise()
        }
        function onHideWindowRequested() {
            root.hide()
        }
    }
}
