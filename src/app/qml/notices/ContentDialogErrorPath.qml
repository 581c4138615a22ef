import QtQuick
import Tarnwick

// A download or a playlist listing failed.
NoticeFrame {
    id: root
    objectName: "errorPathNotice"
    heading: "Morvane Downloader - " + qsTrId("error").toUpperCase()
    picture: "qrc:/assets/images/bx_error.png"
    message: qsTrId("anErrorHasOccurred")
    detail: qsTrId("cantResloveMediaSource")
    buttonText: "OK"
    onCrossClicked: root.close()
    onButtonClicked: root.close()
}
