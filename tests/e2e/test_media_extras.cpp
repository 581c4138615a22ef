// Subtitles, cover art, metadata, chapters, SponsorBlock, codec preference and speed limit,
// with the real yt-dlp and ffmpeg against the local fixture server.
#include "e2e_support.h"

#include "data/media_extras_settings.h"
#include "domain/services/live_progress.h"
#include "shell/command_line.h"
#include "shell/download_commands.h"
#include "shell/work_directory.h"
#include "utils/handle_resume_download.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

// Registers MediaExtras with Qt's meta-type system, so the chapters test can use it as a QTest
// data column and read it back with QFETCH.
Q_DECLARE_METATYPE(MediaExtras)

namespace {

// The fixture page that the subtitle, cover and resume tests all download; the name "Extras clip
// (1)" that the expected files and tags carry comes from this page.
const QString kExtrasPage = QStringLiteral("/extras/subtitled.html");
// The description that coverAndMetadata expects to find in the file's format tags when metadata
// embedding is on.
const QString kDescription =
    QStringLiteral("A short clip with subtitles in two languages and a poster");

// ffprobe's streams, chapters and format of a file, as JSON.
QJsonObject probeJson(const QString &file) {
    // The return value of waitForFinished is ignored: if ffprobe cannot run or times out, fromJson
    // gets no valid JSON and the empty object makes every helper below return an empty list, an
    // empty string or zero, so the comparisons fail.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_format", "-show_streams",
                                              "-show_chapters", "-of", "json", file});
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// Keeps ffprobe's stream order, because subtitleLanguages is compared against an ordered list such
// as {"eng", "deu"}.
QList<QJsonObject> streamsOf(const QJsonObject &probe, const QString &type) {
    QList<QJsonObject> out;
    for (const QJsonValue &v : probe.value(QStringLiteral("streams")).toArray()) {
        if (v.toObject().value(QStringLiteral("codec_type")).toString() == type)
            out.append(v.toObject());
    }
    return out;
}

// ffprobe reports the container's language tag, which the test data expects as three-letter codes
// (eng, deu), not the two-letter codes that were asked for (en, de); a stream with no tag adds an
// empty string.
QStringList subtitleLanguages(const QJsonObject &probe) {
    QStringList out;
    for (const QJsonObject &s : streamsOf(probe, QStringLiteral("subtitle")))
        out.append(s.value(QStringLiteral("tags"))
                       .toObject()
                       .value(QStringLiteral("language"))
                       .toString());
    return out;
}

// Cover art shows up as a video stream whose attached_pic disposition is 1, so summing that flag
// counts pictures; a missing flag reads as 0.
int attachedPictures(const QJsonObject &probe) {
    int count = 0;
    for (const QJsonObject &s : streamsOf(probe, QStringLiteral("video")))
        count += s.value(QStringLiteral("disposition"))
                     .toObject()
                     .value(QStringLiteral("attached_pic"))
                     .toInt();
    return count;
}

// The key is matched without regard to case, so a tag stored as TITLE still matches "title"; the
// first match wins, and an absent tag gives an empty string.
QString formatTag(const QJsonObject &probe, const QString &tag) {
    const QJsonObject tags =
        probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it.key().compare(tag, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

// ffprobe writes the duration as a JSON string, so it is read as a string and then converted; a
// missing field gives 0.
double durationOf(const QJsonObject &probe) {
    return probe.value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("duration"))
        .toString()
        .toDouble();
}

// (title, start, end) of each chapter.
QList<std::tuple<QString, double, double>> chaptersOf(const QJsonObject &probe) {
    // ffprobe's start_time and end_time are strings too; a chapter with no title tag gets an empty
    // title.
    QList<std::tuple<QString, double, double>> out;
    for (const QJsonValue &v : probe.value(QStringLiteral("chapters")).toArray()) {
        const QJsonObject c = v.toObject();
        out.append(
            {c.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString(),
             c.value(QStringLiteral("start_time")).toString().toDouble(),
             c.value(QStringLiteral("end_time")).toString().toDouble()});
    }
    return out;
}

// Starts from the default options with only the video container set, then replaces their extras
// entirely with the ones given.
SettingDownloadMapper videoWith(VideoFormat format, const MediaExtras &extras) {
    SettingDownloadMapper m = SettingDownloadMapper().set({.vFormat = format});
    m.extras = extras;
    return m;
}

// Audio only (dlVideo false), which coverAndMetadata relies on to expect no real video stream
// besides the cover.
SettingDownloadMapper audioWith(AudioFormat format, const MediaExtras &extras) {
    SettingDownloadMapper m =
        SettingDownloadMapper().set({.dlVideo = false, .dlAudio = true, .aFormat = format});
    m.extras = extras;
    return m;
}

} // namespace

