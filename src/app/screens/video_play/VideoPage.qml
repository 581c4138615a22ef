pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarnwick
import Tarnwick.Player
import Tarnwick.Widgets

// The video player's page: the video on top, the folder's videos below, each with the file
// menu. Leaving it while a video plays hands the picture to the mini frame.
Item {
    id: root
    objectName: "videoPage"
    focus: true

    readonly property bool fullScreen: fullScreenSwitch.active
    readonly property real videoFullHeight: Math.round((Window.window ? Window.window.height : height) * 0.65)

    VideoPlayerView {
        id: view
        fileId: Router.params.fileId ?? 0
        folderId: Router.params.folderId ?? 0
        menus: LibraryMenus
    }
    Component.onCompleted: {
        view.start()
        root.forceActiveFocus()
    }
    Component.onDestruction: if (fullScreen) setFullScreen(false)

    function leave() {
        if (!Router.pop())
            Router.go("/zir/sidebar/" + HomeProvider.downloadFolderId)
    }

    FullScreenSwitch {
        id: fullScreenSwitch
    }
    function setFullScreen(on) {
        if (on)
            fullScreenSwitch.enter(root.Window.window)
        else
            fullScreenSwitch.leave(root.Window.window)
        surface.wake()
    }

    Keys.onPressed: function (event) {
        const playback = VideoPlayer.playback
        switch (event.key) {
        case Qt.Key_Space: playback.togglePause(); break
        case Qt.Key_Left: playback.seekBy(-5); break
        case Qt.Key_Right: playback.seekBy(5); break
        case Qt.Key_Up: playback.changeVolume(0.05); break
        case Qt.Key_Down: playback.changeVolume(-0.05); break
        case Qt.Key_F: root.setFullScreen(!root.fullScreen); break
        case Qt.Key_Escape: root.setFullScreen(false); break
        case Qt.Key_M: playback.toggleMute(); break
        default: return
        }
        event.accepted = true
        surface.wake()
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: 55

        RoundIconButton {
            objectName: "videoBack"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            path: "assets/svg/ic_back.svg"
            iconSize: 20
            onClicked: {
                VideoPlayer.setIsMiniSizePlayingVideo(true)
                root.leave()
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                source: "qrc:/assets/images/logo.png"
                height: 24
                width: 24
                sourceSize.width: 48
                sourceSize.height: 48
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: "Morvane"
                font.pixelSize: 20
                font.bold: true
                color: AppTheme.primaryTextColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        RoundIconButton {
            objectName: "videoClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            path: "assets/svg/ic_close_track.svg"
            iconSize: 20
            onClicked: {
                VideoPlayer.stopPlayingVideo()
                root.leave()
            }
        }
    }

    ListView {
        id: list
        objectName: "videoList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        model: VideoPlayer.videos
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // The video and the folder's line stand above the rows and scroll away with them.
        topMargin: root.videoFullHeight + folderLine.height + 16
        delegate: PlaylistRow {
            position: VideoPlayer.playback.position
            onActivated: view.onTapItem(index)
            onMoreClicked: function (x, y) { fileMenu.openFor(fileId, VideoPlayer.folderId, x, y) }
        }
    }

    Item {
        anchors.fill: list
        clip: true
        Text {
            id: folderLine
            x: 0
            width: parent.width
            y: -list.contentY - height - 6
            text: "Video List in folder " + VideoPlayer.folderName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            font.bold: true
            color: AppTheme.primaryTextColor
            HoverHandler { id: folderHover }
            PlainToolTip {
                visible: folderHover.hovered && folderLine.truncated
                text: folderLine.text
            }
        }
    }

    // The video stands over the top of the list and shrinks as the list scrolls up.
    VideoSurface {
        id: surface
        objectName: "videoSurface"
        parent: root.fullScreen && root.Window.window ? root.Window.window.contentItem : root
        z: root.fullScreen ? 1000 : 1
        x: root.fullScreen ? 0 : 16
        y: root.fullScreen ? 0 : header.height
        width: root.fullScreen ? parent.width : root.width - 32
        height: root.fullScreen ? parent.height
                                : Math.max(0, root.videoFullHeight - Math.max(0, list.contentY + list.topMargin))
        visible: height > 1
        fullScreen: root.fullScreen
        cornerRadius: root.fullScreen ? 0 : 8
        onFullScreenToggled: root.setFullScreen(!root.fullScreen)
    }

    // The rows' menu; its delete asks first, then removes the row's video with Undo.
    MenuDialog {
        id: fileMenu
        onDeleteRequested: function (fileId) {
            Qt.callLater(deleteDialog.openFor, fileId, LibraryMenus.fileTitle(fileId))
        }
    }
    DeleteDialog {
        id: deleteDialog
        onConfirmed: function (fileId, noteShown) {
            view.handleRemove(VideoPlayer.indexOfVideo(fileId), noteShown)
        }
    }
    Toast {
        id: toast
        x: (root.width - width) / 2
        y: root.height - height - 24
        onUndoClicked: LibraryMenus.undo()
    }
    Connections {
        target: LibraryMenus
        function onNotice(text, undoable) {
            toast.show(text, undoable)
        }
        function onFailed(text, undoable) {
            toast.showFailure(text, undoable)
        }
    }
}
