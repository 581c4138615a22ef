// Fresh tools, safely: the version check, the tools' own releases and the install, against a
// local HTTPS server whose authority this test trusts through the fetch's test-only setting.
// Stand-in tools (shell scripts) take the place of the fetched programs.
#include "test_support.h"
#include "tool_fixtures.h"
#include "tool_server.h"

#include "config/site_config.h"
#include "data/storage_services.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "provider/home_provider.h"
#include "shell/download_commands.h"
#include "shell/https_fetch.h"
#include "shell/shell_runner.h"
#include "shell/tool_activity.h"
#include "shell/tool_installer.h"
#include "shell/tool_lookup.h"
#include "shell/tool_probe.h"
#include "shell/update_check.h"
#include "shell/upstream_source.h"
#include "shell/zip_extract.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using Outcome = UpdateCheck::Outcome;
using Caller = UpdateCheck::Caller;

namespace {

const QString kOld = QStringLiteral("2020.01.01");
const QString kOldFfmpeg = QStringLiteral("4.0");

// This builds one tool record of the service's answer. The version key differs per tool
// ("ytdlp_version" or "ffmpeg_version"). With an empty sha256 the key is left out, so rows can
// test a record that has no checksum.
QJsonObject tool(bool update, const QString &versionKey, const QString &version, const QString &url,
                 const QString &sha256 = {}) {
    QJsonObject o{{QStringLiteral("update"), update},
                  {versionKey, version},
                  {QStringLiteral("download_url"), url}};
    if (!sha256.isEmpty())
        o.insert(QStringLiteral("sha256"), sha256);
    return o;
}

} // namespace

// init() gives each test fresh settings, home state, check and installer. The HTTPS server lives
// for the whole run, and its request log is cleared in init.
class TestToolUpdates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionTexts_data();
    void versionTexts();
    void checksumLists_data();
    void checksumLists();
    void fetch_data();
    void fetch();

    void lookup_data();
    void lookup();
    void runtimeArguments_askedOncePerVersionAndPassedToYtDlp();

    void service_goodCases_data();
    void service_goodCases();
    void service_badArchivesChangeNothing_data();
    void service_badArchivesChangeNothing();
    void service_badAnswersChangeNothing_data();
    void service_badAnswersChangeNothing();
    void service_homepage_data();
    void service_homepage();
    void service_newApplicationLooksAtNoTool();
    void oneCheckOrInstallAtATime();
    void noDownloadStartsWhileToolsAreReplaced();
    void killedInstall_leftoversAreCleared();
    void toolFolderNotWritable_plainMessage();
    void fullDiskDuringUnpack_leavesNothing();

    void upstream_asksOnceInstallsAndChecksDaily();
    void upstream_declinedStaysQuiet();
    void upstream_badReleasesChangeNothing_data();
    void upstream_badReleasesChangeNothing();

private:
    QString toolPath(const QString &name) const;
    void useService(bool service, const QString &serviceUrl = {});
    void serviceAnswer(const QJsonObject &ytdlp, const QJsonObject &ffmpeg, bool app = false);
    void upstreamReleases(const QString &ytDlpSums = QStringLiteral("/files/SHA2-256SUMS"));
    Outcome check(Caller caller = Caller::mainWindow, QString *error = nullptr);
    QString install(const QList<ToolFetch> &plan);
    QStringList fetchedFiles() const;
    QString versionOf(const QString &path, const QString &name) const;

    // Members are destroyed in reverse order, so the server is stopped before the folder it serves
    // from is removed.
    QTemporaryDir m_serverRoot;
    std::unique_ptr<ToolServer> m_server;
    QTemporaryDir m_configDir;
    // These are the temporary folders used as resource folders, including the tool folder; cleanup
    // drops them after every test.
    std::unique_ptr<TempResourceDirs> m_dirs;
    // The check and the installer use these settings through a raw pointer. cleanup therefore
    // resets the installer and the check before the settings.
    std::unique_ptr<StorageService> m_settings;
    std::unique_ptr<HomeProvider> m_home;
    std::unique_ptr<UpdateCheck> m_check;
    std::unique_ptr<ToolInstaller> m_installer;
};

void TestToolUpdates::initTestCase() {
    // In Qt's test mode the standard locations point at test folders, so the user's own settings
    // are left alone.
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<ToolServer>(m_serverRoot.path());
    // The server's error text is shown if it does not start, and every test needs it running.
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
}

void TestToolUpdates::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
    m_settings = std::make_unique<StorageService>();
    QVERIFY_OK(m_settings->init());
    m_home = std::make_unique<HomeProvider>(nullptr);
    // The settings are created and initialised first because the check and the installer both take
    // their pointer.
    m_check = std::make_unique<UpdateCheck>(m_settings.get());
    // Wired to the home state as the app wires it.
    connect(m_check.get(), &UpdateCheck::updateInfoFound, m_home.get(),
            &HomeProvider::setUpdateInfo);
    connect(m_check.get(), &UpdateCheck::fetchPlanned, m_home.get(),
            [home = m_home.get()] { home->setNeedUpdate(true); });
    m_installer = std::make_unique<ToolInstaller>(m_settings.get());
    // The limits are 4 MB per download, 8 MB unpacked, 1.5 s without data counted as a stall, and
    // 10 s for a tool to print its version. For example, big.zip's yt-dlp entry unpacks to 48 MiB,
    // which is over the 8 MB limit, so the "too big unpacked" row fails even though the archive
    // itself fetches under 1 MB.
    m_installer->limits = {.maxDownloadBytes = 4 * 1024 * 1024,
                           .maxUnpackedBytes = 8 * 1024 * 1024,
                           .stallTimeoutMs = 1500,
                           .versionTimeoutMs = 10000};
    // Every test starts with the service at the fixture server. The request log is cleared
    // afterwards so that counts start at zero.
    useService(true);
    m_server->clearRequests();
}

void TestToolUpdates::cleanup() {
    // ToolActivity is shared by all instances and tests. A test that leaves a check or install
    // running therefore fails here instead of making the next test report busy.
    QVERIFY2(!ToolActivity::instance().isBusy(), "a check or install was left holding the tools");
    m_installer.reset();
    m_check.reset();
    m_home.reset();
    m_settings.reset();
    m_dirs.reset();
    // Both variables are removed and the configuration is reloaded, so the next test does not read
    // a leftover config or call log.
    qunsetenv("TARNWICK_CONFIG");
    qunsetenv("TOOL_LOG");
    SiteConfig::reload();
}

QString TestToolUpdates::toolPath(const QString &name) const {
    return FileService::toolDirectory() + QLatin1Char('/') + name;
}

