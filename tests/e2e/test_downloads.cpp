// Downloads with the real yt-dlp and ffmpeg against the local fixture server.
#include "e2e_support.h"

#include "domain/services/download_limits.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "shell/run_owner.h"
#include "shell/shell_runner.h"
#include "shell/work_directory.h"
#include "utils/convert_time.h"
#include "utils/handle_resume_download.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

// Registers the Restart enum with Qt's meta-type system. QTest::addColumn and QFETCH can only
// carry a registered type, so without this the restartById data table does not compile.
Q_DECLARE_METATYPE(DownloadRequests::Restart)

class TestDownloads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void alreadyDownloaded_runStopsOnceItsInformationIsWritten();
    void playlistEntriesTheListingNames_areLeftOutWhenInTheLibrary();
    // Each QTest slot ending in _data fills a table for the slot of the same name without it. That
    // test then runs once per row, and QFETCH reads the row's columns by the names given to
    // addColumn.
    void video_data();
    void video();
    void siteRenditions_eachContainerTakesTheOneThatFits_data();
    void siteRenditions_eachContainerTakesTheOneThatFits();
    void separateStreams_areMergedAtTheChosenHeight_data();
    void separateStreams_areMergedAtTheChosenHeight();
    void newLink_startsTheToolOnce();
    void fragments_areFetchedSeveralAtATime_data();
    void fragments_areFetchedSeveralAtATime();
    void audio_data();
    void audio();
    void trim_fetchesAndCutsOnlyTheAskedRange_data();
    void trim_fetchesAndCutsOnlyTheAskedRange();
    void trim_showsProgressWhileTheRangeComes();
    void missingLink_leavesTheLibraryAndTellsTheRequester();
    void playlist_picksEntriesIntoANewFolder();
    void twoListingsAtOnce_keepTheirOwnEntries();
    void untitledPlaylist_folderIsNamedAfterItsLink();
    void fiveRequests_runThreeAtATime();
    void downloadsAtOnce_newAndResumedItemsShareTheLimit_data();
    void downloadsAtOnce_newAndResumedItemsShareTheLimit();
    void pauseAndResume_continuesWhereItStopped();
    void restartById_followsTheItemsStatus_data();
    void restartById_followsTheItemsStatus();
    void pausedQueuedItem_holdsAndRunsOnlyOnce();
    void pauseAll_pausesRunningAndWaitingItemsKeepingTheirData();
    void resumedItemWhoseInformationFails_staysWithTheReason();
    void downloadFolderChangedWhilePaused_resumeFilesIntoTheNewOne();
    void commandsStoredByAnOlderVersion_areMadeAnew();
    void usersOwnToolConfiguration_isIgnored();
    void deleteRunningDownload_removesItAndNothingElse();
    void deletedWhileRunning_undoBringsItBackPausedToResume();
    void sameTitleTwice_getsTheIdAdded();
    void titleWithForbiddenCharacters_isCleaned();
    void folderAndTitleHoldingError_download();
    void linkHoldingList_butNamingOneItem_downloads();
    void usersFolderNamedLikeAnItem_survivesARunAndADelete();

private:
    // Requests one link with the options and waits for the end; the item's final record.
    std::optional<ZirFile> downloadOne(Engine &engine, const QString &path,
                                       const SettingDownloadMapper &options);
};

// Only the video size and format are named in the designated initializer; every other field keeps
// the struct's own default. The 720p default is the height the clip.mp4 rows expect from probe.
static SettingDownloadMapper videoOptions(VideoFormat format, VideoSize size = VideoSize::v720p) {
    return SettingDownloadMapper().set({.vSize = size, .vFormat = format});
}

// Video is switched off and audio on explicitly, so the result holds only an audio stream. The
// audio test checks this as a one-codec list.
static SettingDownloadMapper audioOptions(AudioFormat format, AudioBitrate bitrate) {
    return SettingDownloadMapper().set(
        {.dlVideo = false, .dlAudio = true, .aBitrate = bitrate, .aFormat = format});
}

// Runs once before every other slot. It stops the whole run with a readable reason when either
// tool is missing from PATH or the fixture server cannot start, instead of letting each test fail
// on its own.
void TestDownloads::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
             "yt-dlp is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
             "ffmpeg is not installed");
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
}

// Options go in before the link is requested, so the request is made under them. The item taken is
// the last in requests().files(), which is where a single new link lands. It is re-read by id
// through engine.file, so the caller sees the record as stored after the run ends. It returns
// nullopt when waitIdle gives up or no item exists.
std::optional<ZirFile> TestDownloads::downloadOne(Engine &engine, const QString &path,
                                                  const SettingDownloadMapper &options) {
    engine.setOptions(options);
    engine.requests().onDowload(FixtureServer::instance().url(path));
    if (!engine.waitIdle())
        return std::nullopt;
    const QList<ZirFile> files = engine.requests().files();
    return files.isEmpty() ? std::nullopt : engine.file(files.last().id);
}

// A link downloaded before in the same format is not downloaded again: its one tool run stops
// as soon as the information tells which media it is, its item leaves the library and the
// window is asked. Asked to download it again, it does, and so it does without asking when the
// settings say so.
void TestDownloads::alreadyDownloaded_runStopsOnceItsInformationIsWritten() {
    Engine engine;
    // The slow route serves the root's clip.mp4 at a limited rate. A run that stops once the
    // information is written therefore fetches only a small part before it ends, which the byte
    // count further down relies on.
    const QString path = QStringLiteral("/slow/clip.mp4?rate=150000&copy=repeat");
    const QString link = FixtureServer::instance().url(path);
    const auto first = downloadOne(engine, path, videoOptions(VideoFormat::mp4));
    QVERIFY(first);
    QVERIFY2(first->downloadStatus() == DownloadStatus::successful, qPrintable(first->error));

    // The spy is made only after the first download, so its count covers just the later requests.
    QSignalSpy asked(&engine.requests(), &DownloadRequests::alreadyInLibrary);
    const QString served = QStringLiteral("/slow/clip.mp4");
    // bytesSent is a running total for the served path. Only the difference from this reading
    // belongs to the second request.
    const qint64 sentBefore = FixtureServer::instance().bytesSent(served);
    engine.requests().onDowload(link);
    QVERIFY(engine.waitIdle());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).value<ZirFile>().id, first->id);
    QCOMPARE(asked.first().at(1).toString(), link);
    // The second run must stop well before the media: less than a quarter of the file may be sent.
    // For a 4,000,000-byte clip, anything from 1,000,000 bytes up fails, and the message prints
    // both numbers.
    const qint64 size =
        QFileInfo(FixtureServer::instance().root() + QStringLiteral("/clip.mp4")).size();
    const qint64 sent = FixtureServer::instance().bytesSent(served) - sentBefore;
    QVERIFY2(sent < size / 4, qPrintable(QStringLiteral("%1 of %2 bytes").arg(sent).arg(size)));
    // Still one item and one file: the refused request's item left the library. Its work folder is
    // gone too, so the work root holds no folders.
    QCOMPARE(engine.allFiles().size(), 1);
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::Files), QStringList{"clip.mp4"});
    QCOMPARE(QDir(WorkDirectory::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());

    // downloadAgain skips the library check, so the spy stays at 1 while a second item and a
    // second file appear.
    engine.requests().downloadAgain(link);
    QVERIFY(engine.waitIdle());
    QCOMPARE(asked.count(), 1);
    const QList<ZirFile> files = engine.allFiles();
    QCOMPARE(files.size(), 2);
    QVERIFY2(files.last().downloadStatus() == DownloadStatus::successful,
             qPrintable(files.last().error));
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::Files).size(), 2);

    // With the settings' "download again", the window downloads it without asking.
    engine.settings().downloadAgain(true);
    engine.requests().onDowload(link);
    QVERIFY(engine.waitIdle());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(engine.allFiles().size(), 3);
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::Files).size(), 3);
}

