/*
 * Restarts an item's download through a fresh runner built from the stored options and the item's
 * own media extras. The runner is registered under the item's id, so a later resume can close it.
 * The end callback unregisters it only while it is still the registered one. With a download queue
 * registered, the start waits for the queue's turn; otherwise it begins at once.
 */
#include "utils/handle_resume_download.h"

#include "data/media_extras_settings.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "domain/services/queue_download_services.h"
#include "shell/command_line.h"
#include "utils/service_registry.h"

SettingDownloadMapper storedOptions(const QString &ytUrl) {
    ObjectBox *box = objectbox();
    // Only the record with id 1 is read; with no store or no record the options are defaults that
    // carry just the link.
    const std::optional<SettingDownload> stored = box ? box->getSettingDownload(1) : std::nullopt;
    SettingDownloadMapper options;
    if (stored)
        options = stored->toSettingMapper(ytUrl);
    else
        options.ytUrl = ytUrl;
    // Extras are reset to today's defaults whatever the stored record held; itemOptions overrides
    // them per item.
    options.extras = media_extras_settings::defaults();
    return options;
}

SettingDownloadMapper itemOptions(const ZirFile &file) {
    SettingDownloadMapper options = storedOptions(QString());
    // The extras the item was started with, which its download command carries; an item that
    // never stored one starts with today's.
    if (!file.commandDownload.isEmpty())
        options.extras =
            MediaExtras::fromArguments(command_line::splitCommandLine(file.commandDownload));
    return options;
}

bool handleResume(const ZirFile &file, const ShellRunner::OnUpdate &onUpdate,
                  std::function<void()> onDone) {
    const QString tag = QString::number(file.id);
    ServiceRegistry &registry = ServiceRegistry::instance();
    // An earlier run of the item ends, and cleans up after itself, before the new one starts.
    if (const std::shared_ptr<ShellRunner> earlier = registry.find<ShellRunner>(tag))
        earlier->close();
    auto runner = std::shared_ptr<ShellRunner>(
        new ShellRunner(file.id, itemOptions(file), file.url, FileService::instance()._baseDir()),
        [](ShellRunner *r) { r->deleteLater(); });
    // A failed claim blocks the resume only when another process holds the item; in any other case
    // it goes on.
    if (!runner->claimOwnership() && RunOwner::holderOf(file.id) == RunOwner::Holder::otherProcess)
        return false;
    registry.registerService<ShellRunner>(runner, tag);
    auto ended = [tag, weak = std::weak_ptr<ShellRunner>(runner), onDone = std::move(onDone)] {
        ServiceRegistry &registry = ServiceRegistry::instance();
        // A newer resume may have replaced this runner under the same tag, and comparing with the
        // weak pointer keeps this end from removing that newer one.
        if (auto current = weak.lock(); current && registry.find<ShellRunner>(tag) == current)
            registry.remove<ShellRunner>(tag);
        if (onDone)
            onDone();
    };
    const std::shared_ptr<QueueDownloadServices> queue = registry.find<QueueDownloadServices>();
    if (!queue) {
        LiveProgress::instance().setStarted(file.id);
        runner->resume(onUpdate, std::move(ended));
        return true;
    }
    // Waiting for its turn as a new request does: marked queued, "fetching", owned.
    LiveProgress::instance().setQueued(file.id, true);
    ObjectBox *box = objectbox();
    if (std::optional<ZirFile> row = box ? box->getFileRow(file.id) : std::nullopt)
        onUpdate(row->copyWith({.status = enumCode(DownloadStatus::fetching)}));
    // The queue calls this when the item's turn comes; `done` runs after `ended`, so the queue
    // moves on only once the registry entry is gone.
    queue->enqueueRequest([runner, onUpdate, ended](QueueDownloadServices::Done done) {
        LiveProgress::instance().setStarted(runner->fileId);
        runner->resume(onUpdate, [ended, done] {
            ended();
            done({});
        });
    });
    return true;
}