// This writes the config file the program reads through TARNWICK_CONFIG. With service == false,
// updateService is an empty text and the check uses the tools' own release descriptions instead.
// The release addresses always point at the fixture server.
void TestToolUpdates::useService(bool service, const QString &serviceUrl) {
    const QString file = m_configDir.filePath(QStringLiteral("config.json"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QJsonObject config{
        {QStringLiteral("updateService"),
         service ? (serviceUrl.isEmpty() ? m_server->url(QStringLiteral("/")) : serviceUrl)
                 : QString()},
        {QStringLiteral("ytDlpLatestRelease"), m_server->url(QStringLiteral("/releases/yt-dlp"))},
        {QStringLiteral("denoLatestRelease"), m_server->url(QStringLiteral("/releases/deno"))},
    };
    f.write(QJsonDocument(config).toJson());
    f.close();
    qputenv("TARNWICK_CONFIG", file.toUtf8());
    // The reload makes the new file take effect at once; without it the earlier configuration
    // would stay in force.
    SiteConfig::reload();
}

// The app flag chooses whether the service announces a newer application: update is true with
// 1.4.0, or false with 1.3.0. The check sends current_version=1.3.0.
void TestToolUpdates::serviceAnswer(const QJsonObject &ytdlp, const QJsonObject &ffmpeg, bool app) {
    m_server->answer(QStringLiteral("version"),
                     {{QStringLiteral("update"), app},
                      {QStringLiteral("latest_version"), app ? "1.4.0" : "1.3.0"},
                      {QStringLiteral("download_url"), m_server->url(QStringLiteral("/app"))},
                      {QStringLiteral("release_notes"), QStringLiteral("Better downloads")},
                      {QStringLiteral("ytdlp"), ytdlp},
                      {QStringLiteral("ffmpeg"), ffmpeg}});
}

void TestToolUpdates::upstreamReleases(const QString &ytDlpSums) {
    // Each asset pairs a file name with its download address on the fixture server.
    auto asset = [this](const QString &name, const QString &path) {
        return QJsonObject{{QStringLiteral("name"), name},
                           {QStringLiteral("browser_download_url"), m_server->url(path)}};
    };
    // The yt-dlp release also lists a yt-dlp_linux asset that points at a missing file. The plan
    // must pick the asset named exactly "yt-dlp"; plan[0].sha256 is compared with that file's
    // hash.
    m_server->answer(
        QStringLiteral("yt-dlp"),
        {{QStringLiteral("tag_name"), QStringLiteral("2099.02.02")},
         {QStringLiteral("assets"),
          QJsonArray{asset(QStringLiteral("yt-dlp_linux"), QStringLiteral("/files/nothing")),
                     asset(QStringLiteral("yt-dlp"), QStringLiteral("/files/yt-dlp")),
                     asset(QStringLiteral("SHA2-256SUMS"), ytDlpSums)}}});
    // The deno release offers a zip together with its own .sha256sum file instead of a shared
    // list.
    const QString zip = QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    m_server->answer(QStringLiteral("deno"),
                     {{QStringLiteral("tag_name"), QStringLiteral("v9.9.9")},
                      {QStringLiteral("assets"),
                       QJsonArray{asset(zip, QStringLiteral("/files/deno.zip")),
                                  asset(zip + QStringLiteral(".sha256sum"),
                                        QStringLiteral("/files/deno.zip.sha256sum"))}}});
}

// The spy must exist before run(), because a busy check emits finished while run() is still
// executing. isEmpty() avoids waiting for a second signal in that case. The signal's argument 1 is
// the outcome and argument 2 the error text.
Outcome TestToolUpdates::check(Caller caller, QString *error) {
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    // The callback always returns true.
    m_check->run(caller, [] { return true; });
    if (finished.isEmpty() && !finished.wait(30000))
        return Outcome::nothing;
    if (error)
        *error = finished.first().at(2).toString();
    return finished.first().at(1).value<Outcome>();
}

// An empty result means success. A refusal from start() and the text of the finished signal both
// come back as the result, and so does a timeout, as its own text.
QString TestToolUpdates::install(const QList<ToolFetch> &plan) {
    QSignalSpy finished(m_installer.get(), &ToolInstaller::finished);
    if (Status started = m_installer->start(plan); !started)
        return started.error();
    if (!finished.wait(30000))
        return QStringLiteral("the install did not end");
    return finished.first().at(0).toString();
}

// Only file downloads are kept here: version queries and release descriptions are removed from the
// server's request log.
QStringList TestToolUpdates::fetchedFiles() const {
    QStringList out;
    for (const QString &path : m_server->requests()) {
        if (!path.contains(QLatin1String("version.php")) &&
            !path.startsWith(QLatin1String("/releases/")))
            out.append(path);
    }
    return out;
}

QString TestToolUpdates::versionOf(const QString &path, const QString &name) const {
    // A tool that does not run yields a text that is no version, so it never compares equal to an
    // expected version.
    return tool_probe::version(path, name).valueOr(QStringLiteral("<does not run>"));
}

// -- small rules ---------------------------------------------------------------------------

void TestToolUpdates::versionTexts_data() {
    // The order column is the sign of compareVersions(a, b), and the reverse comparison must give
    // its negation. Rows show that an extra nightly part sorts later, a leading "v" is ignored,
    // parts compare as numbers (10 > 9), and an empty text is older than any version.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("yt-dlp dates") << "2023.03.04"
                                  << "2025.10.22" << -1;
    QTest::newRow("same") << "2025.10.22"
                          << "2025.10.22" << 0;
    QTest::newRow("nightly after release") << "2025.10.22.232815"
                                           << "2025.10.22" << 1;
    QTest::newRow("v prefix") << "v2.5.6"
                              << "2.5.6" << 0;
    QTest::newRow("numbers, not letters") << "2.10.0"
                                          << "2.9.9" << 1;
    QTest::newRow("none is oldest") << ""
                                    << "0.0.1" << -1;
}

void TestToolUpdates::versionTexts() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(tool_probe::compareVersions(a, b), order);
    QCOMPARE(tool_probe::compareVersions(b, a), -order);
    // versionFromLine takes the version token from a tool's version line. For example, the deno
    // line gives 2.5.6; the ffmpeg line keeps the whole token, with the part after the dash; a
    // bare date comes back as it stands.
    QCOMPARE(tool_probe::versionFromLine(
                 QStringLiteral("deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)")),
             QStringLiteral("2.5.6"));
    QCOMPARE(tool_probe::versionFromLine(
                 QStringLiteral("ffmpeg version 5.1.9-0+deb12u1 Copyright (c) 2000-2026")),
             QStringLiteral("5.1.9-0+deb12u1"));
    QCOMPARE(tool_probe::versionFromLine(QStringLiteral("2023.03.04")),
             QStringLiteral("2023.03.04"));
}

void TestToolUpdates::checksumLists_data() {
    // Each hash is 64 hex characters. b is upper case and the expected value is its lower-case
    // form, so the result is normalised to lower case.
    const QString a(64, QLatin1Char('a')), b(64, QLatin1Char('B'));
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The name must match the whole entry: "yt-dlp_linux" and "yt-dlp.exe" do not count as
    // "yt-dlp".
    QTest::newRow("named line") << (a + "  yt-dlp_linux\n" + b + "  yt-dlp\n").toUtf8() << "yt-dlp"
                                << b.toLower();
    QTest::newRow("binary mode star") << (b + " *yt-dlp\n").toUtf8() << "yt-dlp" << b.toLower();
    QTest::newRow("no such entry")
        << (a + "  yt-dlp_linux\n" + b + "  yt-dlp.exe\n").toUtf8() << "yt-dlp" << QString();
    // A list holding a single bare hash applies to any name, while a hash shorter than 64
    // characters gives no result.
    QTest::newRow("one lone hash") << (a + "\n").toUtf8() << "deno.zip" << a;
    QTest::newRow("short hash") << QByteArray("abc123  yt-dlp\n") << "yt-dlp" << QString();
}

void TestToolUpdates::checksumLists() {
    QFETCH(QByteArray, list);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(UpstreamSource::checksumFor(list, name), expected);
}

// A fetch keeps to https, status 200, its time and size limits and the trusted authorities.
void TestToolUpdates::fetch_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("error"); // empty: the fetch succeeds
    const QString big = QStringLiteral("big.zip");
    // The plain, redirected and length-less fetches of big.zip fit within 1 MiB and succeed.
    QTest::newRow("plain file") << m_server->url("/files/" + big) << qint64(1 << 20) << "";
    QTest::newRow("https redirect") << m_server->url("/redirect/" + big) << qint64(1 << 20) << "";
    QTest::newRow("no length") << m_server->url("/nolength/" + big) << qint64(1 << 20) << "";
    QTest::newRow("404") << m_server->url("/files/nothing.zip") << qint64(1 << 20)
                         << "The server answered 404";
    QTest::newRow("redirect to http") << m_server->url("/redirect-http/" + big) << qint64(1 << 20)
                                      << "only https addresses are allowed";
    QTest::newRow("plain http") << m_server->plainUrl("/files/" + big) << qint64(1 << 20)
                                << "only https addresses are allowed";
    QTest::newRow("stalled body") << m_server->url("/stall/" + big) << qint64(1 << 20)
                                  << "sent nothing for";
    QTest::newRow("truncated body")
        << m_server->url("/truncated/" + big) << qint64(1 << 20) << "Cannot fetch";
    QTest::newRow("larger than allowed")
        << m_server->url("/files/" + big) << qint64(16 * 1024) << "larger than";
    QTest::newRow("larger than allowed, no length")
        << m_server->url("/nolength/" + big) << qint64(16 * 1024) << "larger than";
    QTest::newRow("untrusted certificate")
        << m_server->untrustedUrl("/files/" + big) << qint64(1 << 20) << "Cannot fetch";
}