// Entries that a site's listing names (extractor and id), held finished in the same format, are
// left out before any item is made or any tool starts; the playlist's folder holds the old item.
void TestDownloads::playlistEntriesTheListingNames_areLeftOutWhenInTheLibrary() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    // A finished item is built by hand and stored. Its metaData carries the extractor_key and id
    // that the entry's listedMedia names, and the entry's duration equals the item's. An empty
    // file is made at its path so the stored item has its media on disk.
    ZirFile held;
    held.title = QStringLiteral("held");
    held.url = QStringLiteral("https://www.youtube.com/watch?v=a1");
    held.format = QStringLiteral("mp4");
    held.videoQuality = enumValue(VideoSize::v720p);
    held.status = enumCode(DownloadStatus::successful);
    held.duration = 212;
    held.path = engine.downloads() + QStringLiteral("/held.mp4");
    held.metaData = QStringLiteral(R"({"extractor_key":"Youtube","id":"a1","title":"held"})");
    QFile file(held.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY_OK(engine.store().addFile(held, {}));

    VideoInfo entry;
    entry.url = held.url;
    entry.title = QStringLiteral("held");
    entry.duration = 212;
    // listedMedia is the key the listing gives for the entry. It is the same pair of extractor and
    // id as in held.metaData, which is what lets the entry be matched without any tool run.
    entry.listedMedia = MediaKey{QStringLiteral("Youtube"), QStringLiteral("a1")};
    QSignalSpy skipped(&engine.requests(), &DownloadRequests::skippedAsDownloaded);
    engine.requests().onSelectedPlaylist({entry}, true);
    // The skip is reported at once, inside onSelectedPlaylist, with the held item as the first
    // argument. No wait is needed.
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(skipped.first().at(0).value<ZirFile>().id, held.id);
    QCOMPARE(skipped.first().at(2).toLongLong(), 0); // no item was made for it
    QCOMPARE(engine.allFiles().size(), 1);
    // Neither a running nor a waiting run was created, so no tool was started for the skipped
    // entry.
    QCOMPARE(engine.queue().runningCount() + engine.queue().waitingCount(), 0);
    // A playlist folder is still made under the playlist root. The held item is placed in it, so
    // the folder holds exactly that one existing item.
    const QList<ZirFolder> below = engine.store().getFoldersByParent(root_folder_id::playlist);
    QCOMPARE(below.size(), 1);
    QCOMPARE(engine.store().getAllFileInParentFolder(below.first().id).size(), 1);
    QCOMPARE(engine.store().getAllFileInParentFolder(below.first().id).first().id, held.id);
}

// Every container gets the site's streams re-wrapped where they fit it, re-encoded only where
// they do not: the picture's packets stay those of the source.
void TestDownloads::video_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<bool>("pictureKept");
    // h264 and vp9 name the two source files: clip.mp4 carries H.264 with AAC at 720 lines, and
    // clip.webm carries VP9 with Opus at 360 lines.
    const QString h264 = QStringLiteral("/clip.mp4"), vp9 = QStringLiteral("/clip.webm");
    QTest::newRow("mp4") << h264 << int(VideoFormat::mp4) << "mp4" << QStringList{"h264", "aac"}
                         << true;
    QTest::newRow("mkv") << h264 << int(VideoFormat::mkv) << "matroska"
                         << QStringList{"h264", "aac"} << true;
    QTest::newRow("flv") << h264 << int(VideoFormat::flv) << "flv" << QStringList{"h264", "aac"}
                         << true;
    // AVI keeps the H.264 picture but its sound is expected as MP3, so the picture packets still
    // match the source.
    QTest::newRow("avi: the sound made MP3")
        << h264 << int(VideoFormat::avi) << "avi" << QStringList{"h264", "mp3"} << true;
    QTest::newRow("webm from VP9 and Opus")
        << vp9 << int(VideoFormat::webm) << "webm" << QStringList{"vp9", "opus"} << true;
    QTest::newRow("mp4 from VP9 and Opus")
        << vp9 << int(VideoFormat::mp4) << "mp4" << QStringList{"vp9", "opus"} << true;
    // The only row whose picture does not match: H.264 does not go into WebM as it is, so the
    // packets differ from the source's.
    QTest::newRow("webm from H.264: re-encoded")
        << h264 << int(VideoFormat::webm) << "webm" << QStringList{"vp9", "opus"} << false;
}

void TestDownloads::video() {
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(QString, container);
    QFETCH(QStringList, codecs);
    QFETCH(bool, pictureKept);
    Engine engine;
    // Counts moveDownloadPane over the whole download. A single finished item must emit it exactly
    // once.
    QSignalSpy moves(&engine.requests(), &DownloadRequests::moveDownloadPane);
    const auto file = downloadOne(engine, source, videoOptions(VideoFormat(format)));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const QString ext = enumValue(VideoFormat(format));
    // The file is named after the title and the requested format's extension. For VideoFormat::mkv
    // that is downloads + "/clip.mkv".
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/clip.") + ext);
    QCOMPARE(file->title, QStringLiteral("clip"));
    QCOMPARE(file->format, ext);
    QCOMPARE(file->percentDownloaded, 100.0);
    QCOMPARE(moves.count(), 1);
    const Probe p = probe(file->path);
    // ffprobe's format name may list several names, so containment is checked rather than
    // equality. The mkv row expects "matroska" inside it.
    QVERIFY2(p.formatName.contains(container), qPrintable(p.formatName));
    QCOMPARE(p.codecs, codecs);
    // Height follows the source: 720 for clip.mp4 and 360 for clip.webm. A re-encode must keep the
    // source height as well.
    QCOMPARE(p.height, source == QLatin1String("/clip.mp4") ? 720 : 360);
    QVERIFY(qAbs(p.duration - 10.0) < 0.5);
    const QString sourcePackets = videoPacketsMd5(FixtureServer::instance().root() + source);
    // The MD5 is taken over the video packets, not the whole file. A re-wrap changes the container
    // bytes but not the packets, so equality shows the picture was copied, and inequality shows it
    // was encoded anew.
    QCOMPARE(videoPacketsMd5(file->path) == sourcePackets, pictureKept);
    // A downloaded file is dated when it was downloaded, not when the site last changed it.
    QVERIFY(QFileInfo(file->path).lastModified().secsTo(QDateTime::currentDateTime()) < 600);
    // Filed under All, Download and Video; the work folder is gone.
    const ZirFile stored = *engine.store().getFile(file->id);
    // Compared as an ordered list of folder ids. The audio test expects the same first two ids
    // with 2 in place of the 3 here.
    QCOMPARE(stored.parentFolders, (QList<qint64>{1, 6, 3}));
    QVERIFY(!QFileInfo::exists(WorkDirectory(file->id).path()));
    // The downloads folder holds nothing but the one media file: no info JSON, partial files or
    // leftover folders.
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("clip.") + ext});
    QCOMPARE(stored.metadata()->title, QStringLiteral("clip"));
    // This holds for every row, including the re-encoded WebM. The re-encoding is not requested
    // through yt-dlp's --recode-video in the stored download command.
    QVERIFY(!stored.commandDownload.contains(QLatin1String("--recode-video")));
}

// A site that offers its media as H.264 with AAC and as VP9 with Opus: each container gets the
// rendition it takes as it is, so nothing is re-encoded.
void TestDownloads::siteRenditions_eachContainerTakesTheOneThatFits_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("codecs");
    // stream0 is the H.264 rendition and stream1 the VP9 one. The test rebuilds the named one from
    // the fixture's files to compare with the result.
    QTest::addColumn<QString>("rendition"); // the fixture's video stream the result must carry
    QTest::newRow("mp4: H.264 and AAC")
        << int(VideoFormat::mp4) << QStringList{"h264", "aac"} << "stream0";
    QTest::newRow("webm: VP9 and Opus")
        << int(VideoFormat::webm) << QStringList{"vp9", "opus"} << "stream1";
    // Same height both: the format order's next key, the extension, prefers mp4.
    QTest::newRow("mkv: the best as it comes")
        << int(VideoFormat::mkv) << QStringList{"h264", "aac"} << "stream0";
}

