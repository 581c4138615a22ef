import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The header of the list: the way back and the folder's path for a folder inside another,
// and on the right "Recent downloaded" (Download folder) or the number of rows.
Item {
    id: root
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 8

        IconButton {
            objectName: "backButton"
            visible: ExplorerPage.showsBackArrow
            iconPath: "assets/svg/ic_back.svg"
            onClicked: ExplorerPage.goBack()
        }
        Text {
            id: path
            objectName: "pathTitle"
            visible: ExplorerPage.showsBackArrow
            Layout.fillWidth: true
            text: ExplorerPage.pathTitle
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: 600
            color: AppTheme.primaryTextColor
            HoverHandler {
                id: pathHover
            }
            PlainToolTip {
                visible: pathHover.hovered && path.truncated
                text: path.text
            }
        }
        Item {
            visible: !ExplorerPage.showsBackArrow
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "openDownloadFolder"
            visible: ExplorerPage.isDownLoadFolder
            iconPath: "assets/svg/ic_folder_path.svg"
            tip: qsTrId("openDownloadFolder")
            onClicked: LibraryMenus.openDownloadFolder()
        }
        Text {
            objectName: "headerRight"
            text: ExplorerPage.isDownLoadFolder ? qsTrId("recentDownloaded") : qsTrId("total") + ": " + ExplorerPage.total
            font.pixelSize: ExplorerPage.isDownLoadFolder ? 18 : 14
            font.weight: ExplorerPage.isDownLoadFolder ? 700 : 400
            color: AppTheme.primaryTextColor
        }
    }
}
