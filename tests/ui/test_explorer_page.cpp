// The library page without a display: its list model (checked by QAbstractItemModelTester),
// what it lists and how its rows follow the store by id, the link box, the Download button,
// the stored options and the cut, folders, and the row actions. No tool runs here: the tools
// count as being replaced, so the runners that requests make wait.
#include "data/root_folders.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/download_limits.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "domain/services/live_progress.h"
#include "domain/services/queue_download_services.h"
#include "l10n/translation_manager.h"
#include "provider/download_provider.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/download_options_state.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/file_opener.h"
#include "screens/explorer_page/input_filters.h"
#include "screens/home_page/main_window_state.h"
#include "shell/failure_cause.h"
#include "shell/shell_runner.h"
#include "shell/tool_activity.h"
#include "test_support.h"
#include "ui_fixture.h"
#include "utils/resource_paths.h"
#include "utils/service_registry.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Root folder ids used as shorthand by nearly every test: the Download folder and the All Files
// folder each new record is put in by add() unless a test names other folders.
constexpr qint64 kDownload = root_folder_id::download;
constexpr qint64 kAll = root_folder_id::all;

// Reads the TitleRole of every loaded row, top to bottom, so a list comparison checks both which
// records are shown and their order; rows not yet fetched by fetchMore are not included.
QStringList titlesOf(const FileListModel &model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.data(model.index(row), FileListModel::TitleRole).toString());
    return titles;
}
} // namespace

// Each slot is run as its own test case between init() and cleanup(), so every case starts from a
// fresh library, a fresh page and an empty clipboard; the *_data slots feed their namesake one row
// at a time.
class TestExplorerPage : public QObject {
    Q_OBJECT
private slots:
    // Builds the store, the states, the request service, the file opener and the page, and marks
    // the tools as being installed so that no download runner ever starts a tool process.
    void init();
    // Tears everything down in an order where the runners and deferred deletions are gone before
    // the tool activity ends and before the objects they point into are destroyed.
    void cleanup();

    // Progress writes to one record must touch only that record's row, while a bulk change must
    // rebuild the list.
    void model_updatesOneRowPerChange();
    void model_entersAndLeavesTheFilter();
    // Rows arrive a page at a time; records that change below the loaded rows are counted at once
    // but only loaded when the list reaches them.
    void model_loadsPagesAsTheListScrolls();
    void model_roles_data();
    void model_roles();
    // Figures held by LiveProgress, not by the store, must reach the matching row and no other.
    void model_liveFiguresReachOnlyTheirRow();

    void linkBox_data();
    void linkBox();
    void timeBox_data();
    void timeBox();
    void download_startsEachLinkAndKeepsWhatIsNoLink_data();
    void download_startsEachLinkAndKeepsWhatIsNoLink();
    // The Download button ignores a second press that comes within downloadPressPauseMs of the
    // first.
    void download_ignoresPressesWithinASecond();
    void download_withAnEmptyBoxTakesALinkFromTheClipboard();
    void paste_keepsTextThatIsNoLink();
    void download_revealsTheRowsItAdds();
    void download_takesTheUserToTheDownloadFolder_data();
    void download_takesTheUserToTheDownloadFolder();
    void download_successIsAnnouncedOnlyWhileThePageShows();
    void droppedLink_goesIntoTheLinkBox();

    void options_areStoredAndShownAgain();
    void options_savingKeepsTheSearch();
    void options_qualityBoxOffersTheKindDownloaded_data();
    void options_qualityBoxOffersTheKindDownloaded();
    void options_qualityCaptionFollowsTheLanguage();
    // Walks the trim flyout through a fixed sequence of edits and checks after each what is stored
    // and whether the edit was refused.
    void trim_storesOnlyARangeThatKeepsSomething();

    void folders_kindsAndHeader_data();
    void folders_kindsAndHeader();
    void folders_followEveryFolderChange();
    void search_isDebouncedAndFiltersFolders();

    void rows_actOnTheRecordsId();
    void rows_pauseHoldsAnItemWaitingInTheQueue();
    void rows_openAFinishedFile();
    void rows_copyErrorAndAskToDelete();
    void rows_failureInPlainWordsWithItsButton_data();
    void rows_failureInPlainWordsWithItsButton();
    void signInNotice_namesTheSiteUnlessItIsTheVideoSite_data();
    void signInNotice_namesTheSiteUnlessItIsTheVideoSite();

private:
    // Stores a record with the given title, status and format in the given folders and returns its
    // id, or 0 if the store refused it; the url is built from the title, so distinct titles give
    // distinct links.
    qint64 add(const QString &title, DownloadStatus status, const QString &format = "mp4",
               QList<qint64> folders = {kAll, kDownload});
    // Rewrites only the status of a stored record, through the store, so the page hears of it the
    // way it hears of any other record update.
    void setStatus(qint64 id, DownloadStatus status);
    // The page's list model; the page keeps it, so the reference is valid only while m_page is
    // alive.
    FileListModel &files() { return *m_page->files(); }
    // Counts every record in the store, whatever its status or folders, so it measures how many
    // download requests were really made.
    int recordCount() { return int(objectbox()->getAllFiles().size()); }

    // Holds the library, settings, queue, router, home and download states the page is wired to;
    // it is reset last because the other members point into it.
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<DownloadRequests> m_requests;
    std::unique_ptr<FileOpener> m_opener;
    // The page under test, built in init() from the services in the fixture plus the two held
    // here.
    std::unique_ptr<ExplorerPageState> m_page;
    // Checks the list model's consistency on every change and reports a broken rule as a failure
    // of the running test.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QStringList m_opened;
};

// Order matters here: the library and states must be open before the request service and the page
// can be built on them.
void TestExplorerPage::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    QVERIFY_OK(m_ui->openStates(false));
    // The request service is given the fixture's queue and settings, so requests the page makes
    // land in the same queue cleanup() drops first.
    m_requests = std::make_unique<DownloadRequests>(m_ui->queue.get(), m_ui->settings.get());
    m_opener = std::make_unique<FileOpener>(m_ui->settings.get());
    // Replaces opening a file with the desktop's application by recording its path and reporting
    // success, so no program is launched and tests can compare m_opened.
    m_opener->openWithSystem = [this](const QString &path) {
        m_opened.append(path);
        return true;
    };
    // The page receives the real LiveProgress singleton; that object outlives each test, so tests
    // that feed it must forget their ids before they end.
    m_page = std::make_unique<ExplorerPageState>(ExplorerPageState::Services{
        objectbox(), m_requests.get(), m_ui->downloads.get(), m_ui->home.get(), m_ui->router.get(),
        m_opener.get(), &LiveProgress::instance()});
    // Attached right after the page is built, before any test fills the model, so every insert,
    // removal and reset is checked from the start.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_page->files(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Marks the tools as being installed for the whole test; with this in force the queue and
    // runners wait instead of running a tool, which lets tests inspect queued and waiting
    // requests.
    QVERIFY(ToolActivity::instance().begin(ToolActivity::Kind::installing));
    // Without clearing, text left on the clipboard by an earlier test could be picked up by a
    // Download press on an empty link box.
    QGuiApplication::clipboard()->clear();
}

void TestExplorerPage::cleanup() {
    // The waiting runners go before the tools are given back, so none of them starts a tool.
    m_ui->queue.reset();
    // Drops the registered services, including any ShellRunner a resume or request left behind,
    // before the tools are released.
    ServiceRegistry::instance().clear();
    // Objects released with deleteLater are only destroyed when their DeferredDelete events are
    // delivered; delivering them here makes them go while tools are still marked busy.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Ends the installing activity begun in init(); by now no runner is left to react to it.
    ToolActivity::instance().end();
    // The tester watches the page's model, so it is removed before the page that provides that
    // model.
    m_tester.reset();
    m_page.reset();
    m_requests.reset();
    m_opener.reset();
    // Last, because the page, requests and opener were built on the fixture's services.
    m_ui.reset();
    // The list is a member, not rebuilt per test, so it is emptied here for the next case.
    m_opened.clear();
}

qint64 TestExplorerPage::add(const QString &title, DownloadStatus status, const QString &format,
                             QList<qint64> folders) {
    // Every record gets the same quality and date; only title, link, format, status and folders
    // vary between calls.
    ZirFile file;
    file.title = title;
    file.url = QStringLiteral("https://example.org/") + title;
    file.format = format;
    file.videoQuality = QStringLiteral("720");
    file.updatedAt = QStringLiteral("5-3-2025");
    file.status = enumCode(status);
    QList<ZirFolder> parents;
    // Each id must name an existing folder: getFolderById is dereferenced without a check.
    for (qint64 id : folders)
        parents.append(*objectbox()->getFolderById(id));
    // A failed insert returns 0, which no stored record has, so a later lookup by that id finds
    // nothing.
    if (!objectbox()->addFile(file, parents))
        return 0;
    // The id is read back from the record after addFile, which is how callers find the row and
    // record again.
    return file.id;
}