void TestToolUpdates::fetch() {
    QFETCH(QString, url);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, error);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    HttpsFetch fetch;
    QSignalSpy progress(&fetch, &HttpsFetch::progress);
    std::optional<Result<HttpsFetch::Reply>> result;
    // With a sink set, the body bytes go to the buffer. The Reply body stays empty, and the hash
    // is computed over what was streamed.
    fetch.get(QUrl(url), {.maxBytes = maxBytes, .stallTimeoutMs = 1500, .sink = &sink},
              [&result](const Result<HttpsFetch::Reply> &r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
    if (error.isEmpty()) {
        QVERIFY2(result->ok(), qPrintable(result->error()));
        // The hash arrives as hex text bytes, which is why it is read as Latin-1 before comparing
        // it with the server's value.
        QCOMPARE(QString::fromLatin1((*result)->sha256),
                 m_server->sha256(QStringLiteral("big.zip")));
        // The buffer must hold exactly as many bytes as the file has, and progress must have been
        // reported at least once.
        QCOMPARE(sink.data().size(), QFileInfo(m_server->file("big.zip")).size());
        QVERIFY((*result)->body.isEmpty()); // the sink took the bytes
        QVERIFY(!progress.isEmpty());
    } else {
        QVERIFY(!result->ok());
        QVERIFY2(result->error().contains(error), qPrintable(result->error()));
    }
}

// -- where the tools are taken from ---------------------------------------------------------

void TestToolUpdates::lookup_data() {
    // The source is stored as an int for the data column. A folder copy that fails or is not
    // executable falls back to the copy on PATH, and with nothing on PATH the lookup reports
    // missing even when a broken file is present.
    QTest::addColumn<QString>("inFolder"); // "", "good", "broken", "not executable"
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("version");
    const int folder = int(ToolSource::toolFolder), system = int(ToolSource::systemPath),
              missing = int(ToolSource::missing);
    QTest::newRow("folder copy runs") << "good" << true << folder << "2077.07.07";
    QTest::newRow("folder copy does not answer") << "broken" << true << system << "1999.09.09";
    QTest::newRow("folder copy not executable")
        << "not executable" << true << system << "1999.09.09";
    QTest::newRow("none in the folder") << "" << true << system << "1999.09.09";
    QTest::newRow("nowhere") << "" << false << missing << "";
    QTest::newRow("only a broken one") << "broken" << false << missing << "";
}

void TestToolUpdates::lookup() {
    QFETCH(QString, inFolder);
    QFETCH(bool, onPath);
    QFETCH(int, source);
    QFETCH(QString, version);
    const QString name = QStringLiteral("yt-dlp");
    if (!inFolder.isEmpty()) {
        QVERIFY(tool_fixtures::writeStandIn(toolPath(name), name, QStringLiteral("2077.07.07")));
        if (inFolder == QLatin1String("broken")) {
            QFile f(toolPath(name));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("#!/bin/sh\necho 'Traceback: this build is damaged' >&2\nexit 1\n");
        } else if (inFolder == QLatin1String("not executable")) {
            QFile::setPermissions(toolPath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    const QString pathDir = m_dirs->path(QStringLiteral("bin"));
    QVERIFY(tool_fixtures::writeStandIn(pathDir + QLatin1Char('/') + name, name,
                                        QStringLiteral("1999.09.09")));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", onPath ? pathDir.toUtf8() : QByteArray("/nonexistent"));
    const ToolStatus found = ToolLookup::instance().find(name);
    // This is the path a download would actually start, which must agree with the source the
    // lookup reported.
    const QString started = FileService::instance().ytDlpWinexe();
    qputenv("PATH", path);
    QCOMPARE(int(found.source), source);
    QCOMPARE(found.version, version);
    if (source == int(ToolSource::missing)) {
        QCOMPARE(found.path, toolPath(name)); // starting it fails with a clear error
        QVERIFY(found.message.contains(QLatin1String("yt-dlp was not found")));
    } else {
        QCOMPARE(started, source == int(ToolSource::toolFolder)
                              ? toolPath(name)
                              : pathDir + QStringLiteral("/yt-dlp"));
    }
}

void TestToolUpdates::runtimeArguments_askedOncePerVersionAndPassedToYtDlp() {
    const QString log = m_dirs->path(QStringLiteral("calls.log"));
    qputenv("TOOL_LOG", log.toUtf8());
    auto helpCalls = [&log] {
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).count(QLatin1String("yt-dlp --help"));
    };
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", "2099.01.01"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent"); // no deno anywhere
    // Without any deno, no runtime option is passed.
    QCOMPARE(ToolLookup::instance().ytDlpRuntimeArguments(), QStringList());
    // Once deno is in the tool folder, yt-dlp gets "--js-runtimes deno:<path of deno>".
    QVERIFY(tool_fixtures::writeStandIn(toolPath("deno"), "deno", "2.5.6"));
    const QStringList expected = {QStringLiteral("--js-runtimes"),
                                  QStringLiteral("deno:") + toolPath("deno")};
    QCOMPARE(ToolLookup::instance().ytDlpRuntimeArguments(), expected);
    // The second call is answered without asking yt-dlp again, which the count of 1 confirms.
    QCOMPARE(ToolLookup::instance().ytDlpRuntimeArguments(), expected);
    QCOMPARE(helpCalls(), 1); // once for this yt-dlp
    const DownloadCommands commands(7, SettingDownloadMapper(), QStringLiteral("https://a.b/c"));
    // Both built commands, the info one and the download one, must end with the runtime option.
    for (const QString &text : {commands.buildCommandInfo(), commands.buildCommandDowload()})
        QVERIFY2(text.endsWith(QStringLiteral(" --js-runtimes deno:") + toolPath("deno")),
                 qPrintable(text));
    // Another yt-dlp (another version) that does not know the option: asked again, not passed.
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", "2023.03.04.1", false));
    QCOMPARE(ToolLookup::instance().ytDlpRuntimeArguments(), QStringList());
    QCOMPARE(helpCalls(), 2);
    QVERIFY(!commands.buildCommandInfo().contains(QLatin1String("--js-runtimes")));
    qputenv("PATH", path);
}

// -- the update service ---------------------------------------------------------------------

void TestToolUpdates::service_goodCases_data() {
    // "present" lists the tools in the folder before the check. "fetched" is the exact, ordered
    // list of file requests the install must make.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("ytdlpUpdate");
    QTest::addColumn<bool>("ffmpegUpdate");
    QTest::addColumn<QString>("ytdlpPath"); // where the service says the archive is
    QTest::addColumn<QStringList>("fetched");
    const QString yt = QStringLiteral("/files/yt-dlp.zip"),
                  ff = QStringLiteral("/files/ffmpeg.zip");
    // With nothing present, both tools are fetched even though neither record sets update.
    QTest::newRow("fresh install") << QStringList() << false << false << yt << QStringList{yt, ff};
    QTest::newRow("update") << QStringList{"yt-dlp", "ffmpeg"} << true << false << yt
                            << QStringList{yt};
    QTest::newRow("both present and current")
        << QStringList{"yt-dlp", "ffmpeg"} << false << false << yt << QStringList();
    // Only the missing tool is fetched; yt-dlp stays at its old version.
    QTest::newRow("ffmpeg deleted")
        << QStringList{"yt-dlp"} << false << false << yt << QStringList{ff};
    QTest::newRow("through an https redirect")
        << QStringList{"ffmpeg"} << false << false << QStringLiteral("/redirect/yt-dlp.zip")
        << QStringList{QStringLiteral("/redirect/yt-dlp.zip"), yt};
}

void TestToolUpdates::service_goodCases() {
    QFETCH(QStringList, present);
    QFETCH(bool, ytdlpUpdate);
    QFETCH(bool, ffmpegUpdate);
    QFETCH(QString, ytdlpPath);
    QFETCH(QStringList, fetched);
    if (present.contains("yt-dlp"))
        QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", kOld));
    if (present.contains("ffmpeg"))
        QVERIFY(tool_fixtures::writeStandIn(toolPath("ffmpeg"), "ffmpeg", kOldFfmpeg));
    // The stored versions are set to the old ones so the query carries them.
    m_settings->ytdlpVersion(kOld);
    m_settings->ffmpegVersion(kOldFfmpeg);
    serviceAnswer(tool(ytdlpUpdate, "ytdlp_version", "2099.01.01", m_server->url(ytdlpPath),
                       m_server->sha256("yt-dlp.zip")),
                  tool(ffmpegUpdate, "ffmpeg_version", "99.1", m_server->url("/files/ffmpeg.zip"),
                       m_server->sha256("ffmpeg.zip")));

    const Outcome outcome = check();
    QCOMPARE(m_server->requests().size(), 1);
    // The check makes exactly one request, and it carries the application version, both stored
    // tool versions and an empty os value.
    QCOMPARE(m_server->requests().first(), "/version.php?current_version=1.3.0&ytdlp_version=" +
                                               kOld + "&ffmpeg_version=" + kOldFfmpeg + "&os=");
    // Nothing is recorded before the tools are in place.
    QCOMPARE(m_settings->ytdlpVersion(), kOld);
    QCOMPARE(m_settings->ffmpegVersion(), kOldFfmpeg);
    if (fetched.isEmpty()) {
        QCOMPARE(outcome, Outcome::current);
        QVERIFY(!m_home->needUpdate());
        return;
    }
    QCOMPARE(outcome, Outcome::toolsNeeded);
    QVERIFY(m_home->needUpdate());
    QStringList planned;
    for (const ToolFetch &fetch : m_check->plan())
        planned.append(fetch.tool);
    // Only /files/ paths are counted as planned tools. For example, the redirect row's
    // {"/redirect/yt-dlp.zip", "/files/yt-dlp.zip"} filters to 1.
    QCOMPARE(planned.size(), fetched.filter("/files/").size());
    QCOMPARE(install(m_check->plan()), QString());
    QStringList asked = fetchedFiles();
    asked.removeDuplicates(); // Qt 6.4 sends a request that is redirected twice
    QCOMPARE(asked, fetched);
    const bool ytFetched = fetched.contains(QStringLiteral("/files/yt-dlp.zip"));
    const bool ffFetched = fetched.contains(QStringLiteral("/files/ffmpeg.zip"));
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"),
             ytFetched ? QStringLiteral("2099.01.01") : kOld);
    QCOMPARE(versionOf(toolPath("ffmpeg"), "ffmpeg"),
             ffFetched ? QStringLiteral("99.1") : kOldFfmpeg);
    QCOMPARE(m_settings->ytdlpVersion(), ytFetched ? QStringLiteral("2099.01.01") : kOld);
    QCOMPARE(m_settings->ffmpegVersion(), ffFetched ? QStringLiteral("99.1") : kOldFfmpeg);
    for (const QString &name : planned) {
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(toolPath(name)).constData(), &info) == 0);
        // The mask 07777 drops the file-type bits, so every installed tool must have exactly mode
        // 0755.
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
    }
    QCOMPARE(ToolLookup::instance().find("yt-dlp").source, ToolSource::toolFolder);
    // Only the tools are left in the folder: no archive, no temporary file.
    QCOMPARE(QDir(FileService::toolDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"ffmpeg", "yt-dlp"}));
    // The next check finds everything current and fetches nothing.
    serviceAnswer(tool(false, "ytdlp_version", "2099.01.01", m_server->url(ytdlpPath)),
                  tool(false, "ffmpeg_version", "99.1", m_server->url("/files/ffmpeg.zip")));
    m_server->clearRequests();
    QCOMPARE(check(), Outcome::current);
    QCOMPARE(fetchedFiles(), QStringList());
}

