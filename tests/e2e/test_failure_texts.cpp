// Failed downloads in plain words, with the real yt-dlp and ffmpeg against the fixture server:
// each common failure the tools can be made to show here is read as its cause, and the CLI
// prints the sentence with the tool's own line. A stand-in yt-dlp says what only a real site
// says (private, age check, blocked country).
#include "e2e_support.h"

#include "shell/failure_cause.h"
#include "utils/handle_resume_download.h"

#include <QScopeGuard>
#include <QTcpServer>

using failure_cause::Cause;

Q_DECLARE_METATYPE(failure_cause::Cause)

class TestFailureTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void newLink_failureIsReadAsItsCause_data();
    void newLink_failureIsReadAsItsCause();
    void unwritableFolder_leavesAFailedItemThatSaysSo();
    void resumedItem_keepsTheToolsLineAndItsCause();
    void cli_printsTheSentenceAndTheToolsLine_data();
    void cli_printsTheSentenceAndTheToolsLine();

private:
    static QString closedPortUrl();
    static QString pageWithoutMedia();
    static void useFakeTool(const QString &mode);
};

void TestFailureTexts::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
    QVERIFY(FixtureServer::instance().setTokenFailing(QStringLiteral("busy"), 429));
    QFile page(FixtureServer::instance().root() + QStringLiteral("/nomedia.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>No media</title></head><body><p>Text only.</p></body></html>");
}

void TestFailureTexts::cleanup() {
    qunsetenv("FAKE_YTDLP_MODE");
}

// A port on 127.0.0.1 that nothing listens on: it was free a moment ago.
QString TestFailureTexts::closedPortUrl() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return {};
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(port);
}

QString TestFailureTexts::pageWithoutMedia() {
    return FixtureServer::instance().url(QStringLiteral("/nomedia.html"));
}

void TestFailureTexts::useFakeTool(const QString &mode) {
    qputenv("FAKE_YTDLP_MODE", mode.toUtf8());
    const QString tools = FileService::toolDirectory();
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp"), tools + QStringLiteral("/yt-dlp")));
    QVERIFY(QFile::setPermissions(tools + QStringLiteral("/yt-dlp"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestFailureTexts::newLink_failureIsReadAsItsCause_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("fakeMode"); // empty: the real yt-dlp
    QTest::addColumn<Cause>("cause");
    const FixtureServer &server = FixtureServer::instance();
    QTest::newRow("not found") << server.url(QStringLiteral("/missing.mp4")) << ""
                               << Cause::notFound;
    QTest::newRow("too many requests")
        << server.url(QStringLiteral("/clip.mp4?token=busy")) << "" << Cause::tooManyRequests;
    QTest::newRow("unsupported") << pageWithoutMedia() << "" << Cause::unsupportedSite;
    QTest::newRow("no network") << closedPortUrl() << "" << Cause::noNetwork;
    QTest::newRow("no tool") << server.url(QStringLiteral("/clip.mp4")) << "no-tool"
                             << Cause::toolMissing;
    QTest::newRow("private") << server.url(QStringLiteral("/clip.mp4")) << "private"
                             << Cause::privateMedia;
    QTest::newRow("age") << server.url(QStringLiteral("/clip.mp4")) << "age"
                         << Cause::signInRequired;
    QTest::newRow("country") << server.url(QStringLiteral("/clip.mp4")) << "geo"
                             << Cause::geoBlocked;
}

void TestFailureTexts::newLink_failureIsReadAsItsCause() {
    QFETCH(QString, link);
    QFETCH(QString, fakeMode);
    QFETCH(Cause, cause);
    Engine engine;
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
    if (fakeMode == QLatin1String("no-tool"))
        qputenv("PATH", "/nonexistent");
    else if (!fakeMode.isEmpty())
        useFakeTool(fakeMode);
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    engine.setOptions(SettingDownloadMapper());
    engine.requests().onDowload(link);
    QVERIFY(engine.waitIdle(60000));
    QCOMPARE(failed.count(), 1);
    const QString error = failed.first().at(1).toString();
    QVERIFY2(failure_cause::classify(error) == cause, qPrintable(error));
    QVERIFY(!failure_cause::sentence(cause).isEmpty());
}

// The finished file cannot go into the download folder: the item stays, failed, and its error
// names the folder as the cause (the settings choose another one).
void TestFailureTexts::unwritableFolder_leavesAFailedItemThatSaysSo() {
    Engine engine;
    const QString folder = engine.downloads();
    engine.setOptions(SettingDownloadMapper());
    engine.requests().onDowload(FixtureServer::instance().url(QStringLiteral("/clip.mp4")));
    // The folder the run was given turns into one that takes no file, even from root.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(QStringLiteral("/sys/kernel"), folder));
    QVERIFY(engine.waitIdle(60000));
    const QList<ZirFile> files = engine.allFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().downloadStatus(), DownloadStatus::failed);
    QVERIFY2(failure_cause::classify(files.first().error) == Cause::folderNotWritable,
             qPrintable(files.first().error));
    QCOMPARE(failure_cause::remedyFor(Cause::folderNotWritable), failure_cause::Remedy::settings);
}

// A paused item whose link went away: the resumed run fails, the item keeps the tool's line
// (read again after a restart) and its cause.
void TestFailureTexts::resumedItem_keepsTheToolsLineAndItsCause() {
    Engine engine;
    ZirFile paused =
        engine.requests().intialVideoDetail(FixtureServer::instance().url("/missing.mp4"));
    paused.status = enumCode(DownloadStatus::paused);
    QVERIFY(engine.requests().onAddListDownloadItem(paused, std::nullopt).ok());
    const std::optional<ZirFile> after = engine.resume(paused.id);
    QVERIFY(after);
    QCOMPARE(after->downloadStatus(), DownloadStatus::failed);
    QVERIFY2(after->error.startsWith(QLatin1String("ERROR: ")) &&
                 after->error.contains(QLatin1String("HTTP Error 404")),
             qPrintable(after->error));
    QCOMPARE(failure_cause::classify(after->error), Cause::notFound);
}

void TestFailureTexts::cli_printsTheSentenceAndTheToolsLine_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("toolSaid");
    QTest::newRow("not found")
        << FixtureServer::instance().url(QStringLiteral("/missing.mp4"))
        << "The video was not found: it was removed, or the link is wrong. Check the link."
        << "HTTP Error 404";
    QTest::newRow("no network")
        << closedPortUrl()
        << "The site could not be reached. Check your internet connection, then try again."
        << "Connection refused";
}

void TestFailureTexts::cli_printsTheSentenceAndTheToolsLine() {
    QFETCH(QString, link);
    QFETCH(QString, sentence);
    QFETCH(QString, toolSaid);
    QTemporaryDir dir;
    QProcess cli;
    cli.start(QStringLiteral(TARNWICK_CLI),
              {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
               QStringLiteral("--download-dir"), dir.filePath(QStringLiteral("downloads")),
               QStringLiteral("download"), link});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 1);
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const QString said = out.section(QStringLiteral(": ") + sentence + QStringLiteral(" ("), 1);
    QVERIFY2(!said.isEmpty() && said.contains(toolSaid), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestFailureTexts)
#include "test_failure_texts.moc"
