pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The browser's bar: back, forward, home, reload or stop, the address box with its search
// button, and the download icon that opens the recent downloads. The address box keeps what
// the user types; the page puts the address into it.
Rectangle {
    id: root
    objectName: "browserBar"
    implicitHeight: 60
    color: AppTheme.pageBackground

    property bool isLoading: false
    property int runningDownloads: 0
    property alias addressText: address.text
    readonly property Item downloadIcon: downloadIcon

    signal back
    signal forward
    signal home
    signal reload
    signal stop
    signal submit(string text)
    // The download icon: the library's recent downloads, shown under `anchor` (the icon).
    signal recentDownloadsRequested(Item anchor)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: AppTheme.lineColor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 4

        BarButton {
            objectName: "backButton"
            iconPath: "assets/svg/ic_back.svg"
            onClicked: root.back()
        }
        BarButton {
            objectName: "forwardButton"
            iconPath: "assets/svg/ic_forward.svg"
            onClicked: root.forward()
        }
        BarButton {
            objectName: "homeButton"
            iconPath: "assets/svg/ic_home.svg"
            onClicked: root.home()
        }
        BarButton {
            objectName: "reloadButton"
            iconPath: root.isLoading ? "assets/svg/ic_close.svg" : "assets/svg/ic_retry.svg"
            onClicked: root.isLoading ? root.stop() : root.reload()
        }

        TextField {
            id: address
            objectName: "addressBox"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.preferredHeight: 38
            placeholderText: qsTrId("searchOrEnterUrl")
            selectByMouse: true
            rightPadding: 40
            font.pixelSize: 14
            color: AppTheme.primaryTextColor
            placeholderTextColor: AppTheme.secondaryTextColor
            background: Rectangle {
                radius: 19
                color: AppTheme.panelColor
                border.width: address.activeFocus ? 2 : 1
                border.color: address.activeFocus ? AppTheme.accent : AppTheme.lineColor
            }
            onAccepted: root.submit(address.text)

            BarButton {
                objectName: "searchButton"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                iconPath: "assets/svg/ic_search.svg"
                onClicked: root.submit(address.text)
            }
        }

        Item {
            objectName: "downloadArea"
            Layout.leftMargin: 12
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36

            BusyIndicator {
                objectName: "downloadRing"
                anchors.centerIn: parent
                width: 28
                height: 28
                padding: 0
                running: root.runningDownloads > 0
                visible: running
            }
            ColoredIcon {
                id: downloadIcon
                objectName: "downloadIcon"
                anchors.centerIn: parent
                path: "assets/svg/ic_download.svg"
                size: 16
                color: AppTheme.primaryTextColor
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.recentDownloadsRequested(downloadIcon)
            }
        }
    }

    component BarButton: ToolButton {
        id: button
        property string iconPath
        implicitWidth: 36
        implicitHeight: 36
        contentItem: Item {
            ColoredIcon {
                anchors.centerIn: parent
                path: button.iconPath
                size: 18
                color: AppTheme.primaryTextColor
            }
        }
        background: Rectangle {
            radius: 18
            color: button.down ? AppTheme.selectedPanelColor
                               : (button.hovered ? AppTheme.panelColor : "transparent")
        }
    }
}
