import QtQuick

// Holds a dialog or menu that is made the first time it is asked for, not with the page that
// holds it: most of them are never opened, and making them all would delay the first frame.
// The popup is made as a child of the item that holds the holder, as if declared there.
Item {
    id: holder
    // The popup to make.
    property Component sourceComponent
    // Or the file of the popup, for one whose imports should only be loaded when it opens
    // (a component written in place is compiled, with its imports, along with its page).
    property url source
    // The popup once made.
    property QtObject item: null

    // A page kept hidden behind another does not leave its popups open over that one.
    onVisibleChanged: {
        if (!holder.visible && holder.item)
            holder.item.close()
    }

    // The popup, made now if it was not yet.
    function popup(): QtObject {
        if (!holder.item) {
            const component = holder.sourceComponent ?? Qt.createComponent(holder.source)
            holder.item = component.createObject(holder.parent)
            if (!holder.item)
                console.warn(component.errorString())
        }
        return holder.item
    }
}
