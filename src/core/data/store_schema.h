#pragma once

#include <span>

class QSqlDatabase;
class QString;

// The library's tables. Files keep their large information text in a table of its own, so
// list queries never page through it; the two sides of the file/folder membership are two
// independent link tables: a file's folders in the order they were added, a folder's files in
// id order.
inline constexpr const char *kSchemaVersion1[] = {
    "CREATE TABLE zir_file ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " title TEXT NOT NULL, path TEXT NOT NULL, url TEXT NOT NULL, format TEXT NOT NULL,"
    " videoQuality TEXT NOT NULL, updatedAt TEXT NOT NULL, percentDownloaded REAL NOT NULL,"
    " status INTEGER NOT NULL, error TEXT NOT NULL DEFAULT '', duration INTEGER NOT NULL DEFAULT 0,"
    " commandInfo TEXT NOT NULL DEFAULT '', commandDownload TEXT NOT NULL DEFAULT '',"
    " commnadFormatAndCut TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX zir_file_status ON zir_file(status)",
    "CREATE INDEX zir_file_status_format ON zir_file(status, format)",
    "CREATE TABLE zir_file_meta (file_id INTEGER PRIMARY KEY, data BLOB NOT NULL)",
    "CREATE TABLE zir_folder ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL, imageUrl TEXT NOT NULL, type INTEGER NOT NULL,"
    " parentFolderId INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX zir_folder_parent ON zir_folder(parentFolderId)",
    "CREATE INDEX zir_folder_type ON zir_folder(type)",
    // ZirFile.parentFolders
    "CREATE TABLE zir_file_parent_folders (file_id INTEGER NOT NULL, folder_id INTEGER NOT NULL)",
    "CREATE UNIQUE INDEX zir_file_parent_folders_pair ON zir_file_parent_folders(file_id, "
    "folder_id)",
    // ZirFolder.files, clustered by folder so a folder's list is one range read in id order
    "CREATE TABLE zir_folder_files (folder_id INTEGER NOT NULL, file_id INTEGER NOT NULL,"
    " PRIMARY KEY(folder_id, file_id)) WITHOUT ROWID",
    "CREATE INDEX zir_folder_files_file ON zir_folder_files(file_id)",
    "CREATE TABLE setting_download ("
    " id INTEGER PRIMARY KEY, startTime TEXT, endTime TEXT, useStartTime INTEGER, useEndTime "
    "INTEGER,"
    " dlVideo INTEGER NOT NULL, dlAudio INTEGER NOT NULL, dlThumbnail INTEGER NOT NULL,"
    " dlSubtitles INTEGER NOT NULL, vSize TEXT NOT NULL, aBitrate TEXT NOT NULL, vFormat TEXT,"
    " aFormat TEXT, sponsorBlock INTEGER NOT NULL, isDownloadZir INTEGER)",
};

// Format 2: what a library row shows of the media information (its title and thumbnail
// address) is kept beside the record, written with the information text, so lists never read
// that text.
inline constexpr const char *kSchemaVersion2[] = {
    "ALTER TABLE zir_file ADD COLUMN infoTitle TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE zir_file ADD COLUMN thumbnail TEXT NOT NULL DEFAULT ''",
};
// Fills the two columns of format 2 from the information texts stored before; false with the
// reason in `error` when it fails.
bool fillInformationColumns(QSqlDatabase &db, QString *error);

// Format 3: which media each item holds (the download tool's extractor and the media's id, see
// MediaKey), kept beside the record and written with the information text, so that a link
// already downloaded is found without reading any information text.
inline constexpr const char *kSchemaVersion3[] = {
    "ALTER TABLE zir_file ADD COLUMN mediaSite TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE zir_file ADD COLUMN mediaId TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX zir_file_media ON zir_file(mediaId, mediaSite)",
};
// Fills the two columns of format 3 from the information texts stored before.
bool fillMediaColumns(QSqlDatabase &db, QString *error);

// How a library of each older format is brought to the current one: the steps run in order,
// each in a transaction of its own that also writes its version, so a library is never left
// between two formats. A new format adds a step; older steps never change. A step may end with
// work that SQL alone cannot do (`fill`).
struct StoreMigration {
    int toVersion;
    std::span<const char *const> statements;
    bool (*fill)(QSqlDatabase &db, QString *error) = nullptr;
};
inline constexpr StoreMigration kStoreMigrations[] = {
    {1, kSchemaVersion1},
    {2, kSchemaVersion2, fillInformationColumns},
    {3, kSchemaVersion3, fillMediaColumns},
};
