import QtQuick
import Tarnwick

// A download or a playlist listing failed.
NoticeFrame {
    id: root
    objectName: "errorPathNotice"
    heading: "Morvane Downloader - " + Translations.upper(qsTrId("error"))
    picture: "qrc:/assets/images/bx_error.png"
    message: qsTrId("anErrorHasOccurred")
    // What went wrong in plain words, when it is known.
    property string failureText
    detail: root.failureText !== "" ? root.failureText : qsTrId("cantResloveMediaSource")
    buttonText: "OK"
    onCrossClicked: root.close()
    onButtonClicked: root.close()
}
