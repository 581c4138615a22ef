/*
 * Drives the library page for one folder at a time. `open` and `close` set which folder is shown.
 * `readFolder` and `getData` then fill the file model (`FileListModel`) and the folder rows, and
 * store signals keep them current through `followFolders`. The link box feeds download requests,
 * whose signals are turned into dialogs, notices and pane moves. Rows added while
 * `requestRevealingNewRows` runs are reported through `newRowToReveal`. All services are optional
 * pointers, and each action quietly does nothing when the service it needs is absent.
 */
#include "screens/explorer_page/explorer_page_state.h"

#include "app_log_categories.h"
#include "data/file_list_query.h"
#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/live_progress.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/file_opener.h"
#include "screens/explorer_page/input_filters.h"
#include "shell/failure_cause.h"
#include "utils/link_list.h"
#include "utils/site_cookies.h"
#include "utils/validate_link.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

bool allLinks(const QStringList &links) {
    // An empty list counts as not all links, so an empty paste or clipboard is never taken as
    // valid.
    return !links.isEmpty() && std::all_of(links.cbegin(), links.cend(),
                                           [](const QString &link) { return validateUrl(link); });
}

} // namespace

ExplorerPageState::ExplorerPageState(Services services, QObject *parent)
    : QObject(parent), m_services(services),
      m_files(new FileListModel(services.store, services.live, this)),
      m_playlist(new PlaylistPickerModel(this)),
      m_options(new DownloadOptionsState(services.requests, services.store, this)) {
    // The single-shot timer is restarted on each keystroke, so a search runs `searchDelayMs` after
    // the last edit.
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchDelayMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &ExplorerPageState::applySearch);
    connect(m_files, &FileListModel::totalCountChanged, this, &ExplorerPageState::totalChanged);
    connect(m_files, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) {
                // Only rows inserted during a request are revealed. Rows from other store changes
                // arrive with the flag off.
                if (m_revealNewRows)
                    emit newRowToReveal(first);
            });
    // Any folder added, changed or removed anywhere refreshes the page.
    if (ObjectBox *box = m_services.store) {
        for (auto signal :
             {&ObjectBox::folderAdded, &ObjectBox::folderChanged, &ObjectBox::folderRemoved})
            connect(box, signal, this, &ExplorerPageState::followFolders);
    }
    if (DownloadRequests *requests = m_services.requests) {
        // A link whose information could not be read says why, then asks for the notice.
        connect(requests, &DownloadRequests::informationFailed, this,
                [this](const ZirFile &, const QString &error) { m_failedLinkError = error; });
        connect(requests, &DownloadRequests::linkErrorDialogRequested, this, [this] {
            // `std::exchange` hands the error to the dialog and empties it, so a later dialog
            // without a failure gets no stale cause.
            const QString error = std::exchange(m_failedLinkError, QString());
            emit linkErrorDialogRequested(failure_cause::sentence(failure_cause::classify(error)));
        });
        // This connection is made before the one below, so the held error is cleared first and the
        // sign-in notice then follows.
        connect(requests, &DownloadRequests::signInDialogRequested, this,
                [this](const ZirFile &) { m_failedLinkError.clear(); });
        connect(requests, &DownloadRequests::signInDialogRequested, this,
                [this](const ZirFile &file) { requestSignIn(file); });
        connect(requests, &DownloadRequests::downloadSucceeded, this, [this](const ZirFile &file) {
            // The success notice appears only while the page is shown.
            if (m_shown)
                emit downloadSucceeded(file.title);
        });
        connect(requests, &DownloadRequests::playlistListingChanged, this,
                &ExplorerPageState::busyChanged);
        connect(requests, &DownloadRequests::playlistListed, this,
                [this, requests](const QList<VideoInfo> &entries) {
                    m_playlist->setEntries(entries);
                    // Ticked, unless the settings say to download such media again.
                    m_playlist->setSkipDownloaded(requests->repeats() !=
                                                  DownloadRequests::Repeats::download);
                    emit playlistListed(int(entries.size()));
                });
        connect(requests, &DownloadRequests::moveDownloadPane, this,
                &ExplorerPageState::moveDownloadPane);
        connect(requests, &DownloadRequests::alreadyInLibrary, this,
                [this](const ZirFile &existing, const QString &url) {
                    // Named as its row names it: by the media's own title where it has one.
                    const QList<FileRow> rows =
                        m_services.store ? m_services.store->fileRowsWithIds({existing.id})
                                         : QList<FileRow>();
                    emit alreadyInLibrary(
                        existing.id, rows.isEmpty() ? existing.title : rows.first().title, url);
                });
    }
}

