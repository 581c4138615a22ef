#pragma once

#include "data/root_folders.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "test_support.h"
#include "utils/resource_paths.h"
#include "utils/service_registry.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The media fixture server on 127.0.0.1, started once per test program. Its fixtures are made
// by ffmpeg the first time and kept in the build tree for the next run.
class FixtureServer {
public:
    static FixtureServer &instance();
    bool start();
    QString url(const QString &path) const;
    QString root() const { return QStringLiteral(FIXTURE_ROOT); }
    ~FixtureServer();

    // The requests served so far whose line ("GET /path?query Range") holds `text`.
    QStringList requestsMatching(const QString &text) const;
    // Every line of the request log so far: requests and SENT lines (see the fixtures' README).
    QStringList requestLog() const;
    // The bytes of the file at `path` (no query) sent so far, over all requests.
    qint64 bytesSent(const QString &path) const;
    // Every request whose query holds token=<token> is answered with `status` (0: served again).
    bool setTokenFailing(const QString &token, int status);
    // The address to give as an HTTP proxy: through it, the fixture site's hosts (example.com,
    // example.org, evil.test) are served by this server and every other host is refused.
    QString proxy() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The requests made through the proxy so far, one object each (method, host, path, query,
    // cookie, proxy_auth (the Proxy-Authorization header), and refused: true for a host that is
    // not the fixture site's).
    QList<QJsonObject> siteRequests() const;

private:
    QProcess m_process;
    QTemporaryDir m_logDir;
    int m_port = 0;
};

// A fresh data folder, download folder, library and engine for one test, on the real tools.
class Engine {
public:
    explicit Engine(const QString &downloadFolderName = QStringLiteral("downloads"));
    ~Engine();

    QString downloads() const { return FileService::instance()._baseDir(); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }
    ObjectBox &store() { return *objectbox(); }
    StorageService &settings() { return *m_settings; }
    QueueDownloadServices &queue() { return *m_queue; }
    DownloadRequests &requests() { return *m_requests; }

    // The options of the next requests, stored as the page stores them.
    void setOptions(const SettingDownloadMapper &options);
    // Resumes the item through the requests, as the window and the command line do, and waits
    // for the end of its run; the item then (at once when it did not restart).
    std::optional<ZirFile> resume(qint64 id, int timeoutMs = 120000);
    // Waits until no download runs or waits in the queue.
    bool waitIdle(int timeoutMs = 120000);
    std::optional<ZirFile> file(qint64 id) { return store().getFileRow(id); }
    QList<ZirFile> allFiles() { return store().getAllFiles(); }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<StorageService> m_settings;
    std::shared_ptr<QueueDownloadServices> m_queue;
    std::unique_ptr<DownloadRequests> m_requests;
};

// Media facts from ffprobe.
struct Probe {
    double duration = 0;
    QString formatName;
    QStringList codecs; // one per stream, in order
    qint64 audioBitRate = 0;
    int width = 0, height = 0;
};
Probe probe(const QString &file);
// The MD5 of the first video stream's packets as stored, which a re-wrap keeps and any
// re-encoding changes.
QString videoPacketsMd5(const QString &file);

// The second of `source` whose picture the first frame of `result` shows, searched from
// `from` for two seconds (the best match by PSNR), to check where a cut starts.
double sourceSecondOfFirstFrame(const QString &result, const QString &source, double from);

// Whether the last media request (GET) among request log lines asked for a byte range that
// does not start at 0: the download continued the data it had.
bool lastRequestContinues(const QStringList &requests);

// Processes whose command line mentions `text` (to prove no tool is left running).
QStringList processesMentioning(const QString &text);
