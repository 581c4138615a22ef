import QtQuick
import QtQuick.Layouts
import Tarnwick

// A library folder's own content: the banner with the link box and download options, the
// search bar (not on the Download folder), then the list of its rows.
ColumnLayout {
    readonly property SearchBar searchBar: search
    spacing: 0

    ExplorerBanner {
        Layout.fillWidth: true
    }

    SearchBar {
        id: search
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        visible: !ExplorerPage.isDownLoadFolder
    }

    FileList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 8
    }
}
