#pragma once

#include "data/dto/download_setting.h"
#include "data/dto/file.h"
#include "data/dto/file_row.h"
#include "data/file_list_query.h"
#include "utils/result.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SqliteReader;
struct MediaKey;
class StoreStatements;

// The library: files, folders and the saved download options, kept in SQLite in
// "<pathResource>/objectbox1". One instance for the whole run, used on the main thread only.
//
// Reads are consistent with every write made before them. Watchers connect to the change
// signals, which are emitted after every write that touches their entity, once it has
// committed (a write inside `inTransaction` is announced when the transaction commits, and
// never when it rolls back). The signals with an id say which record changed; the three plain
// ones are emitted beside them for watchers that reload everything.
// Lists of files leave the large information text unread (`ZirFile::metaDataLoaded` false);
// `getFile` reads a whole record.
class ObjectBox final : public QObject {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 3;

    // Why a library could not be opened: only a damaged one may be set aside and made anew;
    // any other reason (a newer format, no access, another program holding it) is reported.
    enum class OpenFailure { none, damaged, refused };

    // Opens or makes the store in the default directory.
    static Result<std::unique_ptr<ObjectBox>> create(OpenFailure *failure = nullptr);
    // Opens or makes the store in `directory` (tests, the command line's --data-dir).
    static Result<std::unique_ptr<ObjectBox>> open(const QString &directory,
                                                   OpenFailure *failure = nullptr);
    // Deletes the default directory with everything in it; errors are swallowed.
    static void deleteObjectBoxDirectory();
    // Renames the default directory to "objectbox1.damaged-<date>" and gives the new path.
    static Result<QString> moveObjectBoxDirectoryAside();
    static QString defaultDirectory();

    ~ObjectBox() override;

    // Files
    Status addFile(ZirFile &file, const QList<ZirFolder> &folders);
    Status updateFile(const ZirFile &file);
    std::optional<ZirFile> getFile(qint64 id) const;
    // The record without its information text and folder list, as the lists give it.
    std::optional<ZirFile> getFileRow(qint64 id) const;
    Status deleteFile(qint64 id);
    // Items left downloading, fetching or processing become paused; with `isOrphaned`, only
    // those it names (an item that another process still runs stays as it is).
    Status updateAllFileInDatabaseToPaused(const std::function<bool(qint64)> &isOrphaned = {});
    // The items whose record says they are running, with their progress.
    struct RunningFile {
        qint64 id = 0;
        int status = 0;
        double percent = 0;
        bool operator==(const RunningFile &) const = default;
    };
    QList<RunningFile> runningFiles() const;
    // Tells the watchers about a record that another process changed, added or removed.
    void announceOutsideChange(qint64 id);
    QList<ZirFile> getAllFileInParentFolder(qint64 folderId) const;
    qint64 numberOfItemsInFolder(qint64 folderId) const;
    // How many records other than `exceptId` hold `path` as their file.
    qint64 numberOfFilesWithPath(const QString &path, qint64 exceptId) const;
    // Links an existing file into one more folder, both sides (adding to a collection).
    Status addFileToFolder(qint64 fileId, qint64 folderId);

    // Queries of the library pages; files come without their information text.
    QList<ZirFile> getAllFiles() const; // id order
    QList<ZirFile> getAllFilesNewestFirst() const;
    QList<ZirFile> getFilesWithStatus(DownloadStatus status) const; // newest first
    QList<ZirFile> getFilesWithStatusAndFormats(DownloadStatus status,
                                                const QStringList &formats) const;
    // Which media the item holds, as its information text said (none: not known yet).
    std::optional<MediaKey> mediaKeyOfFile(qint64 id) const;
    // The items holding that media (see MediaKey) in that status, newest first.
    QList<ZirFile> filesOfMedia(const MediaKey &key, DownloadStatus status) const;
    // The folders that still exist among a file's parent folders.
    QList<ZirFolder> parentFoldersOf(const ZirFile &file) const;

