import QtQuick
import QtQuick.Dialogs
import Tarnwick

// Where to save a file that a page offers.
FileDialog {
    id: dialog
    objectName: "saveFileDialog"
    fileMode: FileDialog.SaveFile
    selectedFile: BrowserController.pageDownloads.suggestedFile
    onAccepted: BrowserController.pageDownloads.saveTo(dialog.selectedFile)
    onRejected: BrowserController.pageDownloads.decline()
}