void TestDownloads::siteRenditions_eachContainerTakesTheOneThatFits() {
    QFETCH(int, format);
    QFETCH(QStringList, codecs);
    QFETCH(QString, rendition);
    Engine engine;
    const auto file = downloadOne(engine, QStringLiteral("/renditions/manifest.mpd"),
                                  videoOptions(VideoFormat(format)));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(probe(file->path).codecs, codecs);

    // The rendition as the site serves it: its header, then its fragments in order.
    const QDir site(FixtureServer::instance().root() + QStringLiteral("/renditions"));
    // The H.264 rendition's pieces end in .m4s and the VP9 one's in .webm. The same extension is
    // used for the init segment, the chunk pattern and the joined file.
    const QString ext =
        rendition == QLatin1String("stream0") ? QStringLiteral("m4s") : QStringLiteral("webm");
    QTemporaryDir dir;
    QFile whole(dir.filePath(QStringLiteral("rendition.") + ext));
    QVERIFY(whole.open(QIODevice::WriteOnly));
    // The init segment comes first, then every chunk of that rendition sorted by name with
    // QDir::Name. Their concatenation is the stream as the site delivers it.
    const QStringList parts =
        QStringList{QStringLiteral("init-") + rendition + QLatin1Char('.') + ext} +
        site.entryList({QStringLiteral("chunk-") + rendition + QStringLiteral("-*.") + ext},
                       QDir::Files, QDir::Name);
    for (const QString &part : parts) {
        QFile piece(site.filePath(part));
        QVERIFY(piece.open(QIODevice::ReadOnly));
        whole.write(piece.readAll());
    }
    whole.close();
    // Equal packet hashes show the result carries that rendition's video untouched, not the other
    // one and not a re-encode.
    QCOMPARE(videoPacketsMd5(file->path), videoPacketsMd5(whole.fileName()));
}

// The DASH fixture offers 1280x720 and 640x360 video beside one audio stream.
void TestDownloads::separateStreams_areMergedAtTheChosenHeight_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");
    QTest::newRow("360p") << int(VideoSize::v360p) << 360;
    QTest::newRow("720p") << int(VideoSize::v720p) << 720;
    // 144p is below anything offered, so the smallest available height, 360, is expected. The
    // 1080p row likewise falls back to the largest, 720.
    QTest::newRow("144p: the smallest there is") << int(VideoSize::v144p) << 360;
    QTest::newRow("1080p: the largest there is") << int(VideoSize::v1080p) << 720;
}

void TestDownloads::separateStreams_areMergedAtTheChosenHeight() {
    QFETCH(int, size);
    QFETCH(int, height);
    Engine engine;
    const auto file = downloadOne(engine, QStringLiteral("/dash/manifest.mpd"),
                                  videoOptions(VideoFormat::mp4, VideoSize(size)));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const Probe p = probe(file->path);
    QCOMPARE(p.codecs, (QStringList{"h264", "aac"}));
    // Only the height is parametrised; both rows also expect H.264 with AAC, since the fixture has
    // a single audio stream to merge.
    QCOMPARE(p.height, height);
}

// A stream cut into fragments is fetched several fragments at a time, as many as the setting
// says: sites cap what one connection gets. The fixture sends each fragment slowly, so the
// request log shows how many were on their way at once.
void TestDownloads::fragments_areFetchedSeveralAtATime_data() {
    QTest::addColumn<int>("fragments");
    QTest::addColumn<int>("leastAtOnce");
    QTest::addColumn<int>("mostAtOnce");
    // One more than asked may show: the next request's GET can be logged a moment before the
    // SENT of the one whose last bytes the tool already has.
    QTest::newRow("one at a time") << 1 << 1 << 2;
    QTest::newRow("four at a time (the default)") << 4 << 3 << 5;
}

void TestDownloads::fragments_areFetchedSeveralAtATime() {
    QFETCH(int, fragments);
    QFETCH(int, leastAtOnce);
    QFETCH(int, mostAtOnce);
    // The override is process-wide. The scope guard clears it even when a QVERIFY returns early,
    // so later tests run with the normal number of fragments.
    download_limits::setConcurrentFragmentsOverride(fragments);
    const auto reset = qScopeGuard([] { download_limits::clearOverrides(); });
    Engine engine;
    const QString folder = QStringLiteral("/slow/dash/");
    // The request log is shared by every test. Only the entries added after this point belong to
    // this download.
    const qsizetype before = FixtureServer::instance().requestLog().size();
    const auto file = downloadOne(engine, folder + QStringLiteral("manifest.mpd"),
                                  videoOptions(VideoFormat::mp4, VideoSize::v720p));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(probe(file->path).codecs, (QStringList{"h264", "aac"}));
    // In the log, a request starts with its GET line and ends with its SENT line.
    int onTheirWay = 0, most = 0;
    // Only this folder's chunk requests count. Each GET line adds one and every other matching
    // line, the SENT, takes one away, so the running maximum is the peak of requests open at once.
    // Example: GET a, GET b, SENT a, GET c gives 1, 2, 1, 2, so most is 2.
    for (const QString &line : FixtureServer::instance().requestLog().mid(before)) {
        if (!line.contains(folder + QStringLiteral("chunk-")))
            continue;
        onTheirWay += line.startsWith(QLatin1String("GET ")) ? 1 : -1;
        most = std::max(most, onTheirWay);
    }
    QVERIFY2(most >= leastAtOnce && most <= mostAtOnce, qPrintable(QString::number(most)));
}

// A new link starts the tool once: it writes the information and downloads in the same run,
// and the row has its title while the download still runs. The stored commands stay those a
// resume runs. The tool folder's copy is the relay, which logs every run and hands it to the
// system's yt-dlp.
void TestDownloads::newLink_startsTheToolOnce() {
    Engine engine;
    // The relay is copied into the tool directory and made executable for its owner. Runs of
    // yt-dlp then go through it, and it logs each run before handing it on.
    const QString tool = FileService::toolDirectory() + QStringLiteral("/yt-dlp");
    QVERIFY(QDir().mkpath(FileService::toolDirectory()));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp-relay"), tool));
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = engine.tempPath(QStringLiteral("relay.log"));
    // RELAY_LOG tells the relay where to write its log. The guard removes the variable when the
    // test ends, so later tests start their tools without it.
    qputenv("RELAY_LOG", log.toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("RELAY_LOG"); });
    std::optional<DownloadStatus> statusWhenTitled;
    // Only the first update that carries the title "long" is kept. It records the item's status at
    // the moment the title arrived.
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&statusWhenTitled](const ZirFile &f) {
                if (!statusWhenTitled && f.title == QLatin1String("long"))
                    statusWhenTitled = f.downloadStatus();
            });

    // The rate keeps long.mp4 downloading long enough that the title can arrive while the media is
    // still coming.
    const auto file = downloadOne(engine, QStringLiteral("/slow/long.mp4?rate=3000000"),
                                  videoOptions(VideoFormat::mp4));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QVERIFY(statusWhenTitled);
    // A title first seen in any status other than successful or processing arrived before the
    // download had finished.
    QVERIFY2(statusWhenTitled != DownloadStatus::successful &&
                 statusWhenTitled != DownloadStatus::processing,
             "the title came only after the download");
    QFile runs(log);
    QVERIFY(runs.open(QIODevice::ReadOnly));
    const QStringList toolRuns = QString::fromUtf8(runs.readAll())
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     .filter(QRegularExpression(QStringLiteral("^(?!--version)")));
    QCOMPARE(toolRuns.size(), 1);
    QVERIFY(toolRuns.first().contains(QLatin1String("--write-info-json")));
    const ZirFile stored = *engine.store().getFile(file->id);
    // Although the first run wrote the information and downloaded together, the stored commands
    // keep the two-step form. The info command skips the download, and the download command loads
    // the written info JSON, which is what a resume uses.
    QVERIFY(stored.commandInfo.contains(QLatin1String("--skip-download")));
    QVERIFY(stored.commandDownload.contains(QLatin1String("--load-info-json")));
    QCOMPARE(stored.metadata()->title, QStringLiteral("long"));
}