void TestToolUpdates::service_badArchivesChangeNothing_data() {
    QTest::addColumn<QString>("url");
    // "right" is the server's hash of the file named in the URL, "wrong" is 64 zeros, and "none"
    // leaves the sha256 key out.
    QTest::addColumn<QString>("sha256"); // "right", "wrong" or "none"
    QTest::addColumn<QString>("error");
    const QString https = m_server->url("");
    QTest::newRow("wrong sha256") << https + "/files/yt-dlp.zip"
                                  << "wrong"
                                  << "does not match its published checksum";
    QTest::newRow("404") << https + "/files/nothing.zip"
                         << "none"
                         << "The server answered 404";
    QTest::newRow("HTML instead of an archive") << https + "/portal/yt-dlp.zip"
                                                << "none"
                                                << "not a usable zip archive";
    QTest::newRow("captive portal, checked") << https + "/portal/yt-dlp.zip"
                                             << "right"
                                             << "does not match its published checksum";
    QTest::newRow("truncated archive") << https + "/truncated/big.zip"
                                       << "none"
                                       << "Cannot fetch";
    QTest::newRow("stalled body") << https + "/stall/big.zip"
                                  << "none"
                                  << "sent nothing for";
    QTest::newRow("../ entry") << https + "/files/dotdot.zip"
                               << "right"
                               << "would be placed outside the tool folder";
    QTest::newRow("absolute entry") << https + "/files/absolute.zip"
                                    << "right"
                                    << "would be placed outside the tool folder";
    QTest::newRow("symlink entry") << https + "/files/symlink.zip"
                                   << "right"
                                   << "is a link or a special file";
    QTest::newRow("device entry") << https + "/files/device.zip"
                                  << "right"
                                  << "is a link or a special file";
    QTest::newRow("zip bomb") << https + "/files/bomb.zip"
                              << "right"
                              << "unpacks to more than";
    QTest::newRow("too big unpacked") << https + "/files/big.zip"
                                      << "right"
                                      << "unpacks to more than";
    QTest::newRow("no yt-dlp inside") << https + "/files/wrongname.zip"
                                      << "right"
                                      << "holds no file named \"yt-dlp\"";
    QTest::newRow("new tool does not run") << https + "/files/broken.zip"
                                           << "right"
                                           << "does not run";
    QTest::newRow("https to http redirect") << https + "/redirect-http/yt-dlp.zip"
                                            << "none"
                                            << "only https addresses are allowed";
    QTest::newRow("plain http address") << m_server->plainUrl("/files/yt-dlp.zip") << "none"
                                        << "only https addresses are allowed";
    QTest::newRow("untrusted certificate") << m_server->untrustedUrl("/files/yt-dlp.zip") << "right"
                                           << "Cannot fetch";
    QTest::newRow("no address") << ""
                                << "none"
                                << "only https addresses are allowed";
}

