pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The download folder, the three switches, the interface language, the download limits, what
// downloads include, the proxy and the sites signed in; every change is stored at once.
Item {
    id: root
    objectName: "settingsPage"
    readonly property color cardColor: AppTheme.dark ? AppTheme.navigationBackground : AppTheme.panelColor
    readonly property bool wide: SettingsView.isWideLayout(Window.window ? Window.window.width : root.width)

    Component.onCompleted: {
        SettingsView.open()
        NetworkSettings.open()
        ExtrasDefaults.open()
    }

    Flickable {
        objectName: "settingsFlickable"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            PageBanner {
                Layout.fillWidth: true
                title: qsTrId("setting")
            }

            Card {
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.bottomMargin: 0
                color: root.cardColor
                title: Translations.upper(qsTrId("downloadPath"))

                RowLayout {
                    spacing: 10
                    Button {
                        id: browse
                        objectName: "browseButton"
                        leftPadding: 12
                        rightPadding: 12
                        contentItem: Row {
                            spacing: 6
                            ColoredIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                path: "assets/svg/ic_folder_path.svg"
                                size: 14
                                color: AppTheme.dark ? "#ffffff" : AppTheme.accent
                            }
                            Text {
                                text: "Browse"
                                font.pixelSize: 14
                                font.weight: 500
                                color: AppTheme.dark ? "#ffffff" : AppTheme.accent
                            }
                        }
                        background: Rectangle {
                            radius: 6
                            color: AppTheme.dark ? AppTheme.selectedPanelColor : "#ffffff"
                            border.color: AppTheme.dark ? AppTheme.neutralGrey : AppTheme.accent
                        }
                        onClicked: folderDialog.open()
                    }
                    Text {
                        objectName: "downloadFolder"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: SettingsView.downloadFolder
                        elide: Text.ElideMiddle
                        font.pixelSize: 14
                        color: AppTheme.primaryTextColor
                    }
                }
                Text {
                    objectName: "downloadFolderError"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    visible: text !== ""
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: SettingsView.downloadFolderError
                    font.pixelSize: 14
                    color: AppTheme.errorTextColor
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.margins: 20
                color: root.cardColor
                title: Translations.upper(qsTrId("setting"))

                GridLayout {
                    columns: root.wide ? 2 : 1
                    columnSpacing: 120
                    rowSpacing: 24

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 20
                        ThemedCheckBox {
                            objectName: "showPopup"
                            text: qsTrId("showPopup")
                            checked: SettingsView.isShowPopup
                            onToggled: SettingsView.isShowPopup = checked
                        }
                        ThemedCheckBox {
                            objectName: "useExternalPlayer"
                            text: qsTrId("useExternalPlayer")
                            checked: SettingsView.isUseExternalPlayer
                            onToggled: SettingsView.isUseExternalPlayer = checked
                        }
                    }
                    ThemedCheckBox {
                        objectName: "minimizeToTray"
                        Layout.alignment: Qt.AlignTop
                        text: qsTrId("minimizeToTrayOnClose")
                        checked: SettingsView.isMinimizeToTray
                        onToggled: SettingsView.isMinimizeToTray = checked
                    }
                }

                RowLayout {
                    Layout.topMargin: 24
                    spacing: 14
                    Text {
                        text: qsTrId("language") + " :"
                        font.pixelSize: 14
                        color: AppTheme.primaryTextColor
                    }
                    DropDownButton {
                        objectName: "languageMenu"
                        entries: SettingsView.languageNames
                        currentIndex: SettingsView.languageIndex
                        buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
                        textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
                        onChosen: index => SettingsView.chooseLanguage(index)
                    }
                }

                // How many downloads run at a time, and how many pieces of a streamed video
                // each fetches at once; both apply to the downloads that start from now on.
                GridLayout {
                    Layout.topMargin: 24
                    columns: 2
                    columnSpacing: 14
                    rowSpacing: 12
                    Text {
                        text: qsTrId("downloadsAtOnce") + " :"
                        font.pixelSize: 14
                        color: AppTheme.primaryTextColor
                    }
                    DropDownButton {
                        objectName: "downloadsAtOnceMenu"
                        entries: SettingsView.downloadsAtOnceChoices
                        currentIndex: SettingsView.downloadsAtOnceChoices.indexOf(String(SettingsView.downloadsAtOnce))
                        buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
                        textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
                        onChosen: index => SettingsView.downloadsAtOnce = Number(SettingsView.downloadsAtOnceChoices[index])
                    }
                    Text {
                        text: qsTrId("parallelFragments") + " :"
                        font.pixelSize: 14
                        color: AppTheme.primaryTextColor
                    }
                    DropDownButton {
                        objectName: "parallelFragmentsMenu"
                        entries: SettingsView.concurrentFragmentsChoices
                        currentIndex: SettingsView.concurrentFragmentsChoices.indexOf(String(SettingsView.concurrentFragments))
                        buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
                        textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
                        onChosen: index => SettingsView.concurrentFragments = Number(SettingsView.concurrentFragmentsChoices[index])
                    }
                }
            }

            Card {
                objectName: "mediaExtrasCard"
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.topMargin: 0
                color: root.cardColor
                title: Translations.upper(qsTrId("mediaExtras"))

                MediaExtrasForm {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 760
                    form: ExtrasDefaults
                }
                ThemedCheckBox {
                    objectName: "downloadAgainBox"
                    Layout.topMargin: 20
                    text: qsTrId("downloadAgainSetting")
                    checked: SettingsView.downloadAgain
                    onToggled: SettingsView.downloadAgain = checked
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.topMargin: 0
                color: root.cardColor
                title: Translations.upper(qsTrId("proxy"))

                ProxySettings {
                    Layout.fillWidth: true
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.topMargin: 0
                color: root.cardColor
                title: Translations.upper(qsTrId("signInForDownloads"))

                Loader {
                    Layout.fillWidth: true
                    source: "qrc:/qt/qml/Tarnwick/Browser/BrowserSignInSettings.qml"
                }

                SignedInSites {
                    Layout.fillWidth: true
                }
            }
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        currentFolder: SettingsView.downloadFolderUrl
        onAccepted: SettingsView.chooseDownloadFolderUrl(folderDialog.selectedFolder)
    }

    component Card: Rectangle {
        id: card
        property string title
        default property alias content: body.data
        radius: 6
        implicitHeight: body.implicitHeight + 32
        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: 16
            spacing: 0
            Text {
                Layout.bottomMargin: 24
                text: card.title
                font.pixelSize: 14
                font.weight: 600
                color: AppTheme.secondaryTextColor
            }
        }
    }
}
