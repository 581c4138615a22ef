import QtQuick
import QtTest
import Tarnwick
import Tarnwick.Explorer

// A failed row: what went wrong in plain words, the button that helps (sign in, settings, the
// tools' page) and the copy of the tool's own line.
Item {
    id: root
    width: 1200
    height: 200

    ZirFileItem {
        id: row
        width: 1100
        title: "clip"
        format: "mp4"
        status: RowStatus.Failed
        error: "ERROR: [youtube] x: Private video. Sign in if you've been granted access to this video"
        errorDetail: row.error
    }
    SignalSpy {
        id: remedy
        target: row
        signalName: "remedyClicked"
    }
    SignalSpy {
        id: copy
        target: row
        signalName: "copyErrorClicked"
    }

    TestCase {
        name: "FileItemFailure"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_remedies_data() {
            return [
                {tag: "sign in", remedy: 1, label: "Log in now"},
                {tag: "settings", remedy: 2, label: "Setting"},
                {tag: "tools", remedy: 3, label: "About"},
                {tag: "nothing to do here", remedy: 0, label: ""},
            ]
        }

        function test_remedies(data) {
            remedy.clear()
            copy.clear()
            row.failureText = "This video is private. Sign in with an account that may watch it, then try again."
            row.failureRemedy = data.remedy
            compare(find(row, "rowError").text, row.failureText)
            const button = find(row, "remedyButton")
            compare(button.visible, data.remedy > 0)
            if (data.remedy > 0) {
                compare(button.text, data.label)
                mouseClick(button)
                compare(remedy.count, 1)
            }
            const copyButton = find(row, "copyErrorButton")
            verify(copyButton.visible)
            mouseClick(copyButton)
            compare(copy.count, 1)
        }

        function test_unknownCause_showsTheToolsLine() {
            row.failureText = ""
            row.failureRemedy = 0
            compare(find(row, "rowError").text, row.error)
        }
    }
}
