pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The sites that keep a sign-in for downloads, each with its sign-out, and a field to sign in
// to another site (a link of it or its name).
ColumnLayout {
    id: root
    objectName: "signedInSites"
    spacing: 10

    Text {
        Layout.topMargin: 12
        text: qsTrId("signedInSites")
        font.pixelSize: 14
        font.weight: 600
        color: AppTheme.primaryTextColor
    }

    Text {
        objectName: "noSignedInSites"
        visible: NetworkSettings.signedInSites.length === 0
        text: qsTrId("noSignedInSites")
        font.pixelSize: 14
        color: AppTheme.secondaryTextColor
    }

    Repeater {
        model: NetworkSettings.signedInSites
        delegate: RowLayout {
            id: row
            required property string modelData
            spacing: 14
            Text {
                objectName: "signedInSite"
                Layout.minimumWidth: 220
                text: row.modelData
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: AppTheme.primaryTextColor
            }
            TextButton {
                objectName: "signOut"
                text: qsTrId("signOut")
                onClicked: NetworkSettings.signOut(row.modelData)
            }
        }
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true
        ThemedTextField {
            id: site
            objectName: "signInSiteField"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            placeholderText: qsTrId("signInSitePlaceholder")
            onAccepted: NetworkSettings.signIn(site.text)
        }
        TextButton {
            objectName: "signInToSite"
            text: qsTrId("signInToSite")
            enabled: site.text.trim() !== ""
            onClicked: NetworkSettings.signIn(site.text)
        }
    }

    Text {
        objectName: "signInSiteError"
        visible: text !== ""
        text: NetworkSettings.signInError
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: AppTheme.errorTextColor
    }
}
