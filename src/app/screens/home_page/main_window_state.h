#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class DesktopNotification;
class DownloadProvider;
class HomeProvider;
class QueueDownloadServices;
class Router;
class StorageService;
class TrayManagerService;

// The behaviour of the main window that belongs to no single page: what closing does,
// offering a copied video link through a desktop notification, the periodic update check and
// handing the window to the tool download screen.
class MainWindowState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showToolScreen READ showToolScreen NOTIFY changed)
public:
    struct Services {
        StorageService *settings = nullptr;
        HomeProvider *home = nullptr;
        DownloadProvider *downloads = nullptr;
        QueueDownloadServices *queue = nullptr;
        Router *router = nullptr;
        TrayManagerService *tray = nullptr;
    };
    enum CloseAction { AskToClose = 0, HiddenToTray = 1, Ignored = 2 };
    Q_ENUM(CloseAction)

    static constexpr int updateCheckSeconds = 300;

    explicit MainWindowState(Services services, QObject *parent = nullptr);
    ~MainWindowState() override;

    // The first build: tray icon, clipboard watching, the update timer.
    void start();
    // After the first frame: the notification is made and the first update check runs.
    Q_INVOKABLE void afterFirstFrame();

    // A close request: hides to the tray, or tells the window to ask (setting off, full
    // screen, or no tray on this desktop).
    Q_INVOKABLE int onWindowClose(bool fullScreen);
    void onClipboardChanged(const QString &text, bool windowFocused);
    Q_INVOKABLE void onNotificationClicked();

    // Whether the tool download screen takes the whole window now.
    bool showToolScreen() const;
    // A rebuild of the window (after any change of the home, theme or download state).
    Q_INVOKABLE void rebuild();

    QString lastClipboardLink() const { return m_lastClipboardLink; }
    DesktopNotification *notification() const { return m_notification.get(); }
    QTimer &updateTimer() { return m_updateTimer; }

    // Hooks of the players, filled when they exist.
    std::function<void()> stopPlayingVideo;
    std::function<bool()> isPlayingFullSizeVideo;
    std::function<void()> closeTrackList;
    // Makes the notification (tests replace it).
    std::function<std::unique_ptr<DesktopNotification>(const QString &id, const QString &title,
                                                       const QString &body)>
        notificationFactory;

    void _initNotify();
    void _checkAppVersion();

signals:
    void changed();
    void showWindowRequested();
    void hideWindowRequested();
    void quitRequested();
    void popPageRequested();
    // The update check (the version service) runs here; its owner connects it.
    void updateCheckRequested();

private:
    Services m_services;
    QString m_lastClipboardLink;
    std::unique_ptr<DesktopNotification> m_notification;
    QTimer m_updateTimer;
};
