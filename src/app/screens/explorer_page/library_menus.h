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
    // What deleting the file leaves on disk, for the delete dialog to say before the user
    // answers: "" when its file goes with it, or when it has none.
    Q_INVOKABLE QString deleteNote(qint64 fileId) const;
    // Asked for by the delete dialog once the user confirmed. `noteShown`: the dialog said that
    // the file stays on disk, so the item may leave the library without it.
    Q_INVOKABLE void deleteFile(qint64 fileId, bool noteShown = false);

    // ---- a folder's menu
    // Only the user's own folders are renamed or deleted.
    Q_INVOKABLE bool isUserFolder(qint64 folderId) const;
    Q_INVOKABLE QString folderName(qint64 folderId) const;
    // Gives "" when renamed, else why not (a blank name, a folder gone).
    Q_INVOKABLE QString renameFolder(qint64 folderId, const QString &name);
    // What deleting the folder with its files leaves on disk ("" when nothing).
    Q_INVOKABLE QString folderDeleteNote(qint64 folderId) const;
    Q_INVOKABLE void deleteFolder(qint64 folderId, bool withFiles, bool noteShown = false);

    Q_INVOKABLE void openDownloadFolder();

    // Puts back what the last deletion removed.
    Q_INVOKABLE void undo();
    bool canUndo() const { return m_lastDeletion.has_value(); }
    // Tells what a deletion did (`doneText` when all went as planned) and keeps it for Undo when
    // it removed something. The video page's remove reports here too.
    void report(Result<library_actions::Deletion> deleted, const QString &doneText);
    // An item whose file the dialog said stays on disk may leave the library without it.
    static library_actions::OutsideFile outsideFile(bool noteShown);

    // How a file or folder reaches the desktop (tests replace them).
    std::function<bool(const QUrl &url)> openUrl;
    std::function<bool(const QString &path)> showInFileManager;

signals:
    // Something was done; `undoable`: the notice offers Undo.
    void notice(const QString &text, bool undoable);
    // Something failed; `undoable`: what was done anyway can be undone.
    void failed(const QString &text, bool undoable);
    void canUndoChanged();

private:
    std::optional<ZirFile> fileRow(qint64 fileId) const;
    // What stays on disk, in one text: each file's reason, or their number when several.
    static QString keptText(const QList<library_actions::KeptFile> &kept);
    void keepForUndo(std::optional<library_actions::Deletion> deletion);
    void copyLinkOf(qint64 fileId);

    ObjectBox *m_store;
    std::optional<library_actions::Deletion> m_lastDeletion;
};
