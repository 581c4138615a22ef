/*
 * Backs the file and folder row menus: each action looks the record up by id, acts through
 * FileService, library_actions or the desktop hooks, and answers through the notice and failed
 * signals. Deletions go through report, which builds the message from what stayed on disk and
 * keeps the last Deletion so that undo can hand it back to library_actions. The openUrl and
 * showInFileManager hooks are set in the constructor and may be replaced afterwards.
 */
#include "screens/explorer_page/library_menus.h"

#include "app_log_categories.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/shell_runner.h"
#include "utils/service_registry.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

LibraryMenus::LibraryMenus(ObjectBox *store, QObject *parent) : QObject(parent), m_store(store) {
    // Every failure is also logged under the UI category, whether or not anything listens to the
    // signal.
    connect(this, &LibraryMenus::failed, this,
            [](const QString &text) { qCWarning(lcUi).noquote() << "Library menu:" << text; });
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    showInFileManager = [](const QString &path) { return platform::showInFileManager(path); };
}

std::optional<ZirFile> LibraryMenus::fileRow(qint64 fileId) const {
    // Without a store every lookup gives nothing, so each per-file action reports the file as
    // absent.
    return m_store ? m_store->getFileRow(fileId) : std::nullopt;
}

QString LibraryMenus::fileTitle(qint64 fileId) const {
    const std::optional<ZirFile> file = fileRow(fileId);
    return file ? file->title : QString();
}

bool LibraryMenus::hasFile(qint64 fileId) const {
    const std::optional<ZirFile> file = fileRow(fileId);
    return file && FileService::instance().isExistFile(file->path);
}

QVariantList LibraryMenus::folderChoices() const {
    QVariantList choices;
    if (!m_store)
        return choices;
    const QList<ZirFolder> all = m_store->getAllFolders();
    QList<qint64> seen; // a damaged library could hold a loop of parents
    // Depth first: a folder is appended, then each of its children is added right after it at
    // depth + 1, so children follow their parent. The seen list also keeps a folder from being
    // listed twice. Each visit scans the whole folder list.
    std::function<void(const ZirFolder &, int)> add = [&](const ZirFolder &folder, int depth) {
        if (seen.contains(folder.id))
            return;
        seen.append(folder.id);
        choices.append(QVariantMap{{QStringLiteral("folderId"), folder.id},
                                   {QStringLiteral("name"), folder.name},
                                   {QStringLiteral("depth"), depth}});
        for (const ZirFolder &child : all) {
            if (child.parentFolderId == folder.id)
                add(child, depth + 1);
        }
    };
    // Only top-level Collections or Playlists folders start a walk. Example: root C with child A,
    // which has child B, gives C at depth 0, A at 1 and B at 2.
    for (const ZirFolder &folder : all) {
        const std::optional<ZirFolderType> type = folder.folderType();
        if (folder.parentFolderId == 0 &&
            (type == ZirFolderType::collections || type == ZirFolderType::playlists))
            add(folder, 0);
    }
    return choices;
}

bool LibraryMenus::canRemoveFromFolder(qint64 fileId, qint64 folderId) const {
    // Removal needs a user folder, as isUserFolder decides, and needs the file to be listed in it.
    if (!m_store || !isUserFolder(folderId))
        return false;
    const std::optional<ZirFile> file = m_store->getFile(fileId);
    return file && file->parentFolders.contains(folderId);
}

void LibraryMenus::showInFolder(qint64 fileId) {
    qCDebug(lcUi) << "check show in folder 1";
    const std::optional<ZirFile> file = fileRow(fileId);
    // A record without a file on disk reports fileDoesNotExist, and the hook is never called.
    if (!file || !FileService::instance().isExistFile(file->path)) {
        emit failed(qtTrId("fileDoesNotExist"), false);
        return;
    }
    // An unset hook counts as a failure, the same as one that returns false.
    if (!showInFileManager || !showInFileManager(file->path))
        emit failed(qtTrId("cannotShowFolder"), false);
}

