/*
 * Looks up a folder by id in the store and answers its localized title or whether it is the
 * browser folder; a missing store or folder gives an empty title or false.
 */
#include "library_view.h"

#include "data/store.h"
#include "l10n/app_localizations.h"

QString LibraryView::folderTitle(qint64 id, const QString &table) const {
    Q_UNUSED(table)
    ObjectBox *box = objectbox();
    const std::optional<ZirFolder> folder = box ? box->getFolderById(id) : std::nullopt;
    return folder ? getNameL10n(folder->name) : QString();
}

bool LibraryView::isBrowserFolder(qint64 id) const {
    ObjectBox *box = objectbox();
    const std::optional<ZirFolder> folder = box ? box->getFolderById(id) : std::nullopt;
    return folder && folder->type == enumCode(ZirFolderType::browserFolder);
}