void TestExplorerPage::setStatus(qint64 id, DownloadStatus status) {
    // The id must exist; the row is dereferenced without a check.
    ZirFile file = *objectbox()->getFileRow(id);
    file.status = enumCode(status);
    // QVERIFY returns from this helper only on failure; QtTest still records the failure for the
    // running test.
    QVERIFY(objectbox()->updateFile(file));
}

// ---- the list model -------------------------------------------------------------------------

void TestExplorerPage::model_updatesOneRowPerChange() {
    // Records are listed newest first, so a, added first, ends up in row 2 below c and b.
    const qint64 a = add("a", DownloadStatus::downloading);
    add("b", DownloadStatus::downloading);
    add("c", DownloadStatus::downloading);
    m_page->open(kDownload);
    QCOMPARE(titlesOf(files()), (QStringList{"c", "b", "a"}));
    // Spies are set up after the list is loaded, so they count only what the updates below cause.
    QSignalSpy changed(&files(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&files(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&files(), &QAbstractItemModel::rowsInserted);
    ZirFile progress = *objectbox()->getFileRow(a);
    for (double percent : {12.0, 24.0, 36.0}) {
        progress.percentDownloaded = percent;
        m_requests->onUpdateFile(progress);
    }
    // Three progress writes (12, 24 and 36 percent) give exactly three dataChanged signals.
    QCOMPARE(changed.count(), 3);
    // Each signal's top-left and bottom-right both name row 2, the row of a, so no other row is
    // told to repaint.
    for (const QList<QVariant> &signal : changed) {
        QCOMPARE(signal[0].toModelIndex().row(), 2);
        QCOMPARE(signal[1].toModelIndex().row(), 2);
    }
    QCOMPARE(files().data(files().index(2), FileListModel::PercentRole).toDouble(), 36.0);
    // Neither a reset nor an insert happened: the row was updated in place, which keeps the view's
    // scroll position.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 0);
    // A write that changes nothing the row shows is no change of the row.
    m_requests->onUpdateFile(progress);
    // Writing 36 percent again leaves the count at 3.
    QCOMPARE(changed.count(), 3);
    // The start-up sweep changes many records at once: the list is read again.
    QVERIFY(objectbox()->updateAllFileInDatabaseToPaused());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(files().data(files().index(0), FileListModel::StatusRole).toInt(),
             int(DownloadStatus::paused));
}

void TestExplorerPage::model_entersAndLeavesTheFilter() {
    // Only finished records are listed in All Files here: a and c show, b, still downloading, does
    // not.
    const qint64 a = add("a", DownloadStatus::successful);
    const qint64 b = add("b", DownloadStatus::downloading);
    const qint64 c = add("c", DownloadStatus::successful);
    m_page->open(kAll);
    QCOMPARE(titlesOf(files()), (QStringList{"c", "a"}));
    QSignalSpy total(&files(), &FileListModel::totalCountChanged);
    // b was added between a and c, so it joins in that place, not at the top.
    setStatus(b, DownloadStatus::successful); // finished: it joins, between c and a
    QCOMPARE(titlesOf(files()), (QStringList{"c", "b", "a"}));
    setStatus(c, DownloadStatus::failed); // leaves
    QCOMPARE(titlesOf(files()), (QStringList{"b", "a"}));
    QVERIFY(objectbox()->deleteFile(a));
    QCOMPARE(titlesOf(files()), (QStringList{"b"}));
    // Three changes of membership (b joins, c leaves, a is deleted) each emit totalCountChanged
    // once.
    QCOMPARE(total.count(), 3);
    // Only b is left, so the page's total is 1.
    QCOMPARE(m_page->total(), 1);
    // A user's folder lists what joins it.
    ZirFolder mine{.name = "Mine",
                   .imageUrl = "assets/svg/ic_folder.svg",
                   .type = enumCode(ZirFolderType::defaultFolder),
                   .parentFolderId = root_folder_id::collections};
    // The new folder's id is filled in on success and is used to open it next.
    QVERIFY(objectbox()->addFolder(mine));
    // The folder starts empty; adding b to it from the store makes b appear without reopening the
    // page.
    m_page->open(mine.id);
    QCOMPARE(files().rowCount(), 0);
    QVERIFY(objectbox()->addFileToFolder(b, mine.id));
    QCOMPARE(titlesOf(files()), (QStringList{"b"}));
}

void TestExplorerPage::model_loadsPagesAsTheListScrolls() {
    QList<qint64> ids;
    // All 250 records are added in one transaction, so the page, opened afterwards, sees them at
    // once.
    QVERIFY(objectbox()->inTransaction([&]() -> Status {
        for (int i = 0; i < 250; ++i)
            ids.append(add(QStringLiteral("clip %1").arg(i),
                           i % 2 ? DownloadStatus::successful : DownloadStatus::failed));
        return {};
    }));
    m_page->open(kAll);
    // Odd i are finished and even i failed, so 125 of the 250 records belong in All Files.
    QCOMPARE(files().totalCount(), 125);
    // Only the first page of rows is loaded at open, and more can be fetched.
    QCOMPARE(files().rowCount(), FileListModel::pageSize);
    QVERIFY(files().canFetchMore({}));
    // A record far below the loaded rows becomes finished: it is counted, and loaded in its
    // place when the list gets there.
    setStatus(ids[4], DownloadStatus::successful);
    // ids[4] (i = 4, failed) becomes finished: the count goes from 125 to 126 but the loaded rows
    // stay at one page and the record has no row yet.
    QCOMPARE(files().totalCount(), 126);
    QCOMPARE(files().rowCount(), FileListModel::pageSize);
    QCOMPARE(files().rowOf(ids[4]), -1);
    // A new download is newest: it enters at the top of the loaded rows.
    const qint64 newest = add("newest", DownloadStatus::successful);
    QCOMPARE(files().rowOf(newest), 0);
    QCOMPARE(files().rowCount(), FileListModel::pageSize + 1);
    // Each fetchMore asks for the next page; processEvents lets it arrive before canFetchMore is
    // asked again.
    while (files().canFetchMore({})) {
        files().fetchMore({});
        QCoreApplication::processEvents(); // pages are loaded from the event loop
    }
    // 125 from the start, plus ids[4], plus the newest: 127 rows once every page is loaded.
    QCOMPARE(files().rowCount(), 127);
    QList<qint64> shown;
    for (int row = 0; row < files().rowCount(); ++row)
        shown.append(files().idAt(row));
    // The loaded rows must match, id for id and in order, the ids the store lists for the model's
    // own query: the row inserted early and the pages fetched later neither duplicate nor skip a
    // record.
    QCOMPARE(shown, objectbox()->listedFileIds(files().query()));
    QVERIFY(shown.contains(ids[4]));
}

// Each row gives a thumbnail address stored in the metadata and the address the row is expected to
// show, plus whether the media file exists and the status and missing flag expected.
void TestExplorerPage::model_roles_data() {
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QUrl>("shownThumbnail");
    QTest::addColumn<bool>("fileOnDisk");
    QTest::addColumn<int>("shownStatus");
    QTest::addColumn<bool>("missing");
    const int done = int(DownloadStatus::successful), failed = int(DownloadStatus::failed);
    // Web addresses over https and http are shown as stored.
    QTest::newRow("https picture, file there")
        << "https://img.example/a.jpg" << QUrl("https://img.example/a.jpg") << true << done
        << false;
    // With the file absent, a finished record is shown as failed and flagged missing.
    QTest::newRow("http picture, file gone")
        << "http://img.example/a.jpg" << QUrl("http://img.example/a.jpg") << false << failed
        << true;
    QTest::newRow("local file address")
        << "file:///tmp/p.png" << QUrl("file:///tmp/p.png") << true << done << false;
    // A bare absolute path is shown as a local file address.
    QTest::newRow("absolute path")
        << "/tmp/p.png" << QUrl::fromLocalFile("/tmp/p.png") << true << done << false;
    // Script, data, resource, image provider, relative and host-less addresses all give an empty
    // address, so nothing is loaded for them.
    QTest::newRow("javascript") << "javascript:alert(1)" << QUrl() << true << done << false;
    QTest::newRow("data address") << "data:image/png;base64,AAAA" << QUrl() << true << done
                                  << false;
    QTest::newRow("resource") << "qrc:/assets/images/logo.png" << QUrl() << true << done << false;
    QTest::newRow("image provider") << "image://tinted/x" << QUrl() << true << done << false;
    QTest::newRow("relative") << "thumb.jpg" << QUrl() << true << done << false;
    QTest::newRow("no host") << "https:///a.jpg" << QUrl() << true << done << false;
}

void TestExplorerPage::model_roles() {
    QFETCH(QString, thumbnail);
    QFETCH(QUrl, shownThumbnail);
    QFETCH(bool, fileOnDisk);
    QFETCH(int, shownStatus);
    QFETCH(bool, missing);
    // An m4a record, which the row is expected to report as not a video.
    const qint64 id = add("entry", DownloadStatus::successful, "m4a");
    ZirFile file = *objectbox()->getFileRow(id);
    // The media path lies in the file service's base directory; it is created only when the row
    // says the file exists.
    file.path = QDir(FileService::instance()._baseDir()).filePath(QStringLiteral("entry.m4a"));
    if (fileOnDisk) {
        QFile media(file.path);
        // Opening for writing creates an empty file; the QFile closes it when it leaves this
        // scope.
        QVERIFY(media.open(QIODevice::WriteOnly));
    }
    // 3725 seconds is 1 hour (3600), 2 minutes (120) and 5 seconds, shown below as 01:02:05.
    file.duration = 3725;
    // The metadata is a small JSON object carrying the title and the thumbnail address under test;
    // the thumbnail strings in the data have no quotes, so splicing them in keeps the JSON valid.
    file.copyWith({.metaData = QStringLiteral("{\"title\":\"Media <b>title</b>\",\"thumbnail\":") +
                               QLatin1Char('"') + thumbnail + QStringLiteral("\"}")});
    QVERIFY(objectbox()->updateFile(file));
    m_page->open(kDownload);
    const QModelIndex row = files().index(0);
    QCOMPARE(files().data(row, FileListModel::FileIdRole).toLongLong(), id);
    // The title comes from the metadata, not the stored title, and its markup is kept as plain
    // text.
    QCOMPARE(files().data(row, FileListModel::TitleRole).toString(), "Media <b>title</b>");
    QCOMPARE(files().data(row, FileListModel::ThumbnailRole).toUrl(), shownThumbnail);
    QCOMPARE(files().data(row, FileListModel::StatusRole).toInt(), shownStatus);
    QCOMPARE(files().data(row, FileListModel::MissingRole).toBool(), missing);
    QCOMPARE(files().data(row, FileListModel::FileExistsRole).toBool(), fileOnDisk);
    QCOMPARE(files().data(row, FileListModel::DurationTextRole).toString(), "01:02:05");
    QCOMPARE(files().data(row, FileListModel::IsVideoRole).toBool(), false);
    QCOMPARE(files().data(row, FileListModel::DateRole).toString(), "5-3-2025");
}

void TestExplorerPage::model_liveFiguresReachOnlyTheirRow() {
    // A fetching record, a downloading one and a failed one, each fed a different kind of live
    // figure.
    const qint64 waiting = add("waiting", DownloadStatus::fetching);
    const qint64 running = add("running", DownloadStatus::downloading);
    const qint64 failed = add("failed", DownloadStatus::failed);
    // The failed record gets a stored error, which the row's error detail puts before the live
    // reason.
    ZirFile failedFile = *objectbox()->getFileRow(failed);
    failedFile.error = QStringLiteral("Error! An error occurred");
    QVERIFY(objectbox()->updateFile(failedFile));
    m_page->open(kDownload);
    // The spy counts only the signals caused by the three LiveProgress calls below.
    QSignalSpy changed(&files(), &QAbstractItemModel::dataChanged);
    LiveProgress &live = LiveProgress::instance();
    // The first call marks the record as waiting in the queue.
    live.setQueued(waiting, true);
    // A progress line from the tool; its speed and time-left fields are read back from the row's
    // roles below.
    live.readProgressLine(running, QStringLiteral("[download]  42.0% of   12.44MiB at  "
                                                  "3.46MiB/s ETA 00:03"));
    // The third call stores the reason this run heard for the failed record.
    live.setReason(failed, QStringLiteral("ERROR: HTTP Error 429: Too Many Requests"));
    // One dataChanged per call, each naming the row of the record it concerns, in the order of the
    // calls.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed[0][0].toModelIndex().row(), files().rowOf(waiting));
    QCOMPARE(changed[1][0].toModelIndex().row(), files().rowOf(running));
    QCOMPARE(changed[2][0].toModelIndex().row(), files().rowOf(failed));
    auto role = [&](qint64 id, int r) { return files().data(files().index(files().rowOf(id)), r); };
    QCOMPARE(role(waiting, FileListModel::QueuedRole).toBool(), true);
    QCOMPARE(role(running, FileListModel::QueuedRole).toBool(), false);
    // The speed and time left are cut from the progress line as given, units included.
    QCOMPARE(role(running, FileListModel::SpeedRole).toString(), "3.46MiB/s");
    QCOMPARE(role(running, FileListModel::TimeLeftRole).toString(), "00:03");
    QCOMPARE(role(failed, FileListModel::ErrorDetailRole).toString(),
             "Error! An error occurred\nERROR: HTTP Error 429: Too Many Requests");
    // LiveProgress is process-wide and cleanup() does not reset it; forgetting the three ids keeps
    // these figures out of later tests that reuse the same ids.
    live.forget(waiting);
    live.forget(running);
    live.forget(failed);
}

// ---- link box and Download button -----------------------------------------------------------

void TestExplorerPage::linkBox_data() {
    // What the user typed, what the box is expected to show after editLink, and the links linksIn
    // is expected to find in the typed text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("links");
    // Blanks are removed inside a link, so a space typed into a path joins its halves.
    QTest::newRow("blanks inside a link")
        << "https://a.example/wa tch?v=1 "
        << "https://a.example/watch?v=1" << QStringList{"https://a.example/watch?v=1"};
    QTest::newRow("tabs and line breaks")
        << "\thttps://a.example/\nv\r\n"
        << "https://a.example/v" << QStringList{"https://a.example/v"};
    // Each line break starts a new link; the box shows the links joined by single spaces, and an
    // upper-case scheme is kept.
    QTest::newRow("several links, one a line")
        << "https://a.example/1\nhttps://b.example/2\r\nHTTP://c.example/3"
        << "https://a.example/1 https://b.example/2 HTTP://c.example/3"
        << QStringList{"https://a.example/1", "https://b.example/2", "HTTP://c.example/3"};
    QTest::newRow("links separated by blanks")
        << "https://a.example/1   https://b.example/2"
        << "https://a.example/1 https://b.example/2"
        << QStringList{"https://a.example/1", "https://b.example/2"};
    // Text that is no link is still kept, with its blanks removed, and linksIn returns it as a
    // single entry.
    QTest::newRow("plain text") << "not a link"
                                << "notalink" << QStringList{"notalink"};
    // Only whitespace gives an empty box and no links.
    QTest::newRow("only blanks") << " \t\n"
                                 << "" << QStringList{};
}

void TestExplorerPage::linkBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, links);
    // editLink returns what the box should show and also writes it to the download state, so both
    // must agree.
    QCOMPARE(m_page->editLink(typed), shown);
    QCOMPARE(m_ui->downloads->linkText(), shown);
    QCOMPARE(linksIn(typed), links);
}

