import QtQuick
import Tarnwick
import Tarnwick.Widgets

// One selectable entry of the navigation pane. It counts as current while the router shows
// its location; clicking it goes there (replacing the page stack).
Rectangle {
    id: root
    objectName: "paneItem:" + root.key
    property string key
    property string icon
    property string title
    property int index
    property bool compact: false
    readonly property bool current: Router.location === root.key

    height: 40
    radius: 4
    color: mouse.containsMouse ? AppTheme.panelColor : "transparent"

    ColoredIcon {
        id: glyph
        objectName: "paneIcon"
        anchors.left: parent.left
        anchors.leftMargin: root.compact ? 13 : 16
        anchors.verticalCenter: parent.verticalCenter
        path: root.icon
        size: 24
        color: root.current ? (AppTheme.dark ? "#ffffff" : AppTheme.accent) : AppTheme.neutralGrey
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.compact
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft // the reading side; mirrored right to left
        text: root.title
        color: root.current ? AppTheme.navigationSelectedText : AppTheme.navigationText
        font.pixelSize: 14
        font.bold: root.current
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: MainWindow.onPaneItemClicked(root.key, root.index)
    }
}
