// The text form of tool arguments and the three command texts of a download.
#include "domain/model/download_setting_mapper.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "shell/command_line.h"
#include "shell/container_fit.h"
#include "shell/download_commands.h"
#include "test_support.h"
#include "utils/cookie_utils.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTest>

using command_line::argument;
using command_line::joinArguments;
using command_line::splitCommandLine;

// Registering these two types with the meta-type system is what lets the data functions below use
// them as QTest columns and lets QFETCH copy them back out for each row.
Q_DECLARE_METATYPE(SettingDownloadMapper)
Q_DECLARE_METATYPE(MediaExtras)

namespace {

// The link needs no percent-encoding, so the download command text shows it unchanged inside plain
// quotes.
const QString kLink = QStringLiteral("https://example.org/watch?v=abc");
// The item id becomes the folder name in every path the builders write, which is why the expected
// texts contain "12/meta.%(ext)s" and "/work/12/".
constexpr qint64 kId = 12;

// A readable, escaped form of an argument list for failure messages.
QString shown(const QStringList &arguments) {
    // QDebug writes the list with each element in quotes and with control characters and quotes
    // escaped, so a failure message shows blanks, tabs and empty strings that would otherwise be
    // invisible.
    QString out;
    QDebug(&out) << arguments;
    return out;
}

// One random argument, drawn so that the hard cases come often: empty texts, blanks and tabs,
// quotes, runs of backslashes before a quote and at the end, and characters outside ASCII
// (an emoji is two UTF-16 units).
QString randomArgument(QRandomGenerator &rng) {
    // Each piece is chosen with equal chance whenever the switch below falls to its default
    // branch, so two of the five branch draws give backslash runs and the other three draw from
    // this list.
    static const QStringList pieces = {
        QStringLiteral("a"),          QStringLiteral("Z"),
        QStringLiteral("0"),          QStringLiteral("-"),
        QStringLiteral("--x"),        QStringLiteral("="),
        QStringLiteral("/"),          QStringLiteral("."),
        QStringLiteral("%(ext)s"),    QStringLiteral(" "),
        QStringLiteral("  "),         QStringLiteral("\t"),
        QStringLiteral("\""),         QStringLiteral("\"\""),
        QStringLiteral("'"),          QStringLiteral("\n"),
        QStringLiteral("\u00e9"),     QStringLiteral("\u6f22\u5b57"),
        QStringLiteral("\U0001F600"), QStringLiteral("\U0001F1E9\U0001F1EA"),
    };
    QString out;
    // bounded(0, 9) excludes its upper end, so an argument has zero to eight parts, and zero parts
    // gives an empty text.
    const int length = rng.bounded(0, 9);
    for (int i = 0; i < length; ++i) {
        // Branches 0 and 1 each take one fifth of the draws, while branches 2 to 4 fall to the
        // piece list; this keeps backslash runs common enough to hit the odd and even cases of the
        // quoting rule.
        switch (rng.bounded(5)) {
        case 0: // backslashes right before a quote
            // One to five backslashes followed by a quote covers both parities: an even run must
            // come back as half as many backslashes with the quote kept literal by its escape, and
            // an odd run must do the same.
            out += QString(rng.bounded(1, 6), QLatin1Char('\\')) + QLatin1Char('"');
            break;
        case 1:
            // One to four backslashes with no quote after them, unless the next part happens to
            // begin with one, so plain backslash runs and backslashes that end up before a quote
            // are both drawn.
            out += QString(rng.bounded(1, 5), QLatin1Char('\\'));
            break;
        default:
            // The size is cast to int because bounded() takes int, while QStringList::size()
            // returns qsizetype.
            out += pieces.at(rng.bounded(int(pieces.size())));
        }
    }
    // About one argument in four ends in one to five backslashes. When such an argument is quoted,
    // this run sits right before the closing quote and must be doubled so that the quote still
    // closes the argument.
    if (rng.bounded(4) == 0) // a run of backslashes at the end, before the closing quote
        out += QString(rng.bounded(1, 6), QLatin1Char('\\'));
    return out;
}

QStringList randomArguments(QRandomGenerator &rng) {
    QStringList out;
    // Zero to seven arguments, so an empty list, which must join to a text that splits back to
    // nothing, is drawn about one time in eight.
    const int count = rng.bounded(0, 8);
    for (int i = 0; i < count; ++i)
        out.append(rng.bounded(6) == 0 ? QString() : randomArgument(rng));
    return out;
}

// The seed of the random round trips: fixed, or TARNWICK_TEST_SEED to try others.
quint32 roundTripSeed() {
    bool ok = false;
    // toUInt sets ok to false for a missing, empty or non-numeric variable, and that falls back to
    // the fixed seed.
    const quint32 fromEnvironment = qEnvironmentVariable("TARNWICK_TEST_SEED").toUInt(&ok);
    // The seed is printed in every failure message, so setting the variable to that number replays
    // the exact failing case.
    return ok ? fromEnvironment : 20250305u;
}

// Clears the audio format so that only the video size and format can shape the built command.
SettingDownloadMapper video(VideoSize size, std::optional<VideoFormat> format) {
    SettingDownloadMapper m;
    m.dlVideo = true;
    m.dlAudio = false;
    m.vSize = size;
    m.vFormat = format;
    m.aFormat = std::nullopt;
    return m;
}

// Clears the video format so that only the bitrate and audio format can shape the built command.
SettingDownloadMapper audio(AudioBitrate bitrate, std::optional<AudioFormat> format) {
    SettingDownloadMapper m;
    m.dlVideo = false;
    m.dlAudio = true;
    m.aBitrate = bitrate;
    m.aFormat = format;
    m.vFormat = std::nullopt;
    return m;
}

// Only the times and their two flags are set; every other option keeps the mapper's default, and
// the cut rows below rely on those defaults, for example an mp4 file.
SettingDownloadMapper range(const QString &start, const QString &end, bool useStart, bool useEnd) {
    SettingDownloadMapper m;
    m.startTime = start;
    m.endTime = end;
    m.useStartTime = useStart;
    m.useEndTime = useEnd;
    return m;
}

// Adds no escaping, so it matches the builders' quoted form only for texts with no quote and no
// trailing backslash, as the temp paths and links used here are.
QString quoted(const QString &text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Each slot with a _data partner runs once per row that the data function adds; init and cleanup
// run around every slot, and around every row too.
class TestCommandTexts : public QObject {
    Q_OBJECT
private slots:
    // Gives each test and each data row fresh temporary resource folders, so cookie files and
    // paths from one case never reach the next.
    void init();
    // Dropping the folders removes whatever a case wrote, including a saved cookie file, before
    // the next case starts.
    void cleanup();

    void joinThenSplit_givesBackRandomLists();
    void quotedForms_giveBackRandomArguments();
    void argument_storedForms_data();
    void argument_storedForms();
    void split_readsHandWrittenTexts_data();
    void split_readsHandWrittenTexts();

    void infoCommand_data();
    void infoCommand();
    void downloadCommand_data();
    void downloadCommand();
    void extrasArguments_data();
    void extrasArguments();
    void extras_areReadBackFromTheStoredCommand_data();
    void extras_areReadBackFromTheStoredCommand();
    void hostileOptionValues_stayOneArgument_data();
    void hostileOptionValues_stayOneArgument();
    void rewrap_carriesSubtitlesAndCover_data();
    void rewrap_carriesSubtitlesAndCover();
    void cutCommand_data();
    void cutCommand();
    void rewrapCommand_data();
    void rewrapCommand();
    void unknownStreams_areReEncoded();
    void probeLines_giveTheFirstVideoAndAudioCodec();
    void progressLines_countTheBytesARunFetched_data();
    void progressLines_countTheBytesARunFetched();
    void emptyRange_isNoRange_data();
    void emptyRange_isNoRange();

    void cookieArguments_onlyForTheVideoSiteWhileTheFileExists_data();
    void cookieArguments_onlyForTheVideoSiteWhileTheFileExists();
    void hostileLinks_neverAddAnArgument_data();
    void hostileLinks_neverAddAnArgument();
    void awkwardDataFolder_pathsStayWhole();

private:
    // Owns the temporary data and document folders; resource() is the data folder in which the
    // builders place work/<id>/.
    std::unique_ptr<TempResourceDirs> m_dirs;
};

void TestCommandTexts::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
}

void TestCommandTexts::cleanup() {
    m_dirs.reset();
}

// The property tested is that joinArguments and splitCommandLine are exact inverses for any list,
// including empty lists, empty arguments and every backslash and quote mix that randomArguments
// draws.
void TestCommandTexts::joinThenSplit_givesBackRandomLists() {
    const quint32 seed = roundTripSeed();
    QRandomGenerator rng(seed);
    // Five thousand lists from one seed make the run repeatable, while still covering the rare
    // combinations, such as an odd backslash run at the end of a quoted argument.
    for (int i = 0; i < 5000; ++i) {
        const QStringList arguments = randomArguments(rng);
        // The joined text is printed in square brackets in the message, so leading and trailing
        // blanks stay visible.
        const QString text = joinArguments(arguments);
        const QStringList back = splitCommandLine(text);
        QVERIFY2(back == arguments,
                 qPrintable(QStringLiteral("seed %1, case %2: %3 was written as [%4] and read "
                                           "back as %5")
                                .arg(seed)
                                .arg(i)
                                .arg(shown(arguments), text, shown(back))));
    }
}

void TestCommandTexts::quotedForms_giveBackRandomArguments() {
    // Adding one gives this test a different random stream from the join test, while one
    // environment value still replays both.
    const quint32 seed = roundTripSeed() + 1;
    QRandomGenerator rng(seed);
    for (int i = 0; i < 5000; ++i) {
        // One argument in quotes on its own...
        const QString single = randomArgument(rng);
        // Passing true asks for quotes even when the text would not need them, which is the form
        // the builders use for paths and links.
        const QString form = argument(single, true);
        // A forced-quote form is always a blank, then a quote, then the escaped text and a closing
        // quote; even a text ending in backslashes must keep the final quote as its last
        // character.
        QVERIFY2(form.startsWith(QLatin1String(" \"")) && form.endsWith(QLatin1Char('"')),
                 qPrintable(QStringLiteral("seed %1, case %2: [%3]").arg(seed).arg(i).arg(form)));
        // Splitting the form must give exactly one argument, so a blank or a tab inside the quotes
        // never splits the text, and an escaped quote never ends it early.
        QVERIFY2(splitCommandLine(form) == QStringList{single},
                 qPrintable(QStringLiteral("seed %1, case %2: %3 was written as [%4]")
                                .arg(seed)
                                .arg(i)
                                .arg(shown({single}), form)));

        // ...and lists in which each argument is quoted or not at random, as the builders mix them.
        const QStringList arguments = randomArguments(rng);
        QString text;
        for (const QString &a : arguments)
            text += argument(a, rng.bounded(2) == 0);
        // The split must match the list exactly, with no argument merged, split or lost where
        // quoted and bare forms meet.
        QVERIFY2(splitCommandLine(text) == arguments,
                 qPrintable(QStringLiteral("seed %1, case %2: %3 was written as [%4]")
                                .arg(seed)
                                .arg(i)
                                .arg(shown(arguments), text)));
    }
}

// The forms that the library records keep; stored commands are run again on resume, so these
// texts must not change.
void TestCommandTexts::argument_storedForms_data() {
    // The text and the quote flag are the inputs to argument(); the expected column is its output
    // exactly, leading blank included.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("expected");
    // A text with nothing that needs quoting and no request for quotes is written bare, after one
    // blank.
    QTest::newRow("bare option") << "-o" << false << " -o";
    QTest::newRow("quoted option") << "-U" << true << " \"-U\"";
    // An empty text is quoted even when quoting was not asked for, because a bare empty form would
    // vanish in the split.
    QTest::newRow("empty is quoted") << "" << false << " \"\"";
    QTest::newRow("blank is quoted") << "a b" << false << " \"a b\"";
    QTest::newRow("tab is quoted") << "a\tb" << false << " \"a\tb\"";
    // Backslashes that are not followed by a quote are literal to the splitter, so a path without
    // blanks is written unchanged and bare.
    QTest::newRow("backslashes stay bare") << "C:\\dir\\f.mp4" << false << " C:\\dir\\f.mp4";
    QTest::newRow("backslashes inside quotes stay single")
        << "C:\\my dir\\f" << true << " \"C:\\my dir\\f\"";
    // The text ends in one backslash; inside quotes it is doubled, so the splitter reads the pair
    // before the closing quote as one literal backslash and then ends the argument.
    QTest::newRow("trailing backslash is doubled") << "C:\\dir\\" << true << " \"C:\\dir\\\\\"";
    // Any quote in the text forces quoting, and each quote gets one backslash in front, so the
    // splitter reads it as a literal character.
    QTest::newRow("quote is escaped") << "say \"hi\"" << false << " \"say \\\"hi\\\"\"";
    // For a backslash followed by a quote, the backslash is doubled and the quote escaped, giving
    // three backslashes before the quote; the splitter reads that odd run as one backslash plus a
    // literal quote.
    QTest::newRow("backslash before quote") << "a\\\"b" << false << " \"a\\\\\\\"b\"";
}

void TestCommandTexts::argument_storedForms() {
    QFETCH(QString, text);
    QFETCH(bool, quote);
    QFETCH(QString, expected);
    // Each stored form is checked both ways: built exactly as expected, and split back to the
    // single original text.
    QCOMPARE(argument(text, quote), expected);
    // This second check keeps an edit to an expected string from changing what the form means when
    // it is read back.
    QCOMPARE(splitCommandLine(expected), QStringList{text});
}

void TestCommandTexts::split_readsHandWrittenTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Nothing in the text gives an empty list, not a list holding one empty argument.
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("only blanks") << " \t  " << QStringList{};
    QTest::newRow("blanks and tabs separate") << "  a  b\tc " << QStringList{"a", "b", "c"};
    // A pair of quotes with nothing between them still makes one empty argument, unlike blanks,
    // which only separate.
    QTest::newRow("empty quotes") << " \"\" x" << QStringList{"", "x"};
    // Quotes only switch blank handling on and off inside a word, so the two quoted halves join
    // the bare letters around them into a single argument.
    QTest::newRow("quotes join") << " a\"b c\"d" << QStringList{"ab cd"};
    QTest::newRow("backslashes alone are plain") << " a\\b\\\\c" << QStringList{"a\\b\\\\c"};
    // Two backslashes before a quote become one literal backslash, and that quote then closes the
    // quoted part, so b is a separate argument.
    QTest::newRow("pair before quote is one") << " \"a\\\\\" b" << QStringList{"a\\", "b"};
    // An odd run of one backslash before a quote keeps the quote as a character, and no quoted
    // part is opened.
    QTest::newRow("odd one escapes the quote") << " a\\\"b" << QStringList{"a\"b"};
    // Three backslashes before a quote inside quotes become one backslash plus a literal quote, so
    // the quoted part continues until the final quote.
    QTest::newRow("three before quote") << " \"a\\\\\\\"b\"" << QStringList{"a\\\"b"};
    // A quote that is never closed takes everything to the end of the text, blanks included, as
    // one argument.
    QTest::newRow("unclosed quote runs to the end") << " \"a b" << QStringList{"a b"};
    QTest::newRow("non-ASCII") << " \u00e9 \"\U0001F600 x\""
                               << QStringList{"\u00e9", "\U0001F600 x"};
}

