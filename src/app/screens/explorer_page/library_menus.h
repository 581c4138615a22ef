#pragma once

#include "domain/services/library_actions.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class ObjectBox;

// What the file row's menu and the folder row's menu do, by the record's id. Every change to
// the library or to the user's files goes through library_actions; the outcome is told as a
// notice (with Undo where what was removed can be put back) or as a failure.
class LibraryMenus final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
public:
    explicit LibraryMenus(ObjectBox *store, QObject *parent = nullptr);

    // ---- a file's menu
    // The title the delete question names.
    Q_INVOKABLE QString fileTitle(qint64 fileId) const;
    // The record's own file is on disk (show and open need it).
    Q_INVOKABLE bool hasFile(qint64 fileId) const;
    // The folders a file can be added to: the Collections and Playlist roots and everything
    // below them, as {folderId, name, depth}, each parent followed by its children.
    Q_INVOKABLE QVariantList folderChoices() const;
    // The file is listed in `folderId` and that folder is one of the user's.
    Q_INVOKABLE bool canRemoveFromFolder(qint64 fileId, qint64 folderId) const;
    Q_INVOKABLE void showInFolder(qint64 fileId);
    Q_INVOKABLE void openWithSystem(qint64 fileId);
    Q_INVOKABLE void copyUrl(qint64 fileId);
    // Linux has no share sheet: the link goes to the clipboard.
    Q_INVOKABLE void share(qint64 fileId);
    Q_INVOKABLE void addToFolder(qint64 fileId, qint64 folderId);
    Q_INVOKABLE void removeFromFolder(qint64 fileId, qint64 folderId);
    // Asked for by the delete dialog once the user confirmed.
    Q_INVOKABLE void deleteFile(qint64 fileId);

    // ---- a folder's menu
    // Only the user's own folders are renamed or deleted.
    Q_INVOKABLE bool isUserFolder(qint64 folderId) const;
    Q_INVOKABLE QString folderName(qint64 folderId) const;
    // Gives "" when renamed, else why not (a blank name, a folder gone).
    Q_INVOKABLE QString renameFolder(qint64 folderId, const QString &name);
    Q_INVOKABLE void deleteFolder(qint64 folderId, bool withFiles);

    Q_INVOKABLE void openDownloadFolder();

    // Puts back what the last deletion removed.
    Q_INVOKABLE void undo();
    bool canUndo() const { return m_lastDeletion.has_value(); }

    // How a file or folder reaches the desktop (tests replace them).
    std::function<bool(const QUrl &url)> openUrl;
    std::function<bool(const QString &path)> showInFileManager;

signals:
    // Something was done; `undoable`: the notice offers Undo.
    void notice(const QString &text, bool undoable);
    void failed(const QString &text);
    void canUndoChanged();

private:
    std::optional<ZirFile> fileRow(qint64 fileId) const;
    void keepForUndo(std::optional<library_actions::Deletion> deletion);
    void copyLinkOf(qint64 fileId);

    ObjectBox *m_store;
    std::optional<library_actions::Deletion> m_lastDeletion;
};
