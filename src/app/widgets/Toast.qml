import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// A short notice at the foot of the page that goes away by itself. A notice that offers Undo
// stays longer; a failure is drawn in red. A plain item rather than a popup: while it shows,
// the rows under the rest of the page keep taking clicks.
Rectangle {
    id: root
    objectName: "toast"
    property string text
    property bool undoable: false
    property bool failure: false
    property bool opened: false
    signal undoClicked()
    function show(text, undoable) {
        root.text = text
        root.undoable = undoable === true
        root.failure = false
        root.opened = true
        hide.interval = root.undoable ? 6000 : 2500
        hide.restart()
    }
    // A failure may still offer Undo for what was done anyway.
    function showFailure(text, undoable) {
        root.text = text
        root.undoable = undoable === true
        root.failure = true
        root.opened = true
        hide.interval = root.undoable ? 8000 : 5000
        hide.restart()
    }
    function close() {
        root.opened = false
    }
    visible: root.opened
    z: 10
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: root.failure ? (AppTheme.dark ? "#3a2b2b" : "#f8e0e0")
                        : (AppTheme.dark ? "#2b3a2f" : "#dff3e4")
    border.width: 1
    border.color: root.failure ? "#c92a2a" : "#2f9e44"
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 12
        Text {
            objectName: "toastText"
            Layout.maximumWidth: 480
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.primaryTextColor
        }
        TextButton {
            objectName: "toastUndo"
            visible: root.undoable
            text: qsTrId("undo")
            onClicked: {
                root.close()
                root.undoClicked()
            }
        }
    }
    Timer {
        id: hide
        interval: 2500
        onTriggered: root.close()
    }
}