void TestCommandTexts::split_readsHandWrittenTexts() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // The texts are written by hand, so this also checks inputs that joinArguments never produces,
    // such as quotes in the middle of a word or an unclosed quote.
    QCOMPARE(splitCommandLine(text), expected);
}

void TestCommandTexts::infoCommand_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    // The info command is the same for video and audio options. It writes the information file to
    // a path relative to the item id and never names the work folder.
    const QString expected = QStringLiteral(" --ignore-config --skip-download --write-info-json "
                                            "\"https://example.org/watch?v=abc\" -o "
                                            "\"12/meta.%(ext)s\" --no-playlist");
    QTest::newRow("video") << video(VideoSize::v720p, VideoFormat::mkv) << kLink << expected;
    QTest::newRow("audio: options do not matter")
        << audio(AudioBitrate::a192k, AudioFormat::mp3) << kLink << expected;
    // The link is percent-encoded before it is written: in this row the accented letter becomes
    // its UTF-8 bytes in percent form and the blank becomes %20.
    QTest::newRow("link is written encoded")
        << SettingDownloadMapper{} << QStringLiteral("https://example.org/vid\u00e9o?t=a b")
        << QStringLiteral(" --ignore-config --skip-download --write-info-json "
                          "\"https://example.org/vid%C3%A9o?t=a%20b\" -o \"12/meta.%(ext)s\" "
                          "--no-playlist");
}