void TestToolUpdates::service_badArchivesChangeNothing() {
    QFETCH(QString, url);
    QFETCH(QString, sha256);
    QFETCH(QString, error);
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", kOld));
    QVERIFY(tool_fixtures::writeStandIn(toolPath("ffmpeg"), "ffmpeg", kOldFfmpeg));
    m_settings->ytdlpVersion(kOld);
    m_settings->ffmpegVersion(kOldFfmpeg);
    // The file name of the URL selects which of the server's hashes "right" means.
    const QString file = QUrl(url).fileName();
    const QString hash = sha256 == QLatin1String("right")   ? m_server->sha256(file)
                         : sha256 == QLatin1String("wrong") ? QString(64, QLatin1Char('0'))
                                                            : QString();
    serviceAnswer(tool(true, "ytdlp_version", "2099.01.01", url, hash),
                  tool(false, "ffmpeg_version", "99.1", m_server->url("/files/ffmpeg.zip")));
    // The folder and the settings file are recorded before anything runs; after the failed install
    // both must be byte-for-byte the same.
    const auto folderBefore = tool_fixtures::snapshot(FileService::toolDirectory());
    const QString settingsBefore = [this] {
        QFile f(m_settings->fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }();

    // The check still plans the fetch; each fault only shows once the install runs.
    QCOMPARE(check(), Outcome::toolsNeeded);
    const QString result = install(m_check->plan());
    QVERIFY2(result.contains(error), qPrintable(result));

    QCOMPARE(tool_fixtures::snapshot(FileService::toolDirectory()), folderBefore);
    QFile settings(m_settings->fileName());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(settings.readAll()), settingsBefore);
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"), kOld);
    // No file named "escaped" may appear next to the tool folder or in /tmp.
    QVERIFY(!QFile::exists(QFileInfo(FileService::toolDirectory()).absolutePath() +
                           QStringLiteral("/escaped")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/tarnwick-escaped")));
}

void TestToolUpdates::service_badAnswersChangeNothing_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("service"); // empty: the fixture server
    QTest::addColumn<QString>("error");
    // "fine" is a valid answer, used on the rows where the fault lies in reaching the service
    // rather than in the answer.
    const QByteArray fine = R"({"update": false, "ytdlp": {"update": true}, "ffmpeg": {}})";
    QTest::newRow("garbage") << QByteArray("<html>Sign in to the network</html>") << ""
                             << "not a JSON object";
    QTest::newRow("a JSON list") << QByteArray("[1, 2]") << ""
                                 << "not a JSON object";
    QTest::newRow("number where a text belongs")
        << QByteArray(R"({"ytdlp": {"update": true, "download_url": 5}, "ffmpeg": {}})") << ""
        << "\"download_url\" must be a text";
    QTest::newRow("text where a flag belongs")
        << QByteArray(R"({"update": "yes", "ytdlp": {}, "ffmpeg": {}})") << ""
        << "\"update\" must be true or false";
    QTest::newRow("number for a checksum")
        << QByteArray(R"({"ytdlp": {"sha256": 12}, "ffmpeg": {}})") << ""
        << "\"sha256\" must be a text";
    QTest::newRow("no ffmpeg record") << QByteArray(R"({"ytdlp": {"update": true}})") << ""
                                      << "no \"ffmpeg\" record";
    QTest::newRow("service answers 404")
        << fine << m_server->url("/elsewhere/") << "The server answered 404";
    QTest::newRow("plain http service") << fine << m_server->plainUrl("/") << "only https";
    QTest::newRow("untrusted service") << fine << m_server->untrustedUrl("/") << "Cannot fetch";
    // A free local port is taken and released, so connecting to it is refused, as happens without
    // a network.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QTest::newRow("no network") << fine << QStringLiteral("https://127.0.0.1:%1/").arg(port)
                                << "Cannot fetch";
}

void TestToolUpdates::service_badAnswersChangeNothing() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, service);
    QFETCH(QString, error);
    // A row that names a service points the config at it; other rows keep the fixture server.
    if (!service.isEmpty())
        useService(true, service);
    m_server->answerText(QStringLiteral("version"), answer);
    // The homepage is set before the check to show that a failed check leaves it unchanged.
    m_settings->homepageUrl(QStringLiteral("https://kept.example/"));
    QString reason;
    QCOMPARE(check(Caller::mainWindow, &reason), Outcome::failed);
    QVERIFY2(reason.contains(error), qPrintable(reason));
    QVERIFY(!m_home->needUpdate());
    QVERIFY(!m_home->updateInfo());
    // The fresh settings still hold "0.0.0", so nothing was recorded for yt-dlp.
    QCOMPARE(m_settings->ytdlpVersion(), QStringLiteral("0.0.0"));
    QCOMPARE(m_settings->homepageUrl(), QStringLiteral("https://kept.example/"));
    QCOMPARE(fetchedFiles(), QStringList());
}

