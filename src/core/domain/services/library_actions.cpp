/*
 * Carries out the library's folder and item actions on the open store: creating, renaming and
 * linking folders, deleting items or whole folder trees together with their own files, and undoing
 * a deletion. A deletion runs in fixed steps: collectTree gathers a folder tree and its links,
 * planFiles settles each item's file fate, and removeItems stops the runs, moves files to the
 * trash and then drops the records in one transaction. Each step writes what it removed into one
 * Deletion, which undo later reads back. The two filesKept functions run the same planning without
 * stopping, moving or removing anything.
 */
#include "domain/services/library_actions.h"

#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "shell/work_directory.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <functional>

namespace library_actions {

namespace {

// The icon that every folder made by createFolder gets, including the per-item folders of the
// Playlist root.
const QString kFolderIcon = QStringLiteral("assets/svg/ic_folder.svg");

// Every public action starts here, so that a library that is not open gives a failure with a
// message instead of a null store.
Result<ObjectBox *> store() {
    if (ObjectBox *box = objectbox())
        return box;
    return Result<ObjectBox *>::failure(QStringLiteral("The library is not open"));
}

// Only folders of the default type count as the user's; renameFolder refuses every other type.
bool isUserFolder(const ZirFolder &folder) {
    return folder.folderType() == ZirFolderType::defaultFolder;
}

// A status that is absent compares unequal to each of the three, so an item with no status counts
// as not running.
bool isRunning(const ZirFile &file) {
    const std::optional<DownloadStatus> status = file.downloadStatus();
    return status == DownloadStatus::fetching || status == DownloadStatus::downloading ||
           status == DownloadStatus::processing;
}

// An item whose run was stopped but which stays in the library waits paused, never as a
// running row with nothing behind it.
void pauseIfRunning(ObjectBox &library, qint64 fileId) {
    // The record is read again from the store, so the status tested is the stored one at this
    // moment.
    std::optional<ZirFile> file = library.getFileRow(fileId);
    if (file && isRunning(*file))
        warnIfFailed(
            library.updateFile(file->copyWith({.status = enumCode(DownloadStatus::paused)})));
}

// One item of a deletion, paired with what is to become of its own file; fate stays none unless
// planFiles finds a file on disk.
struct Planned {
    ZirFile file;
    FileFate fate = FileFate::none;
};

// Decides, before anything is removed, what becomes of each item's own file. Items of the same
// deletion that hold the same file let it go together: it goes with the first of them.
QList<Planned> planFiles(const ObjectBox &library, const QList<ZirFile> &files) {
    const FileService &service = FileService::instance();
    QHash<QString, FileFate> byPath;
    QList<Planned> planned;
    for (const ZirFile &file : files) {
        Planned entry{file};
        // Only a path that names an existing regular file gets a fate; an empty path, a missing
        // file or a directory stays none.
        if (!file.path.isEmpty() && QFileInfo(file.path).isFile()) {
            // A later item with an already planned path gets none when the first sends the file to
            // the trash, so the file is moved once; shared and outside carry over unchanged.
            if (const auto seen = byPath.constFind(file.path); seen != byPath.cend()) {
                entry.fate = *seen == FileFate::trash ? FileFate::none : *seen;
            } else {
                // Counts the other items of this same deletion that hold the same path, which the
                // store's count must be weighed against.
                const auto alsoDeleted =
                    std::count_if(files.cbegin(), files.cend(), [&file](const ZirFile &other) {
                        return other.id != file.id && other.path == file.path;
                    });
                // A file is shared only when the store counts more holders than the deletion's
                // other items: with alsoDeleted 1, a count of 2 leaves a holder behind (shared), a
                // count of 1 does not (trash).
                if (!service.isInDownloadFolder(file.path))
                    entry.fate = FileFate::outside;
                else if (library.numberOfFilesWithPath(file.path, file.id) > alsoDeleted)
                    entry.fate = FileFate::shared;
                else
                    entry.fate = FileFate::trash;
                // Remembered per path, so that later items of the deletion with this path take the
                // branch above.
                byPath.insert(file.path, entry.fate);
            }
        }
        planned.append(entry);
    }
    return planned;
}

// Only shared and outside files are listed, because planning never yields failed and trash or none
// leave nothing on disk.
QList<KeptFile> keptByPlan(const QList<Planned> &planned) {
    QList<KeptFile> kept;
    for (const Planned &entry : planned) {
        if (entry.fate == FileFate::shared || entry.fate == FileFate::outside)
            kept.append({entry.file.id, entry.file.path, entry.fate});
    }
    return kept;
}

// Removes the items, and in the same transaction whatever `removeMore` removes (a folder tree).
// Their runs stop, their own files go to the trash, and only then their records go. An item
// whose file must stay outside the download folder, or could not be moved, stays in the
// library; files already in the trash come back when the records cannot go.
Status removeItems(ObjectBox &library, const QList<ZirFile> &files, OutsideFile outside,
                   const std::function<Status()> &removeMore, Deletion &deletion) {
    // With keepItem, an item whose file is outside stays in the library whole; with removeItemOnly
    // it goes on, and its file stays.
    QList<Planned> going;
    for (const Planned &entry : planFiles(library, files)) {
        if (entry.fate == FileFate::outside && outside == OutsideFile::keepItem)
            deletion.kept.append({entry.file.id, entry.file.path, FileFate::outside, true});
        else
            going.append(entry);
    }
    // Every item that goes has its run stopped before any file is moved or record removed,
    // including those whose move fails below.
    for (const Planned &entry : going)
        DownloadRequests::stopRunner(entry.file.id);

    const FileService &service = FileService::instance();
    QHash<QString, QString> unmoved; // path, why
    QList<std::pair<QString, QString>> trashed;
    QStringList erased;
    for (const Planned &entry : going) {
        if (entry.fate != FileFate::trash)
            continue;
        // A failure records why under the path, an empty result means the file was deleted
        // outright, and any other result is its place in the trash, kept with the original path so
        // it can be put back.
        const Result<QString> moved = service.trashFile(entry.file.path);
        if (!moved)
            unmoved.insert(entry.file.path, moved.error());
        else if (moved->isEmpty())
            erased.append(entry.file.path);
        else
            trashed.append({*moved, entry.file.path});
    }
    QList<Planned> removed;
    for (const Planned &entry : going) {
        // Every item holding a path that failed to move stays, including ones planned none because
        // they share it; its run is already stopped, so it is set paused.
        if (const auto why = unmoved.constFind(entry.file.path); why != unmoved.cend()) {
            deletion.kept.append({entry.file.id, entry.file.path, FileFate::failed, true, *why});
            pauseIfRunning(library, entry.file.id);
        } else {
            removed.append(entry);
        }
    }

    // The folder tree goes first, then each record; the first failing status ends the transaction
    // and is returned, so nothing of it is kept.
    const Status done = library.inTransaction([&]() -> Status {
        if (removeMore) {
            if (Status s = removeMore(); !s)
                return s;
        }
        for (const Planned &entry : removed) {
            if (Status s = library.deleteFile(entry.file.id); !s)
                return s;
        }
        return {};
    });
    // The records stayed, so the trashed files are put back and the items, whose runs were
    // stopped, are paused; files erased outright cannot come back.
    if (!done) {
        for (const auto &[inTrash, original] : trashed)
            warnIfFailed(service.restoreFromTrash(inTrash, original));
        for (const Planned &entry : removed)
            pauseIfRunning(library, entry.file.id);
        return done;
    }
    // Work directories are removed only after the records are gone, and kept entries here have
    // itemStays false because the item went.
    for (const Planned &entry : removed) {
        WorkDirectory(entry.file.id).remove();
        deletion.files.append(entry.file);
        if (entry.fate == FileFate::shared || entry.fate == FileFate::outside)
            deletion.kept.append({entry.file.id, entry.file.path, entry.fate});
    }
    deletion.trashed = trashed;
    deletion.erased = erased;
    return {};
}

// The folder and every folder below it with their links, into `deletion`; with `withFiles`,
// gives the items they hold (each once, whole).
Result<QList<ZirFile>> collectTree(const ObjectBox &library, qint64 folderId, bool withFiles,
                                   Deletion &deletion) {
    using R = Result<QList<ZirFile>>;
    // A folder whose parent id is 0 is a root of the library, and those are refused before
    // anything is collected.
    const std::optional<ZirFolder> top = library.getFolderById(folderId);
    if (!top)
        return R::failure(QStringLiteral("That folder no longer exists"));
    if (top->parentFolderId == 0)
        return R::failure(QStringLiteral("The library's own folders cannot be deleted"));
    QList<ZirFile> files;
    // Every folder-file link is recorded for undo whatever withFiles says; an item held by several
    // folders of the tree is added to the list once.
    for (qint64 id : library.folderTree(folderId)) {
        deletion.folders.append(*library.getFolderById(id));
        for (const ZirFile &row : library.getAllFileInParentFolder(id)) {
            deletion.folderFiles.append({id, row.id});
            const bool seen = std::any_of(files.cbegin(), files.cend(),
                                          [&row](const ZirFile &f) { return f.id == row.id; });
            if (withFiles && !seen)
                files.append(*library.getFile(row.id));
        }
    }
    return files;
}

} // namespace

// The name is checked and stored trimmed; parent 0 makes a top-level folder and is not looked up,
// any other parent must exist.
Result<ZirFolder> createFolder(const QString &name, qint64 parentId) {
    using R = Result<ZirFolder>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    if (name.trimmed().isEmpty())
        return R::failure(QStringLiteral("A folder needs a name"));
    if (parentId != 0 && !box.value()->getFolderById(parentId))
        return R::failure(QStringLiteral("That folder no longer exists"));
    ZirFolder folder;
    folder.name = name.trimmed();
    folder.imageUrl = kFolderIcon;
    folder.type = enumCode(ZirFolderType::defaultFolder);
    folder.parentFolderId = parentId;
    if (Status s = box.value()->addFolder(folder); !s)
        return R::failure(s.error());
    return folder;
}

// Checks run in order (existence, folder type, name) and the renamed record is written back
// through addFolder with its own id.
Status renameFolder(qint64 folderId, const QString &name) {
    const Result<ObjectBox *> box = store();
    if (!box)
        return Status::failure(box.error());
    std::optional<ZirFolder> folder = box.value()->getFolderById(folderId);
    if (!folder)
        return Status::failure(QStringLiteral("That folder no longer exists"));
    if (!isUserFolder(*folder))
        return Status::failure(QStringLiteral("This folder keeps its name"));
    if (name.trimmed().isEmpty())
        return Status::failure(QStringLiteral("A folder needs a name"));
    folder->name = name.trimmed();
    return box.value()->addFolder(*folder);
}

// The tree is collected into the deletion before anything is removed; removeTree runs inside the
// transaction of removeItems, so folders and items go together or not at all.
Result<Deletion> deleteFolder(qint64 folderId, bool withFiles, OutsideFile outside) {
    using R = Result<Deletion>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    ObjectBox &library = *box.value();
    Deletion deletion;
    const Result<QList<ZirFile>> files = collectTree(library, folderId, withFiles, deletion);
    if (!files)
        return R::failure(files.error());
    const auto removeTree = [&]() -> Status {
        const Result<QList<qint64>> folders = library.deleteFolderTree(folderId);
        return folders ? Status() : Status::failure(folders.error());
    };
    if (Status s = removeItems(library, *files, outside, removeTree, deletion); !s)
        return R::failure(s.error());
    return deletion;
}

// A single item goes through the same removal with no extra work in the transaction.
Result<Deletion> deleteFile(qint64 fileId, OutsideFile outside) {
    using R = Result<Deletion>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    const std::optional<ZirFile> file = box.value()->getFile(fileId);
    if (!file)
        return R::failure(QStringLiteral("That item is no longer in the library"));
    Deletion deletion;
    if (Status s = removeItems(*box.value(), {*file}, outside, {}, deletion); !s)
        return R::failure(s.error());
    return deletion;
}

// The same planning deleteFile does, on the stored row, with nothing stopped, moved or removed.
Result<QList<KeptFile>> filesKeptByDeleteFile(qint64 fileId) {
    using R = Result<QList<KeptFile>>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    const std::optional<ZirFile> file = box.value()->getFileRow(fileId);
    if (!file)
        return R::failure(QStringLiteral("That item is no longer in the library"));
    return keptByPlan(planFiles(*box.value(), {*file}));
}

// The tree's folders and links are only needed by a real deletion, so they go into a Deletion that
// is thrown away.
Result<QList<KeptFile>> filesKeptByDeleteFolder(qint64 folderId) {
    using R = Result<QList<KeptFile>>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    Deletion unused;
    const Result<QList<ZirFile>> files = collectTree(*box.value(), folderId, true, unused);
    if (!files)
        return R::failure(files.error());
    return keptByPlan(planFiles(*box.value(), *files));
}

// Folders go back first, then items, then links, all in one transaction; files come out of the
// trash only after it commits.
Status undo(const Deletion &deletion) {
    const Result<ObjectBox *> box = store();
    if (!box)
        return Status::failure(box.error());
    ObjectBox &library = *box.value();
    Status restored = library.inTransaction([&]() -> Status {
        for (ZirFolder folder : deletion.folders) {
            if (Status s = library.addFolder(folder); !s)
                return s;
        }
        // Each item is added with those of its old folders that exist now, and its stored folder
        // list is cleared so addFile rebuilds it from them.
        for (ZirFile file : deletion.files) {
            QList<ZirFolder> folders;
            for (qint64 id : file.parentFolders) {
                if (std::optional<ZirFolder> folder = library.getFolderById(id))
                    folders.append(*folder);
            }
            file.parentFolders.clear();
            // Its run was stopped: it comes back paused, to be resumed.
            if (isRunning(file))
                file.status = enumCode(DownloadStatus::paused);
            if (Status s = library.addFile(file, folders); !s)
                return s;
        }
        // A link comes back only when its item exists, which covers both restored items and items
        // that never left.
        for (const auto &[folder, file] : deletion.folderFiles) {
            if (library.getFileRow(file)) {
                if (Status s = library.addFileToFolder(file, folder); !s)
                    return s;
            }
        }
        return {};
    });
    if (!restored)
        return restored;
    QStringList left;
    // Every trashed file is tried even after one fails; the failures are joined with line breaks
    // into one message.
    for (const auto &[inTrash, original] : deletion.trashed) {
        if (Status s = FileService::instance().restoreFromTrash(inTrash, original); !s)
            left.append(s.error());
    }
    if (!left.isEmpty())
        return Status::failure(left.join(QLatin1Char('\n')));
    return {};
}

// Only the item's row is read; the record itself is not rewritten.
Result<ZirFolder> addFileToFolder(qint64 fileId, qint64 folderId) {
    using R = Result<ZirFolder>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    ObjectBox &library = *box.value();
    const std::optional<ZirFile> file = library.getFileRow(fileId);
    std::optional<ZirFolder> folder = library.getFolderById(folderId);
    if (!file || !folder)
        return R::failure(QStringLiteral("That item or folder no longer exists"));
    const std::optional<ZirFolderType> type = folder->folderType();
    // The new folder is named after the trimmed title, or the link when the title is blank, and is
    // created under the Playlist root.
    if (type == ZirFolderType::playlists) { // a playlist of its own, named after the item
        QString name = file->title.trimmed();
        if (name.isEmpty())
            name = file->url;
        const Result<ZirFolder> made = createFolder(name, folder->id);
        if (!made)
            return made;
        folder = *made;
    } else if (type != ZirFolderType::defaultFolder && type != ZirFolderType::collections) {
        return R::failure(QStringLiteral("Items cannot be added to this folder"));
    }
    if (Status s = library.addFileToFolder(fileId, folder->id); !s)
        return R::failure(s.error());
    return *folder;
}

// A folder that no longer exists and a root folder get the same refusal.
Status removeFileFromFolder(qint64 fileId, qint64 folderId) {
    const Result<ObjectBox *> box = store();
    if (!box)
        return Status::failure(box.error());
    const std::optional<ZirFolder> folder = box.value()->getFolderById(folderId);
    if (!folder || folder->parentFolderId == 0)
        return Status::failure(QStringLiteral("Items stay in the library's own folders"));
    return box.value()->removeFileFromFolder(fileId, folderId);
}

} // namespace library_actions
