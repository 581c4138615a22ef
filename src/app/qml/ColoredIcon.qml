import QtQuick

// An SVG icon of the assets with every drawn pixel in one colour.
Image {
    id: root
    property string path
    property color color: "black"
    property int size: 24
    width: size
    height: size
    sourceSize: Qt.size(size, size)
    source: path === "" ? "" : "image://tinted/" + encodeURIComponent(root.color.toString()) + "/" + path
}
