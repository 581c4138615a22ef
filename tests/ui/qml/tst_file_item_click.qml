import QtQuick
import QtTest
import Tarnwick
import Tarnwick.Explorer

// A click on a row selects it and, for a finished item, opens its file (or tells that the file
// is gone); a double click opens it once; the row's own buttons only do their own job.
Item {
    id: root
    width: 1200
    height: 200

    ZirFileItem {
        id: row
        width: 1100
        title: "clip"
        format: "mp4"
        durationText: "0:10"
        date: "5-3-2025"
    }
    SignalSpy {
        id: opened
        target: row
        signalName: "openRequested"
    }
    SignalSpy {
        id: selected
        target: row
        signalName: "clicked"
    }

    TestCase {
        name: "FileItemClick"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            const children = item.data ?? item.children ?? []
            for (let i = 0; i < children.length; ++i) {
                const found = find(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function show(status, missing) {
            row.status = status
            row.missing = missing
            opened.clear()
            selected.clear()
        }

        function test_click_data() {
            return [
                {tag: "finished", status: RowStatus.Done, missing: false, opens: 1},
                {tag: "finished, its file gone", status: RowStatus.Failed, missing: true, opens: 1},
                {tag: "downloading", status: RowStatus.Downloading, missing: false, opens: 0},
                {tag: "paused", status: RowStatus.Paused, missing: false, opens: 0},
                {tag: "being prepared", status: RowStatus.Preparing, missing: false, opens: 0},
                {tag: "failed", status: RowStatus.Failed, missing: false, opens: 0},
            ]
        }

        function test_click(data) {
            show(data.status, data.missing)
            // Opened at once: nothing waits to see whether a second click follows.
            mouseClick(row, 200, row.height / 2)
            compare(selected.count, 1)
            compare(opened.count, data.opens)
            // A double click opens it once.
            show(data.status, data.missing)
            mouseDoubleClickSequence(row, 200, row.height / 2)
            verify(selected.count >= 1)
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            compare(opened.count, data.opens)
        }

        function test_buttons_data() {
            return [
                {tag: "more", button: "moreButton", signalName: "moreClicked", missing: false},
                {tag: "retry", button: "retryButton", signalName: "resumeClicked", missing: true},
                {tag: "trash", button: "trashButton", signalName: "removeClicked", missing: true},
            ]
        }

        function test_buttons(data) {
            show(data.missing ? RowStatus.Failed : RowStatus.Done, data.missing)
            let done = 0
            const count = () => ++done
            row[data.signalName].connect(count)
            const button = find(row, data.button)
            verify(button && button.visible, data.button)
            waitForRendering(row) // the buttons just shown take their places
            mouseClick(button)
            row[data.signalName].disconnect(count)
            compare(done, 1)
            compare(opened.count, 0)
        }
    }
}
