pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The other ways to the sign-in that downloads use, for when the site refuses a sign-in in
// the built-in browser: the sign-in of the user's own browser, or a cookie file.
ColumnLayout {
    id: root
    objectName: "browserSignInSettings"
    spacing: 12

    Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTrId("signInForDownloadsHint")
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }

    RowLayout {
        spacing: 10
        DropDownButton {
            objectName: "useBrowserSignIn"
            text: qsTrId("useBrowserSignIn")
            entries: SignInAlternatives.profiles
            enabled: !SignInAlternatives.busy && SignInAlternatives.profiles.length > 0
            buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
            textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
            onChosen: index => SignInAlternatives.useBrowserSignIn(index)
        }
        TextButton {
            objectName: "importCookieFile"
            text: qsTrId("importCookieFile")
            enabled: !SignInAlternatives.busy
            onClicked: cookieFileDialog.open()
        }
        BusyIndicator {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            running: SignInAlternatives.busy
            visible: running
        }
    }

    Text {
        objectName: "signInImportOutcome"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: SignInAlternatives.error !== "" ? SignInAlternatives.error
              : SignInAlternatives.succeeded ? qsTrId("signInImported")
              : SignInAlternatives.profiles.length === 0 ? qsTrId("noBrowserProfiles") : ""
        font.pixelSize: 14
        color: SignInAlternatives.error !== "" ? AppTheme.errorTextColor : AppTheme.secondaryTextColor
    }

    FileDialog {
        id: cookieFileDialog
        objectName: "cookieFileDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Cookie files (*.txt)", "All files (*)"]
        onAccepted: SignInAlternatives.importCookieFile(cookieFileDialog.selectedFile)
    }
}
