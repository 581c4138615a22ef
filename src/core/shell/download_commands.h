#pragma once

#include "domain/model/download_setting_mapper.h"
#include "shell/container_fit.h"

#include <QString>

// The part of the media that a download keeps: from `start` for `length` seconds, or to the
// end when `length` is 0. The whole media is {0, 0}.
struct CutRange {
    qint64 start = 0;
    qint64 length = 0;
    bool isWholeMedia() const { return start == 0 && length == 0; }
};

// The argument texts of the three tool runs of one download. Each text is the arguments, each
// with a blank in front of it (see command_line.h); the tool path is not part of it. The runs
// work in the item's work folder (work_directory.h), never in the user's download folder.
class DownloadCommands final {
public:
    DownloadCommands(qint64 fileId, SettingDownloadMapper config, QString url);

    QString buildCommandInfo() const;
    // A `range` other than the whole media is all that the download asks of the site; its
    // result is then the range, and the cut step cuts no more.
    QString buildCommandDowload(const CutRange &range = {}) const;
    // A new item's one run: the tool reads the site, writes the information file where the
    // information command would, and downloads as buildCommandDowload's command does.
    QString buildCommandInfoAndDownload(const CutRange &range = {}) const;
    // Whether a download command text fetches only a range (see buildCommandDowload).
    static bool fetchesOnlyTheRange(const QString &downloadCommand);
    // A cut of `range` re-encodes the range, so it starts and ends where asked whatever the
    // key frames. The whole media is copied as it is when `input` (the downloaded file; empty:
    // input.<ext>) is in the asked container, else re-wrapped into it: the `streams` that fit
    // are copied, the others re-encoded.
    QString buildCommandFormatAndCut(const CutRange &range, const QString &input = {},
                                     const container_fit::Streams &streams = {}) const;
    // Whether the codecs of `input` must be known to build its cut: a whole media going into a
    // container that does not take every codec.
    bool needsStreamProbe(const QString &input) const;

    // The range the options ask for, against a media of `duration` seconds (0: unknown). An
    // end of 0, or at or after the media's end, is the end; none when the range is empty.
    std::optional<CutRange> wantedRange(qint64 duration) const;

    // The user's cookie file when it exists (logged either way).
    static std::optional<QString> _getYouTubeCookieFile();
    // The run's own copy of the cookie file, in its work folder: the tool rewrites the file it
    // is given when it exits, and the user's file must only ever be written by Tarnwick.
    QString runCookieFile() const;
    // The same for the cookie file of another site the user signed in to (site_cookies.h).
    QString siteRunCookieFile() const;

    QString workDirectory() const;
    QString informationFile() const;
    // The extension of the chosen container or audio format (mp4 / mp3 when none is chosen).
    QString resultExtension() const;
    // The link in its encoded form, which holds no blank or quote.
    QString encodedUrl() const;

    // Whether a cut command text asks for no range and copies every stream: its result is the
    // download unchanged.
    static bool isWholeMediaCopy(const QString &cutCommand);

private:
    QString cookieArguments() const;
    QString encodeArguments() const;
    QString rewrapArguments(const container_fit::Streams &streams) const;
    QString sectionArguments(const CutRange &range) const;
    // What the download asks for, from the cookies to the end.
    QString downloadArguments(const CutRange &range) const;

    qint64 m_fileId;
    SettingDownloadMapper m_config;
    QString m_url;
};
