#pragma once

#include "domain/model/metadata.h"
#include "domain/model/yt_dlp_config_enums.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <optional>

// One downloaded or downloading item of the library.
struct ZirFile {
    qint64 id = 0; // 0: not stored yet; the store assigns the next id on the first put
    QString title;
    QString path;
    QString url;
    QString format;
    QString videoQuality;
    QString updatedAt;
    double percentDownloaded = 0;
    qint64 status = enumCode(DownloadStatus::fetching);
    QString error;
    QString metaData = QStringLiteral("{}");
    qint64 duration = 0;
    QString commandInfo;
    QString commandDownload;
    QString commnadFormatAndCut;

    // Ids of the folders that hold this file, in the order they were added. Filled by the
    // store's addFile and getFile; changed only through the store's folder operations.
    QList<qint64> parentFolders;

    // List queries leave the large information text unread; such a record is stored back
    // without touching the stored text, unless copyWith gave it a new one.
    bool metaDataLoaded = true;

    std::optional<DownloadStatus> downloadStatus() const;
    // `metaData` read as media information; a fresh record each call.
    Result<VideoInfo> metadata() const;

    // Optional named values for copyWith; only the fields that are set are written.
    struct Changes {
        std::optional<QString> path;
        std::optional<QString> title;
        std::optional<qint64> duration;
        std::optional<double> percentDownloaded;
        std::optional<qint64> status;
        std::optional<QString> error;
        std::optional<QString> metaData;
        std::optional<QString> commandInfo;
        std::optional<QString> commandDownload;
        std::optional<QString> commnadFormatAndCut;
    };
    // Writes the given values into this very record and returns it; nothing is stored.
    ZirFile &copyWith(const Changes &changes);
};

// A library folder: one of the root folders or a folder that the user or a playlist made.
struct ZirFolder {
    qint64 id = 0;
    QString name;
    QString imageUrl;
    qint64 type = enumCode(ZirFolderType::defaultFolder);
    qint64 parentFolderId = 0; // 0: no parent (a root folder)

    std::optional<ZirFolderType> folderType() const;
};