void LibraryMenus::openWithSystem(qint64 fileId) {
    const std::optional<ZirFile> file = fileRow(fileId);
    if (!file || !FileService::instance().isExistFile(file->path)) {
        emit failed(qtTrId("fileDoesNotExist"), false);
        return;
    }
    // The path goes over as a file address: no shell, nothing to escape.
    if (!openUrl || !openUrl(QUrl::fromLocalFile(file->path)))
        emit failed(qtTrId("cannotOpenFile"), false);
}

void LibraryMenus::copyLinkOf(qint64 fileId) {
    const std::optional<ZirFile> file = fileRow(fileId);
    // A record with no link copies nothing and sends no notice.
    if (!file || file->url.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(file->url);
    emit notice(qtTrId("copiedToClipboard"), false);
}

void LibraryMenus::copyUrl(qint64 fileId) {
    copyLinkOf(fileId);
}

void LibraryMenus::share(qint64 fileId) {
    copyLinkOf(fileId);
}

void LibraryMenus::addToFolder(qint64 fileId, qint64 folderId) {
    // The error text of library_actions is shown as it comes; the returned folder is not used
    // here.
    const Result<ZirFolder> added = library_actions::addFileToFolder(fileId, folderId);
    if (!added) {
        emit failed(added.error(), false);
        return;
    }
    emit notice(qtTrId("addToFolder"), false);
}

void LibraryMenus::removeFromFolder(qint64 fileId, qint64 folderId) {
    if (Status s = library_actions::removeFileFromFolder(fileId, folderId); !s) {
        emit failed(s.error(), false);
        return;
    }
    emit notice(qtTrId("removedFromFolder"), false);
}

void LibraryMenus::keepForUndo(std::optional<library_actions::Deletion> deletion) {
    // Replaces any earlier deletion, so only the latest one can be undone; canUndoChanged is
    // emitted even when the value stays the same.
    m_lastDeletion = std::move(deletion);
    emit canUndoChanged();
}

QString LibraryMenus::deleteNote(qint64 fileId) const {
    // A failed query gives "", the same as nothing kept.
    const auto kept = library_actions::filesKeptByDeleteFile(fileId);
    return kept ? keptText(*kept) : QString();
}

void LibraryMenus::deleteFile(qint64 fileId, bool noteShown) {
    qCDebug(lcUi) << "check 0";
    // library_actions stops the item's run before anything is removed.
    if (ServiceRegistry::instance().find<ShellRunner>(QString::number(fileId)))
        qCDebug(lcUi) << "đã tắt tiến trình đang down";
    else
        qCDebug(lcUi) << "không có tiến trình đang down nào cả";
    qCDebug(lcUi) << "check 1";
    // With an empty doneText, report chooses between the trash wording and the deleted wording.
    report(library_actions::deleteFile(fileId, outsideFile(noteShown)), {});
}

void LibraryMenus::report(Result<library_actions::Deletion> deleted, const QString &doneText) {
    if (!deleted) {
        emit failed(deleted.error(), false);
        return;
    }
    const QString kept = keptText(deleted->kept);
    // An item that stays in the library turns the outcome into a failure message, which still
    // offers Undo when something was removed.
    const bool itemStays =
        std::any_of(deleted->kept.cbegin(), deleted->kept.cend(),
                    [](const library_actions::KeptFile &file) { return file.itemStays; });
    const bool undoable = deleted->removedSomething();
    // Wording order: the caller's doneText, else movedToTrash when any file went to the trash,
    // else deleted. A kept-files text replaces it whenever there is one.
    const QString done = !doneText.isEmpty()           ? doneText
                         : !deleted->trashed.isEmpty() ? qtTrId("movedToTrash")
                                                       : qtTrId("deleted");
    // The Deletion is moved away only after its kept and trashed lists were read above.
    if (undoable)
        keepForUndo(std::move(deleted).value());
    if (itemStays)
        emit failed(kept, undoable);
    else
        emit notice(kept.isEmpty() ? done : kept, undoable);
}

QString LibraryMenus::keptText(const QList<library_actions::KeptFile> &kept) {
    using library_actions::FileFate;
    if (kept.isEmpty())
        return {};
    const bool itemStays =
        std::any_of(kept.cbegin(), kept.cend(),
                    [](const library_actions::KeptFile &file) { return file.itemStays; });
    // Several kept files are summed up by their count: 3 files gives folderKeepsFiles with 3 as
    // its argument.
    if (kept.size() > 1) {
        const QString text = qtTrId("folderKeepsFiles").arg(kept.size());
        return itemStays ? text + QLatin1Char(' ') + qtTrId("itemsStayInLibrary") : text;
    }
    const library_actions::KeptFile &file = kept.first();
    // A single kept file gets its own reason from its FileFate: outside, failed (with the error),
    // and any other fate as shared.
    const QString text = file.why == FileFate::outside ? qtTrId("fileStaysOutside").arg(file.path)
                         : file.why == FileFate::failed
                             ? qtTrId("fileCannotBeTrashed").arg(file.path, file.error)
                             : qtTrId("fileStaysShared").arg(file.path);
    return itemStays ? text + QLatin1Char(' ') + qtTrId("itemStaysInLibrary") : text;
}

library_actions::OutsideFile LibraryMenus::outsideFile(bool noteShown) {
    return noteShown ? library_actions::OutsideFile::removeItemOnly
                     : library_actions::OutsideFile::keepItem;
}

bool LibraryMenus::isUserFolder(qint64 folderId) const {
    const std::optional<ZirFolder> folder =
        m_store ? m_store->getFolderById(folderId) : std::nullopt;
    // A user folder has a parent, since roots have parentFolderId 0, and the default folder type;
    // so the Collections and Playlists roots are never user folders.
    return folder && folder->parentFolderId != 0 &&
           folder->folderType() == ZirFolderType::defaultFolder;
}

QString LibraryMenus::folderName(qint64 folderId) const {
    const std::optional<ZirFolder> folder =
        m_store ? m_store->getFolderById(folderId) : std::nullopt;
    return folder ? folder->name : QString();
}

QString LibraryMenus::renameFolder(qint64 folderId, const QString &name) {
    // A blank or whitespace-only name is refused before library_actions is asked; otherwise the
    // name is passed untrimmed.
    if (name.trimmed().isEmpty())
        return qtTrId("folderNeedsName");
    if (Status s = library_actions::renameFolder(folderId, name); !s)
        return s.error();
    return {};
}

QString LibraryMenus::folderDeleteNote(qint64 folderId) const {
    const auto kept = library_actions::filesKeptByDeleteFolder(folderId);
    return kept ? keptText(*kept) : QString();
}

void LibraryMenus::deleteFolder(qint64 folderId, bool withFiles, bool noteShown) {
    // When nothing stays on disk, a folder deletion always announces folderDeleted.
    report(library_actions::deleteFolder(folderId, withFiles, outsideFile(noteShown)),
           qtTrId("folderDeleted"));
}

void LibraryMenus::openDownloadFolder() {
    // The download base directory must exist as a directory; a missing one, or an unset or
    // refusing hook, reports cannotOpenFile.
    const QString folder = FileService::instance()._baseDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !openUrl ||
        !openUrl(QUrl::fromLocalFile(folder)))
        emit failed(qtTrId("cannotOpenFile"), false);
}

void LibraryMenus::undo() {
    if (!m_lastDeletion)
        return;
    // The deletion is taken out and cleared before undoing, so canUndo turns false either way and
    // a failed undo cannot be tried again.
    const library_actions::Deletion deletion = std::move(*m_lastDeletion);
    keepForUndo(std::nullopt);
    if (Status s = library_actions::undo(deletion); !s)
        emit failed(s.error(), false);
    else
        emit notice(qtTrId("restored"), false);
}
