import QtQuick
import Tarnwick

// An SVG icon of the assets with every drawn pixel in one colour; mirrored in a right-to-left
// layout when it points along the reading direction.
Image {
    id: root
    property string path
    property color color: "black"
    property int size: 24
    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    mirror: Translations.rightToLeft && Translations.isDirectionalIcon(root.path)
    source: path === "" ? "" : "image://tinted/" + encodeURIComponent(root.color.toString()) + "/" + path
}
