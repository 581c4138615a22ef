#pragma once

#include "data/dto/file.h"
#include "domain/model/download_setting_mapper.h"
#include "domain/services/library_actions.h"
#include "domain/services/playlist_listing.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include "shell/process_runner.h"

#include <functional>
#include <optional>

class ProcessRunner;
class QueueDownloadServices;
class StorageService;

// The library page's download operations, without any screen: a link and the page's options
// become a stored, queued and tracked download; the runners' updates come back into the store
// and the page's list; items are removed; playlist links are listed and their picked entries
// requested one by one. The window answers the dialog and navigation signals.
class DownloadRequests final : public QObject {
    Q_OBJECT
public:
    DownloadRequests(QueueDownloadServices *queue, StorageService *settings,
                     QObject *parent = nullptr);
    ~DownloadRequests() override;

    // What a request does when its media turns out to be in the library already, finished in
    // the same form (already_downloaded): the window asks (alreadyInLibrary), unless the
    // settings say to download it again; the command line skips it (skippedAsDownloaded), or
    // downloads it again when told to.
    enum class Repeats { ask, skip, download };
    void setRepeats(Repeats repeats) { m_repeats = repeats; }
    // The rule in force: asking gives way to the settings' "download again".
    Repeats repeats() const;

    // The page's options (loaded from the store when made, and again whenever it changes).
    const SettingDownloadMapper &config() const { return _config; }
    void setConfig(const SettingDownloadMapper &config);
    void loadSetting();
    void saveSetting();

    // The download folder in force now: a folder chosen in the settings applies to the next
    // request.
    QString downloadDirectory() const;
    const QList<ZirFile> &files() const { return m_files; }
    void setFiles(const QList<ZirFile> &files);
    void setPageShown(bool shown) { m_pageShown = shown; }

    void onDowload(const QString &url);
    void onDownloadVideo(const QString &url);
    // The answer "Download again": the link is downloaded whatever the library holds.
    void downloadAgain(const QString &url);
    ZirFile intialVideoDetail(const QString &url) const;
    Status onAddListDownloadItem(ZirFile &file, std::optional<qint64> folderId);
    void dowloadVideo(const ZirFile &file);
    void onUpdateFile(const ZirFile &file);
    // Stops the item's run, if any, and removes it with its own file (library_actions'
    // rules: an item whose file must stay outside the download folder stays too).
    Result<library_actions::Deletion> onRemoveFile(qsizetype index);
    // The same by id.
    Result<library_actions::Deletion> removeFileById(qint64 id);
    void showDialogErrorPath(const std::optional<ZirFile> &file);

    // Playlists
    void onDowloadList(const QString &url);
    // With `skipDownloaded`, entries already in the library are not downloaded again: those the
    // listing names are left out at once, the others stop as soon as their information tells.
    // Either way the item in the library is filed into the playlist's folder.
    void onSelectedPlaylist(QList<VideoInfo> entries, bool skipDownloaded = true);
    QString playlistTitle() const { return m_playlistTitle; }
    bool isListingPlaylist() const { return m_listingPlaylist; }
    // Stops the playlist listings still running (Ctrl+C, quitting); they end without an answer.
    void cancelPlaylistListings();

    // Pauses every download of this process, running or waiting for its turn, keeping what
    // they downloaded (quitting, Ctrl+C, a signal to end).
    void pauseAll();

    // Pausing, resuming and retrying one item by id: the window's rows and the command line go
    // through these, so both follow the same rules.
    // Pauses the item's run in this process, running or waiting for its turn, keeping what it
    // downloaded; false when nothing runs it here (after a restart, say).
    bool pause(qint64 id);
    // What became of a resume or retry.
    enum class Restart {
        started,    // its run starts (or waits for its turn in the queue)
        noItem,     // the library holds no such item
        downloaded, // it is finished (resume only)
        notStopped, // it runs or waits now, here or in another process
        takenOver,  // another process took it over between the look and the start
    };
    struct Restarted {
        Restart outcome;
        std::optional<ZirFile> file; // the item as it was found, when there is one
    };
    // Restarts a paused or failed item with its stored options (handleResume's rules). `onDone`
    // (optional) hears the end of the run that started.
    Restarted resume(qint64 id, std::function<void()> onDone = {});
    // The same, and a finished item is fetched again too (a row shows a finished item whose
    // file is gone as failed, and offers to fetch it again).
    Restarted retry(qint64 id, std::function<void()> onDone = {});

    // Stops the running process of an item (the file list does this before deleting it).
    static void stopRunner(qint64 fileId);

signals:
    void filesChanged();
    void fileUpdated(const ZirFile &file);
    void downloadSucceeded(const ZirFile &file); // the page shows the "Download successful" notice
    // The information step failed with this error; the item has left the library.
    void informationFailed(const ZirFile &file, const QString &error);
    void linkErrorDialogRequested();
    void signInDialogRequested(const ZirFile &file);
    void moveDownloadPane();
    void playlistListingChanged(bool listing);
    // The picker's hook: show these entries; the picker calls onSelectedPlaylist with its choice.
    void playlistListed(const QList<VideoInfo> &entries);
    // `url`'s media is in the library already as `existing`, and nothing was downloaded: the
    // window asks whether to open it or to download it again (Repeats::ask).
    void alreadyInLibrary(const ZirFile &existing, const QString &url);
    // The same, for a request that skips such media (Repeats::skip, a playlist's pick);
    // `requestId` names the item the request had made and removed again (0: none was made).
    void skippedAsDownloaded(const ZirFile &existing, const QString &url, qint64 requestId);
    // A picked entry that is no web link was not downloaded.
    void playlistEntrySkipped(const VideoInfo &entry);
    // `file` (as it is now) is about to restart through resume or retry.
    void restarting(const ZirFile &file);

private:
    void setListingPlaylist(bool listing);
    void requestVideo(const QString &url, Repeats repeats);
    void queueDownload(const ZirFile &file, Repeats repeats);
    // Whether the page's options ask for the whole media (a clip is never a repeat).
    bool wantsWholeMedia() const;
    Restarted restart(qint64 id, bool finishedToo, std::function<void()> onDone);
    // Writes a run's update through this object while it exists, else straight to the store.
    std::function<void(const ZirFile &)> updateSink();

    QueueDownloadServices *m_queue;
    StorageService *m_settings;
    SettingDownloadMapper _config;
    QList<ZirFile> m_files;
    QString m_playlistTitle;
    QList<QPointer<ProcessRunner>> m_listings;
    bool m_listingPlaylist = false;
    bool m_pageShown = true;
    Repeats m_repeats = Repeats::ask;
};
