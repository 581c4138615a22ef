import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The search box: titles and folder names are filtered while the user types.
Rectangle {
    id: root
    property alias field: field
    implicitHeight: 40
    radius: 20
    color: AppTheme.panelColor
    border.width: field.activeFocus ? 1 : 0
    border.color: AppTheme.accent

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 8
        TextField {
            id: field
            objectName: "searchBox"
            Layout.fillWidth: true
            placeholderText: qsTrId("search")
            color: AppTheme.primaryTextColor
            placeholderTextColor: AppTheme.secondaryTextColor
            selectByMouse: true
            background: null
            Component.onCompleted: field.text = ExplorerPage.searchText
            onTextEdited: ExplorerPage.searchText = field.text
            Connections {
                target: ExplorerPage
                function onSearchTextChanged() {
                    if (field.text !== ExplorerPage.searchText)
                        field.text = ExplorerPage.searchText
                }
            }
        }
        ColoredIcon {
            path: "assets/svg/ic_search.svg"
            size: 18
            color: AppTheme.secondaryTextColor
        }
    }
}
