/*
 * Coordinates window-wide behaviour through a bundle of optional service pointers, each checked
 * before use. Rebuilds on home, theme, download and queue changes decide whether the tool screen
 * takes over. Close requests either hide to the tray or make the window ask. Copied or dropped
 * video links are routed to the Download folder's page, copied ones offered through a desktop
 * notification, and a keyed list of notices is joined into one text. afterFirstFrame() makes the
 * notification that clipboard offers and clicks depend on.
 */
#include "screens/home_page/main_window_state.h"

#include "app_log_categories.h"
#include "data/storage_services.h"
#include "domain/services/queue_download_services.h"
#include "notifications/desktop_notification.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/input_filters.h"
#include "theme/app_theme.h"
#include "tray_app/tray_manager_service.h"
#include "utils/validate_link.h"

#include <QDebug>
#include <QUuid>

MainWindowState::MainWindowState(Services services, QObject *parent)
    : QObject(parent), m_services(services) {
    notificationFactory = [](const QString &id, const QString &title, const QString &body) {
        return std::make_unique<DesktopNotification>(id, title, body);
    };
    // 300 seconds times 1000 gives 300000 ms; each tick only emits updateCheckRequested, the check
    // itself runs wherever that signal is connected.
    m_updateTimer.setInterval(updateCheckSeconds * 1000);
    connect(&m_updateTimer, &QTimer::timeout, this, &MainWindowState::_checkAppVersion);
    // The window is rebuilt whenever one of the states it shows tells of a change; the queue's
    // running count decides the tool screen's takeover too.
    if (m_services.home)
        connect(m_services.home, &HomeProvider::changed, this, &MainWindowState::rebuild);
    if (m_services.theme)
        connect(m_services.theme, &AppTheme::changed, this, &MainWindowState::rebuild);
    if (m_services.downloads)
        connect(m_services.downloads, &DownloadProvider::changed, this, &MainWindowState::rebuild);
    if (m_services.queue)
        connect(m_services.queue, &QueueDownloadServices::runningCountChanged, this,
                &MainWindowState::rebuild);
}

MainWindowState::~MainWindowState() {
    qCDebug(lcUi) << "widget dispose";
    // The tray icon is torn down only when the setting that would have made it is still on.
    if (m_services.settings && m_services.settings->isMinimizeToTray() && m_services.tray)
        m_services.tray->disableTrayIcon();
}

void MainWindowState::start() {
    qCDebug(lcUi) << "init state home page";
    if (m_services.settings && m_services.settings->isMinimizeToTray() && m_services.tray)
        m_services.tray->initTray();
    m_updateTimer.start();
}

void MainWindowState::afterFirstFrame() {
    _initNotify();
    _checkAppVersion();
}

void MainWindowState::_initNotify() {
    // Each run gets a fresh random identifier; the clicked connection is what brings a copied link
    // into the window.
    m_notification = notificationFactory(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         QStringLiteral("Morvane"), qtTrId("downloadNow"));
    connect(m_notification.get(), &DesktopNotification::clicked, this,
            &MainWindowState::onNotificationClicked);
}

void MainWindowState::_checkAppVersion() {
    emit updateCheckRequested();
}

void MainWindowState::rebuild() {
    qCDebug(lcUi) << "re build home page";
    // Players are stopped only when an update is needed, before the tool screen may take over.
    const bool needUpdate = m_services.home && m_services.home->needUpdate();
    if (needUpdate) {
        if (stopPlayingVideo)
            stopPlayingVideo();
        if (closeTrackList)
            closeTrackList();
    }
    const bool running = m_services.queue && m_services.queue->runningCount() >= 1;
    if (needUpdate && running)
        qCDebug(lcUi) << "đang tải";
    // Example: an update needed with one download running gives false, so the page stays until the
    // queue's running count changes and rebuild runs again.
    const bool toolScreen = needUpdate && !running;
    // Emitted only on a real change, so repeated rebuilds do not retrigger bindings.
    if (toolScreen != m_toolScreen) {
        m_toolScreen = toolScreen;
        emit toolScreenChanged();
    }
}

CloseAction::Value MainWindowState::onWindowClose(bool fullScreen) {
    const bool toTray = m_services.settings && m_services.settings->isMinimizeToTray();
    // Full screen always asks, even with the tray setting on.
    if (!toTray || fullScreen)
        return CloseAction::AskToClose;
    // Without a tray icon a hidden window could not be brought back: ask instead.
    const bool trayShown =
        m_services.tray && (m_services.tray->isActive() || m_services.tray->initTray());
    if (!trayShown)
        return CloseAction::AskToClose;
    if (stopPlayingVideo)
        stopPlayingVideo();
    // The first pane item and the download location are set before hiding, so the window comes
    // back there when shown.
    if (m_services.home) {
        m_services.home->onTopIndexChanged(0);
        if (m_services.router)
            m_services.router->go(m_services.home->downloadLocation());
    }
    emit hideWindowRequested();
    return CloseAction::HiddenToTray;
}

