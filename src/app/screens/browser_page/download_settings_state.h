#pragma once

#include "screens/explorer_page/download_options_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The in-page download's settings popup (DownloadSettingsPopup) while it is open: the address
// and its picture, the download options (video or audio, the format, the height or bitrate and
// the trim times) and subtitles, edited on a copy of the saved download options. Download
// stores them as the saved options record (id 1), which the next download uses; Cancel stores
// nothing.
// Not final: QML makes its instances through a derived type.
class DownloadSettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY changed)
    // The kind the popup shows: video (formats, heights, trim) or audio (formats, bitrates).
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(bool dlSubtitles READ dlSubtitles NOTIFY changed)
    Q_PROPERTY(DownloadOptionsState *options READ options CONSTANT)
public:
    explicit DownloadSettingsState(QObject *parent = nullptr);

    QString url() const { return m_url; }
    // Opening the popup on an address: the saved options, or the defaults when none are saved.
    void setUrl(const QString &url);
    QString thumbnailUrl() const;
    bool isVideo() const { return config().dlVideo; }
    bool dlSubtitles() const { return config().dlSubtitles; }
    DownloadOptionsState *options() const { return m_options; }
    const SettingDownloadMapper &config() const { return m_options->config(); }

    // The kind to download; its format is MP4 (MP3) when none of that kind is chosen yet.
    Q_INVOKABLE void chooseVideo();
    Q_INVOKABLE void chooseAudio();
    Q_INVOKABLE void setSubtitles(bool on);
    // Stores the options as the saved options record (id 1).
    Q_INVOKABLE void saveSettings();

signals:
    void changed();

private:
    QString m_url;
    DownloadOptionsState *m_options;
};
