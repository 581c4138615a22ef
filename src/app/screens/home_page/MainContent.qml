pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Explorer
import Tarnwick.Widgets

// The frame of every page: the navigation pane, the routed page with the track bar under it,
// and the floating mini video and track list above everything.
Item {
    id: root
    objectName: "mainContent"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationPane {
            id: pane
            Layout.fillHeight: true
            Layout.preferredWidth: pane.paneWidth
            compact: root.width < 1000
        }

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: AppTheme.lineColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            NoticeBar {
                Layout.fillWidth: true
            }

            PageHost {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The music track bar comes here while a track is chosen.
            Loader {
                objectName: "trackBarSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: active ? 85 : 0
                active: MusicPlayer.currentFileId !== 0
                source: active ? "qrc:/qt/qml/Tarnwick/Player/CurrentTrack.qml" : ""
            }
        }
    }

    // A link dropped anywhere on the window goes into the link box.
    DropArea {
        anchors.fill: parent
        keys: ["text/plain", "text/uri-list"]
        onDropped: function (drop) {
            // A text file of links is imported; anything else goes into the link box.
            if (!(drop.hasUrls && ExplorerPage.importDroppedFiles(drop.urls)))
                MainWindow.onLinkDropped(drop.hasText ? drop.text : drop.urls.join(" "))
            drop.accept()
        }
    }

    // What lists of links and links already downloaded ask, over whatever page is shown; made
    // the first time they are asked.
    LazyPopup {
        id: importNotice
        objectName: "linkImportNoticeHolder"
        sourceComponent: LinkImportNotice {}
    }
    LazyPopup {
        id: alreadyDownloaded
        objectName: "alreadyDownloadedDialogHolder"
        sourceComponent: AlreadyDownloadedDialog {}
    }
    Connections {
        target: ExplorerPage
        function onLinkLinesRefused(fileName, lines) {
            importNotice.popup().showLines(fileName, lines)
        }
        function onLinkFileUnreadable(fileName) {
            importNotice.popup().showUnreadable(fileName)
        }
        function onAlreadyInLibrary(fileId, title, url) {
            alreadyDownloaded.popup().ask(fileId, title, url)
        }
    }

    // The mini video and the track list float here, made when they are first needed.
    Loader {
        id: miniVideoSlot
        objectName: "miniVideoSlot"
        anchors.fill: parent
        // The mini frame's own state, kept for as long as the window lives.
        property bool isHovering: false
        property bool isListExpanded: false
        active: VideoPlayer.isMiniSizePlayingVideo
        source: active ? "qrc:/qt/qml/Tarnwick/Player/MiniSizeVideo.qml" : ""
        onLoaded: item.memory = miniVideoSlot
    }
    Loader {
        objectName: "trackListSlot"
        anchors.fill: parent
        active: MusicPlayer.currentFileId !== 0 || MusicPlayer.showTrackList
        source: active ? "qrc:/qt/qml/Tarnwick/Player/ListTrack.qml" : ""
    }
}
