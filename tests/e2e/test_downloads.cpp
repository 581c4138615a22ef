// Downloads with the real yt-dlp and ffmpeg against the local fixture server.
#include "e2e_support.h"

#include "shell/shell_runner.h"
#include "utils/handle_resume_download.h"

#include <QFileInfo>
#include <QStandardPaths>

class TestDownloads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void video_data();
    void video();
    void separateStreams_areMerged();
    void audio_data();
    void audio();
    void trim_cutsTheAskedRange();
    void missingLink_leavesTheLibraryAndTellsTheRequester();
    void playlist_picksEntriesIntoANewFolder();
    void fiveRequests_runThreeAtATime();
    void pauseAndResume_throttledDownload();
    void deleteRunningDownload_removesItAndNothingElse();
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

static SettingDownloadMapper videoOptions(VideoFormat format, VideoSize size = VideoSize::v720p) {
    return SettingDownloadMapper().set({.vSize = size, .vFormat = format});
}

static SettingDownloadMapper audioOptions(AudioFormat format, AudioBitrate bitrate) {
    return SettingDownloadMapper().set(
        {.dlVideo = false, .dlAudio = true, .aBitrate = bitrate, .aFormat = format});
}

void TestDownloads::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
             "yt-dlp is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
             "ffmpeg is not installed");
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
}

std::optional<ZirFile> TestDownloads::downloadOne(Engine &engine, const QString &path,
                                                  const SettingDownloadMapper &options) {
    engine.setOptions(options);
    engine.requests().onDowload(FixtureServer::instance().url(path));
    if (!engine.waitIdle())
        return std::nullopt;
    const QList<ZirFile> files = engine.requests().files();
    return files.isEmpty() ? std::nullopt : engine.file(files.last().id);
}

void TestDownloads::video_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("container");
    QTest::newRow("mp4") << int(VideoFormat::mp4) << "mp4";
    QTest::newRow("mkv") << int(VideoFormat::mkv) << "matroska";
}

void TestDownloads::video() {
    QFETCH(int, format);
    QFETCH(QString, container);
    Engine engine;
    QSignalSpy moves(&engine.requests(), &DownloadRequests::moveDownloadPane);
    const auto file =
        downloadOne(engine, QStringLiteral("/clip.mp4"), videoOptions(VideoFormat(format)));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const QString ext = enumValue(VideoFormat(format));
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/clip.") + ext);
    QCOMPARE(file->title, QStringLiteral("clip"));
    QCOMPARE(file->format, ext);
    QCOMPARE(file->percentDownloaded, 100.0);
    QCOMPARE(moves.count(), 1);
    const Probe p = probe(file->path);
    QVERIFY2(p.formatName.contains(container), qPrintable(p.formatName));
    QCOMPARE(p.height, 720);
    QVERIFY(qAbs(p.duration - 10.0) < 0.5);
    // Filed under All, Download and Video; the work folder is gone.
    const ZirFile stored = *engine.store().getFile(file->id);
    QCOMPARE(stored.parentFolders, (QList<qint64>{1, 6, 3}));
    QVERIFY(!QFileInfo::exists(engine.downloads() + QStringLiteral("/%1").arg(file->id)));
    QCOMPARE(stored.metadata()->title, QStringLiteral("clip"));
    QVERIFY(stored.commandDownload.contains(QLatin1String("--recode-video \"") + ext +
                                            QLatin1Char('"')));
}

void TestDownloads::separateStreams_areMerged() {
    Engine engine;
    const auto file =
        downloadOne(engine, QStringLiteral("/dash/manifest.mpd"), videoOptions(VideoFormat::mp4));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const Probe p = probe(file->path);
    QCOMPARE(p.codecs, (QStringList{"h264", "aac"}));
    QCOMPARE(p.height, 720);
}

void TestDownloads::audio_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<QString>("codec");
    QTest::newRow("mp3 192k") << int(AudioFormat::mp3) << int(AudioBitrate::a192k) << "mp3";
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

