import QtQuick
import QtTest
import Tarnwick

// The real main window when the library cannot be opened even after its repair: it says so,
// and closing it or "Quit" ends the program instead of leaving it running without a window.
TestCase {
    id: test
    name: "StartupError"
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
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tarnwick/Home/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        test.window = component.createObject(null)
        verify(test.window)
    }

    function init() {
        quitSpy.clear()
        test.window.show()
    }

    function test_theErrorIsShownInsteadOfAHalfBuiltWindow() {
        tryVerify(() => find(test.window.contentItem, "startupErrorView") !== null)
        verify(Startup.startupError.indexOf("is a file") >= 0, Startup.startupError)
        compare(find(test.window.contentItem, "mainContent"), null)
    }

    function test_closingTheWindowEndsTheProgram() {
        test.window.close()
        compare(quitSpy.count, 1)
    }

    function test_quitButtonEndsTheProgram() {
        const quit = find(test.window.contentItem, "quitButton")
        verify(quit && quit.visible)
        mouseClick(quit)
        compare(quitSpy.count, 1)
    }
}