void TestDownloads::audio_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<QString>("codec");
    QTest::newRow("mp3 192k") << int(AudioFormat::mp3) << int(AudioBitrate::a192k) << "mp3";
    // The bitrate is checked only for the MP3 row. The M4A row only has to contain AAC.
    QTest::newRow("m4a") << int(AudioFormat::m4a) << int(AudioBitrate::a128k) << "aac";
}

void TestDownloads::audio() {
    QFETCH(int, format);
    QFETCH(int, bitrate);
    QFETCH(QString, codec);
    Engine engine;
    const auto file = downloadOne(engine, QStringLiteral("/clip.mp4"),
                                  audioOptions(AudioFormat(format), AudioBitrate(bitrate)));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QVERIFY(file->path.endsWith(QLatin1Char('.') + enumValue(AudioFormat(format))));
    const Probe p = probe(file->path);
    QCOMPARE(p.codecs, QStringList{codec});
    if (codec == QLatin1String("mp3"))
        QCOMPARE(p.audioBitRate, 192000);
    QCOMPARE(engine.store().getFile(file->id)->parentFolders, (QList<qint64>{1, 6, 2}));
}

// Only the kept range is fetched, and it is cut precisely: gop10's key frames are 10 s apart,
// so a cut from 3 s to 8 s is only right when made precisely (the result starts with the
// source's picture at 3 s); the half-hour file shows how little of it a trim fetches.
void TestDownloads::trim_fetchesAndCutsOnlyTheAskedRange_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // A negative value marks rows whose first picture is not checked.
    QTest::addColumn<double>("firstPicture"); // the source second it shows; < 0: not checked
    // 1.0 puts no limit on the short gop10 file. 0.25 allows at most a quarter of the half-hour
    // file for ten seconds taken from its middle.
    QTest::addColumn<double>("shareFetched"); // at most this share of the file is sent
    QTest::newRow("video between key frames") << "/gop10.mp4" << true << "00:00:03"
                                              << "00:00:08" << 3.0 << 1.0;
    QTest::newRow("video: 10 s of half an hour") << "/long30.mp4" << true << "00:15:00"
                                                 << "00:15:10" << -1.0 << 0.25;
    QTest::newRow("audio: 10 s of half an hour") << "/long30.mp4" << false << "00:15:00"
                                                 << "00:15:10" << -1.0 << 0.25;
}

void TestDownloads::trim_fetchesAndCutsOnlyTheAskedRange() {
    QFETCH(QString, source);
    QFETCH(bool, video);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, firstPicture);
    QFETCH(double, shareFetched);
    Engine engine;
    const SettingDownloadMapper kind = video ? videoOptions(VideoFormat::mp4)
                                             : audioOptions(AudioFormat::mp3, AudioBitrate::a128k);
    const auto options =
        kind.set({.startTime = start, .endTime = end, .useStartTime = false, .useEndTime = false});
    const qint64 sentBefore = FixtureServer::instance().bytesSent(source);
    const auto file = downloadOne(engine, source, options);
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    // timeToSeconds gives an optional that is dereferenced here, since the rows hold valid times.
    // Example: 00:00:08 minus 00:00:03 gives 5, and 00:15:10 minus 00:15:00 gives 10.
    const qint64 length = *timeToSeconds(end) - *timeToSeconds(start);
    QCOMPARE(file->duration, length);
    QCOMPARE(file->percentDownloaded, 100.0);
    const Probe p = probe(file->path);
    // Within 0.1 s of the asked length. A cut only at key frames on gop10 would be up to seconds
    // off and fail here.
    QVERIFY2(qAbs(p.duration - double(length)) < 0.1, qPrintable(QString::number(p.duration)));
    QCOMPARE(p.codecs, (video ? QStringList{"h264", "aac"} : QStringList{"mp3"}));
    const QString original = FixtureServer::instance().root() + source;
    if (firstPicture >= 0) {
        // The search hint is half a second before the expected source second, 2.5 for 3.0. The
        // frame found must then lie within 0.1 s of 3.0.
        const double shown = sourceSecondOfFirstFrame(file->path, original, firstPicture - 0.5);
        QVERIFY2(qAbs(shown - firstPicture) < 0.1, qPrintable(QString::number(shown)));
    }
    // The same running total as in the already-downloaded test: only the bytes sent for this
    // download count against the share.
    const qint64 sent = FixtureServer::instance().bytesSent(source) - sentBefore;
    QVERIFY2(
        sent <= shareFetched * double(QFileInfo(original).size()),
        qPrintable(QStringLiteral("%1 of %2 bytes").arg(sent).arg(QFileInfo(original).size())));
}

// A range comes through ffmpeg, which prints no percentage: the row's progress is the share of
// the range ffmpeg says it has, so a slow trim does not sit at 0 % until it is done.
void TestDownloads::trim_showsProgressWhileTheRangeComes() {
    Engine engine;
    QList<double> seen;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&seen](const ZirFile &f) { seen.append(f.percentDownloaded); });
    const auto options = videoOptions(VideoFormat::mp4)
                             .set({.startTime = QStringLiteral("00:15:00"),
                                   .endTime = QStringLiteral("00:15:10"),
                                   .useStartTime = false,
                                   .useEndTime = false});
    // At the reduced rate the ten seconds arrive slowly enough for several progress updates before
    // the end.
    const auto file = downloadOne(engine, QStringLiteral("/slow/long30.mp4?rate=100000"), options);
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const bool between = std::any_of(seen.begin(), seen.end(),
                                     [](double percent) { return percent > 0 && percent < 100; });
    QVERIFY2(between, qPrintable(QStringLiteral("%1 updates").arg(seen.size())));
}

void TestDownloads::missingLink_leavesTheLibraryAndTellsTheRequester() {
    Engine engine;
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    QSignalSpy linkError(&engine.requests(), &DownloadRequests::linkErrorDialogRequested);
    engine.setOptions(videoOptions(VideoFormat::mp4));
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/missing.mp4")));
    // The item is filed synchronously by onDowload, before any tool output exists. After the
    // failure it is gone from the library.
    QCOMPARE(engine.allFiles().size(), 1); // filed at once, in fetching
    QVERIFY(engine.waitIdle());
    QVERIFY(engine.allFiles().isEmpty());
    QCOMPARE(failed.count(), 1);
    // The second argument of informationFailed carries the tool's reason, which must name the
    // server's 404.
    QVERIFY(failed.first().at(1).toString().contains(QLatin1String("404")));
    QCOMPARE(linkError.count(), 1);
    // Nothing was written into the downloads folder for the failed link.
    QVERIFY(QDir(engine.downloads()).isEmpty());
}

void TestDownloads::playlist_picksEntriesIntoANewFolder() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    QList<qint64> startOrder;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&startOrder](const ZirFile &f) {
                // An item's first update with a non-empty information command is taken as its
                // start, and only its first appearance is kept. That gives the order in which the
                // runs began.
                if (!f.commandInfo.isEmpty() && !startOrder.contains(f.id))
                    startOrder.append(f.id);
            });
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/feed.xml?list=rss")));
    // Listing happens asynchronously, so the test waits up to 60 s for playlistListed. Its first
    // argument is the list of entries.
    QVERIFY(listed.wait(60000));
    const auto entries = listed.first().first().value<QList<VideoInfo>>();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].title, QStringLiteral("Entry One"));
    QCOMPARE(engine.requests().playlistTitle(), QStringLiteral("Fixture Feed"));
    // Listing the playlist leaves no playlist info JSON in the downloads folder.
    QVERIFY(!QFileInfo::exists(engine.downloads() + QStringLiteral("/playlist.info.json")));

    // The first and third entries are picked. The second is left out, so exactly two items should
    // follow.
    engine.requests().onSelectedPlaylist({entries[0], entries[2]});
    // Until the media tells its own, an item shows its entry's title.
    QCOMPARE(engine.allFiles().first().title, QStringLiteral("Entry Three"));
    QVERIFY(engine.waitIdle());
    const QList<ZirFile> files = engine.allFiles();
    QCOMPARE(files.size(), 2);
    // Records are created from the last picked entry back to the first, so files[0] is three.mp4
    // and files[1] is one.mp4.
    QVERIFY(
        files[0].url.endsWith(QLatin1String("/three.mp4"))); // records are made last entry first
    QVERIFY(files[1].url.endsWith(QLatin1String("/one.mp4")));
    // The start order is the reverse of the record order: one.mp4's item began before three.mp4's.
    QCOMPARE(startOrder, (QList<qint64>{files[1].id, files[0].id})); // queued in the picker's order
    for (const ZirFile &f : files)
        QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));

    const QList<ZirFolder> below = engine.store().getFoldersByParent(root_folder_id::playlist);
    QCOMPARE(below.size(), 1);
    QCOMPARE(below.first().name, QStringLiteral("Fixture Feed"));
    QCOMPARE(below.first().folderType(), ZirFolderType::defaultFolder);
    // The folder is named after the listing's title and counts exactly the two picked items.
    QCOMPARE(engine.store().numberOfItemsInFolder(below.first().id), 2);
    QCOMPARE(QDir(WorkDirectory::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList()); // the listing's own folder went with it
}

