import QtQuick
import Tarnwick

// The sign-in window found the user signed in (to the video site, or to the site it names). The cross and the button both close it and
// then run the action it was given.
NoticeFrame {
    id: root
    objectName: "loginSuccessNotice"
    property var action: null
    property string site: "" // another site than the video site, by its name
    heading: "Tarnwick Downloader - " + Translations.upper(qsTrId("loginSuccess"))
    picture: "qrc:/assets/svg/bx_success.svg"
    message: qsTrId("loginSuccessMessage")
    detail: root.site === "" ? qsTrId("loginSuccessDetails") : qsTrId("loginSuccessDetailsSite").arg(root.site)
    buttonText: Translations.upper(qsTrId("continueLogin"))
    function finish() {
        root.close()
        if (typeof root.action === "function")
            root.action()
    }
    onCrossClicked: root.finish()
    onButtonClicked: root.finish()
}
