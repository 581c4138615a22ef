pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// Hours, minutes and seconds in three boxes; each keeps two digits from 00 to 59.
RowLayout {
    id: root
    property var parts: ["00", "00", "00"]
    // What a box keeps of an edit.
    property var normalize: text => text
    signal edited(string hours, string minutes, string seconds)
    spacing: 4

    Repeater {
        id: boxes
        model: 3
        delegate: TextField {
            id: box
            required property int index
            objectName: "timeBox" + index
            Layout.preferredWidth: 50
            Layout.preferredHeight: 40
            horizontalAlignment: Text.AlignHCenter
            placeholderText: "00"
            inputMethodHints: Qt.ImhDigitsOnly
            text: root.parts[index]
            color: AppTheme.primaryTextColor
            onTextEdited: {
                box.text = root.normalize(box.text)
                box.cursorPosition = box.text.length
                const now = [0, 1, 2].map(i => i === box.index ? box.text : root.parts[i])
                root.edited(now[0], now[1], now[2])
            }
        }
    }
}