void TestExplorerPage::timeBox_data() {
    // The text of one two-digit time field after an edit, and what filterTimeBox is expected to
    // leave in it.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("box");
    // An emptied field shows 00, and one digit is padded: 5 gives 05.
    QTest::newRow("everything deleted") << ""
                                        << "00";
    // Only the last two digits count: 007 gives 07, 123 gives 23 and 045 gives 45.
    QTest::newRow("7 typed after 00") << "007"
                                      << "07";
    QTest::newRow("one digit") << "5"
                               << "05";
    // Letters and signs are dropped before the digits are taken.
    QTest::newRow("letters and signs change nothing") << "07x-"
                                                      << "07";
    QTest::newRow("123 pasted") << "123"
                                << "23";
    // A value above 59 is held at 59: 99 gives 59, and 075, whose last two digits are 75, also
    // gives 59.
    QTest::newRow("99 pasted") << "99"
                               << "59";
    QTest::newRow("5 typed after 04") << "045"
                                      << "45";
    QTest::newRow("5 typed after 07") << "075"
                                      << "59";
    // Only the ASCII digits 0-9 are taken, so a digit from another script leaves 00.
    QTest::newRow("other digits (Arabic-Indic) are not digits 0-9") << "٣"
                                                                    << "00";
}

void TestExplorerPage::timeBox() {
    QFETCH(QString, edit);
    QFETCH(QString, box);
    QCOMPARE(m_page->options()->filterTimeBox(edit), box);
}