class TestMediaExtras : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void subtitles_inTheAskedLanguages_data();
    void subtitles_inTheAskedLanguages();
    void coverAndMetadata_data();
    void coverAndMetadata();
    void chaptersAndSponsorBlock_fromTheStoredCommand_data();
    void chaptersAndSponsorBlock_fromTheStoredCommand();
    void codec_asChosen_data();
    void codec_asChosen();
    void speedLimit_isHeld();
    void resume_keepsTheItemsOwnExtras();

private:
    std::optional<ZirFile> downloadOne(Engine &engine, const QString &path,
                                       const SettingDownloadMapper &options);
};

void TestMediaExtras::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
}

// Uses setConfig rather than Engine::setOptions, then waits with waitIdle's default timeout;
// returns nullopt if the engine never goes idle or no item exists.
std::optional<ZirFile> TestMediaExtras::downloadOne(Engine &engine, const QString &path,
                                                    const SettingDownloadMapper &options) {
    engine.requests().setConfig(options);
    engine.requests().onDowload(FixtureServer::instance().url(path));
    if (!engine.waitIdle())
        return std::nullopt;
    const QList<ZirFile> files = engine.requests().files();
    // The last listed item is the one just added, and it is fetched again by id so that its final
    // status, path and error are read.
    return files.isEmpty() ? std::nullopt : engine.file(files.last().id);
}

// The page's player has English and German tracks (WebVTT).
void TestMediaExtras::subtitles_inTheAskedLanguages_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    // Compared in stream order, so the order of these codes matters.
    QTest::addColumn<QStringList>("streams"); // subtitle streams' languages in the media
    QTest::addColumn<QStringList>("beside");  // subtitle files next to it
    MediaExtras both;
    both.subtitleLanguages = {"en", "de"};
    QTest::newRow("mp4: both embedded")
        << videoWith(VideoFormat::mp4, both) << QStringList{"eng", "deu"} << QStringList{};
    MediaExtras german;
    german.subtitleLanguages = {"de"};
    // This mkv row uses `both`; the `german` extras above belong to the webm row.
    QTest::newRow("mkv: both embedded")
        << videoWith(VideoFormat::mkv, both) << QStringList{"eng", "deu"} << QStringList{};
    QTest::newRow("webm: German embedded")
        << videoWith(VideoFormat::webm, german) << QStringList{"deu"} << QStringList{};
    // A copy of `both` whose languages are replaced by "all"; the check at the end of the test
    // expands "all" to de and en.
    MediaExtras all = both;
    all.subtitleLanguages = {"all"};
    all.subtitlesBeside = true;
    // Side files are named as the title, then the language, then the extension of the chosen
    // subtitle format; srt is the format expected when none is set.
    QTest::newRow("all, as srt files beside")
        << videoWith(VideoFormat::mp4, all) << QStringList{}
        << QStringList{"Extras clip (1).de.srt", "Extras clip (1).en.srt"};
    // Starts from `german`, so only de is asked for, written beside the media as WebVTT.
    MediaExtras vtt = german;
    vtt.subtitlesBeside = true;
    vtt.subtitleFileFormat = QStringLiteral("vtt");
    QTest::newRow("German as a vtt file beside")
        << videoWith(VideoFormat::mp4, vtt) << QStringList{}
        << QStringList{"Extras clip (1).de.vtt"};
    MediaExtras english;
    english.subtitleLanguages = {"en"};
    // For mp3 audio the expected result has no subtitle stream at all, only the English file
    // beside it.
    QTest::newRow("audio: the file beside") << audioWith(AudioFormat::mp3, english) << QStringList{}
                                            << QStringList{"Extras clip (1).en.srt"};
}