// Two playlists listed at once each get their own entries.
void TestDownloads::twoListingsAtOnce_keepTheirOwnEntries() {
    Engine engine;
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    // Two listings are requested back to back before either finishes, so they are in progress
    // together.
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/feed.xml?list=a")));
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/feed2.xml?list=b")));
    QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 2, 60000);
    QList<qsizetype> sizes;
    for (const QList<QVariant> &signal : listed)
        sizes.append(signal.first().value<QList<VideoInfo>>().size());
    // Which listing finishes first is not fixed, so the sizes are sorted before comparing: one
    // feed has 2 entries, the other 3.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<qsizetype>{2, 3}));
    // Once both lists are delivered, no listing is reported as still in progress.
    QVERIFY(!engine.requests().isListingPlaylist());
}

// A playlist the site gives no title gets a folder named after its link, never a blank one.
void TestDownloads::untitledPlaylist_folderIsNamedAfterItsLink() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    const QString link = FixtureServer::instance().url(QStringLiteral("/untitled.xml?list=u"));
    engine.requests().onDowload(link);
    QVERIFY(listed.wait(60000));
    const auto entries = listed.first().first().value<QList<VideoInfo>>();
    QCOMPARE(entries.size(), 2);
    engine.requests().onSelectedPlaylist({entries[0]});
    QVERIFY(engine.waitIdle());
    const QList<ZirFolder> below = engine.store().getFoldersByParent(root_folder_id::playlist);
    QCOMPARE(below.size(), 1);
    // With no title from the site, the folder's name is the whole link as requested, query
    // included.
    QCOMPARE(below.first().name, link);
    QCOMPARE(engine.store().numberOfItemsInFolder(below.first().id), 1);
}

void TestDownloads::fiveRequests_runThreeAtATime() {
    Engine engine;
    QList<int> counts;
    // Every change of the running count is recorded in order. That shows the ramp up, the peak and
    // the return to zero.
    connect(&engine.queue(), &QueueDownloadServices::runningCountChanged, this,
            [&counts](int n) { counts.append(n); });
    engine.setOptions(videoOptions(VideoFormat::mp4));
    // The n parameter makes the five links differ, so none is refused as already in the library.
    for (int i = 0; i < 5; ++i)
        engine.requests().onDowload(FixtureServer::instance().url(
            QStringLiteral("/slow/clip.mp4?rate=2000000&n=%1").arg(i)));
    // Read straight after the five synchronous requests: three start and two wait, before any
    // event loop runs.
    QCOMPARE(engine.queue().runningCount(), 3);
    QCOMPARE(engine.queue().waitingCount(), 2);
    QVERIFY(engine.waitIdle());
    // The first three changes must be 1, 2, 3, the peak must never pass 3, and the last change
    // must bring it back to 0.
    QCOMPARE(counts.mid(0, 3), (QList<int>{1, 2, 3}));
    QCOMPARE(*std::max_element(counts.begin(), counts.end()), 3);
    QCOMPARE(counts.last(), 0);
    for (const ZirFile &f : engine.allFiles())
        QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));
}

void TestDownloads::downloadsAtOnce_newAndResumedItemsShareTheLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at a time") << 2;
}

// Two new requests and a resumed item take turns within the limit of the settings; another
// resumed item, paused while it waits for its turn, never starts.
void TestDownloads::downloadsAtOnce_newAndResumedItemsShareTheLimit() {
    QFETCH(int, limit);
    Engine engine;
    // The limit is taken from the settings, so the same test runs at one and at two downloads at
    // once.
    engine.settings().downloadsAtOnce(limit);
    engine.setOptions(videoOptions(VideoFormat::mp4));
    // A fresh token per run makes each link unique. requestsMatching can then tell this run's
    // requests, including the held item's, from any other test's.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto link = [&token](const QString &name) {
        return FixtureServer::instance().url(
            QStringLiteral("/slow/clip.mp4?rate=1000000&token=%1-%2").arg(token, name));
    };
    // Items left paused by an earlier run, with nothing downloaded yet.
    auto pausedItem = [&engine, &link](const QString &name) {
        // Items are created paused and stored directly, as if an earlier session had left them.
        // Nothing has been downloaded for them.
        ZirFile file = engine.requests().intialVideoDetail(link(name));
        file.status = enumCode(DownloadStatus::paused);
        warnIfFailed(engine.requests().onAddListDownloadItem(file, std::nullopt));
        return file.id;
    };
    const qint64 resumed = pausedItem(QStringLiteral("resumed"));
    const qint64 held = pausedItem(QStringLiteral("held"));

    // An item runs from its run's first report (not queued any more) until it ends.
    QHash<qint64, bool> runs;
    int mostRunItems = 0;
    int mostRunningCount = 0;
    // runs maps each item to whether it is running now. Downloading and processing always count;
    // fetching counts only once the item is no longer queued. The maximum number counted at once
    // must equal the limit.
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this, [&](const ZirFile &f) {
        const std::optional<DownloadStatus> status = f.downloadStatus();
        runs[f.id] =
            status == DownloadStatus::downloading || status == DownloadStatus::processing ||
            (status == DownloadStatus::fetching && !LiveProgress::instance().isQueued(f.id));
        mostRunItems = std::max(mostRunItems, int(std::count(runs.cbegin(), runs.cend(), true)));
    });
    connect(&engine.queue(), &QueueDownloadServices::runningCountChanged, this,
            [&mostRunningCount](int n) { mostRunningCount = std::max(mostRunningCount, n); });

    engine.requests().onDowload(link(QStringLiteral("first")));
    engine.requests().onDowload(link(QStringLiteral("second")));
    auto store = [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); };
    int resumesDone = 0;
    // handleResume is given the store callback and a completion callback. It must accept both
    // paused items; the counter counts how many completions arrive.
    QVERIFY(handleResume(*engine.file(resumed), store, [&resumesDone] { ++resumesDone; }));
    QVERIFY(handleResume(*engine.file(held), store, [&resumesDone] { ++resumesDone; }));
    // The resumed items wait for their turn as new ones do.
    QCOMPARE(engine.queue().waitingCount(), 4 - limit);
    QVERIFY(LiveProgress::instance().isQueued(held));
    QCOMPARE(engine.file(held)->downloadStatus(), DownloadStatus::fetching);
    // Even while waiting in the queue, the held item has a ShellRunner registered under its id as
    // a string. That runner is paused here.
    ServiceRegistry::instance().find<ShellRunner>(QString::number(held))->pause(store);
    QCOMPARE(engine.file(held)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(!LiveProgress::instance().isQueued(held));

    QVERIFY(engine.waitIdle());
    // Both completions arrive, the held item's included, although it never ran.
    QCOMPARE(resumesDone, 2);
    QCOMPARE(mostRunningCount, limit);
    QCOMPARE(mostRunItems, limit);
    for (const ZirFile &f : engine.allFiles()) {
        if (f.id != held)
            QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));
    }
    QCOMPARE(engine.file(held)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(!runs.value(held));
    // The held item's link was never requested from the server at all.
    QCOMPARE(FixtureServer::instance().requestsMatching(token + QStringLiteral("-held")),
             QStringList());
    // Once everything ends, no process holds the held item.
    QCOMPARE(RunOwner::holderOf(held), RunOwner::Holder::nobody);
}