void TestExplorerPage::download_startsEachLinkAndKeepsWhatIsNoLink_data() {
    // The text in the box, how many requests the press makes, and what the box still holds
    // afterwards.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("left");
    QTest::newRow("one link") << "https://a.example/v1" << 1 << "";
    QTest::newRow("two links pasted at once")
        << "https://a.example/v1\nhttps://b.example/v2" << 2 << "";
    // Nothing that is not an http or https link with a host is started; such text stays in the box
    // so the user can correct it.
    QTest::newRow("text") << "not a link" << 0 << "notalink";
    QTest::newRow("a script address") << "javascript:alert(1)" << 0 << "javascript:alert(1)";
    QTest::newRow("a local file") << "file:///etc/passwd" << 0 << "file:///etc/passwd";
    QTest::newRow("a bare host name") << "example.org/video" << 0 << "example.org/video";
    // The link is started and only the text that is no link is left.
    QTest::newRow("a link and text") << "https://a.example/v1 https://" << 1 << "https://";
    // A long run of text is neither started nor shortened.
    QTest::newRow("10,000 characters of text")
        << QString(10000, QLatin1Char('x')) << 0 << QString(10000, QLatin1Char('x'));
}

void TestExplorerPage::download_startsEachLinkAndKeepsWhatIsNoLink() {
    QFETCH(QString, box);
    QFETCH(int, requests);
    QFETCH(QString, left);
    m_page->open(kDownload);
    m_page->editLink(box);
    m_page->download();
    // Each request stores one record and adds one row to the open Download folder.
    QCOMPARE(recordCount(), requests);
    QCOMPARE(files().rowCount(), requests);
    QCOMPARE(m_ui->downloads->linkText(), left);
    // The refusal message shows exactly when something was left in the box.
    QCOMPARE(m_page->linkRefused(), !left.isEmpty());
    for (const ZirFile &file : objectbox()->getAllFiles())
        QVERIFY(box.contains(file.url));
    // Editing the box again takes the message away.
    m_page->editLink(QStringLiteral("https://c.example/"));
    // Any new edit of the box clears the refusal message.
    QVERIFY(!m_page->linkRefused());
}

void TestExplorerPage::download_ignoresPressesWithinASecond() {
    m_page->open(kDownload);
    m_page->editLink(QStringLiteral("https://a.example/1"));
    m_page->download();
    m_page->editLink(QStringLiteral("https://a.example/2"));
    m_page->download(); // at once: ignored, the box keeps its link
    // Only the first press made a request; the second link stays in the box for a later press.
    QCOMPARE(recordCount(), 1);
    QCOMPARE(m_ui->downloads->linkText(), "https://a.example/2");
    // Waiting the pause plus a 50 ms margin lets the next press through.
    QTest::qWait(ExplorerPageState::downloadPressPauseMs + 50);
    m_page->download();
    QCOMPARE(recordCount(), 2);
}

void TestExplorerPage::download_withAnEmptyBoxTakesALinkFromTheClipboard() {
    m_page->open(kDownload);
    // With an empty box, a press looks at the clipboard; text that is no link is neither taken
    // into the box nor started.
    QGuiApplication::clipboard()->setText(QStringLiteral("some words"));
    m_page->download();
    QCOMPARE(m_ui->downloads->linkText(), "");
    QCOMPARE(recordCount(), 0);
    // Each later press waits out the press pause so it is not ignored as too soon.
    QTest::qWait(ExplorerPageState::downloadPressPauseMs + 50);
    QGuiApplication::clipboard()->setText(QStringLiteral("https://a.example/watch?v=1"));
    m_page->download(); // fills the box, starts nothing
    QCOMPARE(m_ui->downloads->linkText(), "https://a.example/watch?v=1");
    QCOMPARE(recordCount(), 0);
    QTest::qWait(ExplorerPageState::downloadPressPauseMs + 50);
    // The box now holds the link taken from the clipboard, so this press starts it and empties the
    // box.
    m_page->download(); // now it starts
    QCOMPARE(recordCount(), 1);
    QCOMPARE(m_ui->downloads->linkText(), "");
}

// The rows a Download press adds are brought into view; rows that come another way (the
// browser, another process) leave the list where the user has it.
void TestExplorerPage::download_revealsTheRowsItAdds() {
    m_page->open(kDownload);
    // A finished record already in the folder before the signal is connected.
    add(QStringLiteral("older"), DownloadStatus::successful);
    // The link of the row named, at the moment it is named.
    QStringList revealed;
    // The page is the context object, so the connection ends with the page; the link is read when
    // the signal fires, because the row index it carries may point elsewhere later.
    connect(m_page.get(), &ExplorerPageState::newRowToReveal, m_page.get(),
            [&](int row) { revealed.append(objectbox()->getFileRow(files().idAt(row))->url); });
    // A record stored directly and a link sent in through onDowload, as from the browser: neither
    // asks to be revealed.
    add(QStringLiteral("from elsewhere"), DownloadStatus::downloading);
    m_page->onDowload(QStringLiteral("https://a.example/from-the-browser"));
    // older, from elsewhere and the browser's link give three rows.
    QCOMPARE(files().rowCount(), 3);
    QCOMPARE(revealed, QStringList());

    // Two links in the box and one press make two requests and two rows to reveal.
    m_page->editLink(QStringLiteral("https://a.example/v1 https://a.example/v2"));
    m_page->download();
    QCOMPARE(files().rowCount(), 5);
    // Sorted before comparing, since the order in which the two rows are named is not what this
    // test checks.
    revealed.sort();
    QCOMPARE(revealed, QStringList({"https://a.example/v1", "https://a.example/v2"}));
}

void TestExplorerPage::paste_keepsTextThatIsNoLink() {
    // Pasted text that is no link is kept with its blanks removed, and the refusal message is
    // shown.
    m_page->onPaste(QStringLiteral("hello world"));
    QCOMPARE(m_ui->downloads->linkText(), "helloworld");
    QVERIFY(m_page->linkRefused());
    // Two links pasted on separate lines are shown joined by a space and clear the message.
    m_page->onPaste(QStringLiteral("https://a.example/1\nhttps://b.example/2"));
    QCOMPARE(m_ui->downloads->linkText(), "https://a.example/1 https://b.example/2");
    QVERIFY(!m_page->linkRefused());
    // An empty paste empties the box and clears the message.
    m_page->onPaste(QString());
    QCOMPARE(m_ui->downloads->linkText(), "");
    QVERIFY(!m_page->linkRefused());
}

void TestExplorerPage::download_takesTheUserToTheDownloadFolder_data() {
    // The page the user was in, the page on top when the link arrives, and where the router is
    // expected to be afterwards.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("shown"); // the page on top when the link comes
    QTest::addColumn<QString>("after");
    // From All Files or any sub-folder a new link takes the user to the Download folder's page.
    QTest::newRow("from All Files") << "/zir/sidebar/1"
                                    << "/zir/sidebar/1"
                                    << "/zir/sidebar/6";
    QTest::newRow("from a sub-folder") << "/zir/list/5"
                                       << "/zir/list/5"
                                       << "/zir/sidebar/6";
    QTest::newRow("already there") << "/zir/sidebar/6"
                                   << "/zir/sidebar/6"
                                   << "/zir/sidebar/6";
    // A link arriving while the Browser page shows leaves the user there.
    QTest::newRow("from the Browser") << "/zir/sidebar/7"
                                      << "/zir/sidebar/7"
                                      << "/zir/sidebar/7";
    // If the Browser page is hidden behind the settings, the link takes the user to the Download
    // folder.
    QTest::newRow("the Browser kept behind the settings") << "/zir/sidebar/7"
                                                          << "/zir/settings"
                                                          << "/zir/sidebar/6";
}

void TestExplorerPage::download_takesTheUserToTheDownloadFolder() {
    QFETCH(QString, from);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    m_ui->router->go(from);
    // The folder id is read from the route's id parameter, as the page would be opened for it.
    m_page->open(Router::match(from).params.value("id").toLongLong());
    // When another page is on top, the router moves there and the explorer page is told it is
    // hidden.
    if (shown != from) {
        m_ui->router->go(shown);
        m_page->setShown(false);
    }
    // A top index is set first so the test can see whether the link resets it.
    m_ui->home->onTopIndexChanged(3);
    m_page->onDowload(QStringLiteral("https://a.example/v"));
    QCOMPARE(recordCount(), 1);
    QCOMPARE(m_ui->router->location(), after);
    // The top index goes back to 0 only when the router moved; when the user stays put it keeps 3.
    QCOMPARE(m_ui->home->topIndex(), shown == after ? 3 : 0);
}