ExplorerPageState::~ExplorerPageState() = default;

// Reopening the same folder while it is open does nothing. A first open or a different id
// continues with the full reload below.
void ExplorerPageState::open(qint64 id) {
    if (!m_open)
        qCDebug(lcUi) << "init explore page";
    else if (id != m_folderId)
        qCDebug(lcUi) << "update widget explore";
    else
        return;
    m_open = true;
    m_shown = true;
    m_folderId = id;
    if (m_services.requests)
        m_services.requests->setPageShown(true);
    m_searchTimer.stop();
    // Each open starts without a search, and a pending debounced search is stopped first.
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        emit searchTextChanged();
    }
    // The folder is read before `getData`, because the query and the folder rows depend on it.
    readFolder();
    getData();
    emit folderChanged();
}

void ExplorerPageState::close() {
    if (!m_open)
        return;
    qCDebug(lcUi) << "dispose explore page";
    m_open = false;
    m_shown = false;
    if (m_services.requests)
        m_services.requests->setPageShown(false);
    m_searchTimer.stop();
    // The models are emptied while closed, and the folder-related signals let the views follow.
    m_files->clear();
    m_folderRows.clear();
    emit foldersChanged();
    emit totalChanged();
    emit folderChanged();
}

void ExplorerPageState::setShown(bool shown) {
    // Visibility is tracked only while the page is open.
    if (!m_open)
        return;
    m_shown = shown;
    if (m_services.requests)
        m_services.requests->setPageShown(shown);
}

void ExplorerPageState::readFolder() {
    // An id the store does not know leaves the page with no folder, so `folderKind` returns -1.
    m_folder = m_services.store ? m_services.store->getFolderById(m_folderId) : std::nullopt;
}

void ExplorerPageState::getData() {
    qCDebug(lcUi) << "get data";
    FileListQuery query = filesListedIn(m_folder, m_folderId);
    query.search = m_searchText;
    // Setting the query reloads the file rows, and the folder rows are then re-read under the same
    // search.
    m_files->setQuery(query);
    readFolderRows();
}

void ExplorerPageState::readFolderRows() {
    m_folderRows = m_services.store
                       ? foldersListedIn(*m_services.store, m_folder, m_folderId, m_searchText)
                       : QList<ZirFolder>();
    emit foldersChanged();
    emit totalChanged();
}

// A folder was made, changed or deleted, anywhere: the folder rows follow, and so does the
// page itself when its own folder (or an ancestor on its path) changed.
void ExplorerPageState::followFolders() {
    if (!m_open)
        return;
    const std::optional<ZirFolder> before = m_folder;
    readFolder();
    // Kind changes when the folder appears, disappears or changes type. Only then is the whole
    // query rebuilt. Otherwise only the folder rows are re-read.
    const bool kindChanged = (before.has_value() != m_folder.has_value()) ||
                             (before && m_folder && before->type != m_folder->type);
    if (kindChanged || (before && !m_folder))
        getData();
    else
        readFolderRows();
    // Emitted in every case, because the name or path in the title may have changed.
    emit folderChanged();
}

int ExplorerPageState::folderKind() const {
    const auto kind = m_folder ? m_folder->folderType() : std::nullopt;
    // -1 stands for no folder or an unknown type, and it matches no folder kind.
    return kind ? int(*kind) : -1;
}

bool ExplorerPageState::isDownLoadFolder() const {
    return folderKind() == int(ZirFolderType::download);
}

bool ExplorerPageState::isBrowserFolder() const {
    return folderKind() == int(ZirFolderType::browserFolder);
}

