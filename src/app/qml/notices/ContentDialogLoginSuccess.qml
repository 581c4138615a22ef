import QtQuick
import Tarnwick

// The sign-in window found the user signed in. The cross and the button both close it and
// then run the action it was given.
NoticeFrame {
    id: root
    objectName: "loginSuccessNotice"
    property var action: null
    heading: "Tarnwick Downloader - " + qsTrId("loginSuccess").toUpperCase()
    picture: "qrc:/assets/svg/bx_success.svg"
    message: qsTrId("loginSuccessMessage")
    detail: qsTrId("loginSuccessDetails")
    buttonText: qsTrId("continueLogin").toUpperCase()
    function finish() {
        root.close()
        if (typeof root.action === "function")
            root.action()
    }
    onCrossClicked: root.finish()
    onButtonClicked: root.finish()
}
