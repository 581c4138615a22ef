#include "webview_manager.h"
#include "app_log_categories.h"

#include <QDebug>
#include <QDir>
#include <QQuickWebEngineProfile>
#include <QStandardPaths>

WebViewManager &WebViewManager::instance() {
    static WebViewManager manager;
    return manager;
}

Status WebViewManager::initialize() {
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qCDebug(lcBrowser).noquote() << "SUPPORT URL PATH: " + support;
    m_dataFolder = support + QStringLiteral("/Tarnwick_Youtube_Downloader.exe.WebView2");
    if (!QDir().mkpath(m_dataFolder)) {
        const QString error = QStringLiteral("cannot create ") + m_dataFolder;
        qCDebug(lcBrowser).noquote() << "WebView environment initialization failed: " + error;
        return Status::failure(error);
    }
    qCDebug(lcBrowser).noquote() << m_dataFolder;
    return {};
}

QQuickWebEngineProfile *WebViewManager::profile() {
    if (!m_profile && !m_dataFolder.isEmpty()) {
        m_profile = new QQuickWebEngineProfile();
        m_profile->setStorageName(QStringLiteral("Tarnwick"));
        m_profile->setOffTheRecord(false);
        m_profile->setPersistentStoragePath(m_dataFolder);
        m_profile->setCachePath(m_dataFolder + QStringLiteral("/cache"));
        m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
    }
    return m_profile;
}