void TestCommandTexts::infoCommand() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(QString, link);
    QFETCH(QString, expected);
    // The text is built from the id, the options and the link alone; the options play no part in
    // this command.
    QCOMPARE(DownloadCommands(kId, options, link).buildCommandInfo(), expected);
}

void TestCommandTexts::downloadCommand_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    QTest::addColumn<QString>("middle"); // what comes between the information file and -o
    // An item made without touching the extras: H.264 and AAC first; cover art where the
    // container takes it, metadata and chapters.
    const QString cover = QStringLiteral(" --embed-thumbnail --convert-thumbnails jpg");
    const QString tags = QStringLiteral(" --embed-metadata --no-embed-info-json --embed-chapters");
    // mkv takes any codec, so no format filter is set; the -S sort still prefers H.264 and AAC and
    // a height of 720, and cover art is carried with a plain remux to mkv.
    const QString video720mkv = QStringLiteral(" -f \"bv*+ba/b\" -S "
                                               "\"vcodec:h264,acodec:aac,+res:720,ext,proto\" "
                                               "--merge-output-format \"mkv\"") +
                                cover + QStringLiteral(" --remux-video mkv") + tags;
    // Shared by the mp4 rows: going by the extras rows below, a download in mp4 stays mp4 and one
    // in another container is made mkv first, so that the cover can be embedded.
    const QString intoMp4First = QStringLiteral(" --remux-video mp4>mp4/mkv");
    QTest::newRow("video 720 mkv: anything, merged into mkv")
        << video(VideoSize::v720p, VideoFormat::mkv) << video720mkv;
    // webm first filters on webm video and audio and falls back to any format. The merge allows
    // mkv as a second choice, and webm gets no cover arguments because the extras rows show it
    // takes none.
    QTest::newRow("video 2160 webm: webm formats first, no cover art")
        << video(VideoSize::v2160p, VideoFormat::webm)
        << QStringLiteral(" -f \"bv*[ext=webm]+ba[ext=webm]/b[ext=webm]/bv*+ba/b\" -S "
                          "\"vcodec:h264,acodec:aac,+res:2160,ext,proto\" --merge-output-format "
                          "\"webm/mkv\"") +
               tags;
    QTest::newRow("video without a format is mp4")
        << video(VideoSize::v144p, std::nullopt)
        << QStringLiteral(" -f \"bv*[ext=mp4]+ba[ext=m4a]/b[ext=mp4]/bv*+ba/b\" -S "
                          "\"vcodec:h264,acodec:aac,+res:144,ext,proto\" --merge-output-format "
                          "\"mp4/mkv\"") +
               cover + intoMp4First + tags;
    // flv filters on codec name prefixes instead of extension, so H.264 video and AAC audio are
    // picked when offered, and the merge goes to mkv.
    QTest::newRow("video flv: H.264 and AAC first, no cover art")
        << video(VideoSize::v480p, VideoFormat::flv)
        << QStringLiteral(" -f \"bv*[vcodec^=avc]+ba[acodec^=mp4a]/b[vcodec^=avc]/bv*+ba/b\" -S "
                          "\"vcodec:h264,acodec:aac,+res:480,ext,proto\" --merge-output-format "
                          "\"mkv\"") +
               tags;
    QTest::newRow("audio mp3 192k") << audio(AudioBitrate::a192k, AudioFormat::mp3)
                                    << QStringLiteral(" -x --audio-format \"mp3\" "
                                                      "--audio-quality \"192k\"") +
                                           cover + tags;
    // wav takes no cover art, so only the metadata and chapter arguments follow the audio ones.
    QTest::newRow("audio wav 64k: no cover art")
        << audio(AudioBitrate::a64k, AudioFormat::wav)
        << QStringLiteral(" -x --audio-format \"wav\" --audio-quality \"64k\"") + tags;
    QTest::newRow("audio without a format is mp3")
        << audio(AudioBitrate::a320k, std::nullopt)
        << QStringLiteral(" -x --audio-format \"mp3\" --audio-quality \"320k\"") + cover + tags;

    SettingDownloadMapper both = video(VideoSize::v720p, VideoFormat::mkv);
    both.dlAudio = true; // only dlVideo chooses
    // These mapper flags are set on purpose: the expected text is unchanged, which shows that the
    // thumbnail, subtitle and SponsorBlock choices come only from extras, not from these fields.
    both.dlThumbnail = both.dlSubtitles = both.sponsorBlock = true;
    both.aFormat = AudioFormat::wav;
    QTest::newRow("only the video flag chooses; other flags add nothing") << both << video720mkv;

    SettingDownloadMapper best = video(VideoSize::v1080p, VideoFormat::mp4);
    // With the best codec, the -S sort drops the H.264 and AAC preference, and the filter lists
    // the codecs mp4 can hold, so newer codecs win when they are offered.
    best.extras.codec = MediaExtras::Codec::best;
    QTest::newRow("best codec into mp4: every codec mp4 takes, AV1 and VP9 first")
        << best
        << QStringLiteral(" -f \"bv*[vcodec~='^(avc|h264|hev|hvc|h265|av01|vp0?9)']+ba[acodec~='^("
                          "mp4a|aac|opus|mp3|ac-3|ec-3|flac|alac)']/b[vcodec~='^(avc|h264|av01|vp0?"
                          "9)']/bv*+ba/b\" -S \"vcodec,acodec,+res:1080,ext,proto\" "
                          "--merge-output-format \"mp4/mkv\"") +
               cover + intoMp4First + tags;
    // The small codec sorts by ascending size and then bitrate, and with cover, metadata and
    // chapters off, nothing follows the merge format.
    SettingDownloadMapper small = video(VideoSize::v720p, VideoFormat::mkv);
    small.extras.codec = MediaExtras::Codec::small;
    small.extras.cover = small.extras.metadata = small.extras.chapters = false;
    QTest::newRow("smallest file into mkv, nothing embedded")
        << small
        << QStringLiteral(" -f \"bv*+ba/b\" -S \"+size,+br,+res:720,ext,proto\" "
                          "--merge-output-format \"mkv\"");
}