void TestMediaExtras::subtitles_inTheAskedLanguages() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(QStringList, streams);
    QFETCH(QStringList, beside);
    Engine engine;
    const auto file = downloadOne(engine, kExtrasPage, options);
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    // For the rows that write files beside the media, the empty list here asserts that no subtitle
    // was embedded as well.
    QCOMPARE(subtitleLanguages(probeJson(file->path)), streams);
    const QString media = QFileInfo(file->path).fileName();
    // The folder must hold exactly the media file plus the expected side files; any leftover file
    // makes the comparison fail.
    QStringList expectedFiles = QStringList{media} + beside;
    // Sorted so it lines up with entryList's QDir::Name order, e.g. ".de.srt" before ".en.srt"
    // before ".mp4".
    expectedFiles.sort();
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::Files, QDir::Name), expectedFiles);
    for (const QString &name : beside) {
        QFile text(engine.downloads() + QLatin1Char('/') + name);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray content = text.readAll();
        // The file name picks the expected text: a .de. file must carry the German line, any other
        // file the English one.
        QVERIFY2(
            content.contains(name.contains(QLatin1String(".de.")) ? "Auf Wiedersehen" : "Goodbye"),
            content.constData());
        // The cue at 6 s tells the two formats apart: SRT separates milliseconds with a comma,
        // WebVTT with a dot.
        QVERIFY2(content.contains(name.endsWith(QLatin1String(".srt")) ? "00:00:06,000 -->"
                                                                       : "00:00:06.000 -->"),
                 content.constData());
    }
    // The row learns which subtitles were written.
    QStringList written = LiveProgress::instance().subtitles(file->id);
    // Sorted on both sides, because the order in which the tracks are reported is not part of the
    // check.
    written.sort();
    QStringList asked = options.extras.subtitleLanguages;
    // "all" must have written both of the page's tracks.
    if (asked == QStringList{"all"})
        asked = {"de", "en"};
    asked.sort();
    QCOMPARE(written, asked);
}

// The page's poster becomes the cover; its title and description are written into the file.
void TestMediaExtras::coverAndMetadata_data() {
    QTest::addColumn<SettingDownloadMapper>("options");
    QTest::addColumn<bool>("embedded");
    const MediaExtras defaults;
    MediaExtras none;
    // Turns off both cover and metadata, so the rows built with `none` expect neither a picture
    // nor tags.
    none.cover = none.metadata = false;
    QTest::newRow("mp4 video, by default") << videoWith(VideoFormat::mp4, defaults) << true;
    QTest::newRow("mkv video, by default") << videoWith(VideoFormat::mkv, defaults) << true;
    QTest::newRow("mp3, by default") << audioWith(AudioFormat::mp3, defaults) << true;
    QTest::newRow("m4a, by default") << audioWith(AudioFormat::m4a, defaults) << true;
    QTest::newRow("mp4, switched off") << videoWith(VideoFormat::mp4, none) << false;
    QTest::newRow("mp3, switched off") << audioWith(AudioFormat::mp3, none) << false;
}

void TestMediaExtras::coverAndMetadata() {
    QFETCH(SettingDownloadMapper, options);
    QFETCH(bool, embedded);
    Engine engine;
    const auto file = downloadOne(engine, kExtrasPage, options);
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const QJsonObject p = probeJson(file->path);
    // Exactly one picture when embedding is on; none when it is off.
    QCOMPARE(attachedPictures(p), embedded ? 1 : 0);
    // An absent tag reads as an empty QString, which is what the switched-off rows expect.
    QCOMPARE(formatTag(p, QStringLiteral("description")), embedded ? kDescription : QString());
    QCOMPARE(formatTag(p, QStringLiteral("title")),
             embedded ? QStringLiteral("Extras clip (1)") : QString());
    // The picture is no video of its own: the media keeps its one picture stream.
    QCOMPARE(streamsOf(p, QStringLiteral("video")).size() - attachedPictures(p),
             options.dlVideo ? 1 : 0);
}