// Pausing keeps what was downloaded; the resumed run asks the server for the rest only, and
// the result is the whole media.
void TestDownloads::pauseAndResume_continuesWhereItStopped() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    QList<double> progress;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&progress](const ZirFile &f) {
                if (f.downloadStatus() == DownloadStatus::downloading)
                    progress.append(f.percentDownloaded);
            });
    // The token marks this download's requests, so the resume's requests can be picked out
    // afterwards.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/slow/long.mp4?rate=500000&token=") + token));
    const qint64 id = engine.requests().files().last().id;
    // Progress arrives while the tool runs (its updates are separated by carriage returns).
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last() > 25 && progress.last() < 100,
                             60000);
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::downloading);
    // The live figures show a speed while the item downloads, a value ending in "/s".
    QVERIFY(LiveProgress::instance().figures(id)->speed.endsWith(QLatin1String("/s")));

    QVERIFY(engine.requests().pause(id));
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(engine.waitIdle(5000));
    // After the pause no process still refers to the work directory, so the tool was really
    // stopped.
    QCOMPARE(processesMentioning(WorkDirectory::root()), QStringList());
    // After a 300 ms wait the status is still paused, so no late report from the stopped run
    // turned it back.
    QTest::qWait(300);
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);
    // Exactly one partial input file stays in the work directory. More than 1,000,000 bytes of it
    // are required, so the resume has something to continue.
    const QStringList partial =
        QDir(WorkDirectory(id).path()).entryList({QStringLiteral("input.*.part")});
    QCOMPARE(partial.size(), 1);
    const qint64 kept = QFileInfo(WorkDirectory(id).filePath(partial.first())).size();
    QVERIFY2(kept > 1000000, qPrintable(QString::number(kept)));

    // The number of token requests so far is noted, so only the resumed run's requests are passed
    // to lastRequestContinues. They are printed if it fails.
    const qsizetype before = FixtureServer::instance().requestsMatching(token).size();
    const ZirFile resumed = *engine.resume(id);
    QVERIFY2(resumed.downloadStatus() == DownloadStatus::successful, qPrintable(resumed.error));
    const QStringList requests = FixtureServer::instance().requestsMatching(token).mid(before);
    QVERIFY2(lastRequestContinues(requests), qPrintable(requests.join(QLatin1Char('\n'))));
    const Probe source = probe(FixtureServer::instance().root() + QStringLiteral("/long.mp4"));
    const Probe result = probe(resumed.path);
    // The result must match the source's length within 0.1 s and its codec list, so the two halves
    // make up the whole media.
    QVERIFY(qAbs(result.duration - source.duration) < 0.1);
    QCOMPARE(result.codecs, source.codecs);
    QVERIFY(!QFileInfo::exists(WorkDirectory(id).path()));
    // After the resume the runner is either gone from the registry or no longer running.
    QVERIFY(!ServiceRegistry::instance().find<ShellRunner>(QString::number(id)) ||
            !ServiceRegistry::instance().find<ShellRunner>(QString::number(id))->isRunning());
}

// The fourth of four requests waits in the queue. Paused there, it holds; resumed, it waits in
// the queue again and runs in its turn; paused again, it stops; and when its queue turn comes it
// does not start: every item runs exactly once, and the queue's count returns to 0.
void TestDownloads::pauseAll_pausesRunningAndWaitingItemsKeepingTheirData() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    // Four links with distinct n values: three start and the fourth waits, as the waitingCount of
    // 1 confirms.
    for (int i = 0; i < 4; ++i)
        engine.requests().onDowload(FixtureServer::instance().url(
            QStringLiteral("/slow/long.mp4?rate=400000&n=all%1").arg(i)));
    const qint64 first = engine.requests().files().first().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(first)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    QCOMPARE(engine.queue().waitingCount(), 1);
    // A waiting item is owned too: no other Tarnwick takes it for one left behind.
    QCOMPARE(RunOwner::holderOf(engine.requests().files().last().id),
             RunOwner::Holder::thisProcess);

    // pauseAll covers both the running items and the one still waiting in the queue.
    engine.requests().pauseAll(); // quitting, Ctrl+C, a signal to end
    QVERIFY(engine.waitIdle(10000));
    QCOMPARE(processesMentioning(WorkDirectory::root()), QStringList());
    // Every item ends paused and released, and the message names the item, its status code and its
    // error. The first item's partial file is still there to resume from.
    for (const ZirFile &f : engine.allFiles()) {
        QVERIFY2(
            f.downloadStatus() == DownloadStatus::paused,
            qPrintable(QStringLiteral("#%1 status %2: %3").arg(f.id).arg(f.status).arg(f.error)));
        QCOMPARE(RunOwner::holderOf(f.id), RunOwner::Holder::nobody);
    }
    QCOMPARE(QDir(WorkDirectory(first).path()).entryList({QStringLiteral("input.*.part")}).size(),
             1);
}

// Resume and retry by id restart only a stopped item; retry also fetches a finished one again.
// Nothing runs the refused items, so pausing them does nothing either.
void TestDownloads::restartById_followsTheItemsStatus_data() {
    // -1 marks rows with no item; for those the id 4242 is asked for, which the fresh engine does
    // not hold.
    QTest::addColumn<int>("status"); // -1: no such item
    QTest::addColumn<bool>("retry");
    QTest::addColumn<DownloadRequests::Restart>("outcome");
    using Restart = DownloadRequests::Restart;
    QTest::newRow("no item") << -1 << false << Restart::noItem;
    QTest::newRow("no item, retry") << -1 << true << Restart::noItem;
    QTest::newRow("paused") << int(DownloadStatus::paused) << false << Restart::started;
    QTest::newRow("failed, retry") << int(DownloadStatus::failed) << true << Restart::started;
    QTest::newRow("finished") << int(DownloadStatus::successful) << false << Restart::downloaded;
    // A finished item is started again only by retry. Resume answers that it is already
    // downloaded.
    QTest::newRow("finished, retry") << int(DownloadStatus::successful) << true << Restart::started;
    QTest::newRow("downloading") << int(DownloadStatus::downloading) << false
                                 << Restart::notStopped;
    QTest::newRow("fetching, retry")
        << int(DownloadStatus::fetching) << true << Restart::notStopped;
}

void TestDownloads::restartById_followsTheItemsStatus() {
    QFETCH(int, status);
    QFETCH(bool, retry);
    QFETCH(DownloadRequests::Restart, outcome);
    Engine engine;
    qint64 id = 4242;
    if (status >= 0) {
        // The item points at a missing link. Every row that starts it ends quickly as failed
        // instead of downloading.
        ZirFile item =
            engine.requests().intialVideoDetail(FixtureServer::instance().url("/missing.mp4"));
        item.status = status;
        QVERIFY(engine.requests().onAddListDownloadItem(item, std::nullopt).ok());
        id = item.id;
    }
    QSignalSpy restarting(&engine.requests(), &DownloadRequests::restarting);
    bool done = false;
    const auto onDone = [&done] { done = true; };
    const DownloadRequests::Restarted answer =
        retry ? engine.requests().retry(id, onDone) : engine.requests().resume(id, onDone);
    QCOMPARE(answer.outcome, outcome);
    // The answer carries the item's record whenever the item exists, whatever the outcome.
    QCOMPARE(answer.file.has_value(), status >= 0);
    if (outcome == DownloadRequests::Restart::started) {
        QCOMPARE(restarting.count(), 1);
        QCOMPARE(restarting.first().at(0).value<ZirFile>().id, id);
        // For a started item the completion callback is awaited. Its status must then be failed,
        // since the link answers 404.
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::failed); // the link is gone
        return;
    }
    // A refused restart emits no restarting signal and registers no runner. Pausing then has
    // nothing to stop, and the stored status is left as it was.
    QCOMPARE(restarting.count(), 0);
    QVERIFY(!ServiceRegistry::instance().find<ShellRunner>(QString::number(id)));
    QVERIFY(!engine.requests().pause(id));
    if (status >= 0)
        QCOMPARE(int(engine.file(id)->downloadStatus().value()), status);
}

