#include "screens/home_page/main_window_state.h"

#include "data/storage_services.h"
#include "domain/services/queue_download_services.h"
#include "notifications/desktop_notification.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "tray_app/tray_manager_service.h"
#include "utils/validate_link.h"

#include <QDebug>
#include <QUuid>

MainWindowState::MainWindowState(Services services, QObject *parent)
    : QObject(parent), m_services(services) {
    notificationFactory = [](const QString &id, const QString &title, const QString &body) {
        return std::make_unique<DesktopNotification>(id, title, body);
    };
    m_updateTimer.setInterval(updateCheckSeconds * 1000);
    connect(&m_updateTimer, &QTimer::timeout, this, &MainWindowState::_checkAppVersion);
    if (m_services.home)
        connect(m_services.home, &HomeProvider::changed, this, &MainWindowState::changed);
    if (m_services.queue)
        connect(m_services.queue, &QueueDownloadServices::runningCountChanged, this,
                &MainWindowState::changed);
    if (m_services.downloads)
        connect(m_services.downloads, &DownloadProvider::changed, this, &MainWindowState::changed);
}

MainWindowState::~MainWindowState() {
    qDebug() << "widget dispose";
    if (m_services.settings && m_services.settings->isMinimizeToTray() && m_services.tray)
        m_services.tray->disableTrayIcon();
}

void MainWindowState::start() {
    qDebug() << "init state home page";
    if (m_services.settings && m_services.settings->isMinimizeToTray() && m_services.tray)
        m_services.tray->initTray();
    m_updateTimer.start();
}

void MainWindowState::afterFirstFrame() {
    _initNotify();
    _checkAppVersion();
}

void MainWindowState::_initNotify() {
    m_notification = notificationFactory(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         QStringLiteral("Morvane"), qtTrId("downloadNow"));
    connect(m_notification.get(), &DesktopNotification::clicked, this,
            &MainWindowState::onNotificationClicked);
}

void MainWindowState::_checkAppVersion() {
    emit updateCheckRequested();
}

bool MainWindowState::showToolScreen() const {
    const bool needUpdate = m_services.home && m_services.home->needUpdate();
    const int running = m_services.queue ? m_services.queue->runningCount() : 0;
    return needUpdate && running < 1;
}

void MainWindowState::rebuild() {
    qDebug() << "re build home page";
    if (!m_services.home || !m_services.home->needUpdate())
        return;
    if (stopPlayingVideo)
        stopPlayingVideo();
    if (closeTrackList)
        closeTrackList();
    if (!showToolScreen())
        qDebug() << "đang tải";
}

int MainWindowState::onWindowClose(bool fullScreen) {
    const bool toTray = m_services.settings && m_services.settings->isMinimizeToTray();
    // Without a tray icon a hidden window could not be brought back: ask instead.
    const bool trayShown =
        m_services.tray && (m_services.tray->isActive() || m_services.tray->initTray());
    if (!toTray || fullScreen || !trayShown)
        return AskToClose;
    if (stopPlayingVideo)
        stopPlayingVideo();
    if (m_services.home) {
        m_services.home->onTopIndexChanged(0);
        if (m_services.router)
            m_services.router->go(m_services.home->downloadLocation());
    }
    emit hideWindowRequested();
    return HiddenToTray;
}

void MainWindowState::onClipboardChanged(const QString &text, bool windowFocused) {
    if (text == m_lastClipboardLink)
        return;
    if (!validateUrl(text) || (!isYouTubeVideoLink(text) && !isFacebookVideoLink(text)))
        return;
    m_lastClipboardLink = text;
    if (windowFocused) // a user working in the window is not disturbed
        return;
    if (m_services.settings && m_services.settings->isShowPopup()) {
        qDebug().noquote() << "Clipboard changed: " + text;
        if (m_notification) {
            m_notification->setTitle(text);
            m_notification->show();
        }
    }
}

void MainWindowState::onNotificationClicked() {
    if (m_notification) {
        m_notification->close();
        qDebug().noquote() << "onClick " + m_notification->identifier();
    }
    if (m_services.downloads)
        m_services.downloads->setLinkText(m_lastClipboardLink);
    if (isPlayingFullSizeVideo && isPlayingFullSizeVideo())
        emit popPageRequested();
    if (m_services.home) {
        m_services.home->onTopIndexChanged(0);
        if (m_services.router &&
            m_services.router->location() != m_services.home->downloadLocation())
            m_services.router->go(m_services.home->downloadLocation());
    }
    emit showWindowRequested();
}