// What the generic extractor cannot say (chapters, a video SponsorBlock knows) comes from an
// information file the test writes; the stored download command runs on it as a resume would.
void TestMediaExtras::chaptersAndSponsorBlock_fromTheStoredCommand_data() {
    QTest::addColumn<MediaExtras>("extras");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QStringList>("chapters"); // "title start-end"
    const MediaExtras defaults;
    // The information file's own chapters (0-4 and 4-10) are kept as they are when SponsorBlock is
    // off.
    QTest::newRow("chapters embedded")
        << defaults << 10.0 << QStringList{"Opening 0-4", "The rest 4-10"};
    MediaExtras noChapters;
    noChapters.chapters = false;
    QTest::newRow("chapters switched off") << noChapters << 10.0 << QStringList{};
    MediaExtras removeSponsor;
    removeSponsor.sponsorBlock = MediaExtras::SponsorBlock::remove;
    // Cutting the sponsor segment at 3-5 removes 2 s: Opening ends at 3, and The rest, which
    // started at 4, now spans 3 to 10 minus 2, which is 8.
    QTest::newRow("sponsor removed: 2 s shorter")
        << removeSponsor << 8.0 << QStringList{"Opening 0-3", "The rest 3-8"};
    MediaExtras removeBoth = removeSponsor;
    removeBoth.sponsorCategories = {"sponsor", "selfpromo"};
    // With self-promotion also cut, 3 s go in all, so the file ends at 10 minus 3, which is 7.
    QTest::newRow("sponsor and self-promotion removed: 3 s shorter")
        << removeBoth << 7.0 << QStringList{"Opening 0-3", "The rest 3-7"};
    MediaExtras mark;
    mark.sponsorBlock = MediaExtras::SponsorBlock::mark;
    // Marking keeps the full 10 s: a chapter for 3-5 is inserted, Opening is cut short at 3, and
    // The rest now starts at 5 instead of 4.
    QTest::newRow("sponsor marked as a chapter")
        << mark << 10.0
        << QStringList{"Opening 0-3", "[SponsorBlock]: Sponsor 3-5", "The rest 5-10"};
}