// The page is kept, hidden, behind other pages: a download that finishes meanwhile is not
// announced over them, nor when the page shows again; one that finishes then is.
void TestExplorerPage::download_successIsAnnouncedOnlyWhileThePageShows() {
    m_page->open(kDownload);
    // The signal carries the title of the finished download, checked below.
    QSignalSpy announced(m_page.get(), &ExplorerPageState::downloadSucceeded);
    // Adds a downloading record and then reports it finished through the request service, the path
    // a real download takes when it ends.
    const auto finish = [this](const QString &title) {
        ZirFile file = *objectbox()->getFileRow(add(title, DownloadStatus::downloading));
        file.status = enumCode(DownloadStatus::successful);
        m_requests->onUpdateFile(file);
    };
    // Finished while hidden: no announcement then, nor when the page shows again.
    m_page->setShown(false);
    finish(QStringLiteral("behind"));
    m_page->setShown(true);
    QCOMPARE(announced.size(), 0);
    // Finished while shown: announced once, with its title.
    finish(QStringLiteral("shown"));
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), "shown");
}

void TestExplorerPage::droppedLink_goesIntoTheLinkBox() {
    // The main window state is built on the same fixture services, so a dropped link lands in the
    // same download state the page uses.
    MainWindowState window({m_ui->settings.get(), m_ui->home.get(), m_ui->downloads.get(),
                            m_ui->queue.get(), m_ui->router.get(), nullptr, nullptr});
    m_ui->router->go(QStringLiteral("/zir/sidebar/1"));
    window.onLinkDropped(QStringLiteral("https://a.example/1\nhttps://b.example/2"));
    QCOMPARE(m_ui->downloads->linkText(), "https://a.example/1 https://b.example/2");
    // Already on a library page, so the router stays there.
    QCOMPARE(m_ui->router->location(), "/zir/sidebar/1"); // a library page shows the box already
    m_ui->router->go(QStringLiteral("/zir/settings"));
    window.onLinkDropped(QStringLiteral("https://c.example/3"));
    QCOMPARE(m_ui->downloads->linkText(), "https://c.example/3");
    // From the settings page a dropped link takes the user to the download location.
    QCOMPARE(m_ui->router->location(), m_ui->home->downloadLocation());
    // A drop of only blanks leaves the box as it was.
    window.onLinkDropped(QStringLiteral("  "));
    QCOMPARE(m_ui->downloads->linkText(), "https://c.example/3");
}

// ---- options --------------------------------------------------------------------------------

void TestExplorerPage::options_areStoredAndShownAgain() {
    // The spy counts the configuration changes that the view would redraw for.
    QSignalSpy shown(m_page->options(), &DownloadOptionsState::configChanged);
    // MP4 is the label before any change, and the label follows the chosen format in upper case.
    QCOMPARE(m_page->options()->formatLabel(), "MP4");
    // Choosing an audio format turns video downloading off.
    m_page->options()->setAudioFormat(QStringLiteral("wav"));
    QCOMPARE(m_page->options()->formatLabel(), "WAV");
    QVERIFY(!m_page->options()->dlVideo());
    // The store is read back directly: audio format wav, no video format, audio on and video off.
    std::optional<SettingDownload> stored = objectbox()->getSettingDownload();
    QCOMPARE(stored->aFormat, "wav");
    QCOMPARE(stored->vFormat, std::nullopt);
    QVERIFY(stored->dlAudio && !stored->dlVideo);
    m_page->options()->setAudioBitrate(QStringLiteral("192k"));
    // Choosing a video format turns video downloading back on.
    m_page->options()->setVideoFormat(QStringLiteral("mkv"));
    QCOMPARE(m_page->options()->formatLabel(), "MKV");
    QVERIFY(m_page->options()->dlVideo());
    m_page->options()->setVideoSize(QStringLiteral("1080"));
    m_page->options()->setVideoSize(QStringLiteral("999")); // no such height: nothing changes
    // At least one change signal for each of the four accepted changes; more are allowed.
    QVERIFY(shown.count() >= 4);
    // What is stored is shown again by a page made later (after a restart).
    DownloadRequests later(m_ui->queue.get(), m_ui->settings.get());
    // A page built on a fresh request service reads the stored options again; the two null
    // services are not used in these checks.
    ExplorerPageState again({objectbox(), &later, m_ui->downloads.get(), m_ui->home.get(),
                             m_ui->router.get(), nullptr, nullptr});
    QCOMPARE(again.options()->videoFormat(), "mkv");
    // After a video format was chosen the audio format reads as empty.
    QCOMPARE(again.options()->audioFormat(), "");
    QCOMPARE(again.options()->videoSize(), "1080");
    QCOMPARE(again.options()->audioBitrate(), "192k");
    // The next request is made with them.
    m_page->onDowload(QStringLiteral("https://a.example/v"));
    // The request made after the change carries the stored video format and height.
    const QList<ZirFile> made = objectbox()->getAllFiles();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made[0].format, "mkv");
    QCOMPARE(made[0].videoQuality, "1080");
}

void TestExplorerPage::options_qualityBoxOffersTheKindDownloaded_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("entries");
    // current is the index of the stored default within the entries; pick is the index the user
    // then chooses.
    QTest::addColumn<int>("current"); // the stored default: 720 or 128k
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("video"); // the options then stored
    QTest::addColumn<QString>("audio");
    // For mp4 the box offers heights; the default 720 is entry 4, and picking 5 stores 1080 while
    // the bitrate stays at its default 128k.
    QTest::newRow("video heights")
        << "mp4" << QStringList{"Video Quality: 144",  "Video Quality: 240", "Video Quality: 360",
                                "Video Quality: 480",  "Video Quality: 720", "Video Quality: 1080",
                                "Video Quality: 1440", "Video Quality: 2160"}
        << 4 << 5 << "1080"
        << "128k";
    // For mp3 the box offers bitrates; the default 128k is entry 2, and picking 5 stores 320k
    // while the height stays 720.
    QTest::newRow("audio bitrates")
        << "mp3" << QStringList{"Audio Quality: 64k",  "Audio Quality: 96k",  "Audio Quality: 128k",
                                "Audio Quality: 192k", "Audio Quality: 256k", "Audio Quality: 320k"}
        << 2 << 5 << "720"
        << "320k";
}

void TestExplorerPage::options_qualityBoxOffersTheKindDownloaded() {
    QFETCH(QString, format);
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    QFETCH(int, pick);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    // The captions are compared in English, which this manager is expected to put in force for the
    // test.
    TranslationManager english;
    // Only mp3 is treated as an audio format here; any other value is set as a video format.
    if (format == QLatin1String("mp3"))
        m_page->options()->setAudioFormat(format);
    else
        m_page->options()->setVideoFormat(format);
    // The box lists the entries for the kind of format chosen, with the stored default selected.
    QCOMPARE(m_page->options()->qualityEntries(), entries);
    QCOMPARE(m_page->options()->qualityIndex(), current);

    QSignalSpy shown(m_page->options(), &DownloadOptionsState::configChanged);
    // Choosing an entry updates only the setting of that kind and stores it at once.
    m_page->options()->chooseQuality(pick);
    QCOMPARE(m_page->options()->qualityIndex(), pick);
    QCOMPARE(m_page->options()->videoSize(), video);
    QCOMPARE(m_page->options()->audioBitrate(), audio);
    const std::optional<SettingDownload> stored = objectbox()->getSettingDownload();
    QCOMPARE(stored->vSize, video);
    QCOMPARE(stored->aBitrate, audio);
    // A place outside the box changes nothing.
    const int before = int(shown.count());
    // Index -1 and one past the last entry are both outside the list: no signal, no change of
    // selection.
    for (int outside : {-1, int(entries.size())})
        m_page->options()->chooseQuality(outside);
    QCOMPARE(shown.count(), before);
    QCOMPARE(m_page->options()->qualityIndex(), pick);
}

void TestExplorerPage::options_qualityCaptionFollowsTheLanguage() {
    TranslationManager english;
    // English captions are in force at the start.
    QCOMPARE(m_page->options()->qualityEntries().first(), "Video Quality: 144");
    QSignalSpy changed(m_page->options(), &DownloadOptionsState::qualityEntriesChanged);
    {
        // A second manager applies German for the length of this block.
        TranslationManager texts;
        changed.clear();
        texts.apply({QStringLiteral("de"), {}});
        QVERIFY(changed.count() >= 1); // the box reads its entries again
        // The first entry now reads in German.
        QCOMPARE(m_page->options()->qualityEntries().first(), "Videoqualität: 144");
    }
    // Once the German manager goes out of scope the captions read in English again.
    QCOMPARE(m_page->options()->qualityEntries().first(), "Video Quality: 144");
}

