/*
 * DownloadRequests turns links into library items and queued downloads. onDowload sends a link
 * either to a single request, where intialVideoDetail builds the item, onAddListDownloadItem
 * stores it and queueDownload queues it, or to a playlist listing whose chosen entries return
 * through onSelectedPlaylist. queueDownload registers a ShellRunner in ServiceRegistry under the
 * item's id as text; pause, pauseAll and stopRunner later find it by that id. Progress goes
 * through onUpdateFile into the store and m_files. _config holds the options for new downloads and
 * keeps its media extras when the stored settings reload.
 */
#include "domain/services/download_requests.h"

#include "config/site_config.h"
#include "data/root_folders.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/already_downloaded.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "domain/services/queue_download_services.h"
#include "shell/download_commands.h"
#include "shell/process_runner.h"
#include "shell/shell_runner.h"
#include "utils/format_date.h"
#include "utils/handle_resume_download.h"
#include "utils/log_categories.h"
#include "utils/service_registry.h"
#include "utils/validate_link.h"

#include <QDebug>
#include <QPointer>

DownloadRequests::~DownloadRequests() {
    // Listings still running are stopped and scheduled for deletion before the object goes away.
    cancelPlaylistListings();
}

DownloadRequests::DownloadRequests(QueueDownloadServices *queue, StorageService *settings,
                                   QObject *parent)
    : QObject(parent), m_queue(queue), m_settings(settings) {
    _config = storedOptions(QString()); // the extras: the settings' defaults
    // Each change to the stored download settings reloads _config through loadSetting.
    if (ObjectBox *box = objectbox())
        connect(box, &ObjectBox::settingDownloadChanged, this, &DownloadRequests::loadSetting);
}

QString DownloadRequests::downloadDirectory() const {
    return FileService::instance()._baseDir();
}

DownloadRequests::Repeats DownloadRequests::repeats() const {
    // A stored downloadAgain setting turns ask into download; skip and download are returned as
    // they are.
    if (m_repeats == Repeats::ask && m_settings && m_settings->downloadAgain())
        return Repeats::download;
    return m_repeats;
}

void DownloadRequests::setConfig(const SettingDownloadMapper &config) {
    _config = config;
}

void DownloadRequests::loadSetting() {
    // The stored record holds no media extras: those chosen for the next download stay.
    const MediaExtras extras = _config.extras;
    _config = storedOptions(QString());
    _config.extras = extras;
}

void DownloadRequests::saveSetting() {
    if (ObjectBox *box = objectbox()) {
        // A failed store is only logged, and _config keeps the values anyway.
        if (Status s = box->putSettingDownload(_config.toSettingDownload(true)); !s)
            qCWarning(lcEngine).noquote() << s.error();
    }
}

void DownloadRequests::setFiles(const QList<ZirFile> &files) {
    m_files = files;
    emit filesChanged();
}

void DownloadRequests::onDowload(const QString &url) {
    qCDebug(lcEngine).noquote() << "handle download video: " + url;
    if (!validateUrl(url))
        return;
    // A link holding "list" but not "index" is treated as a playlist: "watch?v=x&list=y" goes to
    // the listing, while "…&list=y&index=3" goes to a single video. A listing with no entries
    // falls back to one video.
    if (url.contains(QLatin1String("list")) && !url.contains(QLatin1String("index")))
        onDowloadList(url);
    else
        onDownloadVideo(url);
}

void DownloadRequests::onDownloadVideo(const QString &url) {
    requestVideo(url, repeats());
}

void DownloadRequests::downloadAgain(const QString &url) {
    // Always download, whatever the repeats setting, even when the library holds the media.
    if (validateUrl(url))
        requestVideo(url, Repeats::download);
}

void DownloadRequests::requestVideo(const QString &url, Repeats repeats) {
    ZirFile file = intialVideoDetail(url);
    // The item is stored before it is queued; if storing fails, nothing is queued.
    if (Status added = onAddListDownloadItem(file, std::nullopt); !added) {
        qCWarning(lcEngine).noquote() << added.error();
        return;
    }
    queueDownload(file, repeats);
}