void TestMediaExtras::chaptersAndSponsorBlock_fromTheStoredCommand() {
    QFETCH(MediaExtras, extras);
    QFETCH(double, duration);
    QFETCH(QStringList, chapters);
    Engine engine;
    FixtureServer &server = FixtureServer::instance();
    // Points SponsorBlock at the fixture server, so the lookup stays local and can be counted at
    // the end of the test.
    extras.sponsorBlockApi = server.url(QStringLiteral("/sponsorblock"));
    // The same id names the work directory and is given to DownloadCommands, so the command and
    // the information file refer to the same place.
    const qint64 id = 7;
    const DownloadCommands commands(id, videoWith(VideoFormat::mp4, extras),
                                    server.url(QStringLiteral("/clip.mp4")));
    // The work directory must exist before the information file can be written into it.
    QVERIFY_OK(WorkDirectory(id).create());
    // The only format offered, with its codecs stated, so whatever format selection the command
    // builds can only settle on this one.
    QJsonObject format{{"format_id", "18"},     {"url", server.url("/clip.mp4")},
                       {"ext", "mp4"},          {"vcodec", "avc1.64001f"},
                       {"acodec", "mp4a.40.2"}, {"width", 1280},
                       {"height", 720},         {"protocol", "http"}};
    // The extractor is given as YouTube, with a video id, so the SponsorBlock step treats the item
    // as a video the service can be asked about; its duration of 10 s and its two chapters are
    // what the expected rows start from.
    const QJsonObject information{
        {"id", "TarnwickSB1"},
        {"title", "Sponsored clip"},
        {"extractor", "youtube"},
        {"extractor_key", "Youtube"},
        {"webpage_url", server.url("/clip.mp4")},
        {"duration", 10},
        {"ext", "mp4"},
        {"formats", QJsonArray{format}},
        {"chapters",
         QJsonArray{QJsonObject{{"start_time", 0}, {"end_time", 4}, {"title", "Opening"}},
                    QJsonObject{{"start_time", 4}, {"end_time", 10}, {"title", "The rest"}}}}};
    QFile info(commands.informationFile());
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write(QJsonDocument(information).toJson());
    // Closing flushes the JSON to disk before yt-dlp reads it.
    info.close();

    QProcess tool;
    tool.setWorkingDirectory(WorkDirectory::root());
    // stdout and stderr are merged, so the failure message printed below carries the tool's error
    // lines.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // Runs the stored command string, split into arguments, just as it would be kept and replayed
    // for a resume.
    tool.start(QStringLiteral("yt-dlp"),
               command_line::splitCommandLine(commands.buildCommandDowload()));
    QVERIFY(tool.waitForFinished(180000));
    const QByteArray output = tool.readAll();
    QVERIFY2(tool.exitCode() == 0, output.constData());
    // The tool's result is input.mp4 inside the item's work directory.
    const QJsonObject p = probeJson(WorkDirectory(id).filePath(QStringLiteral("input.mp4")));
    // Allows 0.2 s either way; for the row that removes the sponsor, a result of 8.1 s passes and
    // 8.3 s fails.
    QVERIFY2(qAbs(durationOf(p) - duration) <= 0.2,
             qPrintable(QStringLiteral("%1 s, not %2 s").arg(durationOf(p)).arg(duration)));
    QStringList found;
    // Chapter times are rounded to whole seconds, so a boundary at 3.0001 is listed as 3.
    for (const auto &[title, start, end] : chaptersOf(p))
        found.append(QStringLiteral("%1 %2-%3").arg(title).arg(qRound(start)).arg(qRound(end)));
    QCOMPARE(found, chapters);
    // The service was asked only when SponsorBlock was on.
    QCOMPARE(server.requestsMatching(QStringLiteral("/sponsorblock/api/skipSegments/")).isEmpty(),
             extras.sponsorBlock == MediaExtras::SponsorBlock::off);
}

// The fixture site offers the same media as H.264 (200 kbit/s) with AAC and as VP9 (800
// kbit/s) with Opus, at one height.
void TestMediaExtras::codec_asChosen_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("video");
    using C = MediaExtras::Codec;
    // Compatible picks H.264 in mp4 and in mkv; best picks the 800 kbit/s VP9 even in mp4, and
    // smallest picks the 200 kbit/s H.264.
    QTest::newRow("mp4, compatible") << int(VideoFormat::mp4) << int(C::compatible) << "h264";
    QTest::newRow("mp4, best: VP9 re-wrapped") << int(VideoFormat::mp4) << int(C::best) << "vp9";
    QTest::newRow("mp4, smallest") << int(VideoFormat::mp4) << int(C::small) << "h264";
    QTest::newRow("mkv, compatible") << int(VideoFormat::mkv) << int(C::compatible) << "h264";
    QTest::newRow("mkv, best") << int(VideoFormat::mkv) << int(C::best) << "vp9";
    // A webm container gets VP9 even when compatible is asked for.
    QTest::newRow("webm takes VP9 only") << int(VideoFormat::webm) << int(C::compatible) << "vp9";
}

void TestMediaExtras::codec_asChosen() {
    QFETCH(int, format);
    QFETCH(int, codec);
    QFETCH(QString, video);
    MediaExtras extras;
    extras.codec = MediaExtras::Codec(codec);
    Engine engine;
    const auto file = downloadOne(engine, QStringLiteral("/renditions/manifest.mpd"),
                                  videoWith(VideoFormat(format), extras));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    // probe comes from e2e_support and reports the codec names and the container's format name.
    const Probe p = probe(file->path);
    QCOMPARE(p.codecs.value(0), video);
    // A substring check on the format name: matroska for mkv, webm for webm, mp4 for everything
    // else.
    QVERIFY2(p.formatName.contains(format == int(VideoFormat::mkv)    ? "matroska"
                                   : format == int(VideoFormat::webm) ? "webm"
                                                                      : "mp4"),
             qPrintable(p.formatName));
}

