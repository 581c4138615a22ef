#pragma once

#include "domain/model/download_setting_mapper.h"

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
    QString buildCommandDowload() const;
    // A cut of `range` re-encodes the range, so it starts and ends where asked whatever the
    // key frames; the whole media is copied as it is.
    QString buildCommandFormatAndCut(const CutRange &range) const;

    // The range the options ask for, against a media of `duration` seconds (0: unknown). An
    // end of 0, or at or after the media's end, is the end; none when the range is empty.
    std::optional<CutRange> wantedRange(qint64 duration) const;

    // The user's cookie file when it exists (logged either way).
    static std::optional<QString> _getYouTubeCookieFile();
    // The run's own copy of the cookie file, in its work folder: the tool rewrites the file it
    // is given when it exits, and the user's file must only ever be written by Tarnwick.
    QString runCookieFile() const;

    QString workDirectory() const;
    QString informationFile() const;
    // The extension of the chosen container or audio format (mp4 / mp3 when none is chosen).
    QString resultExtension() const;
    // The link in its encoded form, which holds no blank or quote.
    QString encodedUrl() const;

    // Whether a cut command text asks for no range: its result is the download unchanged.
    static bool isWholeMediaCopy(const QString &cutCommand);

private:
    QString cookieArguments() const;
    QString encodeArguments() const;

    qint64 m_fileId;
    SettingDownloadMapper m_config;
    QString m_url;
};
