// The proxy and the per-site sign-ins with the real yt-dlp: the fixture server is the proxy and,
// through it, the fixture site, whose log tells which requests came through it and with which
// Cookie and Proxy-Authorization headers.
#include "e2e_support.h"

#include "domain/services/playlist_listing.h"
#include "domain/services/proxy_setting.h"
#include "utils/site_cookies.h"

#include <QDirIterator>
#include <QMutex>
#include <QUrl>

namespace {

// Each leak check looks for this exact text in data files, in the kept log and in error texts. It
// is also the password that basicAuthorization encodes, so the proxy's log and the leak checks
// both depend on it.
const QString kSecret = QStringLiteral("Zq9pr0xySecret");

// Every message the engine logs in this test program.
QMutex g_logMutex;
// This list is shared by every thread that logs, so it is only touched under g_logMutex. Nothing
// in this file clears it, so a check in a later test also searches the messages of earlier tests.
QStringList g_log;
// This holds the handler that was in place before initTestCase installed keepMessage, so kept
// messages still reach the usual output.
QtMessageHandler g_previousHandler = nullptr;
// Each message is copied under the lock, and the lock is released before the message is passed on.
// The previous handler therefore never runs while g_logMutex is held.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(text);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}
// All kept messages are joined with newlines into one text, so a single contains() tells whether
// the password appeared in any of them.
QString loggedSoFar() {
    QMutexLocker lock(&g_logMutex);
    return g_log.join(QLatin1Char('\n'));
}

// These are the download options for every download in this file: 720p video in mp4.
SettingDownloadMapper mp4() {
    return SettingDownloadMapper().set({.vSize = VideoSize::v720p, .vFormat = VideoFormat::mp4});
}

// The fixture proxy with a user and a password, which it takes as given.
QString proxyWithPassword() {
    QUrl url(FixtureServer::instance().proxy());
    url.setUserName(QStringLiteral("ann"));
    url.setPassword(kSecret);
    return QString::fromUtf8(url.toEncoded());
}

// This is the Proxy-Authorization value the proxy should log: "Basic " followed by the base64 of
// "user:password". It must use the same user and password that proxyWithPassword puts in the
// address.
QString basicAuthorization() {
    return QStringLiteral("Basic ") +
           QString::fromLatin1((QStringLiteral("ann:") + kSecret).toUtf8().toBase64());
}

// The site's requests made since `before` requests had been logged.
QList<QJsonObject> siteRequestsSince(qsizetype before) {
    // The site's log only grows, so mid(before) keeps just the entries that arrived after a test
    // took its count. When nothing new arrived, the result is empty.
    return FixtureServer::instance().siteRequests().mid(before);
}

// Files under `folder` (recursively) whose contents hold `text`, but for `except`.
QStringList filesHolding(const QString &folder, const QString &text, const QString &except) {
    QStringList found;
    // QDir::Hidden makes dot files part of the search too. The `except` path is skipped before it
    // is read, and a file that cannot be opened is passed over without error.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (path != except && file.open(QIODevice::ReadOnly) &&
            file.readAll().contains(text.toUtf8()))
            found.append(path);
    }
    return found;
}

// The download is started with the mp4 options and the call waits for the engine to go idle. It
// returns nullopt when the wait fails or no file is recorded. Otherwise it returns the engine's
// current record of the last listed file, which is taken to be the one just asked for.
std::optional<ZirFile> downloadOne(Engine &engine, const QString &link) {
    engine.setOptions(mp4());
    engine.requests().onDowload(link);
    if (!engine.waitIdle())
        return std::nullopt;
    const QList<ZirFile> files = engine.requests().files();
    return files.isEmpty() ? std::nullopt : engine.file(files.last().id);
}

} // namespace

class TestNetwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void proxy_everyRequestGoesThroughIt_passwordNowhere();
    void proxy_failedRunsErrorTextHoldsNoPassword();
    void proxy_playlistListingGoesThroughIt();
    void proxy_cliFlag();
    void proxy_resumedItemFollowsTodaysSetting();
    void siteCookies_reachOnlyTheirSite_signOutEndsThem_data();
    void siteCookies_reachOnlyTheirSite_signOutEndsThem();
};

void TestNetwork::initTestCase() {
    // The fixture server must be running before any test takes its request count. The handler is
    // installed once, so the messages of every test are kept.
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
    g_previousHandler = qInstallMessageHandler(keepMessage);
}