void TestToolUpdates::service_homepage_data() {
    // An Undefined value means the answer has no "homepage" key at all.
    QTest::addColumn<QJsonValue>("homepage"); // undefined: no key
    QTest::addColumn<QString>("stored");
    // Only https addresses are stored and an empty text clears the value; any other value, or no
    // key, leaves the earlier address in place.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "https://before.example/";
    QTest::newRow("https") << QJsonValue("https://start.example/") << "https://start.example/";
    QTest::newRow("http is refused")
        << QJsonValue("http://start.example/") << "https://before.example/";
    QTest::newRow("script is refused")
        << QJsonValue("javascript:alert(1)") << "https://before.example/";
    QTest::newRow("empty") << QJsonValue("") << "";
}

void TestToolUpdates::service_homepage() {
    QFETCH(QJsonValue, homepage);
    QFETCH(QString, stored);
    m_settings->homepageUrl(QStringLiteral("https://before.example/"));
    QJsonObject answer{{QStringLiteral("ytdlp"), QJsonObject()},
                       {QStringLiteral("ffmpeg"), QJsonObject()}};
    if (!homepage.isUndefined())
        answer.insert(QStringLiteral("homepage"), homepage);
    m_server->answer(QStringLiteral("version"), answer);
    // With empty tool records and an empty folder the outcome can be toolsNeeded, so only a failed
    // check is ruled out here.
    QVERIFY(check() != Outcome::failed);
    QCOMPARE(m_settings->homepageUrl(), stored);
}

void TestToolUpdates::service_newApplicationLooksAtNoTool() {
    // With app set to true, the announced application takes precedence over the yt-dlp update, and
    // nothing is planned or fetched.
    serviceAnswer(tool(true, "ytdlp_version", "2099.01.01", m_server->url("/files/yt-dlp.zip")),
                  tool(false, "ffmpeg_version", "99.1", m_server->url("/files/ffmpeg.zip")), true);
    QCOMPARE(check(), Outcome::newApplication); // even though both tools are missing
    QVERIFY(!m_home->needUpdate());
    QCOMPARE(m_home->updateInfo()->releaseNotes, QStringLiteral("Better downloads"));
    // The announced https download address passes isSafeAddress, while http and file addresses do
    // not.
    QVERIFY(UpdateCheck::isSafeAddress(m_home->updateInfo()->downloadUrl));
    QVERIFY(!UpdateCheck::isSafeAddress(QStringLiteral("http://morvane.app/setup.exe")));
    QVERIFY(!UpdateCheck::isSafeAddress(QStringLiteral("file:///tmp/setup.exe")));
    QCOMPARE(fetchedFiles(), QStringList());
}

// -- one at a time --------------------------------------------------------------------------

void TestToolUpdates::oneCheckOrInstallAtATime() {
    // No record sets update, but the tool folder is empty, so the first check ends with
    // toolsNeeded.
    serviceAnswer(tool(false, "ytdlp_version", "2099.01.01", m_server->url("/files/yt-dlp.zip"),
                       m_server->sha256("yt-dlp.zip")),
                  tool(false, "ffmpeg_version", "99.1", m_server->url("/files/ffmpeg.zip"),
                       m_server->sha256("ffmpeg.zip")));
    QSignalSpy finished(m_check.get(), &UpdateCheck::finished);
    UpdateCheck second(m_settings.get());
    QSignalSpy secondFinished(&second, &UpdateCheck::finished);
    // The second check, on another instance, is refused at once: its finished signal arrives
    // before run() returns.
    m_check->run(Caller::mainWindow);
    second.run(Caller::aboutPage);
    QCOMPARE(secondFinished.size(), 1); // at once
    QCOMPARE(secondFinished.first().at(1).value<Outcome>(), Outcome::busy);
    // While a check is running, the installer is refused with a message about the check.
    QVERIFY(m_installer->start({ToolFetch{.tool = "yt-dlp"}}).error().contains("being checked"));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().at(1).value<Outcome>(), Outcome::toolsNeeded);
    // Only the first check sent a version query.
    QCOMPARE(m_server->requests().filter("/version.php").size(), 1);

    // While the tools are installed, a check is refused too; afterwards the tools are free.
    QSignalSpy installed(m_installer.get(), &ToolInstaller::finished);
    QVERIFY_OK(m_installer->start(m_check->plan()));
    // While the install runs, the tools count as being replaced and a new check reports busy. Once
    // it ends, nothing is busy and a check finds the tools current.
    QVERIFY(ToolActivity::instance().isReplacingTools());
    QCOMPARE(check(), Outcome::busy);
    QVERIFY(installed.wait(30000));
    QCOMPARE(installed.first().at(0).toString(), QString());
    QVERIFY(!ToolActivity::instance().isBusy());
    QCOMPARE(check(), Outcome::current);
}

