import QtQuick
import QtQuick.Controls

// A tooltip for texts from outside (titles, folder names, errors): its text is never read as
// markup. The style's tooltip behind the attached ToolTip properties takes rich text, which
// would load any picture a title names.
ToolTip {
    id: root
    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        wrapMode: Text.Wrap
        color: root.palette.toolTipText
    }
}