void TestDownloads::pausedQueuedItem_holdsAndRunsOnlyOnce() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    // A run begins with the item reported in "fetching" after any other status.
    QHash<qint64, int> runs;
    QHash<qint64, qint64> lastStatus;
    QList<int> counts;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&runs, &lastStatus](const ZirFile &f) {
                const qint64 fetching = enumCode(DownloadStatus::fetching);
                // A run is counted when an item moves into fetching from any other status.
                // Repeated fetching updates within one run are not counted again.
                if (f.status == fetching && lastStatus.value(f.id, -1) != fetching)
                    ++runs[f.id];
                lastStatus[f.id] = f.status;
            });
    connect(&engine.queue(), &QueueDownloadServices::runningCountChanged, this,
            [&counts](int n) { counts.append(n); });
    for (int i = 0; i < 4; ++i)
        engine.requests().onDowload(FixtureServer::instance().url(
            QStringLiteral("/slow/clip.mp4?rate=400000&n=%1").arg(i)));
    // The last of the four requests is the one left waiting, since three run at once.
    const qint64 waiting = engine.requests().files().last().id;
    QCOMPARE(engine.queue().waitingCount(), 1);
    auto store = [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); };
    const QString tag = QString::number(waiting);
    // The waiting item is paused through its registered runner before it has started.
    ServiceRegistry::instance().find<ShellRunner>(tag)->pause(store);
    QCOMPARE(engine.file(waiting)->downloadStatus(), DownloadStatus::paused);

    // Resumed, it returns to the queue. The test waits until it actually downloads, which needs
    // one of the first three to finish.
    handleResume(*engine.file(waiting), store);
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(waiting)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    // It is paused again mid-download and must stay paused when its queue turn comes.
    ServiceRegistry::instance().find<ShellRunner>(tag)->pause(store);
    QCOMPARE(engine.file(waiting)->downloadStatus(), DownloadStatus::paused);

    QVERIFY(engine.waitIdle());
    QCOMPARE(engine.queue().runningCount(), 0);
    QCOMPARE(counts.last(), 0);
    QCOMPARE(*std::max_element(counts.begin(), counts.end()), 3);
    QCOMPARE(engine.file(waiting)->downloadStatus(), DownloadStatus::paused);
    for (const ZirFile &f : engine.allFiles()) {
        // Every item, the twice-resumed one included, must have entered fetching exactly once.
        // Every item except that one must have finished.
        QCOMPARE(runs.value(f.id), 1);
        if (f.id != waiting)
            QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));
    }
}

// Offline, or the site says "too many requests", when a paused item is resumed: the item stays
// in the library, failed with the tool's reason, with its folders and what it downloaded; once
// the site answers again a resume finishes it.
void TestDownloads::resumedItemWhoseInformationFails_staysWithTheReason() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/slow/long.mp4?rate=500000&token=") + token));
    const qint64 id = engine.requests().files().last().id;
    // The run is paused only after more than 10 %, so a partial file exists for the resume.
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->percentDownloaded > 10, 60000);
    auto store = [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); };
    ServiceRegistry::instance().find<ShellRunner>(QString::number(id))->pause(store);
    QVERIFY(engine.waitIdle(5000));

    // From here the fixture fails this token's requests with 429. Passing 0 ends that again before
    // the second resume.
    QVERIFY(FixtureServer::instance().setTokenFailing(token, 429));
    bool done = false;
    handleResume(*engine.file(id), store, [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    const auto failed = engine.store().getFile(id);
    QVERIFY(failed);
    QCOMPARE(failed->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(failed->error.contains(QLatin1String("429")), qPrintable(failed->error));
    // The failed item keeps its folder ids, and its work directory keeps the partial input.
    QCOMPARE(failed->parentFolders, (QList<qint64>{1, 6, 3}));
    QVERIFY(!QDir(WorkDirectory(id).path()).entryList({QStringLiteral("input.*.part")}).isEmpty());

    QVERIFY(FixtureServer::instance().setTokenFailing(token, 0));
    done = false;
    handleResume(*engine.file(id), store, [&done] { done = true; });
    // The second resume may take up to 120 s, since it must fetch the rest of the media at the
    // limited rate.
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    const ZirFile finished = *engine.file(id);
    QVERIFY2(finished.downloadStatus() == DownloadStatus::successful, qPrintable(finished.error));
    // long.mp4 lasts about 60 s. A result within a second of that shows the whole media arrived.
    QVERIFY(qAbs(probe(finished.path).duration - 60.0) < 1.0);
}

// The user chose another download folder while the item was paused: the resumed item ends up
// there, whole.
void TestDownloads::downloadFolderChangedWhilePaused_resumeFilesIntoTheNewOne() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/slow/long.mp4?rate=600000&n=moved")));
    const qint64 id = engine.requests().files().last().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->percentDownloaded > 10, 60000);
    auto store = [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); };
    ServiceRegistry::instance().find<ShellRunner>(QString::number(id))->pause(store);
    QVERIFY(engine.waitIdle(5000));
    const QString old = engine.downloads();
    // The download folder is moved by reinitialising the file service under the engine's temp
    // path. The old folder is then deleted, so the resume cannot use it.
    QVERIFY(FileService::instance().init(engine.tempPath(QStringLiteral("elsewhere"))).ok());
    QVERIFY(QDir(old).removeRecursively());

    bool done = false;
    handleResume(*engine.file(id), store, [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    const ZirFile finished = *engine.file(id);
    QVERIFY2(finished.downloadStatus() == DownloadStatus::successful, qPrintable(finished.error));
    // The result is filed into the new folder, and the old one is not created again.
    QCOMPARE(finished.path, engine.tempPath(QStringLiteral("elsewhere/long.mp4")));
    QVERIFY(qAbs(probe(finished.path).duration - 60.0) < 1.0);
    QVERIFY(!QFileInfo::exists(old));
}

// An item paused by an older Tarnwick stored commands that name its work folder inside the
// download folder and ask the tool to update itself: its resume makes them anew.
void TestDownloads::commandsStoredByAnOlderVersion_areMadeAnew() {
    Engine engine;
    engine.setOptions(audioOptions(AudioFormat::mp3, AudioBitrate::a128k));
    const QString url = FixtureServer::instance().url(QStringLiteral("/audio.m4a"));
    ZirFile old = engine.requests().intialVideoDetail(url);
    old.status = enumCode(DownloadStatus::paused);
    QVERIFY(engine.requests().onAddListDownloadItem(old, std::nullopt).ok());
    // The old layout's work folder is a subfolder of the downloads folder, named by the item id.
    const QString oldWork = engine.downloads() + QStringLiteral("/%1").arg(old.id);
    // The three stored commands imitate the old form: the info command passes "-U", and the
    // download and cut commands point into the old work folder.
    old.copyWith({.commandInfo = QStringLiteral(" --skip-download --write-info-json \"-U\" \"%1\" "
                                                "-o \"%2/meta.%(ext)s\" --no-playlist")
                                     .arg(url)
                                     .arg(old.id),
                  .commandDownload = QStringLiteral(" --load-info-json \"%1/meta.info.json\" -x "
                                                    "--audio-format \"mp3\" --audio-quality "
                                                    "\"128k\" -o \"%1/input.%(ext)s\" \"%2\"")
                                         .arg(oldWork, url),
                  .commnadFormatAndCut = QStringLiteral(" -i \"%1/input.mp3\" -c copy "
                                                        "-avoid_negative_ts 1 \"%1/output.mp3\"")
                                             .arg(oldWork)});
    // The changed commands are written to the store before the resume.
    QVERIFY(engine.store().updateFile(old).ok());

    bool done = false;
    handleResume(
        old, [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); },
        [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    const ZirFile resumed = *engine.store().getFile(old.id);
    QVERIFY2(resumed.downloadStatus() == DownloadStatus::successful, qPrintable(resumed.error));
    // The remade commands drop "-U" and name the current work directory in both the download and
    // the cut command.
    QVERIFY(!resumed.commandInfo.contains(QLatin1String("\"-U\"")));
    QVERIFY(resumed.commandDownload.contains(WorkDirectory(old.id).path()));
    QVERIFY(resumed.commnadFormatAndCut.contains(WorkDirectory(old.id).path()));
    // Only the finished audio file remains in the downloads folder, with no folder named after the
    // item.
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("audio.mp3")});
}