void TestNetwork::cleanup() {
    // An override set by one test would otherwise still be in force in the next test, which relies
    // on the stored setting or on no proxy at all.
    proxy_setting::clearOverride();
}

void TestNetwork::proxy_everyRequestGoesThroughIt_passwordNowhere() {
    Engine engine;
    QVERIFY_OK(
        proxy_setting::store(engine.settings(), proxy_setting::Mode::address, proxyWithPassword()));
    // Taking the count before the download lets siteRequestsSince ignore the requests of earlier
    // tests.
    const qsizetype before = FixtureServer::instance().siteRequests().size();
    const std::optional<ZirFile> file =
        downloadOne(engine, QStringLiteral("http://www.example.com/watch?v=proxied"));
    QVERIFY(file);
    QVERIFY2(file->status == enumCode(DownloadStatus::successful), qPrintable(file->error));

    // The page and the media both came through the proxy, each with the password.
    const QList<QJsonObject> requests = siteRequestsSince(before);
    QStringList paths;
    for (const QJsonObject &request : requests) {
        paths.append(request.value("path").toString());
        // Every logged request must be for the site's host, carry the expected credentials and not
        // be refused by the proxy.
        QCOMPARE(request.value("host").toString(), QStringLiteral("www.example.com"));
        QCOMPARE(request.value("proxy_auth").toString(), basicAuthorization());
        QVERIFY(!request.value("refused").toBool());
    }
    // Both the page and the media file must appear among the logged paths, so the test shows that
    // both kinds of request went through the proxy.
    QVERIFY2(paths.contains(QStringLiteral("/watch")), qPrintable(paths.join(' ')));
    QVERIFY2(paths.contains(QStringLiteral("/titled/short.mp4")), qPrintable(paths.join(' ')));

    // The stored commands name the proxy without its password; no file of the data folder
    // but the one kept for it holds the password, and no log line does.
    QVERIFY2(file->commandInfo.contains(QLatin1String("--proxy http://ann@127.0.0.1:")),
             qPrintable(file->commandInfo));
    // The stored text keeps the user but not the password: the user is followed directly by "@",
    // with no ":password" part.
    QVERIFY2(file->commandDownload.contains(QLatin1String("--proxy http://ann@127.0.0.1:")),
             qPrintable(file->commandDownload));
    // The file at secretFilePath is the only one allowed to hold the password. Any other file
    // under the data folder that holds it shows up in the failed comparison.
    QCOMPARE(filesHolding(engine.dataDir(), kSecret, proxy_setting::secretFilePath()),
             QStringList());
    QVERIFY(!loggedSoFar().contains(kSecret));
}

void TestNetwork::proxy_failedRunsErrorTextHoldsNoPassword() {
    Engine engine;
    QVERIFY_OK(
        proxy_setting::store(engine.settings(), proxy_setting::Mode::address, proxyWithPassword()));
    // The spy is created before the request so that the failure signal cannot be missed. Argument
    // 1 of the signal is the error text.
    QSignalSpy failed(&engine.requests(), &DownloadRequests::informationFailed);
    const qsizetype before = FixtureServer::instance().siteRequests().size();
    engine.setOptions(mp4());
    engine.requests().onDowload(QStringLiteral("http://www.example.com/missing.mp4"));
    QVERIFY(engine.waitIdle());
    // The missing link must fail exactly once, and the error must carry the site's 404 status but
    // not the password.
    QCOMPARE(failed.count(), 1);
    const QString error = failed.first().at(1).toString();
    QVERIFY2(error.contains(QLatin1String("404")), qPrintable(error));
    QVERIFY(!error.contains(kSecret));
    // This check keeps the loop below from passing with no requests at all when nothing reached
    // the proxy.
    QVERIFY(!siteRequestsSince(before).isEmpty());
    for (const QJsonObject &request : siteRequestsSince(before))
        QCOMPARE(request.value("proxy_auth").toString(), basicAuthorization());
    QCOMPARE(filesHolding(engine.dataDir(), kSecret, proxy_setting::secretFilePath()),
             QStringList());
    QVERIFY(!loggedSoFar().contains(kSecret));
}

