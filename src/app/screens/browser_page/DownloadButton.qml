pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.Widgets

// The button on a video page: it grows in with a springy overshoot and opens the download
// settings popup for the page's address.
Button {
    id: root
    objectName: "downloadThisContent"
    property string url
    // Download was pressed in the popup; `shownUrl` is the address it showed.
    signal downloadPressed(string shownUrl)

    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    scale: 0
    transformOrigin: Item.Center

    NumberAnimation on scale {
        from: 0
        to: 1
        duration: 800
        easing.type: Easing.OutElastic
    }

    contentItem: Row {
        spacing: 8
        ColoredIcon {
            anchors.verticalCenter: parent.verticalCenter
            path: "assets/svg/ic_download_file.svg"
            size: 20
            color: "#ffffff"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("downloadThisContent")
            font.pixelSize: 14
            font.weight: Font.Medium
            color: "#ffffff"
        }
    }
    background: Rectangle {
        radius: 8
        color: root.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent
    }

    onClicked: popup.open()

    DownloadSettingsPopup {
        id: popup
        url: root.url
        onDownload: shownUrl => {
            popup.close()
            root.downloadPressed(shownUrl)
        }
    }
}
