import QtQuick
import Tarnwick

// The video player's page; the player itself comes with the playback work.
Rectangle {
    objectName: "videoPage"
    color: "black"
}
