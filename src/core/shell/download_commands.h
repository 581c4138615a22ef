#pragma once

#include "domain/model/download_setting_mapper.h"

#include <QString>

// The argument texts of the three tool runs of one download. Each text is the arguments, each
// with a blank in front of it (see command_line.h); the tool path is not part of it.
class DownloadCommands final {
public:
    DownloadCommands(qint64 fileId, SettingDownloadMapper config, QString url, QString baseDir);

    QString buildCommandInfo() const;
    QString buildCommandDowload() const;
    QString buildCommandFormatAndCut() const;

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

private:
    QString cookieArguments() const;

    qint64 m_fileId;
    SettingDownloadMapper m_config;
    QString m_url;
    QString m_baseDir;
};
