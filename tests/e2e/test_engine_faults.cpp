// Failures and awkward inputs of the download engine: bad information, names that do not fit,
// missing tools and folders, error lines, cookies.
#include "e2e_support.h"

#include "config/site_config.h"
#include "domain/services/live_progress.h"
#include "shell/shell_runner.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/cookie_utils.h"
#include "utils/handle_resume_download.h"
#include "utils/service_registry.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// Each slot builds its own Engine, so no download state carries between tests. Environment
// variables and the site config are shared process-wide, which is why cleanup clears them after
// every slot.
class TestEngineFaults : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any slot. FAKE_MEDIA is set to the path of clip.mp4 under the fixture
    // server's root and stays set for the whole run. cleanup never touches it.
    void initTestCase();
    // Runs after every slot, including one that failed early. It unsets the tool mode and the
    // config variable. It then reloads SiteConfig so the video-site domain written by the cookie
    // test does not reach later tests.
    void cleanup();
    void fakeTool_data();
    void fakeTool();
    void progress_isStoredInStepsOfMoreThanTenPoints();
    void failedMove_endsFailedWithAClearError();
    void missingTool_newLinkLeavesResumedItemStays();
    void converterWithoutResult_isAFailure();
    void hostileLinksAndEntries_reachTheToolAsOneArgument();
    void missingDownloadFolder_failsAndARetryFilesTheResult();
    void cookieFile_isHandedAsACopyAndNeverRewritten();
    void hangingTool_downloadsWaitInFetchingNotTheWindow();

private:
    // Puts the stand-in yt-dlp into the tool folder of the current data folder.
    void useFakeTool(const QString &mode);
    // Returns nullopt in two cases: the engine is still busy after 60 seconds, or no request was
    // recorded. Otherwise it looks up the newest request's id, which can itself be empty when the
    // item has left the library.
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
    // The mode is put in the environment before the tool is copied, so every later run of the tool
    // sees it. An empty mode still sets the variable, to an empty value.
    qputenv("FAKE_YTDLP_MODE", mode.toUtf8());
    const QString tools = FileService::toolDirectory();
    QVERIFY(QDir().mkpath(tools));
    // QFile::copy does not overwrite an existing file, so an earlier copy from another test or
    // data row is removed first.
    QFile::remove(tools + QStringLiteral("/yt-dlp"));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp"), tools + QStringLiteral("/yt-dlp")));
    // The owner execute bit is set so the engine can start the copied file as a program.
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
    // A negative status marks rows where the item must leave the library instead of ending with a
    // stored status.
    QTest::addColumn<int>("status");     // -1: the item left the library
    // For successful rows this is the file name expected in the download folder; for failed rows
    // it is the exact stored error text.
    QTest::addColumn<QString>("result"); // the error, or the file name
    QTest::newRow("exit 100 without information") << "exit100-without-file" << -1 << "";
    QTest::newRow("failing after the information was written: the item stays")
        << "exit100-with-file" << int(DownloadStatus::failed)
        << "ERROR: Unable to obtain version info";
    QTest::newRow("blank title: the media's id")
        << "id-only" << int(DownloadStatus::successful) << "vid42.mp4";
    QTest::newRow("information of wrong types")
        << "bad-types" << int(DownloadStatus::failed)
        << "The media information could not be read: Invalid media information: \"title\" must be "
           "a text";
    QTest::newRow("empty title") << "empty-title" << int(DownloadStatus::successful)
                                 << "download.mp4";
    QTest::newRow("retried fragment and error words")
        << "retry" << int(DownloadStatus::successful) << "clip.mp4";
    QTest::newRow("error line: the tool's own words are kept")
        << "download-error" << int(DownloadStatus::failed)
        << "ERROR: unable to download video data: HTTP Error 403: Forbidden";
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
    // Only the known-duration row sets a start time of 00:00:10. Every other row uses the default
    // options.
    if (mode == QLatin1String("known-duration"))
        engine.setOptions(SettingDownloadMapper().set(
            {.startTime = QStringLiteral("00:00:10"), .useStartTime = false}));
    else
        engine.setOptions(SettingDownloadMapper());
    QElapsedTimer timer;
    timer.start();
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    QVERIFY(engine.waitIdle(60000));
    // The limit is far below the 60-second wait, so a run that fails only by timing out still
    // fails this check.
    QVERIFY2(timer.elapsed() < 20000, "a failing tool was waited for instead of stopped");
    // The id comes from the request list, which keeps the entry even when the store no longer
    // holds the file.
    const qint64 id = engine.requests().files().last().id;
    const auto file = engine.file(id);
    if (status < 0) {
        QVERIFY(!file);
        // With no stored file, the item must have reported exactly one information failure.
        QCOMPARE(informationFailed.count(), 1);
        return;
    }
    QVERIFY(file);
    QCOMPARE(file->status, status);
    if (status == int(DownloadStatus::successful)) {
        QCOMPARE(file->path, engine.downloads() + QLatin1Char('/') + result);
        // A successful run removes its per-item work directory.
        QVERIFY(!QFileInfo::exists(WorkDirectory(id).path()));
    } else {
        QCOMPARE(file->error, result);
    }
    // No process may still mention the work root once the engine is idle, whether the run
    // succeeded or failed.
    QCOMPARE(processesMentioning(WorkDirectory::root()), QStringList());
    // Nothing of a run is ever left in the user's download folder.
    const QStringList left =
        QDir(engine.downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // On success the folder holds exactly the expected file name. On failure it must be empty.
    QCOMPARE(left, status == int(DownloadStatus::successful) ? QStringList{result} : QStringList());
}

