/*
 * Downloads one tool into a uniquely named hidden temporary file in the tool folder and later
 * swaps the program into place. download() streams the body into m_file under the size and stall
 * limits, checks the optional SHA-256 and reports once through `done`; the checked file stays on
 * disk until discard() or destruction drops m_file. putInPlace() is static and works only from the
 * path that downloadedFile() gives, so the caller passes that name on, typically to a worker
 * thread. removeLeftovers() deletes the ".download-" and ".new" files that an interrupted run
 * leaves behind.
 */
#include "shell/download_yt_zir.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/tool_probe.h"
#include "shell/zip_extract.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// Both name parts begin with a dot, so the files are hidden, and removeLeftovers() finds them
// again by these same prefix and suffix.
const QString kDownloadPrefix = QStringLiteral(".download-");
const QString kNewSuffix = QStringLiteral(".new");

QString toolFile(const QString &name) {
    return FileService::toolDirectory() + platform::pathSeparator() + name;
}

} // namespace

DownloadYtZir::DownloadYtZir(Limits limits, QObject *parent) : QObject(parent), m_limits(limits) {}

DownloadYtZir::~DownloadYtZir() = default;

void DownloadYtZir::download(const ToolFetch &fetch, OnProgress onProgress,
                             std::function<void(Status)> done) {
    const QString folder = FileService::toolDirectory();
    if (!QDir().mkpath(folder)) {
        // The failure is queued rather than called here, so `done` runs only after download() has
        // returned, the same as on the network path.
        QMetaObject::invokeMethod(
            this,
            [done, folder] {
                done(Status::failure(QStringLiteral("Cannot create the tool folder ") + folder));
            },
            Qt::QueuedConnection);
        return;
    }
    qCDebug(lcTools).noquote() << "dir: " + folder;
    // QTemporaryFile replaces the XXXXXX with a unique tag and by default deletes the file when it
    // is destroyed, which is how reset() discards a download.
    m_file = std::make_unique<QTemporaryFile>(toolFile(kDownloadPrefix + QStringLiteral("XXXXXX")));
    if (!m_file->open()) {
        const QString error = QStringLiteral("Cannot write in the tool folder %1: %2")
                                  .arg(folder, m_file->errorString());
        m_file.reset();
        QMetaObject::invokeMethod(
            this, [done, error] { done(Status::failure(error)); }, Qt::QueuedConnection);
        return;
    }
    qCDebug(lcTools).noquote() << "file: " + m_file->fileName();
    // The progress connection is made on every call, so it must be dropped when the reply arrives,
    // or a second download would report through both callbacks.
    connect(&m_fetch, &HttpsFetch::progress, this, [onProgress](qint64 received, qint64 total) {
        if (onProgress)
            onProgress(received, total);
    });
    m_fetch.get(fetch.url,
                {.maxBytes = m_limits.maxDownloadBytes,
                 .stallTimeoutMs = m_limits.stallTimeoutMs,
                 .sink = m_file.get()},
                [this, fetch, done](const Result<HttpsFetch::Reply> &reply) {
                    // Disconnecting here undoes the progress connection made above before `done`
                    // can start another download.
                    m_fetch.disconnect(this);
                    QString error;
                    // The checks run in order: transport error, then checksum (skipped when none
                    // is published; the expected one is lowercased before the compare), then
                    // flushing what was written.
                    if (!reply)
                        error = reply.error();
                    else if (!fetch.sha256.isEmpty() &&
                             reply->sha256 != fetch.sha256.toLower().toLatin1())
                        error = QStringLiteral("The download of %1 does not match its published "
                                               "checksum and was discarded")
                                    .arg(fetch.tool);
                    else if (!m_file->flush())
                        error = QStringLiteral("Cannot write the download of %1: %2")
                                    .arg(fetch.tool, m_file->errorString());
                    if (!error.isEmpty()) {
                        qCDebug(lcTools).noquote() << "Dowload executable Error: " + error;
                        m_file.reset(); // removes the file
                        done(Status::failure(error));
                        return;
                    }
                    // Closing keeps the file on disk, since a QTemporaryFile is removed only when
                    // the object goes, so putInPlace() can open it by name.
                    m_file->close();
                    done({});
                });
}

void DownloadYtZir::cancel() {
    m_fetch.cancel();
}

void DownloadYtZir::discard() {
    m_file.reset();
}

QString DownloadYtZir::downloadedFile() const {
    return m_file ? m_file->fileName() : QString();
}

Result<QString> DownloadYtZir::putInPlace(const QString &downloaded, const ToolFetch &fetch,
                                          const Limits &limits, const std::atomic_bool &cancelled) {
    using R = Result<QString>;
    const QString name = platform::executableName(fetch.tool);
    const QString target = toolFile(name);
    // For a tool "yt-dlp" this gives ".yt-dlp.new" (plus the platform's executable suffix), a
    // hidden sibling of the target; any stale one from an earlier attempt is removed first.
    const QString beside = toolFile(QLatin1Char('.') + name + kNewSuffix);
    QFile::remove(beside);
    if (fetch.packaging == ToolFetch::Packaging::zipArchive) {
        qCDebug(lcTools) << "Unzip file";
        if (Status unpacked = extractZipEntry(downloaded, name, beside, limits.maxUnpackedBytes);
            !unpacked)
            return R::failure(unpacked.error());
    } else if (!QFile::copy(downloaded, beside)) {
        return R::failure(QStringLiteral("Cannot write the new %1 into the tool folder").arg(name));
    }
    // Every failure after this point removes the half-installed copy, so only the old tool stays
    // in the folder.
    auto fail = [&beside](const QString &error) {
        QFile::remove(beside);
        return R::failure(error);
    };
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther; // 0755
    if (!QFile::setPermissions(beside, mode))
        return fail(QStringLiteral("Cannot make the new %1 executable").arg(name));
    if (cancelled)
        return fail(QStringLiteral("Cancelled"));
    // Running the new program before the rename means a broken or wrong-architecture build is
    // caught while the old one is still in place.
    const Result<QString> version =
        tool_probe::version(beside, fetch.tool, limits.versionTimeoutMs);
    if (!version)
        return fail(QStringLiteral("The new %1 does not run (%2); the old one was kept")
                        .arg(name, version.error()));
    if (cancelled)
        return fail(QStringLiteral("Cancelled"));
    // The single replaceFile is the only step that touches the target, so a cancel or failure
    // before it leaves the old tool unchanged.
    if (QString error; !platform::replaceFile(beside, target, &error))
        return fail(error);
    return *version;
}

void DownloadYtZir::removeLeftovers() {
    const QDir folder(FileService::toolDirectory());
    // QDir::Hidden is needed because both patterns match dot-prefixed names.
    for (const QString &name :
         folder.entryList({kDownloadPrefix + QLatin1Char('*'), QStringLiteral(".*") + kNewSuffix},
                          QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}