// Each extra as the download tool's own arguments, on the media it goes into.
void TestCommandTexts::extrasArguments_data() {
    QTest::addColumn<MediaExtras>("extras");
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("isVideo");
    QTest::addColumn<QStringList>("arguments");
    // A fresh MediaExtras embeds cover, metadata and chapters, as the download rows show; turning
    // the three off here lets each row show one extra's arguments alone.
    MediaExtras none;
    none.cover = none.metadata = none.chapters = false;
    QTest::newRow("nothing") << none << "mp4" << true << QStringList{};

    MediaExtras subs = none;
    subs.subtitleLanguages = {"en", "de"};
    // Embedding subtitles in mp4 adds the same remux rule as cover art, and the listed languages
    // are joined with commas into one argument.
    QTest::newRow("subtitles embedded in mp4")
        << subs << "mp4" << true << QStringList{"--write-subs", "--sub-langs",   "en,de",
                                                "--embed-subs", "--remux-video", "mp4>mp4/mkv"};
    // webm can embed subtitles only as WebVTT, so a conversion is asked for after --embed-subs.
    QTest::newRow("subtitles embedded in webm as WebVTT")
        << subs << "webm" << true << QStringList{"--write-subs", "--sub-langs",    "en,de",
                                                 "--embed-subs", "--convert-subs", "vtt"};
    // When the container cannot take subtitles, they are written as SRT files next to the media,
    // and --embed-subs is left out.
    QTest::newRow("avi takes none: files beside")
        << subs << "avi" << true
        << QStringList{"--write-subs", "--sub-langs", "en,de", "--convert-subs", "srt"};
    QTest::newRow("audio: files beside")
        << subs << "mp3" << false
        << QStringList{"--write-subs", "--sub-langs", "en,de", "--convert-subs", "srt"};
    MediaExtras beside = subs;
    beside.subtitlesBeside = true;
    beside.autoSubtitles = true;
    beside.subtitleFileFormat = QStringLiteral("vtt");
    beside.subtitleLanguages = {"all"};
    // The beside flag skips embedding even in mkv, automatic captions add --write-auto-subs, and
    // the chosen file format replaces the SRT default.
    QTest::newRow("all, automatic captions too, WebVTT files beside")
        << beside << "mkv" << true
        << QStringList{"--write-subs", "--write-auto-subs", "--sub-langs",
                       "all",          "--convert-subs",    "vtt"};

    MediaExtras cover = none;
    cover.cover = true;
    // Both audio containers take a cover as a JPEG picture and need no remux step, since only
    // video carries the remux rule.
    for (const char *container : {"m4a", "mp3"})
        QTest::newRow(qPrintable(QStringLiteral("cover art in audio ") + container))
            << cover << container << false
            << QStringList{"--embed-thumbnail", "--convert-thumbnails", "jpg"};
    // mp4 adds the remux rule, which, as this row's name says, makes a download in another
    // container into mkv first, so the cover can be embedded.
    QTest::newRow("cover art in mp4: a download in another container made mkv first")
        << cover << "mp4" << true
        << QStringList{"--embed-thumbnail", "--convert-thumbnails", "jpg", "--remux-video",
                       "mp4>mp4/mkv"};
    QTest::newRow("cover art in mkv: the download made mkv first")
        << cover << "mkv" << true
        << QStringList{"--embed-thumbnail", "--convert-thumbnails", "jpg", "--remux-video", "mkv"};
    // These containers take no cover, so turning cover art on adds no argument at all.
    for (const char *container : {"webm", "avi", "flv", "wav"})
        QTest::newRow(qPrintable(QStringLiteral("no cover art in ") + container))
            << cover << container << true << QStringList{};

    MediaExtras metadata = none;
    metadata.metadata = true;
    // Metadata keeps the information file out of the media, and with chapters off it must also say
    // --no-embed-chapters, because --embed-metadata alone is not followed here by chapter
    // embedding.
    QTest::newRow("metadata without chapters")
        << metadata << "mp4" << true
        << QStringList{"--embed-metadata", "--no-embed-info-json", "--no-embed-chapters"};
    MediaExtras chapters = none;
    chapters.chapters = true;
    // Chapters without metadata need only the one flag.
    QTest::newRow("chapters alone") << chapters << "mp4" << true << QStringList{"--embed-chapters"};

    MediaExtras remove = none;
    remove.sponsorBlock = MediaExtras::SponsorBlock::remove;
    remove.sponsorCategories = {"sponsor", "selfpromo"};
    // Removing segments cuts the media, so cuts are forced onto keyframes at the exact times; the
    // categories are joined with commas.
    QTest::newRow("SponsorBlock removes, cut at exact times")
        << remove << "mp4" << true
        << QStringList{"--sponsorblock-remove", "sponsor,selfpromo", "--force-keyframes-at-cuts"};
    MediaExtras mark = none;
    mark.sponsorBlock = MediaExtras::SponsorBlock::mark;
    mark.sponsorCategories = {"all"};
    mark.sponsorBlockApi = QStringLiteral("http://127.0.0.1:9/sb");
    // Marking segments starts with --no-embed-chapters because chapters are off in this row, and
    // any other SponsorBlock service is given by its address in a separate pair.
    QTest::newRow("SponsorBlock marks, from another service, chapters off")
        << mark << "mkv" << true
        << QStringList{"--no-embed-chapters", "--sponsorblock-mark", "all", "--sponsorblock-api",
                       "http://127.0.0.1:9/sb"};

    MediaExtras limit = none;
    limit.speedLimit = QStringLiteral("500K");
    // The limit is passed on unchanged as one argument.
    QTest::newRow("speed limit") << limit << "mp4" << true << QStringList{"--limit-rate", "500K"};
}

void TestCommandTexts::extrasArguments() {
    QFETCH(MediaExtras, extras);
    QFETCH(QString, container);
    QFETCH(bool, isVideo);
    QFETCH(QStringList, arguments);
    // The container is given as its extension text, and isVideo chooses between video and audio
    // rules, for example SRT files beside the audio.
    QCOMPARE(extras.arguments(container, isVideo), arguments);
}

// A resume that must build its commands again takes the extras from the item's stored download
// command, not from today's defaults.
void TestCommandTexts::extras_areReadBackFromTheStoredCommand_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    // The default extras must also come back, which shows that the absence of an argument reads as
    // the default, not as off.
    QTest::newRow("defaults") << video(VideoSize::v720p, VideoFormat::mp4);
    SettingDownloadMapper all = video(VideoSize::v720p, VideoFormat::mkv);
    all.extras.subtitleLanguages = {"en", "pt-BR"};
    all.extras.autoSubtitles = true;
    all.extras.subtitlesBeside = true;
    all.extras.subtitleFileFormat = QStringLiteral("vtt");
    all.extras.cover = false;
    all.extras.chapters = false;
    all.extras.sponsorBlock = MediaExtras::SponsorBlock::mark;
    all.extras.sponsorCategories = {"intro", "outro"};
    all.extras.sponsorBlockApi = QStringLiteral("http://127.0.0.1:1234/api");
    all.extras.codec = MediaExtras::Codec::small;
    all.extras.speedLimit = QStringLiteral("2M");
    // Every extra differs from its default here, so each one must be recognizable in the stored
    // text on its own.
    QTest::newRow("every extra changed") << all;
    SettingDownloadMapper embedded = video(VideoSize::v720p, VideoFormat::webm);
    embedded.extras.cover = false; // webm takes none
    embedded.extras.subtitleLanguages = {"all"};
    embedded.extras.metadata = false;
    embedded.extras.sponsorBlock = MediaExtras::SponsorBlock::remove;
    embedded.extras.codec = MediaExtras::Codec::best;
    QTest::newRow("embedded subtitles, removed segments") << embedded;
    // An audio item checks that the extras survive the audio branch of the command too, including
    // a speed limit with a decimal point.
    SettingDownloadMapper sound = audio(AudioBitrate::a128k, AudioFormat::m4a);
    sound.extras.speedLimit = QStringLiteral("1.5M");
    QTest::newRow("audio") << sound;
}

void TestCommandTexts::extras_areReadBackFromTheStoredCommand() {
    QFETCH(SettingDownloadMapper, options);
    // The stored text is the full download command as it is saved for the item.
    const QString stored = DownloadCommands(kId, options, kLink).buildCommandDowload();
    // Splitting the stored text and reading the extras from its arguments must give back the same
    // extras, so every argument that arguments() writes has to be read back by fromArguments.
    QCOMPARE(MediaExtras::fromArguments(splitCommandLine(stored)), options.extras);
}

// Option values that a user types reach the tool as exactly their own argument: the parsers
// refuse them, and a value that came in some other way still cannot add an argument.
void TestCommandTexts::hostileOptionValues_stayOneArgument_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("blank") << "en de";
    QTest::newRow("quotes") << "en\" --exec \"touch /tmp/x";
    QTest::newRow("escaped quote") << "en\\\" --exec \\\"touch /tmp/x";
    QTest::newRow("option") << "--exec";
    QTest::newRow("tab and line break") << "en\t--exec\ntouch";
    QTest::newRow("backslashes at the end") << "en\\\\";
}

void TestCommandTexts::hostileOptionValues_stayOneArgument() {
    QFETCH(QString, value);
    // Each parser that takes user input must refuse these values; the test treats each result as
    // false, so each parser returns an empty result on a refusal.
    QVERIFY(!media_extras::parseLanguages(value));
    QVERIFY(!media_extras::parseSponsorBlock(QStringLiteral("remove:") + value));
    QVERIFY(!media_extras::parseSpeedLimit(value));
    QVERIFY(!media_extras::parseApiAddress(value));
    QVERIFY(!media_extras::parseCodec(value));

    // The values are set straight on the extras, getting past the parsers, to show that the
    // command builder alone keeps each one a single argument.
    SettingDownloadMapper options = video(VideoSize::v720p, VideoFormat::mp4);
    options.extras.subtitleLanguages = {value};
    options.extras.sponsorBlock = MediaExtras::SponsorBlock::mark;
    options.extras.sponsorCategories = {value};
    options.extras.sponsorBlockApi = value;
    options.extras.speedLimit = value;
    // The value goes into four options at once, and one split gives the arguments exactly as the
    // tool would receive them.
    const QStringList arguments =
        splitCommandLine(DownloadCommands(kId, options, kLink).buildCommandDowload());
    // For each option, the argument right after it must equal the raw value, whatever blanks,
    // quotes, tabs or backslashes it holds.
    for (const char *option :
         {"--sub-langs", "--sponsorblock-mark", "--sponsorblock-api", "--limit-rate"}) {
        // indexOf returns -1 when the option is absent, and that fails the next check.
        const qsizetype at = arguments.indexOf(QLatin1String(option));
        // The option must be present and not the first argument; the option name is the failure
        // message.
        QVERIFY2(at > 0, option);
        // value() returns an empty string past the end, so an option that ended the list fails
        // here instead of crashing.
        QCOMPARE(arguments.value(at + 1), value);
    }
    // When the value is exactly --exec, it appears once as the value of each of the four options,
    // four times in all; any other value must add no --exec at all.
    QCOMPARE(arguments.count(QStringLiteral("--exec")), value == QLatin1String("--exec") ? 4 : 0);
    // The last argument is still the builder's own final option, so no value ran on into the tail
    // or added something after it.
    QCOMPARE(arguments.last(), QStringLiteral("--no-playlist"));
}

