pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// The proxy of downloads and the built-in browser: the system's, none, or an address
// (http, https or socks5). An address is stored when the user applies it; a refused one says why.
ColumnLayout {
    id: root
    objectName: "proxySettings"
    spacing: 12

    readonly property var modeNames: [qsTrId("proxySystem"), qsTrId("proxyNone"), qsTrId("proxyAddress")]
    property int mode: NetworkSettings.proxyMode

    Connections {
        target: NetworkSettings
        function onChanged() {
            root.mode = NetworkSettings.proxyMode
            address.text = NetworkSettings.proxyAddress
        }
    }

    RowLayout {
        spacing: 14
        Text {
            text: qsTrId("proxy") + " :"
            font.pixelSize: 14
            color: AppTheme.primaryTextColor
        }
        DropDownButton {
            objectName: "proxyMode"
            entries: root.modeNames
            currentIndex: root.mode
            buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
            textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
            onChosen: index => {
                root.mode = index
                if (index !== 2)
                    NetworkSettings.applyProxy(index, "")
            }
        }
    }

    RowLayout {
        visible: root.mode === 2
        spacing: 10
        Layout.fillWidth: true
        ThemedTextField {
            id: address
            objectName: "proxyAddressField"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            text: NetworkSettings.proxyAddress
            placeholderText: "socks5://user:password@host:1080"
            onAccepted: NetworkSettings.applyProxy(2, address.text)
        }
        TextButton {
            objectName: "applyProxy"
            text: qsTrId("proxyApply")
            filled: true
            onClicked: NetworkSettings.applyProxy(2, address.text)
        }
    }

    Text {
        objectName: "proxyNote"
        Layout.fillWidth: true
        visible: root.mode === 2 && NetworkSettings.proxyError === ""
        wrapMode: Text.Wrap
        text: NetworkSettings.proxyHasPassword ? qsTrId("proxyPasswordKept") : qsTrId("proxyHint")
        font.pixelSize: 13
        color: AppTheme.secondaryTextColor
    }

    Text {
        objectName: "proxyError"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: NetworkSettings.proxyError
        font.pixelSize: 14
        color: AppTheme.errorTextColor
    }
}