void TestDownloads::trim_cutsTheAskedRange() {
    Engine engine;
    const auto options = videoOptions(VideoFormat::mp4)
                             .set({.startTime = QStringLiteral("00:00:02"),
                                   .endTime = QStringLiteral("00:00:05"),
                                   .useStartTime = false,
                                   .useEndTime = false});
    const auto file = downloadOne(engine, QStringLiteral("/clip.mp4"), options);
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(file->duration, 3);
    const double seconds = probe(file->path).duration;
    QVERIFY2(qAbs(seconds - 3.0) < 0.15, qPrintable(QString::number(seconds)));
    QVERIFY(file->commnadFormatAndCut.startsWith(QLatin1String(" -ss 00:00:02 -i ")));
    QVERIFY(file->commnadFormatAndCut.contains(QLatin1String(" -t 2.999 ")));
}

void TestDownloads::missingLink_leavesTheLibraryAndTellsTheRequester() {
    Engine engine;
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    QSignalSpy linkError(&engine.requests(), &DownloadRequests::linkErrorDialogRequested);
    engine.setOptions(videoOptions(VideoFormat::mp4));
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/missing.mp4")));
    QCOMPARE(engine.allFiles().size(), 1); // filed at once, in fetching
    QVERIFY(engine.waitIdle());
    QVERIFY(engine.allFiles().isEmpty());
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().at(1).toString().contains(QLatin1String("404")));
    QCOMPARE(linkError.count(), 1);
    QVERIFY(QDir(engine.downloads()).isEmpty());
}

void TestDownloads::playlist_picksEntriesIntoANewFolder() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    QList<qint64> startOrder;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&startOrder](const ZirFile &f) {
                if (!f.commandInfo.isEmpty() && !startOrder.contains(f.id))
                    startOrder.append(f.id);
            });
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/feed.xml?list=rss")));
    QVERIFY(listed.wait(60000));
    const auto entries = listed.first().first().value<QList<VideoInfo>>();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].title, QStringLiteral("Entry One"));
    QCOMPARE(engine.requests().playlistTitle(), QStringLiteral("Fixture Feed"));
    QVERIFY(!QFileInfo::exists(engine.downloads() + QStringLiteral("/playlist.info.json")));

    engine.requests().onSelectedPlaylist({entries[0], entries[2]});
    QVERIFY(engine.waitIdle());
    const QList<ZirFile> files = engine.allFiles();
    QCOMPARE(files.size(), 2);
    QVERIFY(
        files[0].url.endsWith(QLatin1String("/three.mp4"))); // records are made last entry first
    QVERIFY(files[1].url.endsWith(QLatin1String("/one.mp4")));
    QCOMPARE(startOrder, (QList<qint64>{files[1].id, files[0].id})); // queued in the picker's order
    for (const ZirFile &f : files)
        QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));

    const QList<ZirFolder> below = engine.store().getFoldersByParent(root_folder_id::playlist);
    QCOMPARE(below.size(), 1);
    QCOMPARE(below.first().name, QStringLiteral("Fixture Feed"));
    QCOMPARE(below.first().folderType(), ZirFolderType::defaultFolder);
    QCOMPARE(engine.store().numberOfItemsInFolder(below.first().id), 2);
}

void TestDownloads::fiveRequests_runThreeAtATime() {
    Engine engine;
    QList<int> counts;
    connect(&engine.queue(), &QueueDownloadServices::runningCountChanged, this,
            [&counts](int n) { counts.append(n); });
    engine.setOptions(videoOptions(VideoFormat::mp4));
    for (int i = 0; i < 5; ++i)
        engine.requests().onDowload(FixtureServer::instance().url(
            QStringLiteral("/slow/clip.mp4?rate=2000000&n=%1").arg(i)));
    QCOMPARE(engine.queue().runningCount(), 3);
    QCOMPARE(engine.queue().waitingCount(), 2);
    QVERIFY(engine.waitIdle());
    QCOMPARE(counts.mid(0, 3), (QList<int>{1, 2, 3}));
    QCOMPARE(*std::max_element(counts.begin(), counts.end()), 3);
    QCOMPARE(counts.last(), 0);
    for (const ZirFile &f : engine.allFiles())
        QVERIFY2(f.downloadStatus() == DownloadStatus::successful, qPrintable(f.error));
}

