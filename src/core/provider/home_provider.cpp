/*
 * Builds the navigation pane from the store's root folders. init() makes the root folders, then
 * getSideBar() reads them, filters out collections, sorts them and finds the Download folder.
 * generatePaneItem() turns those folders into headers and items and emits paneItemsChanged() only
 * when the list differs. paneItemsForView() and paneIndexOf() number the items among selectable
 * entries only.
 */
#include "provider/home_provider.h"

#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/foreign_runs.h"
#include "l10n/app_localizations.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QVariantMap>

HomeProvider::HomeProvider(ObjectBox *store, QObject *parent) : QObject(parent), m_store(store) {}

HomeProvider::~HomeProvider() {
    qCDebug(lcEngine) << "widget dispose";
}

void HomeProvider::init() {
    // The folders must exist before getSideBar() reads them; a failure is only logged.
    warnIfFailed(createRootFolder());
    getSideBar();
    if (m_store)
        warnIfFailed(m_store->updateAllFileInDatabaseToPaused(isOrphanedRun));
}

Status HomeProvider::createRootFolder() {
    if (!m_store)
        return Status::failure(QStringLiteral("The library is not open"));
    return ::createRootFolder(*m_store);
}

void HomeProvider::getSideBar() {
    if (!m_store)
        return;
    static const QList<ZirFolderType> order = {
        ZirFolderType::download,     ZirFolderType::all,       ZirFolderType::audio,
        ZirFolderType::video,        ZirFolderType::playlists, ZirFolderType::collections,
        ZirFolderType::browserFolder};
    const QList<ZirFolder> roots = m_store->getFoldersByParent(0);
    QList<ZirFolder> shown;
    for (const ZirFolder &folder : roots) {
        // Collections are never a pane item, though their type has a rank below.
        if (folder.folderType() != ZirFolderType::collections)
            shown.append(folder);
    }
    auto rank = [](const ZirFolder &folder) {
        const std::optional<ZirFolderType> type = folder.folderType();
        const qsizetype at = type ? order.indexOf(*type) : -1;
        // Types not in the order rank after every known one, and the stable sort keeps their store
        // order. Example: roots typed video, download and none get ranks 3, 0 and 7, so the result
        // is download, video, none.
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&rank](const ZirFolder &a, const ZirFolder &b) { return rank(a) < rank(b); });
    m_sideBarFolders = shown;
    // Reset first, so a Download folder that is gone leaves downloadFolderId() at 0.
    m_downloadFolder.reset();
    for (const ZirFolder &folder : roots) {
        if (folder.folderType() == ZirFolderType::download) {
            m_downloadFolder = folder;
            break;
        }
    }
    emit changed();
}

const QList<PaneEntry> &HomeProvider::generatePaneItem() {
    QList<PaneEntry> items;
    items.append({.header = true, .title = qtTrId("myFiles")});
    for (const ZirFolder &folder : std::as_const(m_sideBarFolders))
        items.append({.key = QStringLiteral("/zir/sidebar/%1").arg(folder.id),
                      .icon = folder.imageUrl,
                      .title = getNameL10n(folder.name)});
    items.append({.header = true, .title = qtTrId("system")});
    items.append({.key = QStringLiteral("/zir/settings"),
                  .icon = QStringLiteral("assets/svg/ic_settings.svg"),
                  .title = qtTrId("setting")});
    items.append({.key = QStringLiteral("/zir/about"),
                  .icon = QStringLiteral("assets/svg/ic_about.svg"),
                  .title = qtTrId("about")});
    // Equal lists emit nothing, so the pane keeps its rows when nothing changed.
    if (items != m_paneItems) {
        m_paneItems = items;
        emit paneItemsChanged();
    }
    return m_paneItems;
}

QVariantList HomeProvider::paneItemsForView() const {
    QVariantList out;
    // Headers get index -1 and do not count. Example: header, A, B, header, settings give -1, 0,
    // 1, -1, 2.
    int selectable = 0;
    for (const PaneEntry &entry : m_paneItems) {
        out.append(QVariantMap{{QStringLiteral("header"), entry.header},
                               {QStringLiteral("key"), entry.key},
                               {QStringLiteral("icon"), entry.icon},
                               {QStringLiteral("title"), entry.title},
                               {QStringLiteral("index"), entry.header ? -1 : selectable}});
        if (!entry.header)
            ++selectable;
    }
    return out;
}

int HomeProvider::paneIndexOf(const QString &key) const {
    int selectable = 0;
    for (const PaneEntry &entry : m_paneItems) {
        if (entry.header)
            continue;
        if (entry.key == key)
            return selectable;
        ++selectable;
    }
    // An unknown key gives 0, the same as the first selectable item.
    return 0;
}

QString HomeProvider::downloadLocation() const {
    return QStringLiteral("/zir/sidebar/%1").arg(downloadFolderId());
}

void HomeProvider::onTopIndexChanged(std::optional<int> index) {
    // An absent index selects the first item.
    m_topIndex = index.value_or(0);
    emit changed();
}

void HomeProvider::setNeedUpdate(bool value) {
    m_needUpdate = value;
    emit changed();
}

void HomeProvider::setUpdateInfo(std::optional<UpdateInfo> info) {
    m_updateInfo = std::move(info);
    emit changed();
}
