import QtQuick

// Holds a dialog or menu that is made the first time it is asked for, not with the page that
// holds it: most of them are never opened, and making them all would delay the first frame.
Loader {
    id: holder
    active: false

    // The popup, made now if it was not yet.
    function popup(): QtObject {
        holder.active = true
        return holder.item
    }
}