void TestExplorerPage::options_savingKeepsTheSearch() {
    add("Cats", DownloadStatus::successful);
    add("Dogs", DownloadStatus::successful);
    m_page->open(kAll);
    // applySearch filters at once without waiting for the debounce.
    m_page->setSearchText(QStringLiteral("cat"));
    m_page->applySearch();
    QCOMPARE(titlesOf(files()), QStringList{"Cats"});
    // Changing an option must not reset the search or reload the list without it.
    m_page->options()->setAudioFormat(QStringLiteral("mp3"));
    QCOMPARE(m_page->searchText(), "cat");
    QCOMPARE(titlesOf(files()), QStringList{"Cats"});
    // Another folder empties it.
    m_page->open(kDownload);
    QCOMPARE(m_page->searchText(), "");
}

// Each step as the flyout makes it, and what is stored after it (start, end, from the start,
// to the end) or that it was refused.
void TestExplorerPage::trim_storesOnlyARangeThatKeepsSomething() {
    // One flyout edit: a label shown on failure, the edit itself, the range expected in the store
    // afterwards, and whether the edit is expected to be refused.
    struct Step {
        const char *what;
        std::function<void()> act;
        TrimRange stored;
        bool refused;
    };
    // The options state of the page, which the flyout edits and which stores the trim range.
    DownloadOptionsState &page = *m_page->options();
    // A time of 00:00:00 stands for the start of the video as a start time and for the end of the
    // video as an end time.
    const QString zero = QStringLiteral("00:00:00");
    // The steps run in order, and each one starts from what the step before left stored; a refused
    // step leaves the stored range as it was.
    const std::vector<Step> steps{
        {"start typed: 00:00:10 unticks Start of video",
         [&] { page.reportStartTime("00:00:10"); },
         {"00:00:10", zero, false, true},
         false},
        {"start typed back to 00:00:00 ticks it again",
         [&] { page.reportStartTime(zero); },
         {zero, zero, true, true},
         false},
        {"unticking Start of video at 00:00:00 keeps the time",
         [&] { page.tickStartOfVideo(false); },
         {zero, zero, false, true},
         false},
        {"unticking End of video at 00:00:00 would keep nothing",
         [&] { page.tickEndOfVideo(false); },
         {zero, zero, false, true},
         true},
        {"an end after the start is stored",
         [&] { page.reportEndTime("00:01:30"); },
         {zero, "00:01:30", false, false},
         false},
        {"a start at the end is refused",
         [&] { page.reportStartTime("00:01:30"); },
         {zero, "00:01:30", false, false},
         true},
        {"a start after the end is refused",
         [&] { page.reportStartTime("00:02:00"); },
         {zero, "00:01:30", false, false},
         true},
        {"a start before the end is stored",
         [&] { page.reportStartTime("00:01:29"); },
         {"00:01:29", "00:01:30", false, false},
         false},
        {"ticking End of video sets the end to 00:00:00",
         [&] { page.tickEndOfVideo(true); },
         {"00:01:29", zero, false, true},
         false},
        {"a time that is no time is refused",
         [&] { page.setStartTime("ab:cd"); },
         {"00:01:29", zero, false, true},
         true},
    };
    // After each step the stored setting is read back from the store, not from the page, so the
    // check covers what would survive a restart.
    for (const Step &step : steps) {
        step.act();
        // The setting is turned into its mapper form to get the four trim fields.
        const SettingDownloadMapper stored =
            objectbox()->getSettingDownload()->toSettingMapper(QString());
        // The four fields in the order TrimRange takes them: start, end, whether the start of the
        // video is used, whether the end of the video is used.
        const TrimRange got{stored.startTime, stored.endTime, stored.useStartTime,
                            stored.useEndTime};
        QVERIFY2(got == step.stored, step.what);
        QVERIFY2(page.trimRefused() == step.refused, step.what);
        // The banner shows the cut in force, as stored.
        QVERIFY2(page.trimInForce() == step.stored.cuts(), step.what);
        // The banner names a start time only when a start other than the start of the video is
        // stored.
        QVERIFY2(page.trimFrom() == (step.stored.useStartTime ? "" : step.stored.startTime),
                 step.what);
    }
    // The flyout opened again starts from what is stored.
    page.beginTrimEdit();
    // Opening the flyout clears a refusal left from the last edit, and its draft starts from the
    // stored start time 00:01:29.
    QVERIFY(!page.trimRefused());
    QCOMPARE(page.trimDraft().startTime, "00:01:29");
}

// ---- folders --------------------------------------------------------------------------------

void TestExplorerPage::folders_kindsAndHeader_data() {
    // The folder to open, given as a root id or the name of a folder the test makes, and what the
    // page is expected to report for it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("createsFolders");
    QTest::addColumn<bool>("backArrow");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("total");
    // The library: two files (one in "Trips"), "Trips" below Collections, "Rome" inside it,
    // "Songs" below Playlist.
    QTest::newRow("Download") << "6" << true << false << false << "Download" << 2;
    QTest::newRow("All Files") << "1" << false << false << false << "All" << 2;
    // Playlist, Collections and folders below them offer creating folders.
    QTest::newRow("Playlist") << "4" << false << true << false << "Playlist" << 2;
    QTest::newRow("Collections") << "5" << false << true << false << "Collections" << 2;
    // The Browser folder lists no records here, so its total is 0.
    QTest::newRow("Browser") << "7" << false << false << false << "Browser" << 0;
    // Sub-folders show a back arrow and a path from their root; Trips holds the file two and the
    // folder Rome, giving a total of 2.
    QTest::newRow("a folder below Collections")
        << "Trips" << false << true << true << "Collections / Trips" << 2;
    QTest::newRow("a folder inside that one")
        << "Rome" << false << true << true << "Collections / Trips / Rome" << 0;
    // An id with no folder gives no kind, no path and nothing listed.
    QTest::newRow("a missing folder") << "99" << false << false << false << "" << 0;
}

void TestExplorerPage::folders_kindsAndHeader() {
    QFETCH(QString, folder);
    QFETCH(bool, download);
    QFETCH(bool, createsFolders);
    QFETCH(bool, backArrow);
    QFETCH(QString, path);
    QFETCH(int, total);
    // Makes a folder below the given parent and returns its new id, or 0 if the store refused it.
    auto make = [](const QString &name, qint64 parent) {
        ZirFolder f{.name = name,
                    .imageUrl = "assets/svg/ic_folder.svg",
                    .type = enumCode(ZirFolderType::defaultFolder),
                    .parentFolderId = parent};
        return objectbox()->addFolder(f) ? f.id : qint64(0);
    };
    const qint64 trips = make("Trips", root_folder_id::collections);
    const qint64 rome = make("Rome", trips);
    make("Songs", root_folder_id::playlist);
    add("one", DownloadStatus::successful);
    // The second file is also in Trips, so Trips lists a file as well as its sub-folder.
    add("two", DownloadStatus::successful, "mp4", {kAll, kDownload, trips});
    // Folder names from the data are mapped to the ids made above; any other text is read as a
    // number.
    const qint64 id = folder == "Trips" ? trips : folder == "Rome" ? rome : folder.toLongLong();
    m_page->open(id);
    QCOMPARE(m_page->isDownLoadFolder(), download);
    QCOMPARE(m_page->needShowCreateFolder(), createsFolders);
    QCOMPARE(m_page->showsBackArrow(), backArrow);
    QCOMPARE(m_page->buidTitleName(), path);
    QCOMPARE(m_page->total(), total);
    QCOMPARE(m_page->isBrowserFolder(), folder == "7");
    // Only the Playlist root is reported as naming a playlist.
    QCOMPARE(m_page->namesPlaylist(), folder == "4");
}

