/*
 * Keeps the link text and passes reported tool versions to the settings store, emitting changed()
 * after either.
 */
#include "provider/download_provider.h"

#include "data/storage_services.h"

DownloadProvider::DownloadProvider(StorageService *settings, QObject *parent)
    : QObject(parent), m_settings(settings) {}

void DownloadProvider::setLinkText(const QString &text) {
    // An equal value emits nothing, so a binding that writes back what it read does not loop.
    if (text == m_linkText)
        return;
    m_linkText = text;
    emit changed();
}

void DownloadProvider::updateAppVersion(const QString &ffmpegVersion, const QString &ytdlpVersion) {
    // Without a settings store the versions are dropped, but watchers are still told.
    if (m_settings) {
        m_settings->ffmpegVersion(ffmpegVersion);
        m_settings->ytdlpVersion(ytdlpVersion);
    }
    emit changed();
}