bool DownloadRequests::wantsWholeMedia() const {
    // A throwaway DownloadCommands built from _config reports the wanted range. No range or a cut
    // clip gives false.
    const std::optional<CutRange> range = DownloadCommands(0, _config, QString()).wantedRange(0);
    return range && range->isWholeMedia();
}

ZirFile DownloadRequests::intialVideoDetail(const QString &url) const {
    ZirFile file;
    // The video format's value when set, else the audio format's, else empty: a vFormat of mp4
    // gives "mp4".
    file.format = _config.vFormat ? enumValue(*_config.vFormat)
                                  : (_config.aFormat ? enumValue(*_config.aFormat) : QString());
    file.path = QString();
    file.title = QString();
    file.status = enumCode(DownloadStatus::fetching);
    file.percentDownloaded = 0;
    file.updatedAt =
        formatDateString(localDateTimeText()).valueOr(dayMonthYear(QDate::currentDate()));
    file.url = url;
    // Set from vSize even when the format is audio.
    file.videoQuality = enumValue(_config.vSize);
    return file;
}

Status DownloadRequests::onAddListDownloadItem(ZirFile &file, std::optional<qint64> folderId) {
    ObjectBox *box = objectbox();
    if (!box)
        return Status::failure(QStringLiteral("The library is not open"));
    // "mp3" matches an AudioFormat and goes under the audio root; any other format, an empty one
    // included, goes under video.
    const bool isAudio = enumFromValue<AudioFormat>(file.format).has_value();
    QList<qint64> ids;
    if (folderId)
        ids.append(*folderId);
    ids << root_folder_id::all << root_folder_id::download
        << (isAudio ? root_folder_id::audio : root_folder_id::video);
    QList<ZirFolder> folders;
    for (qint64 id : ids) {
        // A folder the store cannot find is left out rather than failing the whole item.
        if (std::optional<ZirFolder> folder = box->getFolderById(id))
            folders.append(*folder);
    }
    if (Status s = box->addFile(file, folders); !s)
        return s;
    // Shown only after the store has accepted the item.
    m_files.append(file);
    emit filesChanged();
    return {};
}

void DownloadRequests::dowloadVideo(const ZirFile &file) {
    queueDownload(file, repeats());
}

void DownloadRequests::queueDownload(const ZirFile &file, Repeats repeats) {
    const QString tag = QString::number(file.id);
    // The deleter calls deleteLater, so releasing the last shared_ptr leaves destruction to the Qt
    // event loop.
    auto runner = std::shared_ptr<ShellRunner>(
        new ShellRunner(file.id, _config, file.url, downloadDirectory()),
        [](ShellRunner *r) { r->deleteLater(); });
    // The tag is the item's id as text; pause, pauseAll and stopRunner find the runner by it.
    ServiceRegistry::instance().registerService<ShellRunner>(runner, tag);
    // Owned from now on: another Tarnwick must not take a waiting item for one left behind.
    runner->claimOwnership();
    // The page may be gone when an update arrives; the update is stored all the same.
    const QPointer<DownloadRequests> page(this);
    // While the page lives, updates go through onUpdateFile; after that they go straight to the
    // store.
    auto onUpdate = [page](const ZirFile &changed) {
        if (page)
            page->onUpdateFile(changed);
        else if (ObjectBox *box = objectbox())
            warnIfFailed(box->updateFile(changed));
    };
    // Errors are dropped once the page is gone.
    auto onError = [page, file](const QString &error) {
        if (!page)
            return;
        emit page->informationFailed(file, error);
        page->showDialogErrorPath(file);
    };
    // Both skip and ask install the library check; download never does.
    if (repeats != Repeats::download) {
        runner->stopWhenAlreadyDownloaded([page, file, repeats](const ZirFile &existing) {
            // The playlist's folder the new item was filed into holds the old one instead.
            ObjectBox *box = objectbox();
            if (const std::optional<ZirFolder> folder =
                    box && !file.parentFolders.isEmpty()
                        ? box->getFolderById(file.parentFolders.first())
                        : std::nullopt;
                folder && folder->parentFolderId != 0)
                warnIfFailed(box->addFileToFolder(existing.id, folder->id));
            // The folder link above is made even when the page is gone; only the list and the
            // signals need the page.
            if (!page)
                return;
            // The new item leaves the shown list. Ask lets the user choose through
            // alreadyInLibrary, while skip reports the new item's id as skipped.
            page->m_files.removeIf([&file](const ZirFile &f) { return f.id == file.id; });
            emit page->filesChanged();
            if (repeats == Repeats::ask)
                emit page->alreadyInLibrary(existing, file.url);
            else
                emit page->skippedAsDownloaded(existing, file.url, file.id);
        });
    }
    // Marked as queued now; it counts as started only once the queue runs the job.
    LiveProgress::instance().setQueued(file.id, true);
    // The job runs when the queue gives it a turn, and done is called with an empty value when the
    // runner finishes.
    m_queue->enqueueRequest([runner, onUpdate, onError](QueueDownloadServices::Done done) {
        LiveProgress::instance().setStarted(runner->fileId);
        runner->run(onUpdate, onError, [done] { done({}); });
    });
    emit moveDownloadPane();
}

