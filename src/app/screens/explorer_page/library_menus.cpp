#include "screens/explorer_page/library_menus.h"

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

LibraryMenus::LibraryMenus(ObjectBox *store, QObject *parent) : QObject(parent), m_store(store) {
    connect(this, &LibraryMenus::failed, this,
            [](const QString &text) { qWarning().noquote() << "Library menu:" << text; });
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    showInFileManager = [](const QString &path) { return platform::showInFileManager(path); };
}

std::optional<ZirFile> LibraryMenus::fileRow(qint64 fileId) const {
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
    for (const ZirFolder &folder : all) {
        const std::optional<ZirFolderType> type = folder.folderType();
        if (folder.parentFolderId == 0 &&
            (type == ZirFolderType::collections || type == ZirFolderType::playlists))
            add(folder, 0);
    }
    return choices;
}

bool LibraryMenus::canRemoveFromFolder(qint64 fileId, qint64 folderId) const {
    if (!m_store || !isUserFolder(folderId))
        return false;
    const std::optional<ZirFile> file = m_store->getFile(fileId);
    return file && file->parentFolders.contains(folderId);
}

void LibraryMenus::showInFolder(qint64 fileId) {
    qDebug() << "check show in folder 1";
    const std::optional<ZirFile> file = fileRow(fileId);
    if (!file || !FileService::instance().isExistFile(file->path)) {
        emit failed(qtTrId("fileDoesNotExist"));
        return;
    }
    if (!showInFileManager || !showInFileManager(file->path))
        emit failed(qtTrId("cannotShowFolder"));
}

void LibraryMenus::openWithSystem(qint64 fileId) {
    const std::optional<ZirFile> file = fileRow(fileId);
    if (!file || !FileService::instance().isExistFile(file->path)) {
        emit failed(qtTrId("fileDoesNotExist"));
        return;
    }
    // The path goes over as a file address: no shell, nothing to escape.
    if (!openUrl || !openUrl(QUrl::fromLocalFile(file->path)))
        emit failed(qtTrId("cannotOpenFile"));
}

void LibraryMenus::copyLinkOf(qint64 fileId) {
    const std::optional<ZirFile> file = fileRow(fileId);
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
    const Result<ZirFolder> added = library_actions::addFileToFolder(fileId, folderId);
    if (!added) {
        emit failed(added.error());
        return;
    }
    emit notice(qtTrId("addToFolder"), false);
}

void LibraryMenus::removeFromFolder(qint64 fileId, qint64 folderId) {
    if (Status s = library_actions::removeFileFromFolder(fileId, folderId); !s) {
        emit failed(s.error());
        return;
    }
    emit notice(qtTrId("removedFromFolder"), false);
}

void LibraryMenus::keepForUndo(std::optional<library_actions::Deletion> deletion) {
    m_lastDeletion = std::move(deletion);
    emit canUndoChanged();
}

void LibraryMenus::deleteFile(qint64 fileId) {
    qDebug() << "check 0";
    // library_actions stops the item's run before anything is removed.
    if (ServiceRegistry::instance().find<ShellRunner>(QString::number(fileId)))
        qDebug() << "đã tắt tiến trình đang down";
    else
        qDebug() << "không có tiến trình đang down nào cả";
    qDebug() << "check 1";
    Result<library_actions::Deletion> deleted = library_actions::deleteFile(fileId);
    if (!deleted) {
        emit failed(deleted.error());
        return;
    }
    const bool trashed = !deleted->trashed.isEmpty();
    const QStringList kept = deleted->kept;
    keepForUndo(trashed ? std::optional(std::move(*deleted)) : std::nullopt);
    if (!kept.isEmpty())
        emit failed(kept.join(QLatin1Char('\n')));
    else
        emit notice(qtTrId(trashed ? "movedToTrash" : "deleted"), trashed);
}

bool LibraryMenus::isUserFolder(qint64 folderId) const {
    const std::optional<ZirFolder> folder =
        m_store ? m_store->getFolderById(folderId) : std::nullopt;
    return folder && folder->parentFolderId != 0 &&
           folder->folderType() == ZirFolderType::defaultFolder;
}

QString LibraryMenus::folderName(qint64 folderId) const {
    const std::optional<ZirFolder> folder =
        m_store ? m_store->getFolderById(folderId) : std::nullopt;
    return folder ? folder->name : QString();
}

QString LibraryMenus::renameFolder(qint64 folderId, const QString &name) {
    if (name.trimmed().isEmpty())
        return qtTrId("folderNeedsName");
    if (Status s = library_actions::renameFolder(folderId, name); !s)
        return s.error();
    return {};
}

void LibraryMenus::deleteFolder(qint64 folderId, bool withFiles) {
    Result<library_actions::Deletion> deleted = library_actions::deleteFolder(folderId, withFiles);
    if (!deleted) {
        emit failed(deleted.error());
        return;
    }
    const QStringList kept = deleted->kept;
    keepForUndo(std::move(*deleted));
    if (!kept.isEmpty())
        emit failed(kept.join(QLatin1Char('\n')));
    else
        emit notice(qtTrId("folderDeleted"), true);
}

void LibraryMenus::openDownloadFolder() {
    const QString folder = FileService::instance()._baseDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !openUrl ||
        !openUrl(QUrl::fromLocalFile(folder)))
        emit failed(qtTrId("cannotOpenFile"));
}

void LibraryMenus::undo() {
    if (!m_lastDeletion)
        return;
    const library_actions::Deletion deletion = std::move(*m_lastDeletion);
    keepForUndo(std::nullopt);
    if (Status s = library_actions::undo(deletion); !s)
        emit failed(s.error());
    else
        emit notice(qtTrId("restored"), false);
}