// 500 KiB a second on a 6 MB file: about 12 s, from the first request to the end. Nothing is
// written into the file afterwards, so that the time is the download's.
void TestMediaExtras::speedLimit_isHeld() {
    MediaExtras extras;
    extras.speedLimit = QStringLiteral("500K");
    // Turns off every step that writes into the file after the download, so the timed span is the
    // transfer alone.
    extras.cover = extras.metadata = extras.chapters = false;
    Engine engine;
    FixtureServer &server = FixtureServer::instance();
    // bytesSent and the request list keep counting across runs, so this run's share is the
    // difference from these starting values.
    const qint64 before = server.bytesSent(QStringLiteral("/long.mp4"));
    const int requestsBefore = server.requestsMatching(QStringLiteral("GET /long.mp4")).size();
    engine.requests().setConfig(videoWith(VideoFormat::mp4, extras));
    engine.requests().onDowload(server.url(QStringLiteral("/long.mp4")));
    // The clock starts only once the server has seen this run's first GET, so yt-dlp's start-up
    // and probing are not counted.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return server.requestsMatching(QStringLiteral("GET /long.mp4")).size() > requestsBefore;
        },
        60000));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(engine.waitIdle());
    const double seconds = clock.elapsed() / 1000.0;
    const qint64 bytes = server.bytesSent(QStringLiteral("/long.mp4")) - before;
    const auto file = engine.file(engine.requests().files().last().id);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    // More than 5,000,000 bytes must have been served, so that most of the 6 MB file went through
    // the limit.
    QVERIFY2(bytes > 5'000'000, qPrintable(QString::number(bytes)));
    const double rate = bytes / seconds;
    qInfo("%.0f bytes in %.2f s: %.0f bytes a second (limit 512000)", double(bytes), seconds, rate);
    // 6,000,000 bytes at 512,000 bytes a second take about 11.7 s; anything under 10 s means the
    // limit did not hold.
    QVERIFY2(seconds >= 10, qPrintable(QString::number(seconds)));
    // "500K" means 500 × 1024 = 512,000 bytes a second; a 20% margin accepts rates from 409,600 to
    // 614,400.
    QVERIFY2(qAbs(rate - 512000) <= 0.2 * 512000, qPrintable(QString::number(rate)));
}

// A resume that builds its commands again takes the extras the item was made with, whatever
// the settings say now.
void TestMediaExtras::resume_keepsTheItemsOwnExtras() {
    Engine engine;
    MediaExtras own;
    own.subtitleLanguages = {"de"};
    own.cover = false;
    own.codec = MediaExtras::Codec::best;
    own.speedLimit = QStringLiteral("2M");
    ZirFile item;
    item.url = FixtureServer::instance().url(kExtrasPage);
    // The stored command is built from the item's own extras (German subtitles, no cover, the best
    // codec, a 2M limit).
    item.commandDownload =
        DownloadCommands(1, videoWith(VideoFormat::mp4, own), item.url).buildCommandDowload();
    QVERIFY_OK(engine.store().addFile(item, {}));
    // The settings are then changed to differ from the item's extras (English instead of German,
    // small instead of best); if itemOptions read the settings, the comparison below would fail.
    QVERIFY_OK(media_extras_settings::setSubtitleLanguages(engine.settings(), "en"));
    QVERIFY_OK(media_extras_settings::setCodec(engine.settings(), "small"));
    // itemOptions must read back from the stored command exactly the extras it was built with.
    QCOMPARE(itemOptions(*engine.file(item.id)).extras, own);
    // An item that never stored a command starts with today's defaults.
    ZirFile fresh;
    fresh.url = item.url;
    // With no stored command, the extras come from the current settings, including the two changes
    // just made.
    QCOMPARE(itemOptions(fresh).extras, media_extras_settings::read(engine.settings()));
}

QTEST_GUILESS_MAIN(TestMediaExtras)
#include "test_media_extras.moc"