void TestNetwork::proxy_playlistListingGoesThroughIt() {
    Engine engine;
    // The proxy comes from setOverride rather than from the stored setting, and the page is read
    // by fetchPlaylist rather than by a download. This covers a second route to the proxy.
    QVERIFY_OK(proxy_setting::setOverride(proxyWithPassword()));
    const qsizetype before = FixtureServer::instance().siteRequests().size();
    std::optional<Result<PlaylistListing>> answer;
    // The listing call is given this local object as its owner. It lives until the test returns,
    // which is after the wait below.
    QObject owner;
    fetchPlaylist(QStringLiteral("http://www.example.org/feed.xml?list=proxied"), &owner,
                  [&answer](const Result<PlaylistListing> &r) { answer = r; });
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 60000);
    QVERIFY2(answer->ok(), qPrintable(answer->error()));
    // The fixture feed lists three entries, and the first request through the proxy is for the
    // feed itself.
    QCOMPARE((*answer)->entries.size(), 3);
    const QList<QJsonObject> requests = siteRequestsSince(before);
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().value("path").toString(), QStringLiteral("/feed.xml"));
    for (const QJsonObject &request : requests)
        QCOMPARE(request.value("proxy_auth").toString(), basicAuthorization());
    QVERIFY(!loggedSoFar().contains(kSecret));
}

