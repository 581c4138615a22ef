/*
 * Shows the first limit rows of a FileListModel over the whole library, newest first, through the
 * FirstRows proxy. The source is queried only while the panel is open and is cleared when it
 * closes. The proxy filters again on every insert, removal or reset in the source, and its own row
 * changes drive countChanged.
 */
#include "screens/explorer_page/recent_downloads.h"

#include "data/file_list_query.h"
#include "data/store.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/file_opener.h"

void RecentDownloads::FirstRows::follow() {
    QAbstractItemModel *source = sourceModel();
    // A row entering or leaving the top pushes another across the limit.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(source, signal, this, [this] { invalidateFilter(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] { invalidateFilter(); });
}

bool RecentDownloads::FirstRows::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
    // Position alone decides: rows 0 to 9 pass, so the panel relies on the source being sorted
    // newest first.
    return sourceRow < limit;
}

RecentDownloads::RecentDownloads(Services services, QObject *parent)
    : QObject(parent), m_services(services),
      m_all(new FileListModel(services.store, services.live, this)),
      m_firstRows(new FirstRows(this)) {
    m_firstRows->setSourceModel(m_all);
    // follow connects to sourceModel(), so the source must be set before it is called.
    m_firstRows->follow();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_firstRows, signal, this, &RecentDownloads::countChanged);
    connect(m_firstRows, &QAbstractItemModel::modelReset, this, &RecentDownloads::countChanged);
}

int RecentDownloads::count() const {
    return m_firstRows->rowCount();
}

void RecentDownloads::setOpen(bool open) {
    if (open) {
        FileListQuery query;
        query.source = FileListQuery::Source::every;
        query.newestFirst = true;
        m_all->setQuery(query);
    } else {
        m_all->clear();
    }
}

qint64 RecentDownloads::folderOf(qint64 id) const {
    ObjectBox *box = m_services.store;
    if (!box)
        return 0;
    if (const std::optional<ZirFile> file = box->getFile(id)) {
        // The first parent folder that still exists wins; ids of folders that are gone are
        // skipped.
        for (qint64 folder : file->parentFolders) {
            if (box->getFolderById(folder))
                return folder;
        }
    }
    const qint64 download = m_services.home ? m_services.home->downloadFolderId() : 0;
    if (download != 0 && box->getFolderById(download))
        return download;
    // Last resort: folder 1, which the header calls All.
    return 1;
}

void RecentDownloads::openFile(qint64 id) {
    // Only a missing file is signalled; every other outcome, failed included, passes without a
    // signal.
    if (m_services.opener &&
        m_services.opener->openFile(id, folderOf(id)) == FileOpener::Outcome::missing)
        emit fileMissing(id);
}

void RecentDownloads::viewAll() {
    if (!m_services.router || !m_services.home)
        return;
    m_services.router->push(
        QStringLiteral("/zir/sidebar/%1").arg(m_services.home->downloadFolderId()));
    m_services.home->onTopIndexChanged(0);
}