void TestDownloads::pauseAndResume_throttledDownload() {
    Engine engine;
    engine.setOptions(videoOptions(VideoFormat::mp4));
    QList<double> progress;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this,
            [&progress](const ZirFile &f) {
                if (f.downloadStatus() == DownloadStatus::downloading)
                    progress.append(f.percentDownloaded);
            });
    engine.requests().onDowload(
        FixtureServer::instance().url(QStringLiteral("/slow/long.mp4?rate=500000")));
    const qint64 id = engine.requests().files().last().id;
    // Progress arrives while the tool runs (its updates are separated by carriage returns).
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last() > 5 && progress.last() < 100,
                             60000);
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::downloading);

    const auto runner = ServiceRegistry::instance().find<ShellRunner>(QString::number(id));
    QVERIFY(runner);
    runner->pause([&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); });
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(engine.waitIdle(5000));
    QCOMPARE(processesMentioning(engine.downloads()), QStringList());
    QTest::qWait(300);
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);

    bool done = false;
    handleResume(
        *engine.file(id), [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); },
        [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    const ZirFile resumed = *engine.file(id);
    QVERIFY2(resumed.downloadStatus() == DownloadStatus::successful, qPrintable(resumed.error));
    QVERIFY(qAbs(probe(resumed.path).duration - 60.0) < 1.0);
    QVERIFY(!ServiceRegistry::instance().find<ShellRunner>(QString::number(id)) ||
            !ServiceRegistry::instance().find<ShellRunner>(QString::number(id))->isRunning());
}

void TestDownloads::deleteRunningDownload_removesItAndNothingElse() {
    Engine engine;
    const auto kept =
        downloadOne(engine, QStringLiteral("/nodur.mp4"), videoOptions(VideoFormat::mp4));
    QVERIFY(kept && kept->downloadStatus() == DownloadStatus::successful);

    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/slow/long.mp4")));
    const qint64 id = engine.requests().files().last().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    const QString work = engine.downloads() + QStringLiteral("/%1").arg(id);
    QVERIFY(QFileInfo(work).isDir());

    engine.requests().onRemoveFile(engine.requests().files().size() - 1);
    QVERIFY(!engine.file(id));
    QVERIFY(!QFileInfo::exists(work));
    QCOMPARE(processesMentioning(work), QStringList());
    QVERIFY(engine.waitIdle(5000));
    QVERIFY(QFileInfo::exists(kept->path));
    QVERIFY(engine.file(kept->id));
    QCOMPARE(QDir(engine.downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("nodur.mp4")});
}

void TestDownloads::sameTitleTwice_getsTheIdAdded() {
    Engine engine;
    const auto first =
        downloadOne(engine, QStringLiteral("/clip.mp4"), videoOptions(VideoFormat::mp4));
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
    QCOMPARE(file->title, QStringLiteral("Clip one"));
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/Clip one.mp4"));
}

void TestDownloads::folderAndTitleHoldingError_download() {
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
    const QString usersFolder = engine.downloads() + QStringLiteral("/1"); // the next item's id
    QVERIFY(QDir().mkpath(usersFolder));
    QFile holiday(usersFolder + QStringLiteral("/holiday.jpg"));
    QVERIFY(holiday.open(QIODevice::WriteOnly));
    holiday.write("photo");
    holiday.close();

    const auto file =
        downloadOne(engine, QStringLiteral("/nodur.mp4"), videoOptions(VideoFormat::mp4));
    QVERIFY(file && file->id == 1);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(QDir(usersFolder).entryList(QDir::Files), QStringList{QStringLiteral("holiday.jpg")});

    engine.requests().onRemoveFile(0);
    QVERIFY(!QFileInfo::exists(file->path));
    QVERIFY(QFileInfo::exists(holiday.fileName()));
}

QTEST_GUILESS_MAIN(TestDownloads)
#include "test_downloads.moc"
