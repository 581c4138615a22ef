#pragma once

#include "data/dto/file.h"
#include "utils/result.h"

#include <QList>
#include <QString>

// What the library's folders and file menus do to the store and to the user's files, acting on
// ids. A file on disk is only ever removed as its record's own path (FileService's rules), to
// the desktop's trash where there is one, and what a deletion removed can be put back.
namespace library_actions {

// Everything one deletion removed, enough to put it back.
struct Deletion {
    QList<ZirFolder> folders;                     // parents before children
    QList<std::pair<qint64, qint64>> folderFiles; // (folder, file) links of those folders
    QList<ZirFile> files;                         // whole records, with their folder lists
    QList<std::pair<QString, QString>> trashed;   // (place in the trash, original path)
    QStringList kept;                             // why a file stayed on disk
};

// A folder of the user's below `parentId` (0: none). Blank names are refused.
Result<ZirFolder> createFolder(const QString &name, qint64 parentId);
// Root folders keep their names; a blank name is refused.
Status renameFolder(qint64 folderId, const QString &name);

// Deletes the folder and every folder below it. Their files stay in the library and on disk,
// in the other folders that hold them, unless `withFiles`: then the files of those folders are
// removed too (their runs stopped first, their records in one transaction, then their own
// files to the trash).
Result<Deletion> deleteFolder(qint64 folderId, bool withFiles);
// Stops the item's run and removes it with its own file.
Result<Deletion> deleteFile(qint64 fileId);
// Puts back what a deletion removed: the records with their ids and folders, the files from the
// trash. A file whose place is taken meanwhile stays in the trash.
Status undo(const Deletion &deletion);

// Links an existing record into a folder (the record itself is not rewritten). The Playlist
// root takes it in a new folder of its own, named after the item; roots other than Playlist
// and Collections take nothing. Gives the folder that now holds it.
Result<ZirFolder> addFileToFolder(qint64 fileId, qint64 folderId);
// Takes a file out of a folder of the user's; it stays in the library and on disk.
Status removeFileFromFolder(qint64 fileId, qint64 folderId);

} // namespace library_actions