    // List rows of the library pages (see FileListQuery): the ids a page lists, in its order;
    // the row of one record when the page lists it; the rows of records by id, in that order.
    QList<qint64> listedFileIds(const FileListQuery &query) const;
    std::optional<FileRow> listedFileRow(const FileListQuery &query, qint64 id) const;
    QList<FileRow> fileRowsWithIds(const QList<qint64> &ids) const;

    // Folders
    Status addFolder(ZirFolder &folder);
    Status deleteFolder(qint64 id);
    // The folder and every folder below it, in one transaction: their records and their lists
    // of files go, the files and their other folders stay. Gives the ids of the folders removed.
    Result<QList<qint64>> deleteFolderTree(qint64 id);
    // `id` and the ids of every folder below it, at any depth.
    QList<qint64> folderTree(qint64 id) const;
    // Unlinks a file from one folder, both sides; the file and its other folders stay.
    Status removeFileFromFolder(qint64 fileId, qint64 folderId);
    QList<ZirFolder> getAllFolders() const;
    std::optional<ZirFolder> getFolderById(qint64 id) const;
    QList<ZirFolder> getFoldersByParent(qint64 parentFolderId) const; // 0: the root folders
    QList<ZirFolder> getFoldersByType(ZirFolderType type) const;

    // Saved download options (one record, id 1)
    Status putSettingDownload(const SettingDownload &setting);
    std::optional<SettingDownload> getSettingDownload(qint64 id = 1) const;

    QString directory() const { return m_directory; }

    // Runs `work` as one transaction (many writes commit at once); it may nest.
    Status inTransaction(const std::function<Status()> &work);

signals:
    void filesChanged();
    void foldersChanged();
    void settingDownloadChanged();
    void fileAdded(qint64 id);
    void fileChanged(qint64 id);
    void fileRemoved(qint64 id);
    // The file was linked into one more folder.
    void fileFoldersChanged(qint64 id);
    // Many records changed at once (the start-up sweep); lists read again.
    void filesReset();
    void folderAdded(qint64 id);
    void folderChanged(qint64 id);
    void folderRemoved(qint64 id);

private:
    enum class Change {
        fileAdded,
        fileChanged,
        fileRemoved,
        fileFolders,
        filesSwept,
        foldersTouched,
        folderAdded,
        folderChanged,
        folderRemoved,
        settingDownload,
    };
    // Emits the change now, or, inside a transaction, once it has committed.
    void announce(Change change, qint64 id = 0);
    void emitChange(Change change, qint64 id);

    ObjectBox(QString directory, QString connectionName);
    Status initialise(OpenFailure *failure);
    Status migrate();
    QList<ZirFile> fileRows(const QString &where, const QVariantList &bindings,
                            qsizetype expected = 0) const;
    QList<ZirFolder> folderRows(const QString &where, const QVariantList &bindings) const;
    Status writeMetaData(qint64 id, const QString &metaData);
    bool metaDataUnchanged(qint64 id, const QString &metaData) const;
    void rememberMetaData(qint64 id, const QString &metaData) const;

    QString m_directory;
    QString m_connectionName;
    QSqlDatabase m_db;
    std::unique_ptr<StoreStatements> m_statements;
    std::unique_ptr<SqliteReader> m_reader;
    int m_transactionDepth = 0;
    // The information texts written last, held by reference (QString shares its buffer), so a
    // progress update that carries the same text again does not compress and write it again.
    // Texts written inside a transaction count only once it has committed.
    mutable QList<std::pair<qint64, QString>> m_recentMetaData;
    QList<std::pair<qint64, QString>> m_uncommittedMetaData;
    QList<std::pair<Change, qint64>> m_uncommittedChanges;
};

// The library instance of this run (none before start-up made it).
ObjectBox *objectbox();
void installObjectBox(std::unique_ptr<ObjectBox> box);

// The first folder of that type, or none.
std::optional<ZirFolder> findFolderByType(const ObjectBox &store, ZirFolderType type);