void TestExplorerPage::folders_followEveryFolderChange() {
    m_page->open(root_folder_id::collections);
    QSignalSpy folders(m_page.get(), &ExplorerPageState::foldersChanged);
    // The name is stored without its surrounding blanks, below the folder that is open, with the
    // default type.
    m_page->handleAddFolder(QStringLiteral("  Trips  "));
    QCOMPARE(m_page->folderRows().size(), 1);
    const ZirFolder trips = m_page->folderRows().first();
    QCOMPARE(trips.name, "Trips");
    QCOMPARE(trips.parentFolderId, root_folder_id::collections);
    QCOMPARE(trips.type, enumCode(ZirFolderType::defaultFolder));
    // A name of only blanks ends up as an empty name, and the new folder is listed first.
    m_page->handleAddFolder(QStringLiteral("   ")); // no check of the name: stored empty
    QCOMPARE(m_page->folderRows().size(), 2);
    QCOMPARE(m_page->folderRows().first().name, "");
    // A folder made below the Playlist root shows here too (playlists come first).
    ZirFolder songs{.name = "Songs",
                    .imageUrl = "assets/svg/ic_folder.svg",
                    .type = enumCode(ZirFolderType::defaultFolder),
                    .parentFolderId = root_folder_id::playlist};
    // The folder is added through the store, not the page, and still shows up in the page's rows.
    QVERIFY(objectbox()->addFolder(songs));
    QCOMPARE(m_page->folderRows().first().name, "Songs");
    // At least one foldersChanged for each of the three folder changes.
    QVERIFY(folders.count() >= 3);
    // The page's own folder is deleted while it is shown: it lists nothing and says so.
    m_page->open(trips.id);
    // A finished record in Trips, so the page has one row to lose when the folder goes.
    add("inside", DownloadStatus::successful, "mp4", {kAll, trips.id});
    QCOMPARE(files().rowCount(), 1);
    // Deleting the folder shown clears the page's kind (-1), name and rows, and it no longer
    // offers creating folders.
    QVERIFY(objectbox()->deleteFolder(trips.id));
    QCOMPARE(m_page->folderKind(), -1);
    QCOMPARE(m_page->folderName(), "");
    QCOMPARE(files().rowCount(), 0);
    QVERIFY(!m_page->needShowCreateFolder());
}

void TestExplorerPage::search_isDebouncedAndFiltersFolders() {
    add("Holiday in Rome", DownloadStatus::successful);
    add("Work meeting", DownloadStatus::successful);
    ZirFolder rome{.name = "ROME photos",
                   .imageUrl = "assets/svg/ic_folder.svg",
                   .type = enumCode(ZirFolderType::defaultFolder),
                   .parentFolderId = root_folder_id::collections};
    QVERIFY(objectbox()->addFolder(rome));
    m_page->open(kAll);
    QSignalSpy reset(&files(), &QAbstractItemModel::modelReset);
    // Three keystrokes in quick succession; each restarts the wait before the list is filtered.
    m_page->setSearchText(QStringLiteral("r"));
    m_page->setSearchText(QStringLiteral("ro"));
    m_page->setSearchText(QStringLiteral("rome"));
    // Right after typing, the list still holds both records.
    QCOMPARE(files().rowCount(), 2); // not yet: the user is still typing
    // QTRY_COMPARE keeps the event loop running until the debounce has fired, or fails after its
    // timeout.
    QTRY_COMPARE(titlesOf(files()), QStringList{"Holiday in Rome"});
    // The three keystrokes cause a single reload, for the last text.
    QCOMPARE(reset.count(), 1); // one reading for the three keystrokes
    m_page->open(root_folder_id::collections);
    // Matching ignores case: Rome finds the folder named ROME photos.
    m_page->setSearchText(QStringLiteral("Rome"));
    m_page->applySearch();
    QCOMPARE(m_page->folderRows().size(), 1);
    m_page->setSearchText(QStringLiteral("beach"));
    m_page->applySearch();
    QCOMPARE(m_page->folderRows().size(), 0);
    // With no folder matching, the total is 0, since the page's total counts the folders it lists
    // as well.
    QCOMPARE(m_page->total(), 0);
}

// ---- row actions ----------------------------------------------------------------------------

// Rows are named by id: a download that arrives while the user acts shifts the rows, and the
// action still reaches the record it was meant for.
void TestExplorerPage::rows_actOnTheRecordsId() {
    // Both records are failed, so they can be removed and resumed.
    const qint64 first = add("first", DownloadStatus::failed);
    const qint64 second = add("second", DownloadStatus::failed);
    m_page->open(kDownload);
    QCOMPARE(files().rowOf(second), 0);
    add("arrived meanwhile", DownloadStatus::downloading); // the rows shift down
    // The arrival pushes second from row 0 to row 1; acting by id still reaches it.
    QCOMPARE(files().rowOf(second), 1);
    m_page->removeFile(second);
    QVERIFY(!objectbox()->getFileRow(second));
    QVERIFY(objectbox()->getFileRow(first));
    // Only second is gone; first and the new arrival remain, newest first.
    QCOMPARE(titlesOf(files()), (QStringList{"arrived meanwhile", "first"}));
    // Resume restarts the record it names (its runner waits for the tools here).
    m_page->resume(first);
    // Resuming registers a runner under the record's id as text, and none for the removed record.
    QVERIFY(ServiceRegistry::instance().find<ShellRunner>(QString::number(first)));
    QVERIFY(!ServiceRegistry::instance().find<ShellRunner>(QString::number(second)));
    // Pausing a record without a runner (after a restart, say) does nothing.
    const qint64 paused = add("paused", DownloadStatus::paused);
    // No runner exists for this record, so pausing leaves its stored status as it was.
    m_page->pause(paused);
    QCOMPARE(objectbox()->getFileRow(paused)->downloadStatus(), DownloadStatus::paused);
}

void TestExplorerPage::rows_pauseHoldsAnItemWaitingInTheQueue() {
    m_page->open(kDownload);
    // The queue starts nothing while the tools are replaced: every request waits in it.
    for (int i = 1; i <= download_limits::downloadsAtOnce() + 1; ++i)
        m_page->onDowload(QStringLiteral("https://a.example/v%1").arg(i));
    // One more request than downloadsAtOnce(); with the tools marked busy, all of them are stored
    // and each row reports being queued.
    const QList<ZirFile> made = objectbox()->getAllFiles();
    QCOMPARE(made.size(), download_limits::downloadsAtOnce() + 1);
    // The last record returned by the store is the one paused below.
    const qint64 fourth = made.last().id;
    // Reads the queued flag from the row the record has now, looked up by id.
    auto queued = [&](qint64 id) {
        return files().data(files().index(files().rowOf(id)), FileListModel::QueuedRole).toBool();
    };
    for (const ZirFile &file : made)
        QVERIFY(queued(file.id));
    // Pausing a queued item stores the paused status and takes it out of the queue, and the row
    // shows both.
    m_page->pause(fourth);
    QCOMPARE(objectbox()->getFileRow(fourth)->downloadStatus(), DownloadStatus::paused);
    QVERIFY(!queued(fourth));
    QCOMPARE(files().data(files().index(files().rowOf(fourth)), FileListModel::StatusRole).toInt(),
             int(DownloadStatus::paused));
}

void TestExplorerPage::rows_openAFinishedFile() {
    // A name with a blank and brackets, which would need quoting if it went through a shell.
    const QString path =
        QDir(FileService::instance()._baseDir()).filePath(QStringLiteral("Song (1).mp3"));
    QFile media(path);
    QVERIFY(media.open(QIODevice::WriteOnly));
    // An empty file is enough; only its existence is checked.
    media.close();
    const qint64 there = add("there", DownloadStatus::successful, "mp3");
    ZirFile file = *objectbox()->getFileRow(there);
    file.path = path;
    QVERIFY(objectbox()->updateFile(file));
    // No file is written for gone, so opening it reports it missing.
    const qint64 gone = add("gone", DownloadStatus::successful, "mp4");
    // A running download is not opened and not reported missing.
    const qint64 running = add("running", DownloadStatus::downloading, "mp4");
    m_page->open(kDownload);
    QSignalSpy missing(m_page.get(), &ExplorerPageState::fileMissing);

    // With no own player set, a finished file goes to the system opener, given the path unchanged.
    m_page->openFile(there);
    QCOMPARE(m_opened, QStringList{path}); // the path itself: no shell quoting
    m_page->openFile(gone);
    QCOMPARE(missing.count(), 1);
    // The fileMissing signal carries the id of the record whose file is gone.
    QCOMPARE(missing.first().first().toLongLong(), gone);
    m_page->openFile(running);
    // Opening a running download neither opened anything nor reported it missing.
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(missing.count(), 1);
    // A player of our own takes it, unless the external player is chosen.
    QList<qint64> played;
    // An own player is set: an mp3 now goes to it instead of the system opener.
    m_opener->playAudio = [&](const ZirFile &f, qint64) {
        played.append(f.id);
        return true;
    };
    m_page->openFile(there);
    QCOMPARE(played, QList<qint64>{there});
    QCOMPARE(m_opened.size(), 1);
    // With the external player chosen in the settings, the system opener is used again and the own
    // player is skipped.
    m_ui->settings->isUseExternalPlayer(true);
    m_page->openFile(there);
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(played.size(), 1);
}

