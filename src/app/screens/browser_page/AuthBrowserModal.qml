pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Tarnwick
import Tarnwick.Widgets

// The sign-in window: the video site's sign-in page in a web view that shares the browser's
// profile, with the page's host and whether the connection is secure shown read-only above
// it. It closes by itself once a sign-in is found (every three seconds), or by its cross.
Popup {
    id: root
    objectName: "authBrowserModal"
    required property SignInSession session
    // The user said they were signed in, but the browser holds no cookie of the site yet.
    property bool doneRefused: false

    modal: true
    parent: Overlay.overlay
    x: parent.width * 0.1
    y: parent.height * 0.1
    width: parent.width * 0.8
    height: parent.height * 0.8
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 8
        color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
        border.color: AppTheme.lineColor
    }

    Connections {
        target: root.session
        function onFinished() {
            root.close()
        }
    }

    WebViewRequests {
        id: requests
        objectName: "signInRequests"
        onPermissionAnswered: (origin, feature, granted) => signInView.grantFeaturePermission(origin, feature, granted)
        onReloadRequested: signInView.reload()
    }

    // Made with the popup, not deferred as a contentItem is: the web view is used from outside.
    readonly property ColumnLayout content: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            spacing: 8
            ColoredIcon {
                objectName: "connectionIcon"
                path: (root.session?.secure ?? false) ? "assets/svg/ic_lock.svg" : "assets/svg/ic_unlocked.svg"
                size: 16
                color: (root.session?.secure ?? false) ? AppTheme.primaryTextColor : AppTheme.errorTextColor
            }
            Text {
                objectName: "signInHost"
                Layout.fillWidth: true
                text: (root.session?.host ?? "") + ((root.session?.secure ?? false) ? "" : "  \u2014  " + qsTrId("notSecure"))
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 14
                color: (root.session?.secure ?? false) ? AppTheme.primaryTextColor : AppTheme.errorTextColor
            }
            // Another site's sign-in: no cookie tells it, so the user says when it is done.
            Text {
                objectName: "siteSignInHint"
                visible: (root.session?.site ?? "") !== ""
                text: root.doneRefused ? qsTrId("signInSiteNotYet") : qsTrId("signInSiteHint")
                font.pixelSize: 13
                color: root.doneRefused ? AppTheme.errorTextColor : AppTheme.secondaryTextColor
            }
            TextButton {
                objectName: "siteSignInDone"
                visible: (root.session?.site ?? "") !== ""
                filled: true
                text: qsTrId("signInSiteDone")
                onClicked: root.doneRefused = !(root.session?.finishSiteSignIn() ?? false)
            }
            ToolButton {
                objectName: "closeSignIn"
                implicitWidth: 36
                implicitHeight: 36
                contentItem: Item {
                    ColoredIcon {
                        anchors.centerIn: parent
                        path: "assets/svg/ic_close.svg"
                        size: 16
                        color: AppTheme.primaryTextColor
                    }
                }
                onClicked: root.session?.close()
            }
        }

        ProgressBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 2
            indeterminate: true
            visible: (root.session?.isLoading ?? false)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            WebEngineView {
                id: signInView
                objectName: "signInView"
                anchors.fill: parent
                profile: BrowserController.profile
                onLoadingChanged: info => {
                    if (info.status === WebEngineView.LoadStartedStatus)
                        root.session?.handleLoadStart(info.url)
                    else
                        root.session?.handleLoadStop()
                }
                onUrlChanged: root.session?.handleUpdateVisitedHistory(signInView.url)
                onNavigationRequested: request => {
                    if (!BrowserController.allowNavigation(request.url, request.isMainFrame))
                        request.reject()
                }
                onNewWindowRequested: request => {
                    if (BrowserController.allowNavigation(request.requestedUrl, true))
                        signInView.url = request.requestedUrl
                }
                onFeaturePermissionRequested: (origin, feature) => requests.onPermissionRequested(origin, feature)
                onRenderProcessTerminated: (status, exitCode) => requests.onRenderProcessTerminated(status)
                onAuthenticationDialogRequested: request => {
                    if (request.type !== AuthenticationDialogRequest.AuthenticationTypeProxy)
                        return
                    const login = BrowserController.proxyLogin(request.proxyHost)
                    if (login.length === 2) {
                        request.accepted = true
                        request.dialogAccept(login[0], login[1])
                    }
                }
                Component.onCompleted: signInView.url = root.session.currentUrl
            }

            BusyIndicator {
                anchors.centerIn: parent
                running: (root.session?.isLoading ?? false)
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
        }
    }
    contentItem: root.content
}
