#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AppTheme;
class DesktopNotification;
class DownloadProvider;
class HomeProvider;
class QueueDownloadServices;
class Router;
class StorageService;
class TrayManagerService;

// What the window does with a close request.
namespace CloseAction {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    AskToClose,   // the window asks for confirmation first
    HiddenToTray, // the window was hidden; the program goes on in the tray
    Quit,         // the program ends
};
Q_ENUM_NS(Value)
} // namespace CloseAction

// The behaviour of the main window that belongs to no single page: what closing does,
// offering a copied video link through a desktop notification, the periodic update check and
// handing the window to the tool download screen.
class MainWindowState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showToolScreen READ showToolScreen NOTIFY toolScreenChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool noticeOffersSettings READ noticeOffersSettings NOTIFY noticeChanged)
public:
    struct Services {
        StorageService *settings = nullptr;
        HomeProvider *home = nullptr;
        DownloadProvider *downloads = nullptr;
        QueueDownloadServices *queue = nullptr;
        Router *router = nullptr;
        TrayManagerService *tray = nullptr;
        AppTheme *theme = nullptr;
    };

    static constexpr int updateCheckSeconds = 300;

    explicit MainWindowState(Services services, QObject *parent = nullptr);
    ~MainWindowState() override;

    // The first build: tray icon, clipboard watching, the update timer.
    void start();
    // After the first frame: the notification is made and the first update check runs.
    Q_INVOKABLE void afterFirstFrame();

    // A close request: hides to the tray, or tells the window to ask (setting off, full
    // screen, or no tray on this desktop). The tray icon is never made for the question.
    CloseAction::Value onWindowClose(bool fullScreen);
    void onClipboardChanged(const QString &text, bool windowFocused);
    Q_INVOKABLE void onNotificationClicked();
    // A click on a pane item: selects it, and goes to its location unless already there.
    Q_INVOKABLE void onPaneItemClicked(const QString &key, int index);
    // A link handed over by a second start of the program (or given on the command line):
    // it goes into the link text on the Download folder's page, and the window comes up.
    void openLink(const QString &link);
    // A text dropped on the window: its links go into the link box, shown on the Download
    // folder's page unless a library page is shown already.
    Q_INVOKABLE void onLinkDropped(const QString &text);

    // Whether the tool download screen takes the whole window now.
    bool showToolScreen() const { return m_toolScreen; }
    // A rebuild of the window; it runs after every change of the home, theme or download
    // state, and evaluates the tool screen's takeover again.
    void rebuild();

    // A problem the window shows above every page until it is dismissed or solved (the
    // download folder at start-up, a setting that could not be saved). Each has a key; a new
    // text under the same key replaces the old one. Several are shown together.
    void setNotice(const QString &key, const QString &text, bool offersSettings = false);
    void removeNotice(const QString &key);
    QString notice() const;
    bool noticeOffersSettings() const;
    Q_INVOKABLE void dismissNotice();
    // The notice's button: the settings page, where the folder is chosen.
    Q_INVOKABLE void openSettingsFromNotice();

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
    void toolScreenChanged();
    void noticeChanged();
    void showWindowRequested();
    void hideWindowRequested();
    void quitRequested();
    void popPageRequested();
    // The update check (the version service) runs here; its owner connects it.
    void updateCheckRequested();

private:
    void goToDownloadFolder();

    Services m_services;
    bool m_toolScreen = false;
    struct Notice {
        QString key;
        QString text;
        bool offersSettings = false;
    };
    QList<Notice> m_notices;
    QString m_lastClipboardLink;
    std::unique_ptr<DesktopNotification> m_notification;
    QTimer m_updateTimer;
};