void MainWindowState::onPaneItemClicked(const QString &key, int index) {
    qCDebug(lcUi).noquote() << key;
    if (m_services.home)
        m_services.home->onTopIndexChanged(index);
    // The index is passed on even when the location is already the key.
    if (m_services.router && m_services.router->location() != key)
        m_services.router->go(key);
}

void MainWindowState::onClipboardChanged(const QString &text, bool windowFocused) {
    if (text == m_lastClipboardLink)
        return;
    // Only valid YouTube or Facebook video links pass; anything else leaves the remembered link
    // untouched.
    if (!validateUrl(text) || (!isYouTubeVideoLink(text) && !isFacebookVideoLink(text)))
        return;
    // Remembered before the focus check, so a link copied while the window is focused is not
    // offered later either.
    m_lastClipboardLink = text;
    if (windowFocused) // a user working in the window is not disturbed
        return;
    if (m_services.settings && m_services.settings->isShowPopup()) {
        qCDebug(lcUi).noquote() << "Clipboard changed: " + text;
        if (m_notification) {
            m_notification->setTitle(text);
            m_notification->show();
        }
    }
}

void MainWindowState::onNotificationClicked() {
    if (m_notification) {
        m_notification->close();
        qCDebug(lcUi).noquote() << "onClick " + m_notification->identifier();
    }
    // The link handed on is the remembered one, not the notification's title.
    if (m_services.downloads)
        m_services.downloads->setLinkText(m_lastClipboardLink);
    goToDownloadFolder();
    emit showWindowRequested();
}

void MainWindowState::openLink(const QString &link) {
    const QString text = link.trimmed();
    // A blank link still brings the window up but leaves the link text and page alone.
    if (!text.isEmpty()) {
        if (m_services.downloads)
            m_services.downloads->setLinkText(text);
        goToDownloadFolder();
    }
    emit showWindowRequested();
}

void MainWindowState::onLinkDropped(const QString &text) {
    const QString links = linkBoxText(text);
    if (links.isEmpty())
        return;
    if (m_services.downloads)
        m_services.downloads->setLinkText(links);
    if (m_services.router && m_services.router->page() != QLatin1String("explorer"))
        goToDownloadFolder();
}

// The Download folder's page, with the full-size player closed and the first pane item chosen.
void MainWindowState::goToDownloadFolder() {
    // Without the hook set, no page is popped.
    if (isPlayingFullSizeVideo && isPlayingFullSizeVideo())
        emit popPageRequested();
    if (m_services.home) {
        m_services.home->onTopIndexChanged(0);
        if (m_services.router &&
            m_services.router->location() != m_services.home->downloadLocation())
            m_services.router->go(m_services.home->downloadLocation());
    }
}

void MainWindowState::setNotice(const QString &key, const QString &text, bool offersSettings) {
    auto same = [&key](const Notice &n) { return n.key == key; };
    // Replacing in place keeps the notice's position in the joined text; noticeChanged is emitted
    // even when nothing differs.
    if (auto it = std::find_if(m_notices.begin(), m_notices.end(), same); it != m_notices.end())
        *it = {key, text, offersSettings};
    else
        m_notices.append({key, text, offersSettings});
    emit noticeChanged();
}

void MainWindowState::removeNotice(const QString &key) {
    // Emits only when at least one notice with the key was removed.
    if (m_notices.removeIf([&key](const Notice &n) { return n.key == key; }) > 0)
        emit noticeChanged();
}

QString MainWindowState::notice() const {
    QStringList texts;
    for (const Notice &n : m_notices)
        texts.append(n.text);
    // Texts appear in the order their keys were first set, one per line.
    return texts.join(QLatin1Char('\n'));
}

bool MainWindowState::noticeOffersSettings() const {
    return std::any_of(m_notices.begin(), m_notices.end(),
                       [](const Notice &n) { return n.offersSettings; });
}

void MainWindowState::dismissNotice() {
    if (m_notices.isEmpty())
        return;
    m_notices.clear();
    emit noticeChanged();
}

void MainWindowState::openSettingsFromNotice() {
    const QString settings = QStringLiteral("/zir/settings");
    // Without a home provider the pane index falls back to 0.
    onPaneItemClicked(settings, m_services.home ? m_services.home->paneIndexOf(settings) : 0);
}
