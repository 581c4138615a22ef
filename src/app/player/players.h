#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class MprisService;
class MusicPlayerProvider;
class ObjectBox;
class PlayerMemory;
class Router;
class StorageService;
class VideoPlayerProvider;

// The application's two players. They are made at start-up but load libmpv only when a file
// is about to play. This is also what a finished file's row calls to open it in the players.
class Players final : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString library;        // libmpv's file name; another one is for tests
        bool nullAudio = false; // no sound device (tests, benchmarks)
    };
    // `settings` gives "isUseExternalPlayer" (none: the built-in players).
    Players(ObjectBox *store, StorageService *settings, Router *router, Options options,
            QObject *parent = nullptr);
    ~Players() override;

    std::shared_ptr<MusicPlayerProvider> music() const { return m_music; }
    std::shared_ptr<VideoPlayerProvider> video() const { return m_video; }

    // A finished file opened from a list: with the external-player setting on, the desktop's
    // own player opens it; otherwise audio plays in the music player (the video stops), and a
    // video opens the video page on the folder's videos, or plays in the mini frame while that
    // shows.
    Q_INVOKABLE void openFinishedFile(qint64 fileId, qint64 folderId);
    // The pointer is on a finished file: libmpv loads meanwhile, so that a click plays at
    // once. Unless a player takes it, the library goes again after a while.
    Q_INVOKABLE void prepare();
    static constexpr int preparedLibraryKeptMs = 60000;
    // The file in the desktop's own player (when the built-in one cannot play).
    Q_INVOKABLE bool openExternally(qint64 fileId);
    // Whether the item edits text: the track bar never takes the keys from one.
    Q_INVOKABLE bool isTextField(QObject *item) const;
    // The mini frame's expand button: the full page on what plays.
    Q_INVOKABLE void expandMiniVideo();

    // Opens an address with the desktop (tests replace it).
    std::function<bool(const QUrl &)> openUrl;

    // Both players stop and let libmpv go (the application ends).
    void dispose();
    void setRouter(Router *router) { m_router = router; }

signals:
    // The desktop's media controls asked for the window.
    void raiseRequested();

private:
    void startMpris();
    ObjectBox *m_store;
    StorageService *m_settings;
    Router *m_router;
    std::unique_ptr<PlayerMemory> m_memory;
    std::shared_ptr<MusicPlayerProvider> m_music;
    std::shared_ptr<VideoPlayerProvider> m_video;
    std::unique_ptr<MprisService> m_mpris;
    QString m_library;
    QTimer m_unloadPrepared;
};
