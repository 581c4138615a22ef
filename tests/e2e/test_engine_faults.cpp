// Failures and awkward inputs of the download engine: bad information, names that do not fit,
// missing tools and folders, error lines, cookies.
#include "e2e_support.h"

#include "config/site_config.h"
#include "utils/cookie_utils.h"

#include <QFileInfo>
#include <QStandardPaths>

class TestEngineFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fakeTool_data();
    void fakeTool();
    void progress_isStoredInStepsOfMoreThanTenPoints();
    void failedMove_endsFailedWithAClearError();
    void missingTool_removesTheItemAndTellsWhy();
    void unusableDownloadFolder_failsTheItem();
    void cookieFile_isHandedAsACopyAndNeverRewritten();

private:
    // Puts the stand-in yt-dlp into the tool folder of the current data folder.
    void useFakeTool(const QString &mode);
    std::optional<ZirFile> runOne(Engine &engine, const QString &path);
};

void TestEngineFaults::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
    qputenv("FAKE_MEDIA",
            (FixtureServer::instance().root() + QStringLiteral("/clip.mp4")).toUtf8());
}

void TestEngineFaults::cleanup() {
    qunsetenv("FAKE_YTDLP_MODE");
    qunsetenv("TARNWICK_CONFIG");
    SiteConfig::reload();
}

void TestEngineFaults::useFakeTool(const QString &mode) {
    qputenv("FAKE_YTDLP_MODE", mode.toUtf8());
    const QString tools = FileService::toolDirectory();
    QVERIFY(QDir().mkpath(tools));
    QFile::remove(tools + QStringLiteral("/yt-dlp"));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp"), tools + QStringLiteral("/yt-dlp")));
    QFile::setPermissions(tools + QStringLiteral("/yt-dlp"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<ZirFile> TestEngineFaults::runOne(Engine &engine, const QString &path) {
    engine.setOptions(SettingDownloadMapper());
    engine.requests().onDowload(FixtureServer::instance().url(path));
    if (!engine.waitIdle(60000) || engine.requests().files().isEmpty())
        return std::nullopt;
    return engine.file(engine.requests().files().last().id);
}

void TestEngineFaults::fakeTool_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");     // -1: the item left the library
    QTest::addColumn<QString>("result"); // the error, or the file name
    QTest::newRow("exit 100 without information") << "exit100-without-file" << -1 << "";
    QTest::newRow("information of wrong types")
        << "bad-types" << int(DownloadStatus::failed)
        << "The media information could not be read: Invalid media information: \"title\" must be "
           "a text";
    QTest::newRow("empty title") << "empty-title" << int(DownloadStatus::successful)
                                 << "download.mp4";
    QTest::newRow("retried fragment and error words")
        << "retry" << int(DownloadStatus::successful) << "clip.mp4";
    QTest::newRow("error line") << "download-error" << int(DownloadStatus::failed)
                                << "Error! An error occurred. Please try again later";
    QTest::newRow("start past the known end") << "known-duration" << int(DownloadStatus::failed)
                                              << "Download config start time >= duration!";
}

void TestEngineFaults::fakeTool() {
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QString, result);
    Engine engine;
    useFakeTool(mode);
    QSignalSpy informationFailed(&engine.requests(), &DownloadRequests::informationFailed);
    if (mode == QLatin1String("known-duration"))
        engine.setOptions(SettingDownloadMapper().set(
            {.startTime = QStringLiteral("00:00:10"), .useStartTime = false}));
    else
        engine.setOptions(SettingDownloadMapper());
    QElapsedTimer timer;
    timer.start();
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    QVERIFY(engine.waitIdle(60000));
    QVERIFY2(timer.elapsed() < 20000, "a failing tool was waited for instead of stopped");
    const qint64 id = engine.requests().files().last().id;
    const auto file = engine.file(id);
    if (status < 0) {
        QVERIFY(!file);
        QCOMPARE(informationFailed.count(), 1);
        return;
    }
    QVERIFY(file);
    QCOMPARE(file->status, status);
    if (status == int(DownloadStatus::successful))
        QCOMPARE(file->path, engine.downloads() + QLatin1Char('/') + result);
    else
        QCOMPARE(file->error, result);
    QCOMPARE(processesMentioning(engine.downloads()), QStringList());
    QVERIFY(!QFileInfo::exists(engine.downloads() + QStringLiteral("/%1").arg(id)));
}

void TestEngineFaults::progress_isStoredInStepsOfMoreThanTenPoints() {
    Engine engine;
    useFakeTool(QStringLiteral("progress-steps"));
    QList<std::pair<double, int>> stored;
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this, [&stored](const ZirFile &f) {
        if (f.downloadStatus() == DownloadStatus::downloading ||
            f.downloadStatus() == DownloadStatus::processing)
            stored.append({f.percentDownloaded, int(f.status)});
    });
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file && file->downloadStatus() == DownloadStatus::successful);
    const int downloading = int(DownloadStatus::downloading),
              processing = int(DownloadStatus::processing);
    QCOMPARE(
        stored.mid(0, 4),
        (QList<std::pair<double, int>>{
            {0.0, downloading}, {3.2, downloading}, {55.0, downloading}, {100.0, processing}}));
}