void TestNetwork::proxy_cliFlag() {
    QTemporaryDir dir;
    const qsizetype before = FixtureServer::instance().siteRequests().size();
    QProcess cli;
    // --verbose makes the program print more, so the leak check on stdout and stderr covers more
    // text.
    cli.start(QStringLiteral(TARNWICK_CLI),
              {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
               QStringLiteral("--download-dir"), dir.filePath(QStringLiteral("downloads")),
               QStringLiteral("--verbose"), QStringLiteral("download"),
               QStringLiteral("http://www.example.com/watch?v=cli"), QStringLiteral("--proxy"),
               proxyWithPassword()});
    QVERIFY(cli.waitForFinished(120000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(cli.exitCode() == 0, qPrintable(out + err));
    const QList<QJsonObject> requests = siteRequestsSince(before);
    // There must be at least two requests: the page and the media file.
    QVERIFY(requests.size() >= 2);
    for (const QJsonObject &request : requests)
        QCOMPARE(request.value("proxy_auth").toString(), basicAuthorization());
    QVERIFY2(!out.contains(kSecret) && !err.contains(kSecret), qPrintable(out + err));
    QCOMPARE(filesHolding(dir.path(), kSecret, {}), QStringList()); // --proxy is never stored

    // An address of another scheme is refused before anything runs.
    QProcess refused;
    // The same data folder is reused. A proxy address with the ftp scheme must end with a non-zero
    // exit and a message that names the allowed schemes.
    refused.start(QStringLiteral(TARNWICK_CLI),
                  {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                   QStringLiteral("download"), QStringLiteral("http://www.example.com/watch?v=x"),
                   QStringLiteral("--proxy"), QStringLiteral("ftp://127.0.0.1:21")});
    QVERIFY(refused.waitForFinished(60000));
    QVERIFY(refused.exitCode() != 0);
    const QString refusal = QString::fromUtf8(refused.readAllStandardError());
    QVERIFY2(refusal.contains(QLatin1String("http://, https:// or socks5://")),
             qPrintable(refusal));
}

// An item paused and resumed after the proxy changed goes through the proxy in force, with its
// password: the stored commands name the proxy of their first run, not today's.
void TestNetwork::proxy_resumedItemFollowsTodaysSetting() {
    Engine engine;
    QVERIFY_OK(
        proxy_setting::store(engine.settings(), proxy_setting::Mode::address, proxyWithPassword()));
    engine.setOptions(mp4());
    engine.requests().onDowload(
        QStringLiteral("http://www.example.com/slow/long.mp4?rate=300000&n=proxy"));
    // The engine is new, so the first listed file is the one just asked for.
    const qint64 id = engine.requests().files().first().id;
    QTRY_VERIFY_WITH_TIMEOUT(engine.file(id)->downloadStatus() == DownloadStatus::downloading,
                             60000);
    // The item must reach paused before the setting changes; otherwise the resume below would not
    // follow a changed setting.
    engine.requests().pauseAll();
    QVERIFY(engine.waitIdle(10000));
    QCOMPARE(engine.file(id)->downloadStatus(), DownloadStatus::paused);

    // This builds a second set of credentials for the same fixture proxy. The expected header
    // further down is built from the same user and password.
    QUrl other(FixtureServer::instance().proxy());
    other.setUserName(QStringLiteral("bob"));
    other.setPassword(QStringLiteral("other-secret"));
    QVERIFY_OK(proxy_setting::store(engine.settings(), proxy_setting::Mode::address,
                                    QString::fromUtf8(other.toEncoded())));
    // The count is taken after the pause, so only requests of the resumed run are checked.
    const qsizetype before = FixtureServer::instance().siteRequests().size();
    const std::optional<ZirFile> resumed = engine.resume(id);
    QVERIFY(resumed);
    QVERIFY2(resumed->downloadStatus() == DownloadStatus::successful, qPrintable(resumed->error));
    const QList<QJsonObject> requests = siteRequestsSince(before);
    QVERIFY(!requests.isEmpty());
    const QString bob = QStringLiteral("Basic ") +
                        QString::fromLatin1(QByteArrayLiteral("bob:other-secret").toBase64());
    // Every request of the resumed run must carry the new credentials; a request with the old ones
    // fails the comparison.
    for (const QJsonObject &request : requests)
        QCOMPARE(request.value("proxy_auth").toString(), bob);
    QVERIFY(!loggedSoFar().contains(QLatin1String("other-secret")));
}

void TestNetwork::siteCookies_reachOnlyTheirSite_signOutEndsThem_data() {
    QTest::addColumn<QString>("link");
    // The "gets" column tells whether the site's SID cookie should reach the site for that link.
    QTest::addColumn<bool>("gets");
    QTest::newRow("the site") << "http://www.example.org/watch?v=signed" << true;
    QTest::newRow("the site's name inside another host")
        << "http://example.org.evil.test/watch?v=lookalike" << false;
    QTest::newRow("another site") << "http://www.example.com/watch?v=other" << false;
    QTest::newRow("a hostile link of the site")
        << "http://www.example.org/watch?v=a\" --exec \"touch /tmp/tarnwick-x" << true;
}

void TestNetwork::siteCookies_reachOnlyTheirSite_signOutEndsThem() {
    QFETCH(QString, link);
    QFETCH(bool, gets);
    Engine engine;
    // Site requests are only logged when they pass through the fixture proxy. No password is used
    // here.
    QVERIFY_OK(proxy_setting::setOverride(FixtureServer::instance().proxy()));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // One saved cookie belongs to another site's domain. The loop below checks on every row that
    // it is never sent.
    QVERIFY_OK(site_cookies::save(
        QStringLiteral("example.org"),
        {{.name = "SID", .value = "site-sid", .domain = ".example.org", .path = "/"},
         {.name = "OTHER", .value = "other-site", .domain = ".example.com", .path = "/"}},
        now));

    qsizetype before = FixtureServer::instance().siteRequests().size();
    std::optional<ZirFile> file = downloadOne(engine, link);
    QVERIFY(file);
    QVERIFY2(file->status == enumCode(DownloadStatus::successful), qPrintable(file->error));
    QList<QJsonObject> requests = siteRequestsSince(before);
    QVERIFY(!requests.isEmpty());
    for (const QJsonObject &request : requests) {
        const QString cookie = request.value("cookie").toString();
        // On rows where gets is true, every request carries the SID cookie; on the other rows none
        // does.
        QCOMPARE(cookie.contains(QLatin1String("SID=site-sid")), gets);
        QVERIFY2(!cookie.contains(QLatin1String("other-site")), qPrintable(cookie));
    }
    // This is the file that the --exec in the hostile row would create if the link were run as a
    // command.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/tarnwick-x")));
    // Only rows that received the cookie go on to test signing out.
    if (!gets)
        return;

    // Signed out: the next download of the site sends no cookie.
    QVERIFY(site_cookies::signOut(QStringLiteral("example.org")));
    before = FixtureServer::instance().siteRequests().size();
    file = downloadOne(engine, QStringLiteral("http://www.example.org/watch?v=after"));
    QVERIFY(file);
    QVERIFY2(file->status == enumCode(DownloadStatus::successful), qPrintable(file->error));
    requests = siteRequestsSince(before);
    QVERIFY(!requests.isEmpty());
    for (const QJsonObject &request : requests)
        QCOMPARE(request.value("cookie").toString(), QString());
}

// QTEST_GUILESS_MAIN gives a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestNetwork)
#include "test_network.moc"