// The store comes first, then the in-memory copy and fileUpdated. downloadSucceeded and
// filesChanged fire only for a finished item while the page is shown.
void DownloadRequests::onUpdateFile(const ZirFile &file) {
    if (ObjectBox *box = objectbox())
        warnIfFailed(box->updateFile(file));
    for (ZirFile &entry : m_files) {
        if (entry.id == file.id)
            entry = file;
    }
    emit fileUpdated(file);
    if (file.downloadStatus() == DownloadStatus::successful && m_pageShown) {
        emit downloadSucceeded(file);
        emit filesChanged();
    }
}

void DownloadRequests::pauseAll() {
    const QPointer<DownloadRequests> page(this);
    const auto onUpdate = [page](const ZirFile &changed) {
        if (page)
            page->onUpdateFile(changed);
    };
    // Running runners are paused. Waiting ones are closed, and their item is stored as paused only
    // when this runner owns it and it is still fetching.
    for (const std::shared_ptr<ShellRunner> &runner :
         ServiceRegistry::instance().findAll<ShellRunner>()) {
        if (runner->isRunning()) {
            runner->pause(onUpdate);
            continue;
        }
        // Still waiting for its turn: it will not start now, so it waits paused.
        const bool owned = runner->ownsItem();
        runner->close();
        ObjectBox *box = objectbox();
        std::optional<ZirFile> file = box ? box->getFileRow(runner->fileId) : std::nullopt;
        if (owned && file && file->downloadStatus() == DownloadStatus::fetching)
            onUpdateFile(file->copyWith({.status = enumCode(DownloadStatus::paused)}));
    }
}

bool DownloadRequests::pause(qint64 id) {
    const std::shared_ptr<ShellRunner> runner =
        ServiceRegistry::instance().find<ShellRunner>(QString::number(id));
    // False when no runner is registered under that id.
    if (!runner)
        return false;
    runner->pause(updateSink());
    return true;
}

DownloadRequests::Restarted DownloadRequests::resume(qint64 id, std::function<void()> onDone) {
    return restart(id, false, std::move(onDone));
}

DownloadRequests::Restarted DownloadRequests::retry(qint64 id, std::function<void()> onDone) {
    return restart(id, true, std::move(onDone));
}