void TestEngineFaults::failedMove_endsFailedWithAClearError() {
    Engine engine;
    useFakeTool(QString());
    QVERIFY(QDir().mkpath(engine.downloads() + QStringLiteral("/clip.mp4"))); // a folder in the way
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file);
    QCOMPARE(file->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(file->error.startsWith(QLatin1String("Cannot save the download as ")),
             qPrintable(file->error));
    QVERIFY(!QFileInfo::exists(engine.downloads() + QStringLiteral("/%1").arg(file->id)));

    Engine longTitle;
    useFakeTool(QStringLiteral("long-title"));
    const auto named = runOne(longTitle, QStringLiteral("/clip.mp4"));
    QVERIFY(named);
    QVERIFY2(named->downloadStatus() == DownloadStatus::successful, qPrintable(named->error));
    const QString fileName = QFileInfo(named->path).fileName();
    QVERIFY(fileName.toUtf8().size() <= 255);
    QVERIFY(fileName.startsWith(QStringLiteral("ÄÄÄ")) && fileName.endsWith(QLatin1String(".mp4")));
    QVERIFY(QFileInfo::exists(named->path));
}

void TestEngineFaults::missingTool_removesTheItemAndTellsWhy() {
    Engine engine;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    qputenv("PATH", path);
    QVERIFY(!file);
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed.first().at(1).toString().startsWith(QLatin1String("Cannot start yt-dlp")),
             qPrintable(failed.first().at(1).toString()));
}

void TestEngineFaults::unusableDownloadFolder_failsTheItem() {
    Engine engine;
    const QString downloads = engine.downloads();
    QVERIFY(QDir(downloads).removeRecursively());
    QFile blocker(downloads);
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder was
    blocker.close();
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file);
    QCOMPARE(file->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(file->error.startsWith(QLatin1String("Cannot create the folder")),
             qPrintable(file->error));
    QVERIFY(QFileInfo(downloads).isFile());
}

void TestEngineFaults::cookieFile_isHandedAsACopyAndNeverRewritten() {
    Engine engine;
    // Treat the fixture server as the video site, so its links get the cookie file.
    const QString config = engine.tempPath(QStringLiteral("config.json"));
    QFile configFile(config);
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write(R"({"videoSiteDomain": "127.0.0.1"})");
    configFile.close();
    qputenv("TARNWICK_CONFIG", config.toUtf8());
    SiteConfig::reload();

    QVERIFY(CookieUtils::saveCookies({{.name = QStringLiteral("SID"),
                                       .value = QStringLiteral("secret"),
                                       .domain = QStringLiteral("127.0.0.1"),
                                       .path = QStringLiteral("/")},
                                      {.name = QStringLiteral("PREF"),
                                       .value = QStringLiteral("x"),
                                       .domain = QStringLiteral(".127.0.0.1")}},
                                     QStringLiteral("http://127.0.0.1/")));
    QFile cookies(CookieUtils::cookieFilePath());
    QVERIFY(cookies.open(QIODevice::ReadOnly));
    const QByteArray before = cookies.readAll();
    cookies.close();

    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    const QString copy =
        engine.downloads() + QStringLiteral("/%1/cookies.youtube.txt").arg(file->id);
    QVERIFY2(file->commandInfo.contains(QStringLiteral("--cookies \"") + copy + QLatin1Char('"')),
             qPrintable(file->commandInfo));
    QVERIFY(
        file->commandDownload.contains(QStringLiteral("--cookies \"") + copy + QLatin1Char('"')));
    QVERIFY(cookies.open(QIODevice::ReadOnly));
    QCOMPARE(cookies.readAll(), before);
    QVERIFY(!QFileInfo::exists(copy));
}

QTEST_GUILESS_MAIN(TestEngineFaults)
#include "test_engine_faults.moc"