bool ExplorerPageState::needShowCreateFolder() const {
    const int kind = folderKind();
    return kind == int(ZirFolderType::defaultFolder) || kind == int(ZirFolderType::playlists) ||
           kind == int(ZirFolderType::collections);
}

bool ExplorerPageState::showsBackArrow() const {
    // Only folders the user can create into, and that are not top level, get a back arrow.
    return needShowCreateFolder() && m_folder && m_folder->parentFolderId != 0;
}

bool ExplorerPageState::namesPlaylist() const {
    return folderKind() == int(ZirFolderType::playlists);
}

QString ExplorerPageState::buidTitleName() const {
    if (!m_folder || !m_services.store)
        return {};
    // Names are collected from the folder upward. For example, folder "B" with parent "A" at top
    // level gives "A / B".
    QStringList names{m_folder->name};
    QList<qint64> seen{m_folder->id};
    qint64 parent = m_folder->parentFolderId;
    // A damaged library could hold a loop of parents; each folder is named once.
    while (parent != 0 && !seen.contains(parent)) {
        const std::optional<ZirFolder> up = m_services.store->getFolderById(parent);
        // A parent missing from the store ends the path at the last folder found.
        if (!up)
            break;
        names.prepend(up->name);
        seen.append(up->id);
        parent = up->parentFolderId;
    }
    return names.join(QStringLiteral(" / "));
}

QVariantList ExplorerPageState::foldersForView() const {
    QVariantList rows;
    for (const ZirFolder &folder : m_folderRows)
        rows.append(QVariantMap{
            {QStringLiteral("folderId"), folder.id},
            {QStringLiteral("name"), folder.name},
            {QStringLiteral("imageUrl"), folder.imageUrl},
            {QStringLiteral("fileCount"),
             m_services.store ? m_services.store->numberOfItemsInFolder(folder.id) : 0}});
    return rows;
}

int ExplorerPageState::total() const {
    // The total counts file rows and folder rows together.
    return m_files->totalCount() + int(m_folderRows.size());
}

void ExplorerPageState::setSearchText(const QString &text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    m_searchTimer.start();
}

void ExplorerPageState::applySearch() {
    // Stopping the timer lets a direct call cancel a pending delayed run. The search itself waits
    // until the page is open.
    m_searchTimer.stop();
    if (m_open)
        getData();
}

// ---- link box and download ------------------------------------------------------------------

QString ExplorerPageState::editLink(const QString &text) {
    // The filtered text is written to both the link box service and the requests' config, so they
    // stay the same. Any refusal mark is cleared until a caller sets it again.
    const QString filtered = linkBoxText(text);
    if (m_services.downloads)
        m_services.downloads->setLinkText(filtered);
    if (m_services.requests) {
        SettingDownloadMapper config = m_services.requests->config();
        config.ytUrl = filtered;
        m_services.requests->setConfig(config);
    }
    setLinkRefused(false);
    return filtered;
}

void ExplorerPageState::setLinkRefused(bool refused) {
    if (refused == m_linkRefused)
        return;
    m_linkRefused = refused;
    emit linkRefusedChanged();
}

void ExplorerPageState::pasteLink() {
    onPaste(QGuiApplication::clipboard()->text());
}

void ExplorerPageState::onPaste(const QString &text) {
    const QString filtered = editLink(text);
    // A paste is marked refused when it leaves text in which any link fails validation. For
    // example, "good bad" keeps both in the box and flags it.
    setLinkRefused(!filtered.isEmpty() && !allLinks(linksIn(filtered)));
}

void ExplorerPageState::download() {
    // A press within `downloadPressPauseMs` of the last accepted press is ignored. The clock
    // restarts only on accepted presses.
    if (m_lastDownloadPress.isValid() && m_lastDownloadPress.elapsed() < downloadPressPauseMs)
        return;
    m_lastDownloadPress.start();
    const QString box = m_services.downloads ? m_services.downloads->linkText() : QString();
    if (linksIn(box).isEmpty()) {
        // Nothing typed: a link in the clipboard fills the box; nothing starts yet.
        const QString clipboard = linkBoxText(QGuiApplication::clipboard()->text());
        // A clipboard with any invalid link empties the box instead of filling it.
        editLink(allLinks(linksIn(clipboard)) ? clipboard : QString());
        return;
    }
    QStringList refused;
    // Valid links are requested inside the reveal window, so their new rows are revealed as they
    // arrive.
    requestRevealingNewRows([&] {
        for (const QString &link : linksIn(box)) {
            if (validateUrl(link))
                onDowload(link);
            else
                refused.append(link);
        }
    });
    // Only the refused links stay in the box, joined by spaces, and the box is marked refused when
    // any are left.
    editLink(refused.join(QLatin1Char(' ')));
    setLinkRefused(!refused.isEmpty());
}

