pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Three two-digit boxes (hours, minutes, seconds). Each edit is filtered to 00..59; every
// change the user makes reports the time "HH:MM:SS".
RowLayout {
    id: root
    property string hours: "00"
    property string minutes: "00"
    property string seconds: "00"
    property bool refused: false
    signal timeChanged(string time)

    function setTime(time) {
        const boxes = ExplorerPage.options.timeBoxes(time)
        root.hours = boxes[0]
        root.minutes = boxes[1]
        root.seconds = boxes[2]
    }

    spacing: 4

    Repeater {
        model: ["hours", "minutes", "seconds"]
        delegate: ThemedTextField {
            id: box
            required property string modelData
            required property int index
            objectName: "timeBox:" + modelData
            Layout.preferredWidth: 50
            Layout.preferredHeight: 40
            horizontalAlignment: TextInput.AlignHCenter
            placeholderText: "00"
            inputMethodHints: Qt.ImhDigitsOnly
            text: root[modelData]
            color: root.refused ? AppTheme.errorTextColor : AppTheme.primaryTextColor
            onTextEdited: {
                const filtered = ExplorerPage.options.filterTimeBox(box.text)
                root[box.modelData] = filtered
                box.text = Qt.binding(() => root[box.modelData])
                box.cursorPosition = box.text.length
                root.timeChanged(root.hours + ":" + root.minutes + ":" + root.seconds)
            }
        }
    }
}
