pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick

// The grid of popular sites. Each tile opens its site's start page in the built-in browser.
// Its layout follows the width it is given; its height follows its content.
Item {
    id: root
    objectName: "socialMediaGrid"
    readonly property var layout: SiteGrid.layoutFor(root.width)
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        Item {
            Layout.preferredHeight: root.layout.topSpace
        }
        Text {
            objectName: "gridTitle"
            Layout.fillWidth: true
            visible: root.layout.showHeader
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("popularSites")
            font.pixelSize: root.layout.titleSize
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            visible: root.layout.showHeader
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("downloadAnyVideo")
            font.pixelSize: root.layout.subtitleSize
            font.weight: 400
            color: "#717171"
        }

        Grid {
            id: grid
            Layout.fillWidth: true
            columns: root.layout.columns
            spacing: root.layout.spacing
            readonly property real tileWidth: (root.width - (columns - 1) * spacing) / columns

            Repeater {
                model: SiteGrid.sites
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "siteTile:" + modelData.name
                    width: grid.tileWidth
                    height: width / root.layout.aspectRatio
                    radius: root.layout.radius
                    color: SiteGrid.tileBackground(modelData.color, AppTheme.dark)
                    border.width: root.layout.borderWidth
                    border.color: SiteGrid.tileBorder(modelData.color, hover.containsMouse)

                    // The shadow of a hovered tile, in the site's colour.
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: -2
                        radius: parent.radius + 2
                        visible: hover.containsMouse
                        color: "transparent"
                        border.width: 3
                        border.color: Qt.rgba(tile.modelData.color.r, tile.modelData.color.g, tile.modelData.color.b, 0.2)
                    }

                    ColumnLayout {
                        anchors.centerIn: parent
                        width: parent.width - 2 * root.layout.innerSpacingX
                        spacing: 0
                        Image {
                            readonly property int side: root.layout.logoSize + 5
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: side
                            Layout.preferredHeight: side
                            source: "qrc:/assets/images/" + tile.modelData.icon
                            // Decoded at the size shown, in the screen's pixels: smoother than
                            // a larger picture scaled down as it is drawn, in less memory.
                            sourceSize.width: side * Screen.devicePixelRatio
                            sourceSize.height: side * Screen.devicePixelRatio
                            fillMode: Image.PreserveAspectFit
                            // Decoded off the window's thread: the tiles show at once, their
                            // pictures a moment later.
                            asynchronous: true
                        }
                        Text {
                            objectName: "siteName"
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            visible: root.layout.showNames
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 14
                            font.weight: 600
                            color: AppTheme.primaryTextColor
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.topMargin: 2
                            visible: root.layout.showNames
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData.domain
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 11
                            color: "#717171"
                        }
                    }

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: SiteGrid._navigateToBrowser(tile.modelData.url)
                    }
                }
            }
        }
    }
}