// noItem when the store lacks the item. A finished item restarts only when finishedToo is set
// (retry). Paused, failed or successful items may restart; any other status gives notStopped.
// restarting is emitted before handleResume, and a false return from it gives takenOver.
DownloadRequests::Restarted DownloadRequests::restart(qint64 id, bool finishedToo,
                                                      std::function<void()> onDone) {
    ObjectBox *box = objectbox();
    const std::optional<ZirFile> file = box ? box->getFileRow(id) : std::nullopt;
    if (!file)
        return {Restart::noItem, std::nullopt};
    const std::optional<DownloadStatus> status = file->downloadStatus();
    if (status == DownloadStatus::successful && !finishedToo)
        return {Restart::downloaded, file};
    if (status != DownloadStatus::paused && status != DownloadStatus::failed &&
        status != DownloadStatus::successful)
        return {Restart::notStopped, file};
    emit restarting(*file);
    if (!handleResume(*file, updateSink(), std::move(onDone)))
        return {Restart::takenOver, file};
    return {Restart::started, file};
}

std::function<void(const ZirFile &)> DownloadRequests::updateSink() {
    // The same route as onUpdate in queueDownload: the page while it lives, otherwise the store
    // directly.
    return [self = QPointer<DownloadRequests>(this)](const ZirFile &changed) {
        if (self)
            self->onUpdateFile(changed);
        else if (ObjectBox *box = objectbox())
            warnIfFailed(box->updateFile(changed));
    };
}

void DownloadRequests::stopRunner(qint64 fileId) {
    if (const std::shared_ptr<ShellRunner> runner =
            ServiceRegistry::instance().find<ShellRunner>(QString::number(fileId)))
        runner->close();
}

Result<library_actions::Deletion> DownloadRequests::onRemoveFile(qsizetype index) {
    qCDebug(lcEngine).noquote() << "remove file: " + QString::number(index);
    if (index < 0 || index >= m_files.size())
        return Result<library_actions::Deletion>::failure(QStringLiteral("No item at that place"));
    const qint64 id = m_files.at(index).id;
    // The deletion result is returned either way.
    Result<library_actions::Deletion> deleted = library_actions::deleteFile(id);
    ObjectBox *box = objectbox();
    // The row leaves m_files only when the store no longer has it, or when there is no store, so
    // an item whose deletion failed stays shown.
    if (!box || !box->getFileRow(id)) {
        m_files.removeAt(index);
        emit filesChanged();
    }
    return deleted;
}

Result<library_actions::Deletion> DownloadRequests::removeFileById(qint64 id) {
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (m_files[i].id == id)
            return onRemoveFile(i);
    }
    ObjectBox *box = objectbox();
    // An item missing from the shown list but still stored is appended first so onRemoveFile can
    // remove it by index.
    if (std::optional<ZirFile> file = box ? box->getFileRow(id) : std::nullopt) {
        m_files.append(*file);
        return onRemoveFile(m_files.size() - 1);
    }
    return Result<library_actions::Deletion>::failure(
        QStringLiteral("That item is no longer in the library"));
}

void DownloadRequests::showDialogErrorPath(const std::optional<ZirFile> &file) {
    const SiteConfig &site = SiteConfig::instance();
    // No item, or a link on neither the configured video site nor its short-link domain, asks for
    // the link error dialog; otherwise the sign-in dialog is requested for the item.
    if (!file ||
        (!file->url.contains(site.videoSiteName) && !file->url.contains(site.shortLinkDomain)))
        emit linkErrorDialogRequested();
    else
        emit signInDialogRequested(*file);
}

void DownloadRequests::setListingPlaylist(bool listing) {
    m_listingPlaylist = listing;
    emit playlistListingChanged(listing);
}

void DownloadRequests::onDowloadList(const QString &url) {
    qCDebug(lcEngine) << "bắt đầu down list";
    setListingPlaylist(true);
    // Shared so that the callback, which is built before fetchPlaylist returns the runner, can
    // still read it and remove it from m_listings.
    auto listing = std::make_shared<QPointer<ProcessRunner>>();
    *listing =
        fetchPlaylist(url, this, [this, url, listing](const Result<PlaylistListing> &result) {
            m_listings.removeAll(*listing);
            // The busy flag stays on while other listings are still running.
            setListingPlaylist(!m_listings.isEmpty());
            if (!result) {
                showDialogErrorPath(std::nullopt);
                return;
            }
            if (!result->hasEntries) { // a link that merely holds "list" and names one item
                onDownloadVideo(url);
                return;
            }
            // A playlist the site gives no title is named after its link.
            m_playlistTitle = result->title.trimmed().isEmpty() ? url : result->title;
            emit playlistListed(result->entries);
        });
    m_listings.append(*listing);
}

