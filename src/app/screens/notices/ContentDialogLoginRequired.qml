import QtQuick
import Tarnwick

// A download failed in a way that signing in to its site may cure. Its button leads
// to the sign-in; the cookie file in use stays as it is until a new sign-in succeeded. For a
// site that refuses the built-in browser's sign-in, it also offers the sign-in of the user's
// own browser or a cookie file.
NoticeFrame {
    id: root
    objectName: "loginRequiredNotice"
    property var fileId: 0
    property string site: "" // another site than the video site, by its name
    signal signInRequested()
    heading: "Tarnwick Downloader - " + Translations.upper(qsTrId("loginRequired"))
    picture: "qrc:/assets/images/bx_error.png"
    message: root.site === "" ? qsTrId("loginRequiredMessage") : qsTrId("loginRequiredMessageSite").arg(root.site)
    detail: qsTrId("loginReasons")
    buttonText: Translations.upper(qsTrId("loginNow"))
    extraSource: "qrc:/qt/qml/Tarnwick/Browser/BrowserSignInSettings.qml"
    height: Math.min(560, parent ? parent.height - 40 : 560)
    onCrossClicked: root.close()
    onButtonClicked: {
        root.close()
        root.signInRequested()
    }
}
