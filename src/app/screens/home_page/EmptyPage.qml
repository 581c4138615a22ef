import QtQuick

// Shown for a location that names no page.
Item {
    objectName: "emptyPage"
}
