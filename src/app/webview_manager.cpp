/*
 * Holds the process-wide browser environment as a singleton. initialize must run first: it sets
 * and creates the profile data folder. The web engine part and the profile are created on first
 * request and cached after that. profile needs both a data folder and a loaded engine part, so it
 * returns null before initialize or after a failed load.
 */
#include "webview_manager.h"
#include "app_log_categories.h"
#include "platform/platform.h"
#include "web_part.h"

#include <QDebug>
#include <QDir>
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

WebPart *WebViewManager::webPart() {
    // The flag is set before the load, so a failed load is not retried; later calls return null at
    // once.
    if (!m_webPartTried) {
        m_webPartTried = true;
        QString error;
        const auto entry = reinterpret_cast<WebPartEntry>(platform::privateLibrarySymbol(
            QString::fromLatin1(webPartLibraryName), webPartEntryName, &error));
        if (entry)
            m_webPart = entry();
        else
            qCWarning(lcBrowser).noquote() << "The web engine cannot be loaded: " + error;
    }
    return m_webPart;
}

QObject *WebViewManager::profile() {
    if (!m_profile && !m_dataFolder.isEmpty() && webPart())
        m_profile = m_webPart->makePersistentProfile(m_dataFolder);
    return m_profile;
}