void ExplorerPageState::onDowload(const QString &url) {
    if (m_services.requests)
        m_services.requests->onDowload(url);
}

bool ExplorerPageState::busy() const {
    return m_services.requests && m_services.requests->isListingPlaylist();
}

// After a request the user is taken to the Download folder, unless it is shown already or the
// browser is.
void ExplorerPageState::moveDownloadPane() {
    if (!m_services.router || !m_services.home)
        return;
    const QString download = m_services.home->downloadLocation();
    // The move is skipped when the router is already at the Download folder, or when the shown
    // folder is the browser's.
    if (m_services.router->location() == download || (m_shown && isBrowserFolder()))
        return;
    // The top pane index is cleared before navigating to the download location.
    m_services.home->onTopIndexChanged(std::nullopt);
    m_services.router->go(download);
}

// ---- folders --------------------------------------------------------------------------------

void ExplorerPageState::handleAddFolder(const QString &name) {
    if (!m_services.store)
        return;
    ZirFolder folder;
    folder.imageUrl = QStringLiteral("assets/svg/ic_folder.svg");
    folder.name = name.trimmed();
    folder.type = enumCode(ZirFolderType::defaultFolder);
    // A new folder is created inside the one shown. The folder rows update through the store's
    // `folderAdded` signal, not here.
    folder.parentFolderId = m_folderId;
    // A failed add is only logged.
    if (Status s = m_services.store->addFolder(folder); !s)
        qCWarning(lcUi).noquote() << s.error();
}

void ExplorerPageState::openFolder(qint64 id) {
    if (m_services.router)
        m_services.router->push(QStringLiteral("/zir/list/%1").arg(id));
}

void ExplorerPageState::goBack() {
    if (m_services.router)
        m_services.router->pop();
}

void ExplorerPageState::showFolderMenu(qint64 id, qreal x, qreal y) {
    emit folderMenuRequested(id, x, y);
}

// ---- rows -----------------------------------------------------------------------------------

void ExplorerPageState::pause(qint64 id) {
    if (m_services.requests)
        m_services.requests->pause(id); // nothing runs it after a restart, say: nothing to do
}

// The row's resume and retry buttons both land here.
void ExplorerPageState::resume(qint64 id) {
    if (m_services.requests)
        m_services.requests->retry(id);
}

void ExplorerPageState::removeFile(qint64 id) {
    if (!m_services.requests)
        return;
    if (const auto removed = m_services.requests->removeFileById(id); !removed)
        qCWarning(lcUi).noquote() << removed.error();
}

void ExplorerPageState::openFile(qint64 id) {
    if (!m_services.opener)
        return;
    // The current folder id goes with the id to the opener. Only a missing file leads to a notice.
    const FileOpener::Outcome outcome = m_services.opener->openFile(id, m_folderId);
    if (outcome == FileOpener::Outcome::missing)
        emit fileMissing(id);
}

void ExplorerPageState::copyError(qint64 id) {
    const int row = m_files->rowOf(id);
    // An id with no row in the model does nothing.
    if (row < 0)
        return;
    QGuiApplication::clipboard()->setText(
        m_files->data(m_files->index(row), FileListModel::ErrorDetailRole).toString());
    emit copiedToClipboard();
}

// The notice names the site to sign in to when it is not the video site.
void ExplorerPageState::requestSignIn(const ZirFile &file) {
    // An empty site stands for the video site itself.
    emit signInDialogRequested(file.id, site_cookies::isVideoSiteLink(file.url)
                                            ? QString()
                                            : site_cookies::siteOfLink(file.url));
}