void TestCommandTexts::downloadCommand() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(QString, middle);
    // The expected text embeds this path, so an empty path would make the comparison meaningless.
    const QString ffmpeg = FileService::instance().ffmpegPathWinexe();
    QVERIFY(!ffmpeg.isEmpty());
    // The work folder of item 12 in the temporary data folder; the download command names absolute
    // paths in it, unlike the relative path in the info command.
    const QString work = m_dirs->resource() + QStringLiteral("/work/12/");
    // The fixed frame around the options row: load the information file, the row's middle part,
    // four concurrent fragments and no file times, the output template, the converter location,
    // the link and --no-playlist, in this order.
    const QString expected = QStringLiteral(" --ignore-config --load-info-json ") +
                             quoted(work + QStringLiteral("meta.info.json")) + middle +
                             QStringLiteral(" --concurrent-fragments 4 --no-mtime -o ") +
                             quoted(work + QStringLiteral("input.%(ext)s")) +
                             QStringLiteral(" --ffmpeg-location ") + quoted(ffmpeg) +
                             QLatin1Char(' ') + quoted(kLink) + QStringLiteral(" --no-playlist");
    // The whole text is compared, so any change in the order or spacing of arguments breaks the
    // stored commands that a resume runs again.
    QCOMPARE(DownloadCommands(kId, options, kLink).buildCommandDowload(), expected);
}

// {w} stands for the item's work folder.
void TestCommandTexts::cutCommand_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("expected");
    // Both file names follow the video or audio format; the mapper's default here is mp4.
    const QString in = QStringLiteral(" -i \"{w}input.mp4\"");
    // A copy with no re-encoding is used only when the range is the whole media.
    const QString copy = QStringLiteral(" -c copy -avoid_negative_ts 1 \"{w}output.mp4\"");
    // Any real cut re-encodes to H.264 and AAC instead of copying, and the output path is always
    // last.
    const QString h264 = QStringLiteral(" -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p "
                                        "-c:a aac -b:a 192k -avoid_negative_ts 1 "
                                        "\"{w}output.mp4\"");

    // The start goes before -i, and the length is the end minus the start minus one millisecond:
    // 90 s minus 60 s is 30 s, written as 29.999.
    QTest::newRow("one minute in, thirty seconds")
        << range("00:01:00", "00:01:30", false, false) << 600
        << QStringLiteral(" -ss 00:01:00") + in + QStringLiteral(" -t 29.999") + h264;
    // The start flag makes the start zero, and an end of 00:00:00 sets no end here, so the range
    // is the whole media and is copied.
    QTest::newRow("from the start to 00:00:00 is the whole media")
        << range("00:01:00", "00:00:00", true, false) << 600 << in + copy;
    // Both flags ignore both times, giving the whole media.
    QTest::newRow("both flags: the whole media")
        << range("00:01:00", "00:01:30", true, true) << 600 << in + copy;
    // The start time of 20 s is ignored, so there is no -ss, and the length runs from zero: 30 s
    // minus one millisecond.
    QTest::newRow("start flag ignores the start time")
        << range("00:00:20", "00:00:30", true, false) << 600
        << in + QStringLiteral(" -t 29.999") + h264;
    // The end flag drops the end, even one before the start, so there is no -t and the cut runs
    // from 10 s to the end, re-encoded.
    QTest::newRow("end flag ignores the end time: to the end")
        << range("00:00:10", "00:00:05", false, true) << 600
        << QStringLiteral(" -ss 00:00:10") + in + h264;
    // With a known length of 600 s, an end at 1200 s is treated as 600 s, so no -t is written.
    QTest::newRow("an end past the media's end is its end")
        << range("00:00:10", "00:20:00", false, false) << 600
        << QStringLiteral(" -ss 00:00:10") + in + h264;
    // From 0 to exactly 600 s of a 600 s media is the whole media, so it is copied instead of
    // re-encoded.
    QTest::newRow("from 0 to the media's end is the whole media")
        << range("00:00:00", "00:10:00", false, false) << 600 << in + copy;
    // A duration of zero means the length is unknown, so the end cannot be checked and is kept: 5
    // s minus one millisecond gives 4.999.
    QTest::newRow("unknown length, end asked") << range("00:00:00", "00:00:05", false, false) << 0
                                               << in + QStringLiteral(" -t 4.999") + h264;
    // Start 1 s and end 2 s give a one-second cut: 1 minus 0.001 is 0.999.
    QTest::newRow("one second") << range("00:00:01", "00:00:02", false, false) << 600
                                << QStringLiteral(" -ss 00:00:01") + in +
                                       QStringLiteral(" -t 0.999") + h264;
    // An end of 01:00:01 is 3601 s and is within the 7200 s length, so the length is 3601 minus
    // 0.001, which is 3600.999.
    QTest::newRow("over an hour") << range("00:00:00", "01:00:01", false, false) << 7200
                                  << in + QStringLiteral(" -t 3600.999") + h264;

    // Both flags with a webm format give a whole-media copy whose input and output both end in
    // .webm.
    SettingDownloadMapper webm = range("00:00:00", "00:00:00", true, true);
    webm.vFormat = VideoFormat::webm;
    QTest::newRow("video format names both files")
        << webm << 600
        << QStringLiteral(" -i \"{w}input.webm\" -c copy -avoid_negative_ts 1 \"{w}output.webm\"");
    // This row clears one flag, so the start at 3 s now counts and turns the copy into a cut.
    webm.useStartTime = false;
    webm.startTime = QStringLiteral("00:00:03");
    // A webm cut re-encodes to VP9 and Opus instead of H.264 and AAC.
    QTest::newRow("a cut of webm is VP9 and Opus")
        << webm << 600
        << QStringLiteral(" -ss 00:00:03 -i \"{w}input.webm\" -c:v libvpx-vp9 -crf 31 -b:v 0 "
                          "-deadline realtime -cpu-used 8 -row-mt 1 -c:a libopus -b:a 160k "
                          "-avoid_negative_ts 1 \"{w}output.webm\"");
    // The end flag drops the end, so this cuts from 3 s to the end; for avi the video is H.264 and
    // the sound MP3.
    SettingDownloadMapper avi = range("00:00:03", "00:00:00", false, true);
    avi.vFormat = VideoFormat::avi;
    QTest::newRow("a cut of avi has MP3 sound")
        << avi << 600
        << QStringLiteral(" -ss 00:00:03 -i \"{w}input.avi\" -c:v libx264 -preset veryfast "
                          "-crf 18 -pix_fmt yuv420p -c:a libmp3lame -b:a 192k -avoid_negative_ts "
                          "1 \"{w}output.avi\"");
    // An audio cut drops any picture with -vn and encodes AAC at the chosen 128k.
    SettingDownloadMapper m4a = audio(AudioBitrate::a128k, AudioFormat::m4a);
    m4a.useStartTime = false;
    m4a.startTime = QStringLiteral("00:00:05");
    QTest::newRow("an audio cut keeps the chosen bitrate")
        << m4a << 600
        << QStringLiteral(" -ss 00:00:05 -i \"{w}input.m4a\" -vn -c:a aac -b:a 128k "
                          "-avoid_negative_ts 1 \"{w}output.m4a\"");
    // wav keeps uncompressed 16-bit PCM, so no bitrate argument is written.
    SettingDownloadMapper wav = audio(AudioBitrate::a128k, AudioFormat::wav);
    wav.useStartTime = false;
    wav.startTime = QStringLiteral("00:00:05");
    QTest::newRow("a wav cut stays PCM")
        << wav << 600
        << QStringLiteral(" -ss 00:00:05 -i \"{w}input.wav\" -vn -c:a pcm_s16le "
                          "-avoid_negative_ts 1 \"{w}output.wav\"");
    // No audio format means mp3 file names; the mapper's default range gives the whole media, so
    // the file is copied.
    QTest::newRow("audio without a format is mp3")
        << audio(AudioBitrate::a128k, std::nullopt) << 600
        << QStringLiteral(" -i \"{w}input.mp3\" -c copy -avoid_negative_ts 1 \"{w}output.mp3\"");
}

