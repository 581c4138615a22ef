// No "pragma ComponentBehavior: Bound" here: with it, Qt 6.4 cannot make a view's header and
// footer ("Component is not ready"). The rows get their roles as required properties all
// the same, and the header, rows and footer reach the list through ListView.view.
import QtQuick
import QtQuick.Controls
import Tarnwick
import Tarnwick.About

// The page's one scrolling list: the site grid (Download folder) and the header bar, a row per
// file (loaded a page at a time as it scrolls), then a row per sub-folder. Rows act on their
// record's id.
ListView {
    id: list
    objectName: "fileList"
    leftMargin: 16
    rightMargin: 16
    clip: true
    focus: true
    model: ExplorerPage.files
    currentIndex: -1
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    reuseItems: true
    cacheBuffer: 400
    onAtYEndChanged: {
        if (list.atYEnd)
            ExplorerPage.files.loadMore()
    }
    Keys.onDeletePressed: {
        if (list.currentItem)
            ExplorerPage.askToDelete(list.currentItem.fileId)
    }
    Keys.onReturnPressed: {
        if (list.currentItem)
            ExplorerPage.openFile(list.currentItem.fileId)
    }

    // The site grid takes its height once it is laid out; until the user scrolls, the list
    // stays at its top instead of keeping the first row in place.
    property bool scrolledByUser: false
    onMovementStarted: list.scrolledByUser = true
    function keepAtTop() {
        if (!list.scrolledByUser)
            Qt.callLater(list.positionViewAtBeginning)
    }
    onHeaderItemChanged: list.keepAtTop()
    Connections {
        target: list.headerItem
        function onHeightChanged() {
            list.keepAtTop()
        }
    }

    // A download the user just asked for shows its row at once, below the site grid or not.
    // The list places the new row first, so it is brought into view once that is done.
    Connections {
        target: ExplorerPage
        function onNewRowToReveal(row: int) {
            list.scrolledByUser = true
            Qt.callLater(list.revealRow, row)
        }
    }
    function revealRow(row: int) {
        if (row >= 0 && row < list.count)
            list.positionViewAtIndex(row, ListView.Contain)
    }

    header: Column {
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        SocialMediaGrid {
            width: parent.width
            visible: ExplorerPage.isDownLoadFolder
            height: visible ? implicitHeight + 16 : 0
        }
        ListTabBar {
            width: parent.width
        }
    }

    delegate: ZirFileItem {
        id: row
        required property int index
        required property var model
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        objectName: "fileRow:" + row.model.fileId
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
        subtitles: row.model.subtitles
        selected: ListView.isCurrentItem
        onClicked: {
            row.ListView.view.currentIndex = row.index
            row.ListView.view.forceActiveFocus()
        }
        onOpenRequested: ExplorerPage.openFile(row.fileId)
        onPauseClicked: ExplorerPage.pause(row.fileId)
        onResumeClicked: ExplorerPage.resume(row.fileId)
        onRemoveClicked: ExplorerPage.askToDelete(row.fileId)
        onCopyErrorClicked: ExplorerPage.copyError(row.fileId)
        onRemedyClicked: ExplorerPage.openFailureRemedy(row.fileId)
        onMoreClicked: function (x, y) { ExplorerPage.showMore(row.fileId, x, y) }
    }

    footer: Column {
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        // The folder rows follow the last file row, once every file row is loaded.
        visible: ListView.view.count === ExplorerPage.files.totalCount
        Repeater {
            model: ExplorerPage.folders
            delegate: ZirFolderItem {
                required property var modelData
                required property int index
                width: parent.width
                objectName: "folderRow:" + modelData.folderId
                number: ExplorerPage.files.totalCount + index
                folderId: modelData.folderId
                name: modelData.name
                imageUrl: modelData.imageUrl
                fileCount: modelData.fileCount
                onOpenRequested: ExplorerPage.openFolder(folderId)
                onMoreClicked: function (x, y) { ExplorerPage.showFolderMenu(folderId, x, y) }
            }
        }
        Item {
            width: 1
            height: 80
        }
    }
}
