#pragma once

#include "domain/model/download_setting_mapper.h"
#include "screens/explorer_page/trim_range.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DownloadRequests;
class ObjectBox;

// The download options a user picks before a download: video or audio, the format, the video
// height or audio bitrate, and the part of the media to keep. The library page edits the
// options in force, each change stored at once; the browser's download popup edits a copy of
// its own, which it stores on Download.
// Not final: QML's declaration of the type derives from it.
class DownloadOptionsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the library page and the download popup")
    Q_PROPERTY(bool dlVideo READ dlVideo NOTIFY configChanged)
    Q_PROPERTY(QString videoFormat READ videoFormat NOTIFY configChanged)
    Q_PROPERTY(QString audioFormat READ audioFormat NOTIFY configChanged)
    // The format in force in capitals, for the format button.
    Q_PROPERTY(QString formatLabel READ formatLabel NOTIFY configChanged)
    Q_PROPERTY(QString videoSize READ videoSize NOTIFY configChanged)
    Q_PROPERTY(QString audioBitrate READ audioBitrate NOTIFY configChanged)
    // The quality box: video heights or audio bitrates, by the kind downloaded.
    Q_PROPERTY(QStringList qualityEntries READ qualityEntries NOTIFY qualityEntriesChanged)
    Q_PROPERTY(int qualityIndex READ qualityIndex NOTIFY configChanged)
    Q_PROPERTY(QString startTime READ startTime NOTIFY configChanged)
    Q_PROPERTY(QString endTime READ endTime NOTIFY configChanged)
    Q_PROPERTY(bool useStartTime READ useStartTime NOTIFY configChanged)
    Q_PROPERTY(bool useEndTime READ useEndTime NOTIFY configChanged)
    // Hours, minutes and seconds of the start and end times, as three time boxes show them; a
    // time that has not three parts shows as 00:00:00.
    Q_PROPERTY(QStringList startParts READ startParts NOTIFY configChanged)
    Q_PROPERTY(QStringList endParts READ endParts NOTIFY configChanged)
    // The cut in force, for the banner: the times it keeps, "" for the media's own start or end.
    Q_PROPERTY(bool trimInForce READ trimInForce NOTIFY configChanged)
    Q_PROPERTY(QString trimFrom READ trimFrom NOTIFY configChanged)
    Q_PROPERTY(QString trimTo READ trimTo NOTIFY configChanged)
    // The last change of the cut was refused (its start lies at or after its end).
    Q_PROPERTY(bool trimRefused READ trimRefused NOTIFY trimRefusedChanged)

    Q_PROPERTY(QStringList videoFormats READ videoFormats CONSTANT)
    Q_PROPERTY(QStringList audioFormats READ audioFormats CONSTANT)
    Q_PROPERTY(QStringList videoSizes READ videoSizes CONSTANT)
    Q_PROPERTY(QStringList audioBitrates READ audioBitrates CONSTANT)
public:
    // The options in force, kept by `requests`: each change is stored at once, and every
    // options record the store announces (saved here or elsewhere) is shown. A cut that keeps
    // nothing is refused, as it would spoil every later download. Without `requests` the
    // defaults are shown and nothing changes.
    DownloadOptionsState(DownloadRequests *requests, ObjectBox *store, QObject *parent = nullptr);
    // A copy of its own, set with load() and read with config(); it takes any cut.
    explicit DownloadOptionsState(QObject *parent = nullptr);

    const SettingDownloadMapper &config() const;
    // The copy starts over from `config` (a state of its own only).
    void load(const SettingDownloadMapper &config);
    // Any change of the options, stored (or kept in the copy) like the others.
    void change(const std::function<void(SettingDownloadMapper &)> &edit);

    bool dlVideo() const;
    QString videoFormat() const;
    QString audioFormat() const;
    QString formatLabel() const;
    QString videoSize() const;
    QString audioBitrate() const;
    QStringList qualityEntries() const;
    int qualityIndex() const;
    QString startTime() const;
    QString endTime() const;
    bool useStartTime() const;
    bool useEndTime() const;
    QStringList startParts() const;
    QStringList endParts() const;
    bool trimInForce() const;
    QString trimFrom() const;
    QString trimTo() const;
    bool trimRefused() const { return m_trimRefused; }
    static QStringList videoFormats();
    static QStringList audioFormats();
    static QStringList videoSizes();
    static QStringList audioBitrates();

    // A format of one kind chooses that kind and clears the other kind's format.
    Q_INVOKABLE void setVideoFormat(const QString &value);
    Q_INVOKABLE void setAudioFormat(const QString &value);
    // A value that is no height (bitrate) changes nothing.
    Q_INVOKABLE void setVideoSize(const QString &value);
    Q_INVOKABLE void setAudioBitrate(const QString &value);
    Q_INVOKABLE void chooseQuality(int index);

    // The cut is edited on a draft that starts from the options; every change the draft
    // takes is applied.
    Q_INVOKABLE void beginTrimEdit();
    Q_INVOKABLE void setStartTime(const QString &time);
    Q_INVOKABLE void setEndTime(const QString &time);
    Q_INVOKABLE void setUseStartTime(bool use);
    Q_INVOKABLE void setUseEndTime(bool use);
    // What a time field reports: the time, and "Start of video" ticked exactly for 00:00:00.
    Q_INVOKABLE void reportStartTime(const QString &time);
    Q_INVOKABLE void reportEndTime(const QString &time);
    // The same from three time boxes, each filtered as filterTimeBox does.
    Q_INVOKABLE void reportStartParts(const QString &hours, const QString &minutes,
                                      const QString &seconds);
    Q_INVOKABLE void reportEndParts(const QString &hours, const QString &minutes,
                                    const QString &seconds);
    // Ticking "Start of video" ("End of video") sets the time to 00:00:00 as well; unticking
    // keeps the time.
    Q_INVOKABLE void tickStartOfVideo(bool ticked);
    Q_INVOKABLE void tickEndOfVideo(bool ticked);
    // What a time box keeps of an edit: two digits from 00 to 59.
    Q_INVOKABLE static QString filterTimeBox(const QString &text);
    Q_INVOKABLE static QStringList timeBoxes(const QString &time);
    const TrimRange &trimDraft() const { return m_trimDraft; }

signals:
    void configChanged();
    void qualityEntriesChanged();
    void trimRefusedChanged();

private:
    void store(const SettingDownloadMapper &config);
    void changeTrim(const std::function<void(TrimRange &)> &edit);
    void reloaded();
    void setTrimRefused(bool refused);

    DownloadRequests *m_requests = nullptr;
    bool m_ownCopy = false;
    SettingDownloadMapper m_copy;
    TrimRange m_trimDraft;
    bool m_trimRefused = false;
};