void TestCommandTexts::cutCommand() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(int, duration);
    QFETCH(QString, expected);
    // The work folder is known only at run time, so each row writes {w} and it is swapped in here.
    expected.replace(QStringLiteral("{w}"), m_dirs->resource() + QStringLiteral("/work/12/"));
    const DownloadCommands commands(kId, options, kLink);
    // wantedRange returns no range for an empty one, which emptyRange_isNoRange checks, so every
    // row here must have a range.
    const std::optional<CutRange> range = commands.wantedRange(duration);
    QVERIFY(range);
    // Passing only a range builds the command without stream information; the rewrap tests below
    // pass the source path and the streams as well.
    const QString built = commands.buildCommandFormatAndCut(*range);
    QCOMPARE(built, expected);
    // isWholeMediaCopy reads the built text alone and must agree with the range: true for the copy
    // rows, false for every re-encoding cut.
    QCOMPARE(DownloadCommands::isWholeMediaCopy(built), range->isWholeMedia());
}

// The whole media going into another container than the download's: the streams that fit
// it are copied, the others re-encoded, and streams that cannot be known are re-encoded.
void TestCommandTexts::rewrapCommand_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("codecArguments");
    // Copying both streams is the case where the target container takes both codecs.
    const QString copyBoth = QStringLiteral(" -c:v copy -c:a copy");
    const QString x264 = QStringLiteral(" -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p");
    const QString vp9 = QStringLiteral(" -c:v libvpx-vp9 -crf 31 -b:v 0 -deadline realtime "
                                       "-cpu-used 8 -row-mt 1");
    // mkv takes H.264 and AAC, so both are copied from the mp4 input.
    QTest::newRow("H.264 and AAC into mkv") << int(VideoFormat::mkv) << "mp4"
                                            << "h264"
                                            << "aac" << copyBoth;
    QTest::newRow("H.264 and AAC into flv") << int(VideoFormat::flv) << "mkv"
                                            << "h264"
                                            << "aac" << copyBoth;
    // avi keeps H.264 but not AAC here, so only the sound is encoded, to MP3 at 192k.
    QTest::newRow("avi: the picture copied, the sound made MP3")
        << int(VideoFormat::avi) << "mkv"
        << "h264"
        << "aac" << QStringLiteral(" -c:v copy -c:a libmp3lame -b:a 192k");
    QTest::newRow("VP9 and Opus into mp4") << int(VideoFormat::mp4) << "webm"
                                           << "vp9"
                                           << "opus" << copyBoth;
    // webm takes neither stream, so the picture goes to VP9 and the sound to Opus.
    QTest::newRow("webm takes no H.264 nor AAC")
        << int(VideoFormat::webm) << "mp4"
        << "h264"
        << "aac" << vp9 + QStringLiteral(" -c:a libopus -b:a 160k");
    QTest::newRow("webm: VP9 copied, AAC made Opus")
        << int(VideoFormat::webm) << "mkv"
        << "vp9"
        << "aac" << QStringLiteral(" -c:v copy -c:a libopus -b:a 160k");
    // flv takes AAC but not VP9, so only the picture is encoded, to H.264.
    QTest::newRow("flv takes no VP9") << int(VideoFormat::flv) << "webm"
                                      << "vp9"
                                      << "aac" << x264 + QStringLiteral(" -c:a copy");
    // An empty audio codec means no sound stream, and the text still carries -c:a copy, which has
    // no effect without a sound stream.
    QTest::newRow("no sound: only the picture") << int(VideoFormat::flv) << "mp4"
                                                << "h264"
                                                << "" << copyBoth;
}

void TestCommandTexts::rewrapCommand() {
    QFETCH(int, format);
    QFETCH(QString, input);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, codecArguments);
    // Both flags make a whole-media range, so this test covers only the change of container, not a
    // cut.
    SettingDownloadMapper options = range("00:00:00", "00:00:00", true, true);
    options.vFormat = VideoFormat(format);
    const DownloadCommands commands(kId, options, kLink);
    const QString work = m_dirs->resource() + QStringLiteral("/work/12/");
    const QString source = work + QStringLiteral("input.") + input;
    // enumValue gives the container's extension text, which names the output file.
    const QString ext = enumValue(VideoFormat(format));
    // The streams are given as already known, so the builder decides copy or re-encode from the
    // codec names alone.
    const QString built = commands.buildCommandFormatAndCut(
        CutRange{}, source, {.video = video, .audio = audio, .known = true});
    QCOMPARE(built, QStringLiteral(" -i ") + quoted(source) + codecArguments +
                        QStringLiteral(" -avoid_negative_ts 1 ") +
                        quoted(work + QStringLiteral("output.") + ext));
    // mkv takes any codec, so only the other containers need to know them first.
    QCOMPARE(commands.needsStreamProbe(source), ext != QLatin1String("mkv"));
    QVERIFY(!DownloadCommands::isWholeMediaCopy(built)); // a converter run, not a rename
}

// What the download tool embedded goes along when the media changes container: subtitle
// streams (in the container's own subtitle format) and the cover picture, which stays a copied
// picture whatever the video's encoder.
void TestCommandTexts::rewrap_carriesSubtitlesAndCover_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("probe");
    QTest::addColumn<QString>("tail"); // after the codec arguments
    // One video stream, one sound stream, two subtitle streams and, last, an attached cover
    // picture, in the converter's own probe wording.
    const QStringList everything{
        "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 1280x720",
        "  Stream #0:1(eng): Audio: aac (LC), 44100 Hz, stereo, fltp (default)",
        "  Stream #0:2(eng): Subtitle: webvtt (default)", "  Stream #0:3(deu): Subtitle: webvtt",
        "  Stream #0:4: Video: mjpeg (Baseline), yuvj444p(pc), 320x180, 90k tbn (attached pic)"};
    // When subtitles or a cover are carried, every stream is mapped by number, because the
    // converter's default choice would keep only one video and one audio stream.
    const QString maps = QStringLiteral(" -map 0:0 -map 0:1 -map 0:2 -map 0:3");
    // mp4 needs subtitles as mov_text; the cover is mapped after the subtitles as the second video
    // stream, copied, and flagged as an attached picture, so an encoder set for the first video
    // does not touch it.
    QTest::newRow("into mp4: subtitles as mov_text, the cover kept")
        << int(VideoFormat::mp4) << everything
        << QStringLiteral(" -c:v copy -c:a copy") + maps +
               QStringLiteral(" -c:s mov_text -map 0:4 -c:v:1 copy -disposition:v:1 attached_pic");
    // webm re-encodes the main streams, keeps subtitles as WebVTT and maps no cover, since webm
    // takes none.
    QTest::newRow("into webm: re-encoded, WebVTT subtitles, no cover")
        << int(VideoFormat::webm) << everything
        << QStringLiteral(" -c:v libvpx-vp9 -crf 31 -b:v 0 -deadline realtime -cpu-used 8 -row-mt "
                          "1 -c:a libopus -b:a 160k") +
               maps + QStringLiteral(" -c:s webvtt");
    // avi carries neither subtitles nor a cover, so no -map is written and the converter's default
    // choice stays.
    QTest::newRow("into avi: takes neither")
        << int(VideoFormat::avi) << everything
        << QStringLiteral(" -c:v copy -c:a libmp3lame -b:a 192k");
    // Only the first two probe lines, a picture and a sound stream, leave nothing extra to carry,
    // so no -map arguments are written.
    QTest::newRow("no subtitles or cover: the default stream choice")
        << int(VideoFormat::mp4) << everything.mid(0, 2) << QStringLiteral(" -c:v copy -c:a copy");
}

void TestCommandTexts::rewrap_carriesSubtitlesAndCover() {
    QFETCH(int, format);
    QFETCH(QStringList, probe);
    QFETCH(QString, tail);
    // The options set only the target container; the source is always an mkv in the work folder.
    SettingDownloadMapper options = video(VideoSize::v720p, VideoFormat(format));
    const QString work = m_dirs->resource() + QStringLiteral("/work/12/");
    const QString source = work + QStringLiteral("input.mkv");
    // The probe lines are read into a Streams value first, and that value decides both the codec
    // arguments and which extra streams are mapped.
    const QString built =
        DownloadCommands(kId, options, kLink)
            .buildCommandFormatAndCut(CutRange{}, source, container_fit::fromProbeLines(probe));
    QCOMPARE(built, QStringLiteral(" -i ") + quoted(source) + tail +
                        QStringLiteral(" -avoid_negative_ts 1 ") +
                        quoted(work + QStringLiteral("output.") + enumValue(VideoFormat(format))));
}

