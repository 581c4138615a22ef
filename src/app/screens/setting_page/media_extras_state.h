#pragma once

#include "domain/model/media_extras.h"

#include <QObject>
#include <QStringList>

#include <functional>

// The media extras as a form the window edits: the settings page's defaults, or the extras of
// the downloads started from the library page (the More Setting flyout). Each change is checked
// and handed on at once; a text that is refused leaves the record as it was and says why, in
// the user's language, in the field's error.
class MediaExtrasState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString subtitleLanguages READ subtitleLanguages NOTIFY changed)
    Q_PROPERTY(bool autoSubtitles READ autoSubtitles NOTIFY changed)
    Q_PROPERTY(bool subtitlesBeside READ subtitlesBeside NOTIFY changed)
    // 0 srt, 1 vtt
    Q_PROPERTY(int subtitleFileFormat READ subtitleFileFormat NOTIFY changed)
    Q_PROPERTY(bool cover READ cover NOTIFY changed)
    Q_PROPERTY(bool metadata READ metadata NOTIFY changed)
    Q_PROPERTY(bool chapters READ chapters NOTIFY changed)
    // 0 off, 1 remove the segments, 2 mark them as chapters
    Q_PROPERTY(int sponsorBlock READ sponsorBlock NOTIFY changed)
    Q_PROPERTY(QStringList sponsorCategories READ sponsorCategories NOTIFY changed)
    Q_PROPERTY(QStringList sponsorCategoryNames READ sponsorCategoryNames CONSTANT)
    Q_PROPERTY(QString sponsorBlockApi READ sponsorBlockApi NOTIFY changed)
    // 0 most compatible, 1 best quality, 2 smallest file
    Q_PROPERTY(int codec READ codec NOTIFY changed)
    Q_PROPERTY(QString speedLimit READ speedLimit NOTIFY changed)
    // Why the last text given for the field was refused ("" when it was taken).
    Q_PROPERTY(QString subtitleLanguagesError READ subtitleLanguagesError NOTIFY changed)
    Q_PROPERTY(QString speedLimitError READ speedLimitError NOTIFY changed)
    Q_PROPERTY(QString sponsorBlockApiError READ sponsorBlockApiError NOTIFY changed)
public:
    using Load = std::function<MediaExtras()>;
    using Apply = std::function<void(const MediaExtras &)>;
    MediaExtrasState(Load load, Apply apply, QObject *parent = nullptr);

    const MediaExtras &extras() const { return m_extras; }

    QString subtitleLanguages() const;
    bool autoSubtitles() const { return m_extras.autoSubtitles; }
    bool subtitlesBeside() const { return m_extras.subtitlesBeside; }
    int subtitleFileFormat() const;
    bool cover() const { return m_extras.cover; }
    bool metadata() const { return m_extras.metadata; }
    bool chapters() const { return m_extras.chapters; }
    int sponsorBlock() const { return int(m_extras.sponsorBlock); }
    QStringList sponsorCategories() const { return m_extras.sponsorCategories; }
    static QStringList sponsorCategoryNames();
    QString sponsorBlockApi() const { return m_extras.sponsorBlockApi; }
    int codec() const { return int(m_extras.codec); }
    QString speedLimit() const { return m_extras.speedLimit; }
    QString subtitleLanguagesError() const { return m_languagesError; }
    QString speedLimitError() const { return m_speedLimitError; }
    QString sponsorBlockApiError() const { return m_apiError; }

    // Reads the record again (the page and the flyout do this each time they open); the errors
    // of texts refused before are forgotten.
    Q_INVOKABLE void open();

    // "" for none, else languages such as "en, de", or "all". False when refused.
    Q_INVOKABLE bool setSubtitleLanguages(const QString &text);
    Q_INVOKABLE void setAutoSubtitles(bool on);
    Q_INVOKABLE void setSubtitlesBeside(bool on);
    Q_INVOKABLE void setSubtitleFileFormat(int index);
    Q_INVOKABLE void setCover(bool on);
    Q_INVOKABLE void setMetadata(bool on);
    Q_INVOKABLE void setChapters(bool on);
    Q_INVOKABLE void setSponsorBlock(int mode);
    // Ticks or unticks one category; the last one ticked stays (a choice needs one).
    Q_INVOKABLE void setSponsorCategory(const QString &name, bool on);
    // "" for the public service, else an http or https address. False when refused.
    Q_INVOKABLE bool setSponsorBlockApi(const QString &text);
    Q_INVOKABLE void setCodec(int index);
    // "" for no limit, else a rate such as "500K" or "2M" (bytes a second). False when refused.
    Q_INVOKABLE bool setSpeedLimit(const QString &text);

signals:
    void changed();

private:
    void change(const std::function<void(MediaExtras &)> &edit);
    // Says why a text was refused; false.
    bool refuse(QString &error, const char *refusal);

    Load m_load;
    Apply m_apply;
    MediaExtras m_extras;
    QString m_languagesError;
    QString m_speedLimitError;
    QString m_apiError;
};

// The library page's form for the downloads it starts. A type of its own only so that QML's
// tools tell its singleton from the settings page's; it behaves as the form it is.
class DownloadExtrasState final : public MediaExtrasState {
    Q_OBJECT
public:
    using MediaExtrasState::MediaExtrasState;
};