void TestEngineFaults::progress_isStoredInStepsOfMoreThanTenPoints() {
    Engine engine;
    useFakeTool(QStringLiteral("progress-steps"));
    QList<std::pair<double, int>> stored;
    // Only updates sent while downloading or processing are recorded, as pairs of percent and raw
    // status.
    connect(&engine.requests(), &DownloadRequests::fileUpdated, this, [&stored](const ZirFile &f) {
        if (f.downloadStatus() == DownloadStatus::downloading ||
            f.downloadStatus() == DownloadStatus::processing)
            stored.append({f.percentDownloaded, int(f.status)});
    });
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file && file->downloadStatus() == DownloadStatus::successful);
    const int downloading = int(DownloadStatus::downloading),
              processing = int(DownloadStatus::processing);
    // Just the first four updates are compared, in order: 0, 3.2 and 55 while downloading, then
    // 100 once processing. Any later updates are ignored.
    QCOMPARE(
        stored.mid(0, 4),
        (QList<std::pair<double, int>>{
            {0.0, downloading}, {3.2, downloading}, {55.0, downloading}, {100.0, processing}}));
}

void TestEngineFaults::failedMove_endsFailedWithAClearError() {
    Engine engine;
    useFakeTool(QString());
    // A folder with the name the result would take makes the final move fail.
    QVERIFY(QDir().mkpath(engine.downloads() + QStringLiteral("/clip.mp4"))); // a folder in the way
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file);
    QCOMPARE(file->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(file->error.startsWith(QLatin1String("Cannot save the download as ")),
             qPrintable(file->error));
    // After the failed move the tool's output is still in the item's work directory as output.mp4.
    QVERIFY(QFileInfo::exists(WorkDirectory(file->id).filePath(QStringLiteral("output.mp4"))));

    // A second engine with the long-title mode checks how a file name that does not fit is
    // trimmed.
    Engine longTitle;
    useFakeTool(QStringLiteral("long-title"));
    const auto named = runOne(longTitle, QStringLiteral("/clip.mp4"));
    QVERIFY(named);
    QVERIFY2(named->downloadStatus() == DownloadStatus::successful, qPrintable(named->error));
    const QString fileName = QFileInfo(named->path).fileName();
    // The name is measured in UTF-8 bytes, not characters. Each Ä takes two bytes, so the limit of
    // 255 is reached with fewer characters than bytes.
    QVERIFY(fileName.toUtf8().size() <= 255);
    // Trimming keeps the start of the title and the .mp4 extension.
    QVERIFY(fileName.startsWith(QStringLiteral("ÄÄÄ")) && fileName.endsWith(QLatin1String(".mp4")));
    QVERIFY(QFileInfo::exists(named->path));
}

