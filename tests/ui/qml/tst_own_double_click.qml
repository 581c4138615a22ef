import QtQuick
import QtTest
import Tarnwick.Widgets

// A click that opens a page under the pointer may be followed by a second press on that page;
// the window reports it as a double click, which must not count there.
Item {
    id: root
    width: 400
    height: 300

    MouseArea {
        id: opener
        anchors.fill: parent
        onClicked: {
            opener.visible = false
            page.visible = true
        }
    }
    OwnDoubleClickArea {
        id: page
        anchors.fill: parent
        visible: false
    }
    SignalSpy {
        id: reported
        target: page
        signalName: "doubleClicked"
    }
    SignalSpy {
        id: own
        target: page
        signalName: "ownDoubleClicked"
    }

    TestCase {
        name: "OwnDoubleClick"
        when: windowShown

        function init() {
            opener.visible = true
            page.visible = false
            page.lastPress = 0
            page.pressBefore = 0
            reported.clear()
            own.clear()
        }

        function test_secondPressOfAClickThatOpenedIt() {
            mouseDoubleClickSequence(root, 200, 150)
            verify(page.visible)
            compare(reported.count, 1) // what a plain mouse area would take as a double click
            compare(own.count, 0)
        }

        function test_bothPressesOnIt() {
            opener.visible = false
            page.visible = true
            mouseDoubleClickSequence(root, 200, 150)
            compare(own.count, 1)
            // Two clicks further apart than a double click are none.
            mouseClick(root, 200, 150)
            wait(Qt.styleHints.mouseDoubleClickInterval + 100)
            mouseClick(root, 200, 150)
            compare(own.count, 1)
        }
    }
}
