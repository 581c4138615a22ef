/*
 * Runs one install plan. `start` claims the tools, then `fetchNext` downloads the plan's entries
 * one at a time, each download's callback starting the next. `installAll` then puts them in place
 * on a pool thread, and `afterInstall` records the results back on the application's thread. Every
 * path ends in `finish`, which releases the downloads and the tool claim and emits `finished`. The
 * shared cancel flag is the only state the worker thread reads, so each run gets a new one.
 */
#include "shell/tool_installer.h"

#include "data/storage_services.h"
#include "shell/tool_activity.h"
#include "shell/tool_lookup.h"
#include "utils/log_categories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThreadPool>

ToolInstaller::ToolInstaller(StorageService *settings, QObject *parent)
    : QObject(parent), m_settings(settings) {}

// The worker thread may still run after this object is gone. It sees the flag, and `self` stays
// null, so its results are dropped. The claim is released here because `finish` will never run.
ToolInstaller::~ToolInstaller() {
    if (m_running) {
        m_cancelled->store(true);
        ToolActivity::instance().end();
    }
}

int ToolInstaller::doneArchives() const {
    return int(std::count_if(m_files.cbegin(), m_files.cend(),
                             [](const FileState &f) { return f.fetched; }));
}

QList<ToolFetch> ToolInstaller::remaining() const {
    QList<ToolFetch> out;
    for (qsizetype i = 0; i < m_plan.size(); ++i) {
        // `value(i)` returns a default `FileState` for an index that is missing, which counts as
        // not installed.
        if (!m_files.value(i).installed)
            out.append(m_plan[i]);
    }
    return out;
}

Status ToolInstaller::start(const QList<ToolFetch> &plan) {
    if (m_running)
        return Status::failure(QStringLiteral("The tools are being fetched already"));
    // The check for running downloads comes before the claim, so a refusal leaves the tools
    // unclaimed.
    if (downloadsRunning && downloadsRunning())
        return Status::failure(
            QStringLiteral("Downloads are running; the tools are replaced once they have ended"));
    if (!ToolActivity::instance().begin(ToolActivity::Kind::installing))
        return Status::failure(
            QStringLiteral("The tools are being checked or replaced; try again in a moment"));
    m_running = true;
    m_processing = false;
    // This is a new flag rather than a reset of the old one, so a worker thread of an earlier run
    // keeps its own cancelled state.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_plan = plan;
    m_files.clear();
    for (const ToolFetch &fetch : plan)
        m_files.append({.tool = fetch.tool});
    m_downloads.clear();
    // Clears what an earlier interrupted fetch may have left before anything new is downloaded.
    DownloadYtZir::removeLeftovers();
    emit changed();
    fetchNext(0);
    return {};
}

void ToolInstaller::cancel() {
    if (!m_running)
        return;
    m_cancelled->store(true);
    // Downloads run one after another, so only the last one can still be fetching. While the files
    // are being put in place, the flag alone stops the worker before its next file.
    if (!m_processing && !m_downloads.empty())
        m_downloads.back()->cancel(); // its `done` ends the run
}

void ToolInstaller::fetchNext(int index) {
    // Getting past the end means every entry was fetched. An empty plan goes straight to
    // installing nothing.
    if (index >= m_plan.size()) {
        installAll();
        return;
    }
    if (m_cancelled->load()) {
        finish(QStringLiteral("Cancelled"));
        return;
    }
    const ToolFetch fetch = m_plan[index];
    qCDebug(lcTools).noquote() << "Fetching" << fetch.tool << "from"
                               << fetch.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    // Each download stays in `m_downloads` until `finish`, because `installAll` reads each one's
    // file by plan index.
    m_downloads.push_back(std::make_unique<DownloadYtZir>(limits));
    m_downloads.back()->download(
        fetch,
        [this, index](qint64 received, qint64 total) {
            m_files[index].received = received;
            m_files[index].total = total;
            emit changed();
        },
        [this, index](const Status &status) {
            // The first failed download ends the whole run, and nothing fetched so far is
            // installed.
            if (!status) {
                finish(status.error());
                return;
            }
            m_files[index].fetched = true;
            emit changed();
            // Recursion through callbacks: index 0 done starts index 1, and so on. The cancel flag
            // is looked at before each new fetch.
            fetchNext(index + 1);
        });
}

void ToolInstaller::installAll() {
    m_processing = true;
    emit changed();
    QList<QString> files;
    for (const auto &download : m_downloads)
        files.append(download->downloadedFile());
    QPointer<ToolInstaller> self(this);
    // The plan, limits and flag are copied, so the worker never touches this object's members.
    // Files and plan entries share indices.
    QThreadPool::globalInstance()->start([self, files, plan = m_plan, limits = limits,
                                          cancelled = m_cancelled] {
        QList<Result<QString>> results;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            // Once cancelled, each remaining entry fails with "Cancelled" and is not put in place.
            if (cancelled->load())
                results.append(Result<QString>::failure(QStringLiteral("Cancelled")));
            else
                results.append(DownloadYtZir::putInPlace(files[i], plan[i], limits, *cancelled));
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, results] {
                // `self` is checked on the application's thread, where a deletion of the installer
                // would happen.
                if (self)
                    self->afterInstall(results);
            },
            Qt::QueuedConnection);
    });
}

void ToolInstaller::afterInstall(const QList<Result<QString>> &results) {
    QStringList errors;
    // `results[i]` belongs to `m_plan[i]`. Tools that succeed are recorded even when others fail.
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results[i]) {
            m_files[i].installed = true;
            m_files[i].version = *results[i];
            recordVersion(m_plan[i]);
            qCDebug(lcTools).noquote() << "Installed" << m_plan[i].tool << *results[i];
        } else if (!errors.contains(results[i].error())) {
            errors.append(results[i].error());
        }
    }
    // Replaced programs change their size or time, so their remembered answers are dropped and
    // asked again.
    ToolLookup::instance().lookUpLater(); // the new tools answer from memory from now on
    finish(errors.join(QStringLiteral("; ")));
}

void ToolInstaller::recordVersion(const ToolFetch &fetch) {
    if (!m_settings || fetch.version.isEmpty()) // a source that named no version changes nothing
        return;
    if (fetch.tool == QLatin1String("yt-dlp"))
        m_settings->ytdlpVersion(fetch.version);
    else if (fetch.tool == QLatin1String("ffmpeg"))
        m_settings->ffmpegVersion(fetch.version);
}

// `release` hands each download to `deleteLater`, so a download whose callback is still on the
// stack is not destroyed under it.
void ToolInstaller::finish(const QString &error) {
    // This may run inside a download's own callback: the fetched files go now, the downloads
    // themselves from the event loop.
    for (auto &download : m_downloads) {
        download->discard();
        download.release()->deleteLater();
    }
    m_downloads.clear();
    m_running = false;
    m_processing = false;
    ToolActivity::instance().end();
    if (!error.isEmpty())
        qCDebug(lcTools).noquote() << "download error: " + error;
    emit changed();
    emit finished(error);
}
