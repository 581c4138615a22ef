pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Notices
import Tarnwick.Widgets

// What the browser shows over the whole window, wherever the user is: the sign-in window,
// the question where to save a file a page offers, the question whether another application
// may open an address, and the note that an address was refused.
Item {
    id: root
    objectName: "browserWindowHost"
    anchors.fill: parent

    Connections {
        target: BrowserController
        function onSignInWindowRequested() {
            // Made when asked for, so the web engine's types load with the first sign-in.
            if (!signIn.item)
                signIn.setSource("AuthBrowserModal.qml", { session: BrowserController.signIn })
        }
        // The success notice first; the page is reloaded when the user closes it.
        function onLoginSucceeded(site) {
            const notice = loginSuccess.popup()
            notice.site = site
            notice.open()
        }
        // The question is made the first time an address for another application comes.
        function onExternalAddressChanged() {
            if (BrowserController.externalAddress !== "")
                externalHolder.popup()
        }
    }

    LazyPopup {
        id: loginSuccess
        objectName: "loginSuccessNoticeHolder"
        sourceComponent: ContentDialogLoginSuccess {
            action: () => BrowserController.reloadPage()
        }
    }

    Loader {
        id: signIn
        onLoaded: signIn.item.open()
    }
    Connections {
        target: signIn.item
        function onClosed() {
            signIn.source = ""
        }
    }

    LazyPopup {
        id: saveDialog
        objectName: "saveFileDialogHolder"
        source: Qt.resolvedUrl("PageSaveDialog.qml")
    }
    Connections {
        target: BrowserController.pageDownloads
        function onChanged() {
            const downloads = BrowserController.pageDownloads
            const asking = saveDialog.item !== null && saveDialog.item.visible
            if (downloads.askedName !== "" && !asking)
                saveDialog.popup().open()
            else if (downloads.askedName === "" && asking)
                saveDialog.item.close() // the question ended without the dialog (the program quits)
            if (downloads.savedPath !== "" && downloads.savedPath !== root.lastSaved) {
                root.lastSaved = downloads.savedPath
                saved.show(qsTrId("downloadSaved").arg(downloads.savedPath))
            }
            if (downloads.failedName !== "" && downloads.failedName !== root.lastFailed) {
                root.lastFailed = downloads.failedName
                saved.show(qsTrId("downloadFailed").arg(downloads.failedName))
            }
        }
    }
    property string lastSaved
    property string lastFailed

    LazyPopup {
        id: externalHolder
        objectName: "openExternallyHolder"
        sourceComponent: Dialog {
            id: externalDialog
            objectName: "openExternally"
            modal: true
            anchors.centerIn: parent
            width: Math.min(460, root.width - 40)
            visible: BrowserController.externalAddress !== ""
            closePolicy: Popup.CloseOnEscape
            padding: 20
            background: Rectangle {
                radius: 8
                color: AppTheme.dark ? "#2b2b2b" : "#ffffff"
                border.color: AppTheme.lineColor
            }
            contentItem: Text {
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                text: externalDialog.visible ? qsTrId("openWithAnotherApp").arg(BrowserController.externalAddress) : ""
                font.pixelSize: 14
                color: AppTheme.primaryTextColor
            }
            footer: RowLayout {
                spacing: 8
                Item {
                    Layout.fillWidth: true
                }
                TextButton {
                    objectName: "keepInTarnwick"
                    Layout.bottomMargin: 16
                    text: qsTrId("cancel")
                    onClicked: BrowserController.answerExternal(false)
                }
                TextButton {
                    objectName: "openWithApp"
                    Layout.bottomMargin: 16
                    Layout.rightMargin: 16
                    text: qsTrId("open")
                    filled: true
                    onClicked: BrowserController.answerExternal(true)
                }
            }
            onRejected: BrowserController.answerExternal(false)
        }
    }

    Toast {
        id: saved
        objectName: "pageDownloadNote"
        anchors.bottomMargin: refused.visible ? 96 : 32
    }

    Rectangle {
        id: refused
        objectName: "refusedAddress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: Math.min(refusedText.implicitWidth + 32, root.width - 40)
        height: refusedText.implicitHeight + 20
        radius: 8
        color: AppTheme.dark ? "#3a3a3a" : "#323232"
        visible: BrowserController.refusedScheme !== ""
        Text {
            id: refusedText
            anchors.centerIn: parent
            width: parent.width - 32
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: refused.visible ? qsTrId("addressRefused").arg(BrowserController.refusedScheme) : ""
            font.pixelSize: 14
            color: "#ffffff"
        }
        Timer {
            running: refused.visible
            interval: 5000
            onTriggered: BrowserController.clearRefused()
        }
    }

    // A short note at the bottom of the window.
    component Toast: Rectangle {
        id: toast
        property string text
        function show(message) {
            toast.text = message
            toast.visible = true
            hide.restart()
        }
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(toastText.implicitWidth + 32, root.width - 40)
        height: toastText.implicitHeight + 20
        radius: 8
        color: AppTheme.dark ? "#3a3a3a" : "#323232"
        Text {
            id: toastText
            anchors.centerIn: parent
            width: parent.width - 32
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: toast.text
            font.pixelSize: 14
            color: "#ffffff"
        }
        Timer {
            id: hide
            interval: 5000
            onTriggered: toast.visible = false
        }
    }
}
