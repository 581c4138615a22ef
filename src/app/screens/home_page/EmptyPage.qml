import QtQuick
import Tarnwick

// Shown for a location that names no page.
Rectangle {
    objectName: "emptyPage"
    color: AppTheme.pageBackground
}
