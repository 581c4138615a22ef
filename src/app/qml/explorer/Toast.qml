import QtQuick
import QtQuick.Controls
import Tarnwick

// A short notice at the foot of the page that goes away by itself.
Popup {
    id: root
    objectName: "toast"
    property string text
    function show(text) {
        root.text = text
        root.open()
        hide.restart()
    }
    closePolicy: Popup.NoAutoClose
    padding: 12
    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b3a2f" : "#dff3e4"
        border.width: 1
        border.color: "#2f9e44"
    }
    contentItem: Text {
        objectName: "toastText"
        text: root.text
        textFormat: Text.PlainText
        color: AppTheme.primaryTextColor
    }
    Timer {
        id: hide
        interval: 2500
        onTriggered: root.close()
    }
}
