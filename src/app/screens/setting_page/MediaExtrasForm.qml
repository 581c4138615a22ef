pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick
import Tarnwick.Widgets

// Subtitles, codecs, SponsorBlock and the speed limit of downloads, bound to a MediaExtrasState
// (the settings' defaults, or the library page's next downloads). The full form adds what is
// seldom changed per download: cover art, metadata, chapters, the subtitle files' format and
// SponsorBlock's categories and server. Texts are handed on when the field is left or Enter is
// pressed; a refused one says why under it.
GridLayout {
    id: root
    required property var form
    property bool full: true
    property int labelWidth: 150
    columns: 2
    columnSpacing: 14
    rowSpacing: 10

    Connections {
        target: root.form
        function onChanged() {
            // A field shows the value in force once it is taken; a refused text stays to be mended.
            if (root.form.subtitleLanguagesError === "")
                languages.text = root.form.subtitleLanguages
            if (root.form.speedLimitError === "")
                speed.text = root.form.speedLimit
            if (root.form.sponsorBlockApiError === "")
                api.text = root.form.sponsorBlockApi
        }
    }

    FieldLabel { text: qsTrId("subtitles") }
    ThemedTextField {
        id: languages
        objectName: "subtitleLanguagesField"
        Layout.fillWidth: true
        text: root.form.subtitleLanguages
        placeholderText: qsTrId("subtitleLanguagesPlaceholder")
        onEditingFinished: root.form.setSubtitleLanguages(languages.text)
    }
    FieldError { text: root.form.subtitleLanguagesError }

    Item { implicitWidth: 1; visible: languages.text !== "" }
    ColumnLayout {
        visible: languages.text !== ""
        spacing: 4
        ThemedCheckBox {
            objectName: "autoSubtitlesBox"
            text: qsTrId("autoSubtitles")
            checked: root.form.autoSubtitles
            onToggled: root.form.setAutoSubtitles(checked)
        }
        ThemedCheckBox {
            objectName: "subtitlesBesideBox"
            text: qsTrId("subtitlesBeside")
            checked: root.form.subtitlesBeside
            onToggled: root.form.setSubtitlesBeside(checked)
        }
    }

    FieldLabel {
        visible: root.full && languages.text !== "" && root.form.subtitlesBeside
        text: qsTrId("subtitleFileFormat")
    }
    ChoiceMenu {
        objectName: "subtitleFileFormatMenu"
        visible: root.full && languages.text !== "" && root.form.subtitlesBeside
        entries: ["srt", "vtt"]
        currentIndex: root.form.subtitleFileFormat
        onChosen: index => root.form.setSubtitleFileFormat(index)
    }

    Item { implicitWidth: 1; visible: root.full }
    ColumnLayout {
        visible: root.full
        spacing: 4
        ThemedCheckBox {
            objectName: "coverBox"
            text: qsTrId("embedCover")
            checked: root.form.cover
            onToggled: root.form.setCover(checked)
        }
        ThemedCheckBox {
            objectName: "metadataBox"
            text: qsTrId("embedMetadata")
            checked: root.form.metadata
            onToggled: root.form.setMetadata(checked)
        }
        ThemedCheckBox {
            objectName: "chaptersBox"
            text: qsTrId("embedChapters")
            checked: root.form.chapters
            onToggled: root.form.setChapters(checked)
        }
    }

    FieldLabel { text: qsTrId("codecPreference") }
    ChoiceMenu {
        objectName: "codecMenu"
        entries: [qsTrId("codecCompatible"), qsTrId("codecBest"), qsTrId("codecSmall")]
        currentIndex: root.form.codec
        onChosen: index => root.form.setCodec(index)
    }

    FieldLabel { text: qsTrId("sponsorBlock") }
    ChoiceMenu {
        objectName: "sponsorBlockMenu"
        entries: [qsTrId("sponsorBlockOff"), qsTrId("sponsorBlockRemove"), qsTrId("sponsorBlockMark")]
        currentIndex: root.form.sponsorBlock
        onChosen: index => root.form.setSponsorBlock(index)
    }

    Item { implicitWidth: 1; visible: categories.visible }
    Flow {
        id: categories
        objectName: "sponsorCategories"
        Layout.fillWidth: true
        visible: root.full && root.form.sponsorBlock !== 0
        spacing: 8
        Repeater {
            model: root.form.sponsorCategoryNames
            ThemedCheckBox {
                required property string modelData
                text: modelData
                checked: root.form.sponsorCategories.indexOf(modelData) >= 0 || root.form.sponsorCategories.indexOf("all") >= 0
                onToggled: root.form.setSponsorCategory(modelData, checked)
            }
        }
    }

    FieldLabel {
        visible: root.full
        text: qsTrId("sponsorBlockApi")
    }
    ThemedTextField {
        id: api
        objectName: "sponsorBlockApiField"
        visible: root.full
        Layout.fillWidth: true
        text: root.form.sponsorBlockApi
        placeholderText: qsTrId("sponsorBlockApiPlaceholder")
        onEditingFinished: root.form.setSponsorBlockApi(api.text)
    }
    FieldError { text: root.form.sponsorBlockApiError }

    FieldLabel { text: qsTrId("speedLimit") }
    ThemedTextField {
        id: speed
        objectName: "speedLimitField"
        Layout.fillWidth: true
        text: root.form.speedLimit
        placeholderText: qsTrId("speedLimitPlaceholder")
        onEditingFinished: root.form.setSpeedLimit(speed.text)
    }
    FieldError { text: root.form.speedLimitError }

    component FieldLabel: Text {
        Layout.preferredWidth: root.labelWidth
        Layout.alignment: Qt.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.pixelSize: 14
        color: AppTheme.primaryTextColor
    }

    // A refusal under its field, spanning both columns; nothing when there is none.
    component FieldError: Text {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: AppTheme.errorTextColor
    }

    component ChoiceMenu: DropDownButton {
        buttonColor: AppTheme.dark ? AppTheme.selectedPanelColor : AppTheme.accent
        textColor: AppTheme.dark ? AppTheme.primaryTextColor : "#ffffff"
    }
}
