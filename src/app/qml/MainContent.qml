pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwick

// The frame of every page: the navigation pane, the routed page with the track bar under it,
// and the floating mini video and track list above everything.
Item {
    id: root
    objectName: "mainContent"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationPane {
            id: pane
            Layout.fillHeight: true
            Layout.preferredWidth: pane.paneWidth
            compact: root.width < 1000
        }

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: AppTheme.lineColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            NoticeBar {
                Layout.fillWidth: true
            }

            PageHost {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The music track bar comes here while a track is chosen.
            Item {
                objectName: "trackBarSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: 0
            }
        }
    }

    // A link dropped anywhere on the window goes into the link box.
    DropArea {
        anchors.fill: parent
        keys: ["text/plain", "text/uri-list"]
        onDropped: function (drop) {
            MainWindow.onLinkDropped(drop.hasText ? drop.text : drop.urls.join(" "))
            drop.accept()
        }
    }

    // The mini video and the track list float here.
    Item {
        objectName: "miniVideoSlot"
        anchors.fill: parent
    }
    Item {
        objectName: "trackListSlot"
        anchors.fill: parent
    }
}
