pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The recent-downloads panel: the ten newest items of the library, newest first, in the file
// row's smaller form, and "View All" for the Download folder's page.
Popup {
    id: root
    objectName: "downloadPopup"
    signal moreClicked(var fileId, real x, real y)
    signal removeClicked(var fileId)
    signal fileMissing(var fileId)

    width: Math.min(550, parent ? parent.width - 32 : 550)
    height: Math.min(700, parent ? parent.height - root.y - 16 : 700)
    padding: 12
    onOpened: RecentDownloads.setOpen(true)

    // Opens as a flyout under `target` (the browser bar's download icon): centred under it, and
    // moved left or right as far as it takes to stay inside the page.
    function openBelow(target: Item) {
        const page = root.parent
        const below = target.mapToItem(page, target.width / 2, target.height)
        root.y = below.y + 8
        root.x = Math.max(16, Math.min(page.width - root.width - 16, below.x - root.width / 2))
        root.open()
    }
    onClosed: RecentDownloads.setOpen(false)
    background: Rectangle {
        radius: 8
        color: AppTheme.pageBackground
        border.width: 1
        border.color: AppTheme.lineColor
    }

    Connections {
        target: RecentDownloads
        function onFileMissing(fileId) {
            root.fileMissing(fileId)
        }
    }

    // Made with the popup, not deferred as a contentItem is: its rows have ids.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 8
        Text {
            text: qsTrId("recentDownloads")
            font.pixelSize: 18
            font.weight: 600
            color: AppTheme.primaryTextColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.lineColor
        }
        ListView {
            objectName: "recentList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: RecentDownloads.count > 0
            clip: true
            model: RecentDownloads.files
            delegate: ZirFileItem {
                id: row
                required property int index
                required property var model
                width: ListView.view.width
                objectName: "recentRow:" + row.model.fileId
                scale_: 0.8
                number: row.index
                fileId: row.model.fileId
                title: row.model.title
                thumbnail: row.model.thumbnail
                durationText: row.model.durationText
                format: row.model.format
                isVideo: row.model.isVideo
                status: row.model.status
                queued: row.model.queued
                runningElsewhere: row.model.runningElsewhere
                percent: row.model.percent
                error: row.model.error
                errorDetail: row.model.errorDetail
                failureText: row.model.failureText
                failureRemedy: row.model.failureRemedy
                date: row.model.date
                missing: row.model.missing
                speed: row.model.speed
                timeLeft: row.model.timeLeft
                onOpenRequested: RecentDownloads.openFile(row.fileId)
                onPauseClicked: ExplorerPage.pause(row.fileId)
                onResumeClicked: ExplorerPage.resume(row.fileId)
                onRemoveClicked: root.removeClicked(row.fileId)
                onMoreClicked: function (x, y) { root.moreClicked(row.fileId, x, y) }
            }
        }
        Text {
            objectName: "noRecentDownloads"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: RecentDownloads.count === 0
            text: qsTrId("noRecentDownloads")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: AppTheme.secondaryTextColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.lineColor
        }
        TextButton {
            objectName: "viewAllButton"
            Layout.alignment: Qt.AlignRight
            filled: true
            text: qsTrId("viewAll")
            onClicked: {
                root.close()
                RecentDownloads.viewAll()
            }
        }
    }
    contentItem: root.content
}