// A new link whose tool is missing leaves the library; an item the user resumes stays, failed,
// with its folders, and says which tool is missing.
void TestEngineFaults::missingTool_newLinkLeavesResumedItemStays() {
    Engine engine;
    const QByteArray path = qgetenv("PATH");
    // The guard puts PATH back even when a QVERIFY returns early. The resumed item later in this
    // test also runs without the real PATH.
    const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(!file);
    QCOMPARE(failed.count(), 1);
    // The second argument of informationFailed carries the message, which must name the tool that
    // could not start.
    QVERIFY2(failed.first().at(1).toString().startsWith(QLatin1String("Cannot start yt-dlp")),
             qPrintable(failed.first().at(1).toString()));

    // The paused item is built from the link's initial details and added directly, so it is in the
    // store before any tool runs.
    ZirFile paused = engine.requests().intialVideoDetail(
        FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    paused.status = enumCode(DownloadStatus::paused);
    QVERIFY(engine.requests().onAddListDownloadItem(paused, std::nullopt).ok());
    bool done = false;
    // handleResume is given two callbacks: one passes each changed file to the requests object,
    // and the other sets done when resuming ends. The test polls done for up to 30 seconds.
    handleResume(
        paused, [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); },
        [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    const auto kept = engine.store().getFile(paused.id);
    QVERIFY(kept);
    QCOMPARE(kept->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(kept->error.startsWith(QLatin1String("Cannot start yt-dlp")), qPrintable(kept->error));
    // The resumed item keeps the parent folder list it was stored with: 1, 6, 3.
    QCOMPARE(kept->parentFolders, (QList<qint64>{1, 6, 3}));
}

// The download folder went away while the item ran: the item fails saying so, nothing is
// written where the folder was, and a retry once the folder is back finishes it.
void TestEngineFaults::missingDownloadFolder_failsAndARetryFilesTheResult() {
    Engine engine;
    useFakeTool(QString());
    const QString downloads = engine.downloads();
    // The whole download folder is removed and replaced by a plain file of the same path.
    QVERIFY(QDir(downloads).removeRecursively());
    QFile blocker(downloads);
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder was
    blocker.close();
    const auto file = runOne(engine, QStringLiteral("/clip.mp4"));
    QVERIFY(file);
    QCOMPARE(file->downloadStatus(), DownloadStatus::failed);
    // The error must name the exact folder path, taken from the engine.
    QVERIFY2(file->error.startsWith(
                 QStringLiteral("The download folder %1 does not exist").arg(downloads)),
             qPrintable(file->error));
    // The blocking file is still a file, so the run neither replaced it nor wrote into it.
    QVERIFY(QFileInfo(downloads).isFile());

    // Restoring the folder before resuming lets the same item, under the same id, finish in place.
    QVERIFY(QFile::remove(downloads));
    QVERIFY(QDir().mkpath(downloads));
    bool done = false;
    handleResume(
        *file, [&engine](const ZirFile &f) { engine.requests().onUpdateFile(f); },
        [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    const auto filed = engine.file(file->id);
    QVERIFY2(filed->downloadStatus() == DownloadStatus::successful, qPrintable(filed->error));
    QCOMPARE(filed->path, downloads + QStringLiteral("/clip.mp4"));
}

void TestEngineFaults::converterWithoutResult_isAFailure() {
    Engine engine;
    useFakeTool(QString());
    const QString tools = FileService::toolDirectory();
    // The ffmpeg copy sits next to yt-dlp in the tool folder and is made executable the same way.
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/ffmpeg"), tools + QStringLiteral("/ffmpeg")));
    QFile::setPermissions(tools + QStringLiteral("/ffmpeg"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // flv is a container the download does not merge into, so the converter has to run.
    SettingDownloadMapper options;
    options.vFormat = VideoFormat::flv;
    engine.setOptions(options);
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    QVERIFY(engine.waitIdle(60000));
    const auto file = engine.file(engine.requests().files().last().id);
    QVERIFY(file);
    QCOMPARE(file->downloadStatus(), DownloadStatus::failed);
    // The error text is compared exactly, and no path may be stored for the failed item.
    QCOMPARE(file->error, QStringLiteral("The converter produced no file"));
    QVERIFY(file->path.isEmpty());
}

// Whatever a link or a playlist entry holds, it reaches the tool as one argument, in its
// encoded form; an entry that is no web link never reaches it.
void TestEngineFaults::hostileLinksAndEntries_reachTheToolAsOneArgument() {
    Engine engine;
    useFakeTool(QString());
    // Each run of the tool is expected to leave one file in argvDir holding its arguments
    // separated by NUL characters.
    const QString argvDir = engine.tempPath(QStringLiteral("argv"));
    qputenv("FAKE_ARGV_DIR", argvDir.toUtf8());
    // One guard clears both variables on every exit from this slot.
    const auto unset = qScopeGuard([] {
        qunsetenv("FAKE_ARGV_DIR");
        qunsetenv("FAKE_PLAYLIST_ENTRIES");
    });
    // Set before the first request: the tool lookup starts programs on another thread, and
    // changing the environment while a program starts can hand it a freed one.
    qputenv("FAKE_PLAYLIST_ENTRIES", R"json([
        {"title": "file", "url": "file:///etc/passwd"},
        {"title": "script", "url": "javascript:alert(1)"},
        {"title": "option", "url": "--exec=touch /tmp/x"},
        {"title": "web", "url": "https://example.org/a b\" --exec \"x"}])json");
    const QString base = FixtureServer::instance().url(QStringLiteral("/clip.mp4"));
    // The three links carry a quote, a query with spaces and a newline with a tab, each trying to
    // break out into a separate --exec argument.
    const QStringList links = {base + QStringLiteral("\" --exec \"touch /tmp/x"),
                               base + QStringLiteral("?a=1 --exec touch /tmp/x"),
                               base + QStringLiteral("\n--exec\ttouch")};
    for (const QString &link : links)
        engine.requests().onDowload(link);
    // The spies are connected before the playlist request, so no listing or skip signal from it is
    // missed.
    QSignalSpy listed(&engine.requests(), &DownloadRequests::playlistListed);
    QSignalSpy skipped(&engine.requests(), &DownloadRequests::playlistEntrySkipped);
    engine.requests().onDowload(base + QStringLiteral("?list=x"));
    QVERIFY(listed.wait(30000));
    // The listed entries are passed back unchanged as the selection, so the engine itself must
    // drop the three non-web ones.
    engine.requests().onSelectedPlaylist(listed.first().first().value<QList<VideoInfo>>());
    QCOMPARE(skipped.count(), 3);
    QVERIFY(engine.waitIdle(60000));

    QStringList expectedLinks;
    // Expected arguments are each link trimmed at both ends and encoded by QUrl in tolerant mode.
    // Spaces, quotes and the newline inside a link end up percent-encoded within a single
    // argument.
    for (const QString &link :
         links + QStringList{QStringLiteral("https://example.org/a b\" --exec \"x")})
        expectedLinks.append(
            QString::fromUtf8(QUrl(link.trimmed(), QUrl::TolerantMode).toEncoded()));
    int runs = 0;
    for (const QString &name : QDir(argvDir).entryList(QDir::Files)) {
        QFile f(argvDir + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting on NUL leaves an empty last element after the final separator, which the next
        // line drops.
        QStringList argv = QString::fromUtf8(f.readAll()).split(QChar(0));
        argv.removeLast(); // after the last NUL
        ++runs;
        QVERIFY2(!argv.contains(QStringLiteral("--exec")), qPrintable(argv.join(QLatin1Char('|'))));
        for (const QString &argument : argv) {
            // Checked for every run, including the listing: no argument may begin with a rejected
            // scheme or with --exec.
            QVERIFY2(!argument.startsWith(QLatin1String("file:")) &&
                         !argument.startsWith(QLatin1String("javascript:")) &&
                         !argument.startsWith(QLatin1String("--exec")),
                     qPrintable(argument));
        }
        // The listing run has no single link to count, so only download runs go on to the next
        // check.
        if (argv.contains(QStringLiteral("--flat-playlist")))
            continue;
        // Each run names the link once, after its options.
        int named = 0;
        for (const QString &link : expectedLinks)
            named += int(argv.count(link));
        QVERIFY2(named == 1, qPrintable(argv.join(QLatin1Char('|'))));
    }
    // Five runs in total: one listing, the three links, and the one playlist entry that survived.
    QCOMPARE(runs, 1 + 4); // the listing, and one run for each downloaded link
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

    // Two cookies are saved, one for the exact host and one for the dotted domain form. The bytes
    // of the saved file are then kept for comparison.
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
    // The copy is expected inside the item's work directory, so it shares that directory's
    // lifetime.
    const QString copy = WorkDirectory(file->id).filePath(QStringLiteral("cookies.youtube.txt"));
    // Both the information command and the download command must point --cookies at the quoted
    // copy, never at the saved file.
    QVERIFY2(file->commandInfo.contains(QStringLiteral("--cookies \"") + copy + QLatin1Char('"')),
             qPrintable(file->commandInfo));
    QVERIFY(
        file->commandDownload.contains(QStringLiteral("--cookies \"") + copy + QLatin1Char('"')));
    QVERIFY(cookies.open(QIODevice::ReadOnly));
    // The saved cookie file must be byte-for-byte unchanged after the run.
    QCOMPARE(cookies.readAll(), before);
    // The copy is gone because the work directory is removed once the download succeeds.
    QVERIFY(!QFileInfo::exists(copy));
}

// A tool-folder yt-dlp that does not answer its version question holds up neither the window's
// thread nor the library: the event loop keeps turning, new downloads wait in "fetching" (and
// can be paused there), and once the tool answers they go on with it.
void TestEngineFaults::hangingTool_downloadsWaitInFetchingNotTheWindow() {
    Engine engine;
    const QString tool = FileService::toolDirectory() + QStringLiteral("/yt-dlp");
    QVERIFY(QDir().mkpath(FileService::toolDirectory()));
    // This slot copies the relay tool itself instead of calling useFakeTool, so no FAKE_YTDLP_MODE
    // is set.
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp-relay"), tool));
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString hold = engine.tempPath(QStringLiteral("hold"));
    const QString log = engine.tempPath(QStringLiteral("relay.log"));
    // The hold file is created before any download starts. Removing it later is what lets the tool
    // answer.
    QVERIFY(QFile(hold).open(QIODevice::WriteOnly));
    qputenv("RELAY_HOLD", hold.toUtf8());
    qputenv("RELAY_LOG", log.toUtf8());
    const auto unset = qScopeGuard([&hold] {
        QFile::remove(hold);
        qunsetenv("RELAY_HOLD");
        qunsetenv("RELAY_LOG");
    });
    // Reads the relay's log of arguments, or returns an empty string while the log does not exist
    // yet.
    const auto relayLog = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // The timer counts event-loop turns every 10 ms. Ticks can only advance while the loop is free
    // to run.
    ticker.start(10);

    engine.setOptions(SettingDownloadMapper());
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/audio.m4a")));
    // Both requests are in the list at once, even though the tool has not answered its version
    // question yet.
    QCOMPARE(engine.requests().files().size(), 2);
    const qint64 kept = engine.requests().files().at(0).id;
    const qint64 paused = engine.requests().files().at(1).id;
    QTRY_VERIFY_WITH_TIMEOUT(relayLog().startsWith(QLatin1String("--version")), 20000);
    const int before = ticks;
    // Twenty more ticks after the question was asked show the loop kept turning while the answer
    // was pending.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= before + 20, 20000);
    // The relay must not have given up on the question before the hold is lifted.
    QVERIFY2(!relayLog().contains(QLatin1String("let go")), "the question ended unanswered");
    QCOMPARE(engine.file(kept)->downloadStatus(), DownloadStatus::fetching);
    QCOMPARE(engine.file(paused)->downloadStatus(), DownloadStatus::fetching);
    // The runner for an item is registered under its id as a decimal string.
    const auto runner = ServiceRegistry::instance().find<ShellRunner>(QString::number(paused));
    QVERIFY(runner);
    // Pausing while still fetching must stop the runner at once, before any tool run for that
    // item.
    runner->pause([&engine](const ZirFile &file) { engine.requests().onUpdateFile(file); });
    QVERIFY(!runner->isRunning());

    // Another look-up asked for meanwhile (say, by the About page) ends right after the first:
    // the waiting item still starts once.
    ToolLookup::instance().lookUpLater();
    QVERIFY(QFile::remove(hold)); // the tool answers
    QVERIFY(engine.waitIdle(60000));
    const auto file = engine.file(kept);
    QVERIFY2(file->downloadStatus() == DownloadStatus::successful, qPrintable(file->error));
    QCOMPARE(file->path, engine.downloads() + QStringLiteral("/clip.mp4"));
    QCOMPARE(engine.file(paused)->downloadStatus(), DownloadStatus::paused);
    const QStringList lines = relayLog().split(QLatin1Char('\n'));
    // The version question is the first line in the log and appears only once, even though a
    // second look-up was requested.
    QCOMPARE(lines.first(), QStringLiteral("--version")); // asked once, before any run
    QCOMPARE(lines.filter(QStringLiteral("--version")).size(), 1);
    // The item that went on ran the tool folder's copy; the paused one never ran a tool.
    const QStringList informationRuns = lines.filter(QStringLiteral("--write-info-json"));
    // Exactly one information run was logged, and it was for clip.mp4. The paused audio item never
    // ran the tool.
    QCOMPARE(informationRuns.size(), 1);
    QVERIFY(informationRuns.first().contains(QStringLiteral("clip.mp4")));
}

// Runs the tests with a QCoreApplication and no GUI. The moc include below is needed because this
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestEngineFaults)
#include "test_engine_faults.moc"