void TestCommandTexts::unknownStreams_areReEncoded() {
    SettingDownloadMapper options = range("00:00:00", "00:00:00", true, true);
    options.vFormat = VideoFormat::flv;
    const DownloadCommands commands(kId, options, kLink);
    const QStringList arguments = command_line::splitCommandLine(
        commands.buildCommandFormatAndCut(CutRange{}, QStringLiteral("/w/input.mp4"), {}));
    // Even flv, which takes H.264 and AAC, must re-encode when the streams are unknown, because a
    // copy could put a codec into the container that it cannot hold.
    QCOMPARE(arguments.mid(arguments.indexOf(QStringLiteral("-c:v")), 2),
             (QStringList{"-c:v", "libx264"}));
    QCOMPARE(arguments.mid(arguments.indexOf(QStringLiteral("-c:a")), 2),
             (QStringList{"-c:a", "aac"}));
}

void TestCommandTexts::probeLines_giveTheFirstVideoAndAudioCodec() {
    // Lines that are not stream lines are skipped; the first video stream is an attached picture
    // and must be passed over, and the stream id in brackets and the language tag must not hide
    // the codec.
    const container_fit::Streams streams = container_fit::fromProbeLines({
        QStringLiteral("Input #0, matroska,webm, from 'input.mkv':"),
        QStringLiteral("  Stream #0:0: Video: mjpeg (Baseline), yuvj420p, 320x180 (attached pic)"),
        QStringLiteral("  Stream #0:1(eng): Video: vp9 (Profile 0), yuv420p(tv), 1280x720"),
        QStringLiteral("  Stream #0:2[0x2](und): Audio: opus, 48000 Hz, stereo, fltp (default)"),
        QStringLiteral("  Stream #0:3: Audio: aac (LC), 44100 Hz, stereo"),
        QStringLiteral("At least one output file must be specified"),
    });
    // Known is true because at least one stream line was read.
    QVERIFY(streams.known);
    QCOMPARE(streams.video, QStringLiteral("vp9"));
    QCOMPARE(streams.audio, QStringLiteral("opus"));
    // Output with no stream line gives streams that are not known, which sends the builder to the
    // re-encoding path.
    QVERIFY(!container_fit::fromProbeLines({QStringLiteral("input.mp4: Invalid data")}).known);
}

// A run fetches what the tool says each stream came to once it has it whole; a resumed stream
// had part of it before, and lines of a stream still on its way count nothing yet.
void TestCommandTexts::progressLines_countTheBytesARunFetched_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<qint64>("fetched");
    // A line below 100% counts nothing; the finished line counts 12.44 times 1024, which is
    // 12738.56, and the expected 12738 drops the fraction.
    QTest::newRow("one file")
        << QStringList{"[download]  42.0% of   12.44KiB at  3.46MiB/s ETA 00:03",
                       "[download] 100% of   12.44KiB in 00:00:04 at 3.01MiB/s"}
        << qint64(12738);
    // Each finished stream adds its own size: 23.50 MiB is 24641536 bytes, and 742.06 KiB is
    // 759869.44, kept as 759869.
    QTest::newRow("video and audio")
        << QStringList{"[download] 100% of   23.50MiB in 00:00:02 at 11.2MiB/s",
                       "[download] 100.0% of 742.06KiB in 00:00:00 at 15.14MiB/s"}
        << qint64(24641536 + 759869);
    // The tilde before an estimated size must be read past; 95.37 times 1048576 is 100002693.12,
    // so 100002693 bytes.
    QTest::newRow("fragments, estimated")
        << QStringList{"[download]  50.0% of ~  95.37MiB at  7.51MiB/s ETA 00:06 (frag 25/50)",
                       "[download] 100% of ~  95.37MiB in 00:00:12 at 7.51MiB/s (frag 50/50)"}
        << qint64(100002693);
    // The bytes held before the resume are taken off the finished size: 5 MiB is 5242880, minus
    // 1000000 leaves 4242880.
    QTest::newRow("resumed at 1 MB")
        << QStringList{"[download] Resuming download at byte 1000000",
                       "[download] 100% of    5.00MiB in 00:00:04 at 1.00MiB/s"}
        << qint64(5242880 - 1000000);
    // No line reached 100%, so the total stays zero even though almost all of the stream arrived.
    QTest::newRow("stopped before a stream was whole")
        << QStringList{"[download]  99.9% of    5.00MiB at  1.00MiB/s ETA 00:00"} << qint64(0);
}

void TestCommandTexts::progressLines_countTheBytesARunFetched() {
    QFETCH(QStringList, lines);
    QFETCH(qint64, fetched);
    // The progress object is one shared instance, so each row's total holds only if setStarted
    // begins the item's count from zero.
    LiveProgress &progress = LiveProgress::instance();
    progress.setStarted(kId);
    for (const QString &line : lines)
        progress.readProgressLine(kId, line);
    // Only the item's own total is read; lines are fed one at a time in order, as a running tool
    // prints them.
    QCOMPARE(progress.fetchedBytes(kId), fetched);
}

void TestCommandTexts::emptyRange_isNoRange_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    QTest::addColumn<int>("duration");
    // An end before the start leaves nothing to cut, so no range is given rather than a zero or
    // negative length.
    QTest::newRow("end before start") << range("00:02:00", "00:01:00", false, false) << 600;
    QTest::newRow("end at start") << range("00:01:00", "00:01:00", false, false) << 600;
    // With the end flag, the end is the media's length of 600 s, and a start at 600 s leaves an
    // empty range.
    QTest::newRow("start at the end") << range("00:10:00", "00:00:00", false, true) << 600;
    // The end is limited to 600 s, and the start at 600 s is already at it, so the range is empty.
    QTest::newRow("start past the end, end past it too")
        << range("00:10:00", "00:20:00", false, false) << 600;
}

void TestCommandTexts::emptyRange_isNoRange() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(int, duration);
    // An empty range gives no range at all, not a whole-media range.
    QVERIFY(!DownloadCommands(kId, options, kLink).wantedRange(duration));
}

void TestCommandTexts::cookieArguments_onlyForTheVideoSiteWhileTheFileExists_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("videoSite");
    // Both of the video site's hosts must match, the main host with its www prefix and the
    // short-link host.
    QTest::newRow("main domain") << "https://www.youtube.com/watch?v=abc" << true;
    QTest::newRow("short-link domain") << "https://youtu.be/abc" << true;
    QTest::newRow("another site") << "https://example.org/watch?v=abc" << false;
    // A host that only resembles the site's must not match.
    QTest::newRow("a look-alike") << "https://youtube.co/watch?v=abc" << false;
    // The host decides, never a text search in the link.
    QTest::newRow("look-alike host") << "https://youtube.com.evil.example/watch?v=abc" << false;
    QTest::newRow("domain in the query") << "https://evil.example/?next=youtube.com" << false;
    QTest::newRow("domain in the path") << "https://evil.example/youtu.be/abc" << false;
}

