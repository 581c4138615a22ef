#include "domain/services/library_actions.h"

#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "shell/work_directory.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace library_actions {

namespace {

const QString kFolderIcon = QStringLiteral("assets/svg/ic_folder.svg");

Result<ObjectBox *> store() {
    if (ObjectBox *box = objectbox())
        return box;
    return Result<ObjectBox *>::failure(QStringLiteral("The library is not open"));
}

bool isUserFolder(const ZirFolder &folder) {
    return folder.folderType() == ZirFolderType::defaultFolder;
}

// The records go in the caller's transaction (with their runs stopped first).
Status removeRecords(ObjectBox &box, const QList<ZirFile> &files) {
    for (const ZirFile &file : files) {
        if (Status s = box.deleteFile(file.id); !s)
            return s;
    }
    return {};
}

// Once the records are gone: each one's own file (to the trash) and its work folder.
void removeOwnFiles(const QList<ZirFile> &files, Deletion &deletion) {
    for (const ZirFile &file : files) {
        deletion.files.append(file);
        WorkDirectory(file.id).remove();
        const Result<QString> trashed = FileService::instance().deleteFileOfRecord(file);
        if (!trashed)
            deletion.kept.append(trashed.error());
        else if (!trashed->isEmpty())
            deletion.trashed.append({*trashed, file.path});
    }
}

void stopRuns(const QList<ZirFile> &files) {
    for (const ZirFile &file : files)
        DownloadRequests::stopRunner(file.id);
}

} // namespace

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

Result<Deletion> deleteFolder(qint64 folderId, bool withFiles) {
    using R = Result<Deletion>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    ObjectBox &library = *box.value();
    const std::optional<ZirFolder> top = library.getFolderById(folderId);
    if (!top)
        return R::failure(QStringLiteral("That folder no longer exists"));
    if (top->parentFolderId == 0)
        return R::failure(QStringLiteral("The library's own folders cannot be deleted"));

    Deletion deletion;
    QList<ZirFile> files;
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
    stopRuns(files);
    Status deleted = library.inTransaction([&]() -> Status {
        if (const Result<QList<qint64>> folders = library.deleteFolderTree(folderId); !folders)
            return Status::failure(folders.error());
        return removeRecords(library, files);
    });
    if (!deleted)
        return R::failure(deleted.error());
    removeOwnFiles(files, deletion);
    return deletion;
}

Result<Deletion> deleteFile(qint64 fileId) {
    using R = Result<Deletion>;
    const Result<ObjectBox *> box = store();
    if (!box)
        return R::failure(box.error());
    const std::optional<ZirFile> file = box.value()->getFile(fileId);
    if (!file)
        return R::failure(QStringLiteral("That item is no longer in the library"));
    stopRuns({*file});
    if (Status s = box.value()->deleteFile(fileId); !s)
        return R::failure(s.error());
    Deletion deletion;
    removeOwnFiles({*file}, deletion);
    return deletion;
}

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
        for (ZirFile file : deletion.files) {
            QList<ZirFolder> folders;
            for (qint64 id : file.parentFolders) {
                if (std::optional<ZirFolder> folder = library.getFolderById(id))
                    folders.append(*folder);
            }
            file.parentFolders.clear();
            if (Status s = library.addFile(file, folders); !s)
                return s;
        }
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
    for (const auto &[inTrash, original] : deletion.trashed) {
        if (QFileInfo::exists(original) || !QFile::rename(inTrash, original))
            left.append(original);
    }
    if (!left.isEmpty())
        return Status::failure(QStringLiteral("Still in the trash: ") +
                               left.join(QStringLiteral(", ")));
    return {};
}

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