void DownloadRequests::cancelPlaylistListings() {
    // The list is taken out first, so m_listings is already empty while its runners are stopped.
    const QList<QPointer<ProcessRunner>> listings = std::exchange(m_listings, {});
    for (const QPointer<ProcessRunner> &runner : listings) {
        if (runner) {
            runner->stop();
            runner->deleteLater(); // one still waiting for the tool lookup never starts
        }
    }
    if (m_listingPlaylist)
        setListingPlaylist(false);
}

void DownloadRequests::onSelectedPlaylist(QList<VideoInfo> entries, bool skipDownloaded) {
    ObjectBox *box = objectbox();
    if (!box)
        return;
    // Skip mode drops entries whose whole media is already in the library before they are filed,
    // and the existing items are linked into the new playlist folder instead.
    const Repeats repeats = skipDownloaded ? Repeats::skip : Repeats::download;
    // Entries the listing names as media in the library are not even filed.
    QList<ZirFile> known;
    // When a clip is wanted, no entry is dropped here; each queued runner still runs its own check
    // under Repeats::skip.
    if (skipDownloaded && wantsWholeMedia()) {
        const ZirFile wanted = intialVideoDetail(QString());
        entries.removeIf([&](const VideoInfo &entry) {
            // Entries without a listed key or a link stay in and go through the usual checks.
            if (!entry.listedMedia || !entry.url)
                return false;
            const std::optional<ZirFile> existing =
                already_downloaded::find(*box, *entry.listedMedia,
                                         {.format = wanted.format,
                                          .videoQuality = wanted.videoQuality,
                                          .duration = entry.duration});
            if (existing) {
                known.append(*existing);
                // Id 0, since no new item was made for this entry.
                emit skippedAsDownloaded(*existing, *entry.url, 0);
            }
            return existing.has_value();
        });
    }
    // Without settings a folder is always made. If it cannot be stored, nothing is filed or queued
    // at all.
    if (!m_settings || m_settings->isCreateSubFolder()) {
        ZirFolder folder;
        folder.name = m_playlistTitle;
        folder.imageUrl = QStringLiteral("assets/svg/ic_folder.svg");
        folder.type = enumCode(ZirFolderType::defaultFolder);
        folder.parentFolderId = root_folder_id::playlist;
        if (Status s = box->addFolder(folder); !s) {
            qCWarning(lcEngine).noquote() << s.error();
            return;
        }
        for (VideoInfo &entry : entries)
            entry.playlistFolderId = folder.id;
        for (const ZirFile &existing : known)
            warnIfFailed(box->addFileToFolder(existing.id, folder.id));
    }
    QList<ZirFile> collected;
    // Entries are filed from last to first, and collected is then queued in reverse, so downloads
    // start in playlist order.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        // A playlist is a page of the site's: only its web links become downloads.
        if (!it->url || !validateUrl(*it->url)) {
            qCWarning(lcEngine).noquote()
                << "Playlist entry without a web link skipped:" << it->title.value_or(QString())
                << it->url.value_or(QString());
            emit playlistEntrySkipped(*it);
            continue;
        }
        ZirFile file = intialVideoDetail(*it->url);
        file.title = it->title.value_or(QString()); // shown until the media tells its own
        if (Status s = onAddListDownloadItem(file, it->playlistFolderId); !s) {
            qCWarning(lcEngine).noquote() << s.error();
            continue;
        }
        collected.append(file);
    }
    for (auto it = collected.crbegin(); it != collected.crend(); ++it)
        queueDownload(*it, repeats);
}