void TestCommandTexts::cookieArguments_onlyForTheVideoSiteWhileTheFileExists() {
    QFETCH(QString, link);
    QFETCH(bool, videoSite);
    const QString work = m_dirs->resource() + QStringLiteral("/work/12/");
    // Default options: cookies depend only on the link's host and whether the cookie file exists.
    const DownloadCommands commands(kId, SettingDownloadMapper{}, link);
    // The command names a copy of the cookies in the item's work folder, named for the site.
    const QString runCopy = work + QStringLiteral("cookies.youtube.txt");
    // The run copy's path is the same whatever the link's host, and whether or not the file
    // exists.
    QCOMPARE(commands.runCookieFile(), runCopy);
    const QString cookies = QStringLiteral(" --cookies ") + quoted(runCopy);

    // The cookie pair sits between --write-info-json and the link, so the expected info text is
    // rebuilt around an empty or a present pair.
    auto infoWith = [&](const QString &cookieText) {
        return QStringLiteral(" --ignore-config --skip-download --write-info-json") + cookieText +
               QLatin1Char(' ') + quoted(link) +
               QStringLiteral(" -o \"12/meta.%(ext)s\" --no-playlist");
    };
    // In the download command the cookie pair comes right after the information file and before
    // the format options.
    auto downloadStartWith = [&](const QString &cookieText) {
        return QStringLiteral(" --ignore-config --load-info-json ") +
               quoted(work + "meta.info.json") + cookieText + QStringLiteral(" -f ");
    };

    // The fresh temporary folders hold no cookie file, so this first stage shows the commands with
    // no cookies.
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath()));
    QCOMPARE(commands.buildCommandInfo(), infoWith(QString()));
    QVERIFY(commands.buildCommandDowload().startsWith(downloadStartWith(QString())));

    // Saving an empty cookie list for the site still creates the file, which is enough to switch
    // cookies on.
    QVERIFY(CookieUtils::saveCookies({}, QStringLiteral("https://www.youtube.com/")));
    // Only a video site link gets the pair once the file exists; other hosts stay as before.
    const QString withFile = videoSite ? cookies : QString();
    QCOMPARE(commands.buildCommandInfo(), infoWith(withFile));
    const QString download = commands.buildCommandDowload();
    QVERIFY2(download.startsWith(downloadStartWith(withFile)), qPrintable(download));
    // The pair is written exactly once, not in both its own place and somewhere else in the text.
    QCOMPARE(download.count(QLatin1String("--cookies")), videoSite ? 1 : 0);
    // The converter command never takes cookies, whatever the link.
    QVERIFY(!commands.buildCommandFormatAndCut({}).contains(QLatin1String("--cookies")));
    // The tool rewrites the file it is given: the user's own file is never named.
    QVERIFY(!commands.buildCommandInfo().contains(CookieUtils::cookieFilePath()));
    QVERIFY(!download.contains(CookieUtils::cookieFilePath()));

    // Once the file is deleted, the same command objects stop adding cookies, so the check runs on
    // every build, not once when the object is made.
    QVERIFY(CookieUtils::deleteCookieFile());
    // The info text is exactly the no-cookie form again.
    QCOMPARE(commands.buildCommandInfo(), infoWith(QString()));
    QVERIFY(!commands.buildCommandDowload().contains(QLatin1String("--cookies")));
}

void TestCommandTexts::hostileLinks_neverAddAnArgument_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("plain"); // the same link without the hostile part
    const QString plain = QStringLiteral("https://example.org/a");
    QTest::newRow("blank") << "https://example.org/a b" << plain;
    QTest::newRow("quotes") << "https://example.org/\"x\"" << plain;
    QTest::newRow("quote breaks out") << "https://example.org/\" --exec \"touch /tmp/x" << plain;
    QTest::newRow("escaped quote breaks out")
        << "https://example.org/a\\\" --exec \\\"touch /tmp/x" << plain;
    QTest::newRow("backslashes at the end") << "https://example.org/a\\\\\\" << plain;
    QTest::newRow("tab and line break") << "https://example.org/a\t--exec\ntouch /tmp/x" << plain;
    QTest::newRow("blanks around") << "  https://example.org/a --exec x  " << plain;
    QTest::newRow("query") << "https://example.org/a?q=\" --exec \"x&r=' --exec '" << plain;
    QTest::newRow("non-ASCII") << "https://example.org/vid\u00e9o \U0001F600 \"--exec\"" << plain;
    QTest::newRow("video site, with cookies")
        << "https://www.youtube.com/watch?v=1\" --exec \"touch /tmp/x"
        << "https://www.youtube.com/watch?v=1";
    QTest::newRow("short link, with cookies") << "https://youtu.be/1 --exec touch"
                                              << "https://youtu.be/1";
}

void TestCommandTexts::hostileLinks_neverAddAnArgument() {
    QFETCH(QString, link);
    QFETCH(QString, plain);
    // With a cookie file present, the video site rows also carry the cookie pair, and the hostile
    // and plain links must agree on it.
    QVERIFY(CookieUtils::saveCookies({}, QStringLiteral("https://www.youtube.com/")));
    const DownloadCommands hostile(kId, SettingDownloadMapper{}, link);
    // The plain link gives the shape the commands should have, so any argument added or dropped by
    // the hostile link shows as a difference.
    const DownloadCommands reference(kId, SettingDownloadMapper{}, plain);
    const QString encoded = hostile.encodedUrl();
    // Every hostile link still gives a non-empty encoded form; the checks below need it to compare
    // the link's argument.
    QVERIFY2(!encoded.isEmpty(), qPrintable(link));

    // All three commands are checked, the converter's included, although it does not name the
    // link; any change its arguments showed would come from the link.
    const std::pair<QString, QString> built[] = {
        {hostile.buildCommandInfo(), reference.buildCommandInfo()},
        {hostile.buildCommandDowload(), reference.buildCommandDowload()},
        {hostile.buildCommandFormatAndCut({}), reference.buildCommandFormatAndCut({})},
    };
    for (const auto &[text, referenceText] : built) {
        // Splitting gives the arguments exactly as the tool receives them, so quoting tricks
        // inside the link count here as they would in a real run.
        const QStringList arguments = splitCommandLine(text);
        const QStringList expected = splitCommandLine(referenceText);
        // The same number of arguments as the plain link means nothing in the link split into
        // extra arguments or swallowed a neighbour.
        QVERIFY2(arguments.size() == expected.size(), qPrintable(shown(arguments)));
        QVERIFY2(!arguments.contains(QStringLiteral("--exec")), qPrintable(shown(arguments)));
        // Only the link's own argument differs, and it is the encoded link, whole.
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            // The reference link's argument marks where the link goes; there the hostile command
            // must hold its own encoded link and nothing else.
            if (expected[i] == reference.encodedUrl()) {
                QCOMPARE(arguments[i], encoded);
                // An argument that began with a dash could be read by the tool as an option; an
                // encoded link never does.
                QVERIFY2(!arguments[i].startsWith(QLatin1Char('-')), qPrintable(arguments[i]));
            } else {
                QCOMPARE(arguments[i], expected[i]);
            }
        }
    }
    // The encoded link holds no blank, tab, line break, quote or backslash, so it needs no quoting
    // or escaping in any command text.
    for (const QChar c : encoded)
        QVERIFY2(c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
                     c != QLatin1Char('"') && c != QLatin1Char('\\'),
                 qPrintable(encoded));
}

void TestCommandTexts::awkwardDataFolder_pathsStayWhole() {
    // A data folder name with blanks, quotes, a tab, a non-ASCII letter and a trailing backslash,
    // the characters that quoting and escaping must handle.
    const QString data = m_dirs->path(QStringLiteral("My \"Videos\"\t\u00e9 \\"));
    // Points the data folder at the awkward path; every work path built after this lies inside it.
    setResourcePaths(data, m_dirs->document());
    QVERIFY(CookieUtils::saveCookies({}, QStringLiteral("https://www.youtube.com/")));
    const DownloadCommands commands(kId, SettingDownloadMapper{},
                                    QStringLiteral("https://youtu.be/watch?v=1"));
    // Paths are compared whole after the split, so each must come back as exactly one argument,
    // trailing backslash in the folder name included.
    const QString work = data + QStringLiteral("/work/12/");
    const QStringList download = splitCommandLine(commands.buildCommandDowload());
    QVERIFY2(download.contains(work + QStringLiteral("meta.info.json")),
             qPrintable(shown(download)));
    QVERIFY(download.contains(work + QStringLiteral("cookies.youtube.txt")));
    QVERIFY(download.contains(work + QStringLiteral("input.%(ext)s")));
    // The default range is the whole media, so the converter's arguments are a plain copy from
    // input to output in mp4.
    const QStringList cut = splitCommandLine(commands.buildCommandFormatAndCut({}));
    QCOMPARE(cut, (QStringList{"-i", work + "input.mp4", "-c", "copy", "-avoid_negative_ts", "1",
                               work + "output.mp4"}));
    const QStringList info = splitCommandLine(commands.buildCommandInfo());
    // With a short-link host and a cookie file, the info command begins with its three fixed
    // options and the cookie pair, whose path must also stay whole.
    QCOMPARE(info.mid(0, 5), (QStringList{"--ignore-config", "--skip-download", "--write-info-json",
                                          "--cookies", work + "cookies.youtube.txt"}));
}

// Runs the tests with a core application only, since nothing here needs a GUI, and the moc include
// gives the Q_OBJECT class in this source file its generated code.
QTEST_GUILESS_MAIN(TestCommandTexts)
#include "test_command_texts.moc"