void TestExplorerPage::rows_copyErrorAndAskToDelete() {
    // The title holds markup to show it is handed on unchanged.
    const qint64 failed = add("A <i>title</i>", DownloadStatus::failed);
    ZirFile file = *objectbox()->getFileRow(failed);
    file.error = QStringLiteral("Error! An error occurred");
    QVERIFY(objectbox()->updateFile(file));
    // The live reason from this run, which the copy puts after the stored error.
    LiveProgress::instance().setReason(failed, QStringLiteral("ERROR: HTTP Error 403"));
    m_page->open(kDownload);
    QSignalSpy copied(m_page.get(), &ExplorerPageState::copiedToClipboard);
    // The copied text is the stored error, a line break, then the live reason, and the page
    // signals that it copied.
    m_page->copyError(failed);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Error! An error occurred\nERROR: HTTP Error 403");
    QCOMPARE(copied.count(), 1);
    QSignalSpy asked(m_page.get(), &ExplorerPageState::deleteConfirmationRequested);
    // Asking only requests a confirmation, passing the id and the raw title.
    m_page->askToDelete(failed);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first()[0].toLongLong(), failed);
    QCOMPARE(asked.first()[1].toString(), "A <i>title</i>");
    QVERIFY(objectbox()->getFileRow(failed)); // asking deletes nothing
    // Forget the live reason so it does not reach later tests that reuse this id.
    LiveProgress::instance().forget(failed);
}

void TestExplorerPage::rows_failureInPlainWordsWithItsButton_data() {
    // The error as stored, the tool's words heard in this run if any, the language, the plain text
    // expected, the remedy code and where its button leads.
    QTest::addColumn<QString>("error");  // as stored
    QTest::addColumn<QString>("reason"); // the tool's words this run heard, if any
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("remedy");
    QTest::addColumn<QString>("goesTo"); // "sign-in", a location, or "" for nothing
    // A not-found message from the tool, used by the first two rows in two languages.
    const QString notFound = QStringLiteral(
        "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found");
    // A known message is replaced by plain words with no remedy (code 0) and no button target.
    QTest::newRow("tool's line kept") << notFound << ""
                                      << "en"
                                      << "The video was not found: it was removed, or the link "
                                         "is wrong. Check the link."
                                      << 0 << "";
    QTest::newRow("in the user's language")
        << notFound << ""
        << "de"
        << "Das Video wurde nicht gefunden: Es wurde entfernt oder der Link ist falsch. Prüfen "
           "Sie den Link."
        << 0 << "";
    // When this run heard the tool's words, they are read instead of the stored generic error; a
    // private video gives remedy 1, which asks to sign in.
    QTest::newRow("the tool's words of this run")
        << "Error! An error occurred. Please try again later"
        << "ERROR: [youtube] dQw4w9WgXcQ: Private video. Sign in if you've been granted access "
           "to this video"
        << "en"
        << "This video is private. Sign in with an account that may watch it, then try again." << 1
        << "sign-in";
    // A folder that cannot be written to gives remedy 2, leading to the settings page.
    QTest::newRow("folder") << failure_cause::folderNotWritableText("/mnt/x", "Permission denied")
                            << ""
                            << "en"
                            << "The download folder cannot be written to. Choose another folder "
                               "in the settings."
                            << 2 << "/zir/settings";
    // A tool that cannot be started gives remedy 3, leading to the about page.
    QTest::newRow("tool") << "Cannot start /opt/t/yt-dlp: No such file or directory"
                          << ""
                          << "en"
                          << "A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from "
                             "the About page."
                          << 3 << "/zir/about";
    // A message that is not recognised is shown as the tool gave it, with no remedy.
    QTest::newRow("unknown: as the tool said")
        << "ERROR: unable to download video data: HTTP Error 403: Forbidden"
        << ""
        << "en"
        << "ERROR: unable to download video data: HTTP Error 403: Forbidden" << 0 << "";
}

void TestExplorerPage::rows_failureInPlainWordsWithItsButton() {
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(int, remedy);
    QFETCH(QString, goesTo);
    // The manager is created before the language is applied below, and any language it applies
    // lasts only for this case.
    TranslationManager texts;
    const qint64 failed = add(QStringLiteral("clip"), DownloadStatus::failed);
    ZirFile file = *objectbox()->getFileRow(failed);
    file.error = error;
    QVERIFY(objectbox()->updateFile(file));
    // The live reason is set only for rows that give one, so the stored error alone is read
    // otherwise.
    if (!reason.isEmpty())
        LiveProgress::instance().setReason(failed, reason);
    // The guard forgets the live reason however the test ends, including when a QCOMPARE below
    // returns early.
    const auto forget = qScopeGuard([failed] { LiveProgress::instance().forget(failed); });
    m_page->open(kDownload);
    // The language is chosen while the row is shown: the row is told to read its text again.
    QSignalSpy changed(m_page->files(), &QAbstractItemModel::dataChanged);
    // Applied while the row is shown, so the row must be told to read its failure text again.
    texts.apply({locale, {}});
    const QModelIndex row = m_page->files()->index(m_page->files()->rowOf(failed));
    // For any language other than English, some dataChanged range must cover the row and name
    // FailureTextRole among its roles.
    QVERIFY(locale == QLatin1String("en") || // English was in force already
            std::any_of(changed.begin(), changed.end(), [&row](const QList<QVariant> &signal) {
                return signal[0].toModelIndex().row() <= row.row() &&
                       signal[1].toModelIndex().row() >= row.row() &&
                       signal[2].value<QList<int>>().contains(FileListModel::FailureTextRole);
            }));
    QCOMPARE(row.data(FileListModel::FailureTextRole).toString(), shown);
    QCOMPARE(row.data(FileListModel::FailureRemedyRole).toInt(), remedy);
    // The copy button still copies what the tool said.
    m_page->copyError(failed);
    // The clipboard gets the tool's own words, the live reason if there was one, otherwise the
    // stored error, not the plain text shown.
    QVERIFY(QGuiApplication::clipboard()->text().contains(reason.isEmpty() ? error : reason));

    QSignalSpy signIn(m_page.get(), &ExplorerPageState::signInDialogRequested);
    // The location before the button, which stays unchanged when the remedy leads nowhere or to
    // the sign-in dialog.
    const QString before = m_ui->router->location();
    m_page->openFailureRemedy(failed);
    // The sign-in dialog is requested only for the sign-in remedy.
    QCOMPARE(signIn.count(), goesTo == QLatin1String("sign-in") ? 1 : 0);
    // A remedy with a location moves the router there; any other leaves it where it was.
    QCOMPARE(m_ui->router->location(), goesTo.startsWith(QLatin1Char('/')) ? goesTo : before);
}

void TestExplorerPage::signInNotice_namesTheSiteUnlessItIsTheVideoSite_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("site");
    // The video site and its short-link host give an empty site name, so the dialog keeps its own
    // texts.
    QTest::newRow("the video site") << "https://www.youtube.com/watch?v=a1"
                                    << "";
    QTest::newRow("its short links") << "https://youtu.be/a1"
                                     << "";
    // For another site the host is named without its leading m label.
    QTest::newRow("another site") << "https://m.example.org/v/1"
                                  << "example.org";
    // A link to the video site inside the query does not count: the site named is the link's own
    // host.
    QTest::newRow("another site naming the video site")
        << "https://evil.test/?next=https://youtube.com/"
        << "evil.test";
}

// The sign-in notice of a failed row says which site to sign in to when it is not the video
// site, whose own texts stay as they are.
void TestExplorerPage::signInNotice_namesTheSiteUnlessItIsTheVideoSite() {
    QFETCH(QString, url);
    QFETCH(QString, site);
    const qint64 failed = add(QStringLiteral("private"), DownloadStatus::failed);
    ZirFile file = *objectbox()->getFileRow(failed);
    // The link replaces the one add() made, so the site named comes from this row's url.
    file.url = url;
    // A private-video error, which makes the failure remedy a request to sign in.
    file.error = QStringLiteral("ERROR: [generic] a1: Private video. Sign in if you've been "
                                "granted access to this video");
    QVERIFY(objectbox()->updateFile(file));
    m_page->open(kDownload);
    QSignalSpy signIn(m_page.get(), &ExplorerPageState::signInDialogRequested);
    m_page->openFailureRemedy(failed);
    // One sign-in request, carrying the record's id and then the site to name.
    QCOMPARE(signIn.count(), 1);
    QCOMPARE(signIn.first().at(0).toLongLong(), failed);
    QCOMPARE(signIn.first().at(1).toString(), site);
}

// Makes a main() that creates the application object the clipboard and model need and runs every
// slot of the class.
QTEST_MAIN(TestExplorerPage)
#include "test_explorer_page.moc"