void ExplorerPageState::openFailureRemedy(qint64 id) {
    const int row = m_files->rowOf(id);
    if (row < 0)
        return;
    // The row stores the remedy as an int, which is converted back to `failure_cause::Remedy`
    // here.
    const auto remedy = failure_cause::Remedy(
        m_files->data(m_files->index(row), FileListModel::FailureRemedyRole).toInt());
    QString page;
    switch (remedy) {
    case failure_cause::Remedy::signIn:
        // Signing in needs the full file record. Without a store or a matching row, nothing
        // happens.
        if (const std::optional<ZirFile> file =
                m_services.store ? m_services.store->getFileRow(id) : std::nullopt)
            requestSignIn(*file);
        return;
    case failure_cause::Remedy::settings:
        page = QStringLiteral("/zir/settings");
        break;
    case failure_cause::Remedy::tools:
        page = QStringLiteral("/zir/about");
        break;
    case failure_cause::Remedy::none:
        return;
    }
    // The top pane index is set to the target page's pane before the router goes there.
    if (m_services.home)
        m_services.home->onTopIndexChanged(m_services.home->paneIndexOf(page));
    if (m_services.router)
        m_services.router->go(page);
}

void ExplorerPageState::askToDelete(qint64 id) {
    const int row = m_files->rowOf(id);
    // The confirmation needs the row's title, so an unknown id asks nothing.
    if (row >= 0)
        emit deleteConfirmationRequested(
            id, m_files->data(m_files->index(row), FileListModel::TitleRole).toString());
}

void ExplorerPageState::showMore(qint64 id, qreal x, qreal y) {
    emit fileMenuRequested(id, x, y);
}

QString ExplorerPageState::playlistTitle() const {
    return m_services.requests ? m_services.requests->playlistTitle() : QString();
}

void ExplorerPageState::onSelectedPlaylist() {
    const QList<VideoInfo> picked = m_playlist->picked();
    // Nothing is requested when no entries are picked. Otherwise the skip choice goes with the
    // picks.
    if (!picked.isEmpty() && m_services.requests)
        requestRevealingNewRows(
            [&] { m_services.requests->onSelectedPlaylist(picked, m_playlist->skipDownloaded()); });
}

// The store tells the list of a new record at once, so the rows a request adds arrive while
// it runs.
void ExplorerPageState::requestRevealingNewRows(const std::function<void()> &request) {
    // The flag is cleared after the request returns, so rows inserted later are not revealed.
    m_revealNewRows = true;
    request();
    m_revealNewRows = false;
}

void ExplorerPageState::importLinks(const QUrl &file) {
    // A non-local URL is used as a path string as it stands.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QString name = QFileInfo(path).fileName();
    const Result<LinkList> list = readLinkListFile(path);
    // An unreadable file is logged, and the user is told its name only.
    if (!list) {
        qCWarning(lcUi).noquote() << list.error();
        emit linkFileUnreadable(name);
        return;
    }
    // Links are requested outside the reveal window, so their new rows are not revealed.
    for (const LinkList::Line &link : list->links)
        onDowload(link.text);
    if (list->rejected.isEmpty())
        return;
    QVariantList lines;
    // Each refused line keeps its line number, so the notice can point to it.
    for (const LinkList::Line &line : list->rejected)
        lines.append(QVariantMap{{QStringLiteral("number"), line.number},
                                 {QStringLiteral("text"), line.text}});
    emit linkLinesRefused(name, lines);
}

bool ExplorerPageState::importDroppedFiles(const QList<QUrl> &urls) {
    bool any = false;
    for (const QUrl &url : urls) {
        // Only local files ending in ".txt", in any letter case, are imported. Anything else in
        // the drop is ignored.
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
            importLinks(url);
            any = true;
        }
    }
    // The result tells the caller whether any dropped file was imported.
    return any;
}

void ExplorerPageState::openDownloaded(qint64 fileId) {
    // The file opens with the page's current folder id.
    openFile(fileId);
}

void ExplorerPageState::downloadAgain(const QString &url) {
    if (m_services.requests)
        m_services.requests->downloadAgain(url);
}
