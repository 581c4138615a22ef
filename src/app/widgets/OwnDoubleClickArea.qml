import QtQuick

// A mouse area whose double click counts only when both presses were its own. A click elsewhere
// that opens a page under the pointer may be followed by a second press landing here, and the
// window reports that press as a double click.
MouseArea {
    id: area
    signal ownDoubleClicked

    property double lastPress: 0
    property double pressBefore: 0

    onPressed: {
        area.pressBefore = area.lastPress
        area.lastPress = Date.now()
    }
    onDoubleClicked: {
        if (area.lastPress - area.pressBefore <= Qt.styleHints.mouseDoubleClickInterval)
            area.ownDoubleClicked()
    }
}
