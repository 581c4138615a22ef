import QtQuick
import Tarnwick

// A download from the video site failed in a way that signing in may cure. Its button leads
// to the sign-in; the cookie file in use stays as it is until a new sign-in succeeded.
NoticeFrame {
    id: root
    objectName: "loginRequiredNotice"
    property var fileId: 0
    signal signInRequested()
    heading: "Tarnwick Downloader - " + qsTrId("loginRequired").toUpperCase()
    picture: "qrc:/assets/images/bx_error.png"
    message: qsTrId("loginRequiredMessage")
    detail: qsTrId("loginReasons")
    buttonText: qsTrId("loginNow").toUpperCase()
    onCrossClicked: root.close()
    onButtonClicked: {
        root.close()
        root.signInRequested()
    }
}