void TestToolUpdates::noDownloadStartsWhileToolsAreReplaced() {
    QueueDownloadServices queue;
    bool downloadsRunning = false;
    // The installer asks this callback whether downloads are running. With it returning true,
    // start is refused and ToolActivity must not be left busy.
    m_installer->downloadsRunning = [&downloadsRunning] { return downloadsRunning; };
    downloadsRunning = true;
    QVERIFY(m_installer->start({ToolFetch{.tool = "yt-dlp"}})
                .error()
                .contains("Downloads are running"));
    QVERIFY(!ToolActivity::instance().isBusy());
    downloadsRunning = false;

    const ToolFetch slow{.tool = QStringLiteral("yt-dlp"),
                         .url = QUrl(m_server->url("/slow/yt-dlp.zip?rate=400")),
                         .sha256 = m_server->sha256("yt-dlp.zip")};
    QSignalSpy installed(m_installer.get(), &ToolInstaller::finished);
    QVERIFY_OK(m_installer->start({slow}));
    int started = 0;
    // The job counts its start and reports success at once through done. Up to the end of the
    // install it must stay waiting in the queue.
    queue.enqueueRequest([&started](QueueDownloadServices::Done done) {
        ++started;
        done({});
    });
    QCOMPARE(started, 0);
    QCOMPARE(queue.waitingCount(), 1);
    // A runner started outside the queue waits for the tools all the same.
    ShellRunner resumed(41, SettingDownloadMapper(), QStringLiteral("https://example.org/a"),
                        m_dirs->path(QStringLiteral("downloads")));
    bool resumedDone = false;
    // The resumed runner counts as running but has no shell yet, because it waits for the tools as
    // the queued job does.
    resumed.resume([](const ZirFile &) {}, [&resumedDone] { resumedDone = true; });
    QVERIFY(resumed.isRunning() && !resumed.shell());
    QVERIFY(installed.wait(30000));
    QCOMPARE(installed.first().at(0).toString(), QString());
    QCOMPARE(started, 1); // it started once the tools were in place
    QVERIFY(resumedDone); // and so did the resumed run (it ends: this test has no library)
    // The installed yt-dlp reports 2099.01.01 from the archive itself, even though this fetch
    // names no version.
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"), QStringLiteral("2099.01.01"));
}

void TestToolUpdates::killedInstall_leftoversAreCleared() {
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", kOld));
    // These dot files are what an interrupted install leaves behind. The install below must remove
    // both.
    for (const QString &leftover :
         {QStringLiteral(".download-a1B2c3"), QStringLiteral(".yt-dlp.new")}) {
        QFile f(toolPath(leftover));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    // An archive that this run did not fetch and check is never unpacked.
    QVERIFY(QFile::copy(m_server->file("deno.zip"), toolPath("deno.exe.zip")));
    QCOMPARE(install({ToolFetch{.tool = "ffmpeg",
                                .url = QUrl(m_server->url("/files/ffmpeg.zip")),
                                .sha256 = m_server->sha256("ffmpeg.zip"),
                                .version = "99.1"}}),
             QString());
    // Only the fetched ffmpeg joins the folder. The leftovers are gone, the extra archive is left
    // as it is and not unpacked, and yt-dlp is unchanged.
    QCOMPARE(QDir(FileService::toolDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"deno.exe.zip", "ffmpeg", "yt-dlp"}));
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"), kOld);
}

void TestToolUpdates::toolFolderNotWritable_plainMessage() {
    // A plain file is put where the tool folder belongs, after its parent folder is created, so
    // the folder cannot be created.
    QDir().mkpath(QFileInfo(FileService::toolDirectory()).absolutePath());
    QFile blocker(FileService::toolDirectory()); // a file where the folder belongs
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString error =
        install({ToolFetch{.tool = "yt-dlp", .url = QUrl(m_server->url("/files/yt-dlp.zip"))}});
    QVERIFY2(error.startsWith(QLatin1String("Cannot create the tool folder")), qPrintable(error));
    QCOMPARE(m_settings->ytdlpVersion(), QStringLiteral("0.0.0"));
    // The stored version stays at its initial value and the blocking file is left in place.
    QVERIFY(QFileInfo(FileService::toolDirectory()).isFile());
}

void TestToolUpdates::fullDiskDuringUnpack_leavesNothing() {
    // A file size limit makes every write past 1 MB fail, as a full disk does.
    const QString target = m_dirs->path(QStringLiteral("unpacked"));
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 1024 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    // The 1 GiB unpack limit keeps the size check out of the way, so only the write limit can stop
    // the extraction.
    const Status status = extractZipEntry(m_server->file("big.zip"), "yt-dlp", target, 1LL << 30);
    // The limit and the signal handler are restored before any QVERIFY can return early.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!status);
    QVERIFY2(status.error().startsWith(QLatin1String("Cannot write")), qPrintable(status.error()));
    // The partly written target must be removed after the failed write.
    QVERIFY(!QFile::exists(target));
    QVERIFY_OK(extractZipEntry(m_server->file("big.zip"), "yt-dlp", target, 1LL << 30));
    // With the limit lifted, the same call succeeds, and the entry is 48 << 20 = 50,331,648 bytes.
    QCOMPARE(QFileInfo(target).size(), qint64(48) << 20);
}

// -- the tools' own releases ----------------------------------------------------------------

