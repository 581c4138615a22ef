import QtQuick
import QtQuick.Dialogs
import Tarnwick

// "Import links": asks for a text file with one link a line.
FileDialog {
    id: dialog
    objectName: "linkFileDialog"
    title: qsTrId("importLinks")
    fileMode: FileDialog.OpenFile
    nameFilters: [qsTrId("textFiles") + " (*.txt)", "* (*)"]
    onAccepted: ExplorerPage.importLinks(dialog.selectedFile)
}