// A yt-dlp configuration of the user's own (here one that runs a command after every download)
// never changes what Tarnwick's runs do.
void TestDownloads::usersOwnToolConfiguration_isIgnored() {
    Engine engine;
    const QString config = engine.tempPath(QStringLiteral("config"));
    const QString marker = engine.tempPath(QStringLiteral("ran"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/yt-dlp")));
    QFile file(config + QStringLiteral("/yt-dlp/config"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line of this configuration would change the outcome if read: --exec creates the marker
    // file, -o renames the output, and -P moves it to another folder.
    file.write(QStringLiteral("--exec \"touch %1\"\n-o \"%(id)s-renamed.%(ext)s\"\n-P \"%2\"\n")
                   .arg(marker, engine.tempPath(QStringLiteral("elsewhere")))
                   .toUtf8());
    file.close();
    // yt-dlp looks for its user configuration under $XDG_CONFIG_HOME/yt-dlp/config. The variable
    // points at the test's folder, and the guard puts the previous value back.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const auto restore = qScopeGuard([previous] { qputenv("XDG_CONFIG_HOME", previous); });
    const auto done =
        downloadOne(engine, QStringLiteral("/nodur.mp4"), videoOptions(VideoFormat::mp4));
    QVERIFY(done);
    QVERIFY2(done->downloadStatus() == DownloadStatus::successful, qPrintable(done->error));
    // The path follows the title and the downloads folder, not the configuration's -o or -P, and
    // the marker was never created.
    QCOMPARE(done->path, engine.downloads() + QStringLiteral("/nodur.mp4"));
    QVERIFY(!QFileInfo::exists(marker));
}

void TestDownloads::deleteRunningDownload_removesItAndNothingElse() {
    Engine engine;
    // A finished item is made first, so the test can show a delete of another item leaves it
    // alone.
    const auto kept =
        downloadOne(engine, QStringLiteral("/nodur.mp4"), videoOptions(VideoFormat::mp4));
    QVERIFY(kept && kept->downloadStatus() == DownloadStatus::successful);

    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/slow/long.mp4")));
    const qint64 id = engine.requests().files().last().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    const QString work = WorkDirectory(id).path();
    QVERIFY(QFileInfo(work).isDir());

    // onRemoveFile takes a row index. The last row is the running download.
    QVERIFY_OK(engine.requests().onRemoveFile(engine.requests().files().size() - 1));
    QVERIFY(!engine.file(id));
    // The running item's work directory is removed at once, and no process still refers to it.
    QVERIFY(!QFileInfo::exists(work));
    QCOMPARE(processesMentioning(work), QStringList());
    QVERIFY(engine.waitIdle(5000));
    QVERIFY(QFileInfo::exists(kept->path));
    QVERIFY(engine.file(kept->id));
    // Only the earlier item's file remains in the downloads folder.
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("nodur.mp4")});
}

// Undo of a delete made while the item downloaded: it comes back paused (nothing runs it any
// more), and resuming it finishes the download.
void TestDownloads::deletedWhileRunning_undoBringsItBackPausedToResume() {
    Engine engine;
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/slow/long.mp4?rate=1000000")));
    const qint64 id = engine.requests().files().last().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    // removeFileById returns what undo needs. The item is gone from the library until that result
    // is passed to library_actions::undo.
    const auto deleted = engine.requests().removeFileById(id);
    QVERIFY_OK(deleted);
    QVERIFY(!engine.file(id));
    QVERIFY(engine.waitIdle(5000));

    QVERIFY_OK(library_actions::undo(*deleted));
    // The restored item comes back paused, and a resume completes it with its file on disk.
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);
    const ZirFile resumed = *engine.resume(id);
    QVERIFY2(resumed.downloadStatus() == DownloadStatus::successful, qPrintable(resumed.error));
    QVERIFY(QFileInfo::exists(resumed.path));
}

void TestDownloads::sameTitleTwice_getsTheIdAdded() {
    Engine engine;
    const auto first =
        downloadOne(engine, QStringLiteral("/clip.mp4"), videoOptions(VideoFormat::mp4));
    // A second link with the same title "clip": the second item's title and file name get _ and
    // its id appended, while the first keeps clip.mp4.
    const auto second =
        downloadOne(engine, QStringLiteral("/again/clip.mp4"), videoOptions(VideoFormat::mp4));
    QVERIFY(first && second);
    QCOMPARE(first->path, engine.downloads() + QStringLiteral("/clip.mp4"));
    QCOMPARE(second->title, QStringLiteral("clip_%1").arg(second->id));
    QCOMPARE(second->path, engine.downloads() + QStringLiteral("/clip_%1.mp4").arg(second->id));
    QVERIFY(QFileInfo::exists(first->path) && QFileInfo::exists(second->path));
}

void TestDownloads::titleWithForbiddenCharacters_isCleaned() {
    Engine engine;
    const auto file =
        downloadOne(engine, QStringLiteral("/titled/colon.html"), videoOptions(VideoFormat::mp4));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    // The page's title is cleaned to "Clip one", and the file is named the same.
    QCOMPARE(file->title, QStringLiteral("Clip one"));
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/Clip one.mp4"));
}

void TestDownloads::folderAndTitleHoldingError_download() {
    // The downloads folder's name and the page's title both contain the word error. The download
    // still has to end as successful.
    Engine engine(QStringLiteral("terror/error downloads"));
    const auto file =
        downloadOne(engine, QStringLiteral("/titled/error.html"), videoOptions(VideoFormat::mp4));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/error report.mp4"));
    QVERIFY(engine.downloads().contains(QLatin1String("terror")));
}

void TestDownloads::linkHoldingList_butNamingOneItem_downloads() {
    Engine engine;
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    QSignalSpy linkError(&engine.requests(), &DownloadRequests::linkErrorDialogRequested);
    const auto file =
        downloadOne(engine, QStringLiteral("/nodur.mp4?list=mine"), videoOptions(VideoFormat::mp4));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(file->duration, 0); // the tool reports no length for a plain file
    QCOMPARE(listed.count(), 0);
    QCOMPARE(linkError.count(), 0);
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::Files),
             QStringList{QStringLiteral("nodur.mp4")});
}

void TestDownloads::usersFolderNamedLikeAnItem_survivesARunAndADelete() {
    Engine engine;
    // The folder is named with the id the next item gets, so an item's own folder named by its id
    // would fall on it.
    const QString usersFolder = engine.downloads() + QStringLiteral("/1"); // the next item's id
    QVERIFY(QDir().mkpath(usersFolder));
    QFile holiday(usersFolder + QStringLiteral("/holiday.jpg"));
    QVERIFY(holiday.open(QIODevice::WriteOnly));
    holiday.write("photo");
    holiday.close();

    const auto file =
        downloadOne(engine, QStringLiteral("/nodur.mp4"), videoOptions(VideoFormat::mp4));
    // The collision only holds if the new item really is id 1.
    QVERIFY(file && file->id == 1);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(QDir(usersFolder).entryList(QDir::Files), QStringList{QStringLiteral("holiday.jpg")});

    // Row 0 is the only item. Deleting it removes its media file but leaves the user's folder and
    // photo.
    QVERIFY_OK(engine.requests().onRemoveFile(0));
    QVERIFY(!QFileInfo::exists(file->path));
    QVERIFY(QFileInfo::exists(holiday.fileName()));
}

// Builds main around a QCoreApplication, with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDownloads)
#include "test_downloads.moc"