void TestToolUpdates::upstream_asksOnceInstallsAndChecksDaily() {
    // With no service configured, the check reads the tools' own release descriptions.
    useService(false);
    upstreamReleases();
    // The yt-dlp on PATH (Debian's) is older than the release; there is no deno.
    QCOMPARE(check(), Outcome::askFirstFetch);
    // The check reads each release description and then its checksum file; the tools themselves
    // are not fetched before consent.
    QCOMPARE(m_server->requests(), (QStringList{"/releases/yt-dlp", "/files/SHA2-256SUMS",
                                                "/releases/deno", "/files/deno.zip.sha256sum"}));
    QVERIFY(!m_home->needUpdate());
    // The time of the check is stored even while the question is open.
    QVERIFY(m_settings->lastToolCheck().isValid());
    m_check->answerFirstFetch(true);
    QCOMPARE(m_settings->toolFetchConsent(), QStringLiteral("yes"));
    QVERIFY(m_home->needUpdate());
    const QList<ToolFetch> plan = m_check->plan();
    QCOMPARE(plan.size(), 2);
    // yt-dlp is fetched as a single file, with the hash taken from the sums list; deno's hash
    // comes from its own .sha256sum file.
    QCOMPARE(plan[0].packaging, ToolFetch::Packaging::singleFile);
    QCOMPARE(plan[0].sha256, m_server->sha256("yt-dlp"));
    QCOMPARE(plan[1].sha256, m_server->sha256("deno.zip"));
    QCOMPARE(install(plan), QString());
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"), QStringLiteral("2099.02.02"));
    QCOMPARE(versionOf(toolPath("deno"), "deno"), QStringLiteral("9.9.9"));
    QCOMPARE(m_settings->ytdlpVersion(), QStringLiteral("2099.02.02"));
    QCOMPARE(QDir(FileService::toolDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"deno", "yt-dlp"})); // the licence file of the archive stays out
    // Now that deno is in the tool folder, yt-dlp is given it as its runtime.
    QCOMPARE(ToolLookup::instance().ytDlpRuntimeArguments(),
             (QStringList{"--js-runtimes", "deno:" + toolPath("deno")}));

    // Within a day the main window does not ask again; the about page does, and is told the
    // tools are current.
    m_server->clearRequests();
    QCOMPARE(check(), Outcome::nothing);
    QCOMPARE(m_server->requests(), QStringList());
    QCOMPARE(check(Caller::aboutPage), Outcome::current);
    // This check reads only the two release descriptions, and it finds the tools current.
    QCOMPARE(m_server->requests().size(), 2); // the two release descriptions
    // A day later the main window looks again.
    m_settings->lastToolCheck(QDateTime::currentDateTimeUtc().addSecs(-25 * 3600));
    m_server->clearRequests();
    QCOMPARE(check(), Outcome::current);
    QCOMPARE(m_server->requests().size(), 2);
}

void TestToolUpdates::upstream_declinedStaysQuiet() {
    useService(false);
    upstreamReleases();
    QCOMPARE(check(), Outcome::askFirstFetch);
    // The "no" answer is stored, and needUpdate stays off.
    m_check->answerFirstFetch(false);
    QCOMPARE(m_settings->toolFetchConsent(), QStringLiteral("no"));
    QVERIFY(!m_home->needUpdate());
    // The check time is cleared so that a check would be due; the main window still stays quiet
    // because of the stored "no".
    m_settings->lastToolCheck(QDateTime()); // even when a check would be due
    m_server->clearRequests();
    QCOMPARE(check(), Outcome::nothing);
    QCOMPARE(m_server->requests(), QStringList());
    // Asked by the user, it asks again.
    QCOMPARE(check(Caller::aboutPage), Outcome::askFirstFetch);
    // No tool was fetched after the refusal, so the tool folder holds no files.
    QCOMPARE(QDir(FileService::toolDirectory()).entryList(QDir::Files), QStringList());
}

void TestToolUpdates::upstream_badReleasesChangeNothing_data() {
    // An empty row value keeps the good yt-dlp description from upstreamReleases.
    QTest::addColumn<QByteArray>("ytDlpRelease"); // empty: the good one
    QTest::addColumn<QString>("sums");
    QTest::addColumn<QString>("error");
    QTest::newRow("checksum list without the file") << QByteArray() << "/files/deno.zip.sha256sum"
                                                    << "has no entry for yt-dlp";
    QTest::newRow("checksum list missing") << QByteArray() << "/files/nothing"
                                           << "404";
    // wrong.sums gives yt-dlp a hash that does not match the served file, so this fault only shows
    // at install.
    QTest::newRow("checksum list of another file") << QByteArray() << "/files/wrong.sums"
                                                   << "does not match its published checksum";
    QTest::newRow("garbage description") << QByteArray("{\"message\": \"API rate limit\"}") << ""
                                         << "names no version";
    QTest::newRow("version that is no version")
        << QByteArray(R"({"tag_name": "latest; rm -rf /", "assets": []})") << ""
        << "names no version";
    QTest::newRow("no such asset")
        << QByteArray(R"({"tag_name": "2099.02.02", "assets": []})") << ""
        << "has no yt-dlp with its checksum";
}

void TestToolUpdates::upstream_badReleasesChangeNothing() {
    QFETCH(QByteArray, ytDlpRelease);
    QFETCH(QString, sums);
    QFETCH(QString, error);
    useService(false);
    // The list of 64 'e' characters for yt-dlp is rewritten in the server folder before each row.
    QFile wrong(m_server->file("wrong.sums"));
    QVERIFY(wrong.open(QIODevice::WriteOnly));
    wrong.write(QString(64, QLatin1Char('e')).toLatin1() + "  yt-dlp\n");
    wrong.close();
    upstreamReleases(sums.isEmpty() ? QStringLiteral("/files/SHA2-256SUMS") : sums);
    if (!ytDlpRelease.isEmpty())
        m_server->answerText(QStringLiteral("yt-dlp"), ytDlpRelease);
    // Consent is already "yes", so the check goes straight to planning, with no question.
    m_settings->toolFetchConsent(QStringLiteral("yes"));
    QVERIFY(tool_fixtures::writeStandIn(toolPath("yt-dlp"), "yt-dlp", kOld));
    const auto before = tool_fixtures::snapshot(FileService::toolDirectory());
    QString reason;
    const Outcome outcome = check(Caller::mainWindow, &reason);
    // Faults found by the check end in failed. A checksum mismatch only shows at install, so then
    // the install's error becomes the reason.
    if (outcome == Outcome::toolsNeeded)
        reason = install(m_check->plan());
    else
        QCOMPARE(outcome, Outcome::failed);
    QVERIFY2(reason.contains(error), qPrintable(reason));
    QCOMPARE(tool_fixtures::snapshot(FileService::toolDirectory()), before);
    QCOMPARE(m_settings->ytdlpVersion(), QStringLiteral("0.0.0"));
    QCOMPARE(versionOf(toolPath("yt-dlp"), "yt-dlp"), kOld);
}

// QTEST_GUILESS_MAIN gives a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestToolUpdates)
#include "test_tool_updates.moc"
