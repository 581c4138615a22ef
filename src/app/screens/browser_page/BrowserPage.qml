pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtWebEngine
import Tarnwick

// The built-in browser: the navigation bar over the web view, with a loading ring, the
// download button on video pages and the flight of the video's picture to the bar's download
// icon. All its state lives in BrowserController, which outlives the page: coming back to the
// page shows the address it was on.
Rectangle {
    id: root
    objectName: "browserPage"
    color: AppTheme.pageBackground

    // The bar's download icon asks for the library's recent downloads, shown under `anchor`.
    signal recentDownloadsRequested(Item anchor)

    WebViewRequests {
        id: requests
        objectName: "browserRequests"
        onPermissionAnswered: (origin, feature, granted) => webView.grantFeaturePermission(origin, feature, granted)
        onReloadRequested: webView.reload()
    }

    BrowserNavigationBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: !requests.fullScreen
        isLoading: BrowserController.isLoading
        runningDownloads: BrowserController.runningDownloads
        onRecentDownloadsRequested: anchor => root.recentDownloadsRequested(anchor)
        onBack: BrowserController.goBack()
        onForward: BrowserController.goForward()
        onHome: BrowserController.goHome()
        onReload: BrowserController.reload()
        onStop: BrowserController.stopLoading()
        onSubmit: text => BrowserController.searchOrLoadUrl(text)
        Component.onCompleted: bar.addressText = BrowserController.currentUrl
    }

    Connections {
        target: BrowserController
        function onHistoryUpdated(url) {
            bar.addressText = url
        }
    }

    // The content area. In full screen it covers the whole window.
    Item {
        id: content
        objectName: "browserContent"
        parent: requests.fullScreen ? Overlay.overlay : root
        anchors.fill: parent
        anchors.topMargin: requests.fullScreen ? 0 : bar.height

        WebEngineView {
            id: webView
            objectName: "browserView"
            anchors.fill: parent
            profile: BrowserController.profile

            onLoadingChanged: info => {
                if (info.status === WebEngineView.LoadStartedStatus)
                    BrowserController.handleLoadStart(info.url)
                else
                    BrowserController.handleLoadStop()
            }
            onUrlChanged: BrowserController.handleUpdateVisitedHistory(webView.url)
            onNavigationRequested: request => {
                if (!BrowserController.allowNavigation(request.url, request.isMainFrame))
                    request.reject()
            }
            // Links that ask for a new window open in this page.
            onNewWindowRequested: request => {
                if (BrowserController.allowNavigation(request.requestedUrl, true))
                    BrowserController.loadUrl(request.requestedUrl.toString())
            }
            onFeaturePermissionRequested: (origin, feature) => requests.onPermissionRequested(origin, feature)
            onRenderProcessTerminated: (status, exitCode) => requests.onRenderProcessTerminated(status)
            // The proxy's own password, which the engine is never handed with its address.
            onAuthenticationDialogRequested: request => {
                if (request.type !== AuthenticationDialogRequest.AuthenticationTypeProxy)
                    return
                const login = BrowserController.proxyLogin(request.proxyHost)
                if (login.length === 2) {
                    request.accepted = true
                    request.dialogAccept(login[0], login[1])
                }
            }
            onFullScreenRequested: request => {
                request.accept()
                requests.onFullScreenRequested(request.toggleOn)
            }
            Component.onCompleted: {
                BrowserController.setWebView(webView)
                BrowserController.loadUrl(BrowserController.currentUrl)
            }
        }

        BusyIndicator {
            objectName: "loadingRing"
            anchors.centerIn: parent
            running: BrowserController.isLoading
            visible: running
        }

        PermissionPrompt {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            requests: requests
        }

        CrashMessage {
            anchors.fill: parent
            requests: requests
        }

        // One button per video address, so each new video brings its entrance again.
        Item {
            id: corner
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            Repeater {
                model: BrowserController.isVideoUrl ? [BrowserController.currentUrl] : []
                delegate: DownloadButton {
                    required property string modelData
                    x: -width
                    y: -height
                    url: modelData
                    onDownloadPressed: shownUrl => root.startDownloadAnimation(shownUrl)
                }
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: requests.fullScreen
        onActivated: webView.triggerWebAction(WebEngineView.ExitFullScreen)
    }

    // The window follows the page into and out of full screen.
    FullScreenSwitch {
        id: fullScreenSwitch
    }
    Connections {
        target: requests
        function onChanged() {
            if (requests.fullScreen)
                fullScreenSwitch.enter(root.Window.window)
            else
                fullScreenSwitch.leave(root.Window.window)
        }
    }

    // The video's picture flies from the window's middle to the bar's download icon; the
    // address shown when Download was pressed is then downloaded.
    function startDownloadAnimation(shownUrl) {
        const window = root.Window.window
        const icon = bar.downloadIcon
        const corner = icon.mapToItem(null, 0, 0)
        const end = BrowserController.downloadAnimationEnd(icon.visible && bar.visible,
                                                           Qt.rect(corner.x, corner.y, icon.width, icon.height),
                                                           window.width)
        BrowserController.startDownloadAnimation(end, window.width, window.height, shownUrl)
    }

    DownloadAnimation {
        parent: Overlay.overlay
        anchors.fill: parent
        z: 1000
        running: BrowserController.showDownloadAnimation
        imageUrl: BrowserController.thumbnailUrl
        animationStart: BrowserController.animationStart
        animationEnd: BrowserController.animationEnd
        onEnded: BrowserController.endDownloadAnimation()
    }
}
