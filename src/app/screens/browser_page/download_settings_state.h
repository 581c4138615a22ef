#pragma once

#include "domain/model/download_setting_mapper.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The in-page download's settings popup (DownloadSettingsPopup) while it is open: video or
// audio, the format, the height or bitrate, subtitles and the trim times, edited on a copy of
// the saved download options. Download stores them as the saved options record (id 1), which
// the next download uses; Cancel stores nothing.
// Not final: QML makes its instances through a derived type.
class DownloadSettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY changed)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(QString videoFormat READ videoFormat NOTIFY changed)
    Q_PROPERTY(QString audioFormat READ audioFormat NOTIFY changed)
    Q_PROPERTY(QString videoSize READ videoSize NOTIFY changed)
    Q_PROPERTY(QString audioBitrate READ audioBitrate NOTIFY changed)
    Q_PROPERTY(bool dlSubtitles READ dlSubtitles NOTIFY changed)
    Q_PROPERTY(bool useStartTime READ useStartTime NOTIFY changed)
    Q_PROPERTY(bool useEndTime READ useEndTime NOTIFY changed)
    // Hours, minutes and seconds of the start and end times, as the time boxes show them.
    Q_PROPERTY(QStringList startParts READ startParts NOTIFY changed)
    Q_PROPERTY(QStringList endParts READ endParts NOTIFY changed)
    Q_PROPERTY(QStringList videoFormats READ videoFormats CONSTANT)
    Q_PROPERTY(QStringList audioFormats READ audioFormats CONSTANT)
    Q_PROPERTY(QStringList videoSizes READ videoSizes CONSTANT)
    Q_PROPERTY(QStringList audioBitrates READ audioBitrates CONSTANT)
public:
    explicit DownloadSettingsState(QObject *parent = nullptr);

    QString url() const { return m_url; }
    // Opening the popup on an address: the saved options, or the defaults when none are saved.
    void setUrl(const QString &url);
    QString thumbnailUrl() const;
    bool isVideo() const { return m_isVideo; }
    QString videoFormat() const;
    QString audioFormat() const;
    QString videoSize() const;
    QString audioBitrate() const;
    bool dlSubtitles() const { return m_config.dlSubtitles; }
    bool useStartTime() const { return m_config.useStartTime; }
    bool useEndTime() const { return m_config.useEndTime; }
    QStringList startParts() const { return m_startParts; }
    QStringList endParts() const { return m_endParts; }
    static QStringList videoFormats();
    static QStringList audioFormats();
    static QStringList videoSizes();
    static QStringList audioBitrates();
    const SettingDownloadMapper &config() const { return m_config; }

    Q_INVOKABLE void chooseVideo();
    Q_INVOKABLE void chooseAudio();
    Q_INVOKABLE void setVideoFormat(const QString &value);
    Q_INVOKABLE void setAudioFormat(const QString &value);
    Q_INVOKABLE void setVideoSize(const QString &value);
    Q_INVOKABLE void setAudioBitrate(const QString &value);
    Q_INVOKABLE void setSubtitles(bool on);
    Q_INVOKABLE void setStartOfVideo(bool on);
    Q_INVOKABLE void setEndOfVideo(bool on);
    // A time box changed: the three parts of the start (or end) time as the boxes hold them.
    Q_INVOKABLE void setStartParts(const QString &hours, const QString &minutes,
                                   const QString &seconds);
    Q_INVOKABLE void setEndParts(const QString &hours, const QString &minutes,
                                 const QString &seconds);
    // What a time box keeps of an edit: two digits from 00 to 59 (the last two digits typed).
    Q_INVOKABLE static QString timePart(const QString &text);
    // Stores the options as the saved options record (id 1).
    Q_INVOKABLE void saveSettings();

signals:
    void changed();

private:
    void update(const SettingDownloadMapper &config);
    static QStringList partsOf(const QString &time);

    QString m_url;
    SettingDownloadMapper m_config;
    bool m_isVideo = true;
    QStringList m_startParts;
    QStringList m_endParts;
};
