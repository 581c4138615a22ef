// The file row's menu, the folder row's menu, the playlist picker and the recent-downloads
// panel without a display, against a real library and real files in a temporary folder.
#include "data/root_folders.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/library_actions.h"
#include "domain/services/live_progress.h"
#include "l10n/translation_manager.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/file_list_model.h"
#include "screens/explorer_page/file_opener.h"
#include "screens/explorer_page/library_menus.h"
#include "screens/explorer_page/playlist_picker_model.h"
#include "screens/explorer_page/recent_downloads.h"
#include "test_support.h"
#include "ui_fixture.h"
#include "utils/resource_paths.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one playlist entry whose link is derived from the title. With a picture it gets two
// thumbnails: a fixed small one first and the given one last. The picker test expects the last one
// to be shown: entry("<b>Song</b>", 3725, ".../large.jpg") is expected to show large.jpg, not
// small.jpg. The duration is in seconds; 0 is the default.
VideoInfo entry(const QString &title, qint64 duration = 0, const QString &thumbnail = {}) {
    VideoInfo info;
    info.title = title;
    info.duration = duration;
    info.url = QStringLiteral("https://example.org/watch?v=") + title;
    if (!thumbnail.isEmpty()) {
        Thumbnail small;
        small.url = QStringLiteral("https://img.example.org/small.jpg");
        Thumbnail last;
        last.url = thumbnail;
        info.thumbnails = {small, last};
    }
    return info;
}

// Entries titled "Entry 1" to "Entry <count>", with row r holding "Entry r+1" and a duration of
// 60*(r+1) seconds. For example, entries(3) lasts 60, 120 and 180 seconds.
QList<VideoInfo> entries(int count) {
    QList<VideoInfo> out;
    for (int i = 1; i <= count; ++i)
        out.append(entry(QStringLiteral("Entry %1").arg(i), 60 * i));
    return out;
}

using Clicks = QList<std::pair<int, bool>>; // (row, with shift)

// Wraps row numbers in a QVariantList because pickedRows() returns one, so QCOMPARE can compare
// the two directly.
QVariantList rows(std::initializer_list<int> list) {
    QVariantList out;
    for (int row : list)
        out.append(row);
    return out;
}

} // namespace

// Each test gets a fresh library and fresh menus from init(). The menus' openUrl and
// showInFileManager are swapped for recorders, so opening and showing are checked through m_opened
// and m_shown instead of reaching the desktop.
class TestLibraryMenus : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test; init() and cleanup() run around each test.
    void initTestCase();
    void init();
    void cleanup();

    void picker_countsAndSelectAll();
    // QtTest runs picker_keepsTheOrderOfPicking once for every row that this data function adds.
    void picker_keepsTheOrderOfPicking_data();
    void picker_keepsTheOrderOfPicking();
    void picker_rowsShowTitleArtistsDurationAndOnlyWebPictures();
    void picker_aLongPlaylist();

    void fileMenu_showAndOpenNeedTheFile();
    void openDownloadFolder_opensTheFolderInForce();
    void fileMenu_addToFolder_data();
    void fileMenu_addToFolder();
    void fileMenu_folderChoicesAreTheTreesOfCollectionsAndPlaylist();
    void fileMenu_removeFromFolderKeepsTheFile();
    void fileMenu_copyAndShareTheLink();
    void fileMenu_deleteGoesToTheTrashAndUndoBringsItBack();
    void fileMenu_deleteSaysFirstWhatStaysOnDisk_data();
    void fileMenu_deleteSaysFirstWhatStaysOnDisk();
    void fileMenu_deleteOfAnItemAlreadyGone();

    void folderMenu_rename_data();
    void folderMenu_rename();
    void folderMenu_deleteKeepsTheFilesUnlessAsked();
    void folderMenu_partlyFailedDeleteOffersUndo();

    void recent_listsTheTenNewest();
    void recent_aRowWithoutFolderOpensInTheDownloadRoot();

private:
    // Adds one library item and returns its id, or 0 on any failure, so callers check it with
    // QVERIFY. A relative file name is placed under the current download folder and an absolute
    // one is kept. An empty file name leaves the item without a file, as a running download has.
    qint64 addFile(const QString &title, const QString &fileName, QList<qint64> folders,
                   DownloadStatus status = DownloadStatus::successful);
    // Creates a user folder under parent through the library actions; returns 0 if creation fails.
    qint64 addFolder(const QString &name, qint64 parent);
    // Read on each call, so it follows FileService::init when a test points the download folder
    // elsewhere.
    QString downloads() const { return FileService::instance()._baseDir(); }

    // Owns the opened library; it is rebuilt for each test, so no item or folder leaks between
    // tests.
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<LibraryMenus> m_menus;
    // Every address the menus asked to open, in order.
    QList<QUrl> m_opened;
    // Every path the menus asked the file manager to show, in order.
    QStringList m_shown;
};

// Test mode points QStandardPaths at test locations. The translations are static so they outlive
// every test, and English is applied so notes and notices can be compared as text.
void TestLibraryMenus::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    static TranslationManager translations; // the texts that name the kept files
    translations.apply({QStringLiteral("en"), {}});
}

// The order matters: the library must be open before the root folders are made in it, and the
// menus are built on that library's store.
void TestLibraryMenus::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    QVERIFY(createRootFolder(*objectbox()).ok());
    QVERIFY(FileService::instance().init(QString()).ok());
    m_menus = std::make_unique<LibraryMenus>(objectbox());
    // Reports success and records the address; one test replaces it with a function that returns
    // false to act as a system with no application for the file.
    m_menus->openUrl = [this](const QUrl &url) {
        m_opened.append(url);
        return true;
    };
    m_menus->showInFileManager = [this](const QString &path) {
        m_shown.append(path);
        return true;
    };
}

// The menus are dropped before the fixture that opened the library they were built on; the
// recorders are emptied for the next test.
void TestLibraryMenus::cleanup() {
    m_menus.reset();
    m_ui.reset();
    m_opened.clear();
    m_shown.clear();
}

qint64 TestLibraryMenus::addFile(const QString &title, const QString &fileName,
                                 QList<qint64> folders, DownloadStatus status) {
    ZirFile file;
    file.title = title;
    // An empty title also leaves the link empty; the Playlist-root case of adding to a folder
    // relies on this to have neither.
    file.url = title.isEmpty() ? QString() : QStringLiteral("https://example.org/") + title;
    file.format = QStringLiteral("mp4");
    file.status = enumCode(status);
    if (!fileName.isEmpty()) {
        // An absolute name is kept as it is, which is how files outside the download folder are
        // made.
        file.path = fileName.startsWith(QLatin1Char('/'))
                        ? fileName
                        : downloads() + QLatin1Char('/') + fileName;
        QFile media(file.path);
        // An existing file is left untouched, so a second item can be given the same path and
        // share one file. Otherwise the five bytes "media" are written, and anything short of that
        // makes the helper return 0.
        if (!media.exists() && (!media.open(QIODevice::WriteOnly) || media.write("media") != 5))
            return 0;
    }
    QList<ZirFolder> parents;
    // Each folder id must exist; the lookup result is dereferenced without a check.
    for (qint64 id : folders)
        parents.append(*objectbox()->getFolderById(id));
    // The id is read back from file after the store adds it with its parent folders.
    if (!objectbox()->addFile(file, parents))
        return 0;
    return file.id;
}

qint64 TestLibraryMenus::addFolder(const QString &name, qint64 parent) {
    // Result converts to false on failure, which becomes 0 here.
    const Result<ZirFolder> folder = library_actions::createFolder(name, parent);
    return folder ? folder->id : 0;
}

// ---- the playlist picker --------------------------------------------------------------------

void TestLibraryMenus::picker_countsAndSelectAll() {
    PlaylistPickerModel picker;
    // The model tester checks the model's consistency on every change and fails the test through
    // QtTest if it breaks.
    QAbstractItemModelTester tester(&picker,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    picker.setEntries(entries(5));
    QCOMPARE(picker.count(), 5);
    QCOMPARE(picker.selectedCount(), 0);
    QVERIFY(!picker.allSelected());

    // With nothing picked, the box picks every row.
    picker.toggleAll();
    QCOMPARE(picker.selectedCount(), 5);
    QVERIFY(picker.allSelected());
    // Rows come back in playlist order when they were picked all at once.
    QCOMPARE(picker.pickedRows(), rows({0, 1, 2, 3, 4}));

    // A plain click on a picked row lets it go. Only the selection changes, not the row count.
    picker.toggle(1);
    QCOMPARE(picker.selectedCount(), 4);
    QCOMPARE(picker.rowCount(), 5);
    QVERIFY(!picker.data(picker.index(1), PlaylistPickerModel::SelectedRole).toBool());
    QVERIFY(!picker.allSelected());

    // Not all picked: the box picks everything, in playlist order; then it picks nothing.
    picker.toggleAll();
    QCOMPARE(picker.pickedRows(), rows({0, 1, 2, 3, 4}));
    picker.toggleAll();
    QCOMPARE(picker.selectedCount(), 0);
    QCOMPARE(picker.picked(), QList<VideoInfo>());

    // A new listing starts with nothing picked.
    picker.toggle(0);
    // New entries reset the selection even though row 0 was picked before.
    picker.setEntries(entries(3));
    QCOMPARE(picker.selectedCount(), 0);
    QCOMPARE(picker.count(), 3);

    // An empty listing has nothing to pick, and its box stays unticked.
    picker.setEntries({});
    // On an empty list, neither toggleAll nor toggle(0) picks anything.
    picker.toggleAll();
    QVERIFY(!picker.allSelected());
    picker.toggle(0);
    QCOMPARE(picker.selectedCount(), 0);
}

void TestLibraryMenus::picker_keepsTheOrderOfPicking_data() {
    // Each click is (row, with shift); "picked" is the expected pickedRows() in the order of
    // picking.
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QVariantList>("picked");
    using C = Clicks;
    QTest::newRow("row 3 then row 1") << C{{2, false}, {0, false}} << rows({2, 0});
    QTest::newRow("a row clicked twice is let go")
        << C{{2, false}, {4, false}, {2, false}} << rows({4});
    QTest::newRow("shift-click picks the range downwards")
        << C{{1, false}, {4, true}} << rows({1, 2, 3, 4});
    // The range is added walking from the last clicked row toward the shift-clicked one: click 4,
    // then shift-click 1, gives 4, 3, 2, 1.
    QTest::newRow("shift-click picks the range upwards")
        << C{{4, false}, {1, true}} << rows({4, 3, 2, 1});
    // The anchor is the last plain click: 3, then 0, then shift-click 2 adds 1 and 2 after 0,
    // giving 3, 0, 1, 2.
    QTest::newRow("a range keeps what was picked before")
        << C{{3, false}, {0, false}, {2, true}} << rows({3, 0, 1, 2});
    QTest::newRow("shift on the first click picks that row alone") << C{{2, true}} << rows({2});
    // -1 and 5 lie outside five rows and are ignored, as is the shift-click on 9; only row 1
    // stays.
    QTest::newRow("rows outside the list change nothing")
        << C{{-1, false}, {5, false}, {1, false}, {9, true}} << rows({1});
}

// Replays the clicks, then checks that three views of the selection agree: pickedRows, the picked
// entries in the same order, and SelectedRole on every row.
void TestLibraryMenus::picker_keepsTheOrderOfPicking() {
    QFETCH(Clicks, clicks);
    QFETCH(QVariantList, picked);
    PlaylistPickerModel picker;
    QAbstractItemModelTester tester(&picker,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<VideoInfo> listed = entries(5);
    picker.setEntries(listed);
    // Each click is unpacked into its row and shift flag and passed to toggle.
    for (const auto &[row, shift] : clicks)
        picker.toggle(row, shift);
    QCOMPARE(picker.pickedRows(), picked);
    QList<VideoInfo> expected;
    // The expected entries are looked up from the same listing, so the order of picking must carry
    // over to picked().
    for (const QVariant &row : picked)
        expected.append(listed[row.toInt()]);
    QCOMPARE(picker.picked(), expected);
    for (int row = 0; row < picker.rowCount(); ++row)
        QCOMPARE(picker.data(picker.index(row), PlaylistPickerModel::SelectedRole).toBool(),
                 picked.contains(row));
}

void TestLibraryMenus::picker_rowsShowTitleArtistsDurationAndOnlyWebPictures() {
    // 3725 seconds is 1 h 2 min 5 s, expected as "01:02:05"; the title's markup is expected back
    // unchanged as text.
    VideoInfo withArtists = entry(QStringLiteral("<b>Song</b>"), 3725,
                                  QStringLiteral("https://img.example.org/large.jpg"));
    withArtists.artists = {QStringLiteral("A"), QStringLiteral("B")};
    VideoInfo untitled;
    PlaylistPickerModel picker;
    // Rows 2 and 3 carry non-web picture addresses (a local file and a qrc resource), and row 4 is
    // a default entry with no title.
    picker.setEntries(
        {withArtists, entry(QStringLiteral("no picture"), 59),
         entry(QStringLiteral("local picture"), 0, QStringLiteral("file:///etc/passwd")),
         entry(QStringLiteral("qrc picture"), 0, QStringLiteral("qrc:/assets/x.png")), untitled});
    const auto at = [&picker](int row, int role) { return picker.data(picker.index(row), role); };
    QCOMPARE(at(0, PlaylistPickerModel::TitleRole).toString(), QStringLiteral("<b>Song</b>"));
    // The two artists are expected joined with "-", giving "A-B".
    QCOMPARE(at(0, PlaylistPickerModel::ArtistsRole).toString(), QStringLiteral("A-B"));
    QCOMPARE(at(0, PlaylistPickerModel::DurationTextRole).toString(), QStringLiteral("01:02:05"));
    QCOMPARE(at(0, PlaylistPickerModel::ThumbnailRole).toUrl(),
             QUrl(QStringLiteral("https://img.example.org/large.jpg")));
    // Under an hour the expected text has no hour part: 59 seconds shows as "00:59".
    QCOMPARE(at(1, PlaylistPickerModel::DurationTextRole).toString(), QStringLiteral("00:59"));
    QVERIFY(at(1, PlaylistPickerModel::ThumbnailRole).toUrl().isEmpty());
    // Only web pictures are shown: the local-file and qrc addresses give an empty URL, the same as
    // having no picture.
    QVERIFY(at(2, PlaylistPickerModel::ThumbnailRole).toUrl().isEmpty());
    QVERIFY(at(3, PlaylistPickerModel::ThumbnailRole).toUrl().isEmpty());
    // A duration of 0 gives an empty text rather than "00:00".
    QVERIFY(at(2, PlaylistPickerModel::DurationTextRole).toString().isEmpty());
    QCOMPARE(at(4, PlaylistPickerModel::TitleRole).toString(), QString());
    // An entry without a picture can still be picked.
    picker.toggle(1);
    QCOMPARE(picker.pickedRows(), rows({1}));
}

// Shift-clicking from row 10 to row 4990 picks 4990 - 10 + 1 = 4981 rows. The spy checks that each
// click sends a single dataChanged, however large the range.
void TestLibraryMenus::picker_aLongPlaylist() {
    PlaylistPickerModel picker;
    picker.setEntries(entries(5000));
    QSignalSpy changed(&picker, &QAbstractItemModel::dataChanged);
    picker.toggle(10);
    picker.toggle(4990, true);
    QCOMPARE(picker.selectedCount(), 4981);
    // One change per click, whatever the range.
    QCOMPARE(changed.size(), 2);
    // From a partial pick, toggleAll picks all 5000 rows with one further dataChanged, the third
    // in all.
    picker.toggleAll();
    QVERIFY(picker.allSelected());
    QCOMPARE(picker.pickedRows().size(), 5000);
    QCOMPARE(changed.size(), 3);
}

// ---- the file menu --------------------------------------------------------------------------

void TestLibraryMenus::fileMenu_showAndOpenNeedTheFile() {
    // The name contains a space and parentheses, so the opened address is checked to keep it
    // unchanged.
    const qint64 present = addFile(QStringLiteral("present"), QStringLiteral("present (1).mp4"),
                                   {root_folder_id::all});
    // A running download with no file on disk; hasFile is false for it, as it is for the unknown
    // id 9999.
    const qint64 running = addFile(QStringLiteral("running"), QString(), {root_folder_id::all},
                                   DownloadStatus::downloading);
    QVERIFY(present && running);
    const QString path = downloads() + QStringLiteral("/present (1).mp4");
    QVERIFY(m_menus->hasFile(present));
    QVERIFY(!m_menus->hasFile(running));
    QVERIFY(!m_menus->hasFile(9999));

    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    m_menus->showInFolder(present);
    m_menus->openWithSystem(present);
    QCOMPARE(m_shown, QStringList{path});
    // The file goes over as a local file address, its name as it is.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(failed.size(), 0);

    // The running item has no file, and the present item's file is then removed. Each of these
    // four calls raises failed and records nothing, so the recorders still hold one entry each.
    m_menus->showInFolder(running);
    m_menus->openWithSystem(running);
    QVERIFY(QFile::remove(path)); // removed by the user meanwhile
    m_menus->showInFolder(present);
    m_menus->openWithSystem(present);
    QCOMPARE(failed.size(), 4);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_opened.size(), 1);

    // No application for it: said so.
    QVERIFY(addFile(QStringLiteral("other"), QStringLiteral("other.mp4"), {}));
    // A failing openUrl counts as a failure of its own: the fifth.
    m_menus->openUrl = [](const QUrl &) { return false; };
    // The item just added is the last one in store order here.
    m_menus->openWithSystem(objectbox()->getAllFiles().last().id);
    QCOMPARE(failed.size(), 5);
}

// Opens the current download folder as a local-file address, follows a newly chosen folder, and
// reports a failure without recording an address once that folder is gone from disk.
void TestLibraryMenus::openDownloadFolder_opensTheFolderInForce() {
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    m_menus->openDownloadFolder();
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(downloads())});
    // A folder chosen later is the one opened next; one gone from disk is said so.
    QTemporaryDir chosen;
    // Re-initialising FileService changes the download folder for the menus and for downloads()
    // alike.
    QVERIFY(FileService::instance().init(chosen.path()).ok());
    m_menus->openDownloadFolder();
    QCOMPARE(m_opened.last(), QUrl::fromLocalFile(chosen.path()));
    QVERIFY(QDir(chosen.path()).removeRecursively());
    m_menus->openDownloadFolder();
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(failed.size(), 1);
}

void TestLibraryMenus::fileMenu_addToFolder_data() {
    QTest::addColumn<QString>("title");
    // -1 cannot be a real id, so the test replaces it with the id of a folder it creates.
    QTest::addColumn<qint64>("folder"); // -1: the user's folder "Trips"
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("holder"); // the name of the folder that holds it
    QTest::newRow("a collection of the user's") << "clip" << qint64(-1) << true << "Trips";
    QTest::newRow("the Collections root")
        << "clip" << root_folder_id::collections << true << "Collections";
    // Adding to the Playlist root makes a folder named after the trimmed title: "  My clip "
    // becomes "My clip".
    QTest::newRow("the Playlist root: a folder named after the item")
        << "  My clip " << root_folder_id::playlist << true << "My clip";
    // With neither title nor link, no name can be made, so the add fails and no folder is created.
    QTest::newRow("the Playlist root, an item without title or link")
        << "" << root_folder_id::playlist << false << "";
    QTest::newRow("the Audio root takes nothing") << "clip" << root_folder_id::audio << false << "";
}

void TestLibraryMenus::fileMenu_addToFolder() {
    QFETCH(QString, title);
    QFETCH(qint64, folder);
    QFETCH(bool, linked);
    QFETCH(QString, holder);
    // The user folder is created only now, because its id is not known in the data function.
    if (folder == -1)
        folder = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    // A running download: adding it to a folder must not rewrite its status or progress.
    const qint64 id =
        addFile(title, QString(), {root_folder_id::download}, DownloadStatus::downloading);
    QVERIFY(id);
    // Progress is written after adding, so the check that it is still 42 afterwards would catch
    // addToFolder overwriting the row.
    ZirFile running = *objectbox()->getFileRow(id);
    running.percentDownloaded = 42;
    QVERIFY(objectbox()->updateFile(running));
    // Counted beforehand to prove that a refused add creates no folder.
    const qsizetype foldersBefore = objectbox()->getAllFolders().size();

    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    // Success raises one notice and no failure; a refusal raises one failure and no notice.
    m_menus->addToFolder(id, folder);
    QCOMPARE(notices.size(), linked ? 1 : 0);
    QCOMPARE(failed.size(), linked ? 0 : 1);
    const ZirFile after = *objectbox()->getFile(id);
    QCOMPARE(after.status, enumCode(DownloadStatus::downloading));
    QCOMPARE(after.percentDownloaded, 42.0);
    QStringList holders;
    for (const ZirFolder &parent : objectbox()->parentFoldersOf(after))
        holders.append(parent.name);
    QCOMPARE(holders.contains(holder), linked);
    // Either way the item keeps the Download root it started in.
    QCOMPARE(holders.contains(QStringLiteral("Download")), true);
    if (!linked) // no folder made, least of all one without a name
        QCOMPARE(objectbox()->getAllFolders().size(), foldersBefore);
}

void TestLibraryMenus::fileMenu_folderChoicesAreTheTreesOfCollectionsAndPlaylist() {
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    const qint64 day = addFolder(QStringLiteral("Day 1"), trips);
    const qint64 morning = addFolder(QStringLiteral("Morning"), day);
    const qint64 mix = addFolder(QStringLiteral("Mix"), root_folder_id::playlist);
    QVERIFY(trips && day && morning && mix);
    QStringList shown;
    // Each choice is a map with "depth" and "name". It is rendered here with two spaces per depth
    // level, so the expected list shows the tree's shape.
    for (const QVariant &choice : m_menus->folderChoices()) {
        const QVariantMap map = choice.toMap();
        shown.append(QString(map.value("depth").toInt() * 2, QLatin1Char(' ')) +
                     map.value("name").toString());
    }
    // In store order the Playlist root (4) comes before Collections (5).
    QCOMPARE(shown, (QStringList{"Playlist", "  Mix", "Collections", "  Trips", "    Day 1",
                                 "      Morning"}));
}

// Only a user folder that holds the item can be left from the menu; leaving it keeps the item
// record and its file on disk.
void TestLibraryMenus::fileMenu_removeFromFolderKeepsTheFile() {
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    const qint64 id =
        addFile(QStringLiteral("clip"), QStringLiteral("clip.mp4"), {root_folder_id::all, trips});
    QVERIFY(m_menus->canRemoveFromFolder(id, trips));
    QVERIFY(!m_menus->canRemoveFromFolder(id, root_folder_id::all));
    QVERIFY(!m_menus->canRemoveFromFolder(id, root_folder_id::collections)); // not in it
    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    m_menus->removeFromFolder(id, trips);
    QCOMPARE(notices.size(), 1);
    QVERIFY(!m_menus->canRemoveFromFolder(id, trips));
    QCOMPARE(objectbox()->numberOfItemsInFolder(trips), 0);
    QVERIFY(objectbox()->getFile(id));
    QVERIFY(QFileInfo::exists(downloads() + QStringLiteral("/clip.mp4")));
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    // The library's own All folder refuses the removal with one failure and still holds the item.
    m_menus->removeFromFolder(id, root_folder_id::all); // the library's own folders keep it
    QCOMPARE(failed.size(), 1);
    QCOMPARE(objectbox()->numberOfItemsInFolder(root_folder_id::all), 1);
}

// Copy and share both put the item's link on the clipboard and each raises a notice. Clearing the
// clipboard before each call stops the first call's text from passing the second check.
void TestLibraryMenus::fileMenu_copyAndShareTheLink() {
    const qint64 id = addFile(QStringLiteral("clip"), QString(), {});
    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    QGuiApplication::clipboard()->clear();
    m_menus->copyUrl(id);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/clip"));
    QGuiApplication::clipboard()->clear();
    m_menus->share(id);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/clip"));
    QCOMPARE(notices.size(), 2);
}

// Delete moves the file to the trash and drops the record. Undo puts the file back at the same
// path and restores the item's folder links, here Trips; one undo uses up the only undo step.
void TestLibraryMenus::fileMenu_deleteGoesToTheTrashAndUndoBringsItBack() {
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    const qint64 id =
        addFile(QStringLiteral("clip"), QStringLiteral("clip.mp4"), {root_folder_id::all, trips});
    const QString path = downloads() + QStringLiteral("/clip.mp4");
    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    m_menus->deleteFile(id);
    QVERIFY(!objectbox()->getFile(id));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(1).toBool(), true); // offers Undo
    QVERIFY(m_menus->canUndo());

    m_menus->undo();
    QVERIFY(!m_menus->canUndo());
    QVERIFY(QFileInfo::exists(path));
    const std::optional<ZirFile> back = objectbox()->getFile(id);
    QVERIFY(back);
    QCOMPARE(back->path, path);
    QCOMPARE(objectbox()->numberOfItemsInFolder(trips), 1);
}

void TestLibraryMenus::fileMenu_deleteSaysFirstWhatStaysOnDisk_data() {
    // "shared": another item points at the same file in the download folder; "outside": the file
    // lies in a temporary folder outside it.
    QTest::addColumn<QString>("where"); // of the item's file
    QTest::addColumn<bool>("answered"); // the dialog showed its note and the user said yes
    QTest::addColumn<bool>("itemGoes");
    QTest::newRow("held by another item") << "shared" << true << true;
    QTest::newRow("outside the download folder, told first") << "outside" << true << true;
    // A dialog that said nothing (the folder changed since it opened): nothing is lost.
    QTest::newRow("outside the download folder, not told") << "outside" << false << false;
}

// The delete rules hold through the menu too: a file another item holds stays, and so does one
// outside the download folder. The dialog says so before the user answers; an item that went
// without its file comes back with Undo, and one that could not go stays with a failure.
void TestLibraryMenus::fileMenu_deleteSaysFirstWhatStaysOnDisk() {
    QFETCH(QString, where);
    QFETCH(bool, answered);
    QFETCH(bool, itemGoes);
    QTemporaryDir outside;
    // Both items in the shared case point at one path, which addFile creates only once.
    const QString path = where == "shared" ? downloads() + QStringLiteral("/shared.mp4")
                                           : outside.filePath(QStringLiteral("mine.mp4"));
    const qint64 id = addFile(QStringLiteral("clip"), path, {root_folder_id::all});
    if (where == "shared")
        QVERIFY(addFile(QStringLiteral("other"), path, {root_folder_id::all}));
    QVERIFY(id);
    // The note is asked for before deleting and must name the file that will stay on disk.
    const QString note = m_menus->deleteNote(id);
    QVERIFY2(note.contains(path), qPrintable(note));

    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    // The second argument says whether the user saw the note; in every row the file stays on disk.
    m_menus->deleteFile(id, answered);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(!objectbox()->getFile(id), itemGoes);
    QCOMPARE(m_menus->canUndo(), itemGoes);
    if (itemGoes) {
        QCOMPARE(notices.size(), 1);
        // The notice after the delete repeats the note the dialog showed.
        QCOMPARE(notices.first().at(0).toString(), note);
        QCOMPARE(notices.first().at(1).toBool(), true); // offers Undo
        m_menus->undo();
        QCOMPARE(objectbox()->getFile(id)->path, path);
        // After Undo the All folder holds both items in the shared case, and the single item
        // otherwise.
        QCOMPARE(objectbox()->numberOfItemsInFolder(root_folder_id::all),
                 where == "shared" ? 2 : 1);
    } else {
        QCOMPARE(failed.size(), 1);
        // The failure text begins with the note, and its second argument is false, so no Undo is
        // offered.
        QVERIFY(failed.first().at(0).toString().startsWith(note));
        QCOMPARE(failed.first().at(1).toBool(), false); // nothing was done
    }
    // An item whose file goes with it has nothing to say beforehand.
    const qint64 own = addFile(QStringLiteral("own"), QStringLiteral("own.mp4"), {});
    QCOMPARE(m_menus->deleteNote(own), QString());
}

// A file already removed from disk does not stop the delete: the record goes with a "Deleted"
// notice that offers Undo. A second delete of the same id fails without consuming the undo step.
void TestLibraryMenus::fileMenu_deleteOfAnItemAlreadyGone() {
    const qint64 id = addFile(QStringLiteral("clip"), QStringLiteral("clip.mp4"), {});
    // Removed by the user from disk: the record goes, nothing is trashed, Undo brings it back.
    QVERIFY(QFile::remove(downloads() + QStringLiteral("/clip.mp4")));
    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    m_menus->deleteFile(id);
    QVERIFY(!objectbox()->getFile(id));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), QStringLiteral("Deleted"));
    QCOMPARE(notices.first().at(1).toBool(), true);
    // A second question answered for the same item: a clear message, nothing else changes.
    m_menus->deleteFile(id);
    QCOMPARE(failed.size(), 1);
    QVERIFY(m_menus->canUndo());
    m_menus->undo();
    QVERIFY(objectbox()->getFile(id));
}

// ---- the folder menu ------------------------------------------------------------------------

void TestLibraryMenus::folderMenu_rename_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("stored");
    // Surrounding blanks are trimmed; markup and path-like text are stored as given.
    QTest::newRow("a new name, trimmed") << "  Holidays " << true << "Holidays";
    QTest::newRow("markup stays text") << "<b>x</b>" << true << "<b>x</b>";
    QTest::newRow("a path stays a name") << "../../etc" << true << "../../etc";
    // Empty or blank-only names are refused and the old name "Trips" stays.
    QTest::newRow("empty") << "" << false << "Trips";
    QTest::newRow("blanks only") << " \t " << false << "Trips";
}

// renameFolder returns an empty string on success and a message otherwise; folderName shows what
// was stored.
void TestLibraryMenus::folderMenu_rename() {
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    QFETCH(QString, stored);
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    QVERIFY(m_menus->isUserFolder(trips));
    const QString problem = m_menus->renameFolder(trips, name);
    QCOMPARE(problem.isEmpty(), renamed);
    QCOMPARE(m_menus->folderName(trips), stored);
    // Nothing is made on disk for a folder.
    QCOMPARE(QDir(downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The library's own folders keep their names and cannot be deleted from the menu.
    QVERIFY(!m_menus->isUserFolder(root_folder_id::collections));
    // Appending "x" makes the name non-empty even in the empty rows, so the refusal comes from the
    // folder being a root.
    QVERIFY(!m_menus->renameFolder(root_folder_id::collections, name + "x").isEmpty());
    QCOMPARE(m_menus->folderName(root_folder_id::collections), QStringLiteral("Collections"));
}

// Without the files, deleting Trips also drops its sub-folder but keeps every item and its file.
// All still counts only a, since b was filed only in Day 1.
void TestLibraryMenus::folderMenu_deleteKeepsTheFilesUnlessAsked() {
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    const qint64 day = addFolder(QStringLiteral("Day 1"), trips);
    const qint64 a =
        addFile(QStringLiteral("a"), QStringLiteral("a.mp4"), {root_folder_id::all, trips});
    const qint64 b = addFile(QStringLiteral("b"), QStringLiteral("b.mp4"), {day});
    QVERIFY(a && b);

    QSignalSpy notices(m_menus.get(), &LibraryMenus::notice);
    m_menus->deleteFolder(trips, false);
    QVERIFY(!objectbox()->getFolderById(trips));
    QVERIFY(!objectbox()->getFolderById(day)); // no orphaned sub-folder
    QVERIFY(objectbox()->getFile(a) && objectbox()->getFile(b));
    QVERIFY(QFileInfo::exists(downloads() + QStringLiteral("/a.mp4")));
    QCOMPARE(objectbox()->numberOfItemsInFolder(root_folder_id::all), 1);
    QCOMPARE(notices.size(), 1);
    QVERIFY(m_menus->canUndo());
    // Undo restores both folders and b's place in Day 1.
    m_menus->undo();
    QVERIFY(objectbox()->getFolderById(trips) && objectbox()->getFolderById(day));
    QCOMPARE(objectbox()->numberOfItemsInFolder(day), 1);

    // The explicit choice: the files go too, to the trash.
    m_menus->deleteFolder(trips, true);
    QVERIFY(!objectbox()->getFile(a) && !objectbox()->getFile(b));
    QVERIFY(!QFileInfo::exists(downloads() + QStringLiteral("/a.mp4")));
    QVERIFY(!QFileInfo::exists(downloads() + QStringLiteral("/b.mp4")));
    m_menus->undo();
    QVERIFY(QFileInfo::exists(downloads() + QStringLiteral("/b.mp4")));
    QVERIFY(objectbox()->getFile(b));

    // A root folder is refused.
    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    // Deleting a root folder fails and leaves it in place.
    m_menus->deleteFolder(root_folder_id::collections, false);
    QCOMPARE(failed.size(), 1);
    QVERIFY(objectbox()->getFolderById(root_folder_id::collections));
}

// A folder deleted with its files, one of which must stay outside the download folder: the
// rest is done, the failure says what stayed, and Undo brings back all that went.
void TestLibraryMenus::folderMenu_partlyFailedDeleteOffersUndo() {
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    QTemporaryDir outside;
    const QString foreignPath = outside.filePath(QStringLiteral("mine.mp4"));
    const qint64 own =
        addFile(QStringLiteral("own"), QStringLiteral("own.mp4"), {root_folder_id::all, trips});
    const qint64 foreign =
        addFile(QStringLiteral("foreign"), foreignPath, {root_folder_id::all, trips});
    QVERIFY(own && foreign);
    // The note, asked for beforehand, names the file that must stay.
    QVERIFY(m_menus->folderDeleteNote(trips).contains(foreignPath));

    QSignalSpy failed(m_menus.get(), &LibraryMenus::failed);
    // Deleting with files: the item whose file is in the download folder goes to the trash, while
    // the outside one stays together with its record. The single failure names the outside path
    // and offers Undo for what did go.
    m_menus->deleteFolder(trips, true);
    QVERIFY(!objectbox()->getFolderById(trips));
    QVERIFY(!objectbox()->getFile(own));
    QVERIFY(!QFileInfo::exists(downloads() + QStringLiteral("/own.mp4")));
    QVERIFY(objectbox()->getFile(foreign)); // stays, with its file
    QVERIFY(QFileInfo::exists(foreignPath));
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().at(0).toString().contains(foreignPath));
    QCOMPARE(failed.first().at(1).toBool(), true); // offers Undo
    QVERIFY(m_menus->canUndo());
    m_menus->undo();
    // Undo restores the trashed item, so Trips again holds both items.
    QCOMPARE(objectbox()->numberOfItemsInFolder(trips), 2);
    QVERIFY(QFileInfo::exists(downloads() + QStringLiteral("/own.mp4")));
}

// ---- the recent-downloads panel -------------------------------------------------------------

void TestLibraryMenus::recent_listsTheTenNewest() {
    // The panel is given the store, live progress, the home provider and a router. While open, it
    // tracks the store without being reopened: the count is read right after the files are added.
    HomeProvider home(objectbox());
    home.init();
    Router router(home.downloadLocation());
    RecentDownloads recent({objectbox(), &LiveProgress::instance(), &home, &router, nullptr});
    QAbstractItemModelTester tester(recent.files(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    recent.setOpen(true);
    QCOMPARE(recent.count(), 0);
    QList<qint64> ids;
    // Odd i gives a failed download and even i a successful one; both kinds are expected in the
    // list.
    for (int i = 0; i < 12; ++i)
        ids.append(addFile(QStringLiteral("item %1").arg(i), QString(), {root_folder_id::download},
                           i % 2 ? DownloadStatus::failed : DownloadStatus::successful));
    const auto idAt = [&recent](int row) {
        return recent.files()
            ->data(recent.files()->index(row, 0), FileListModel::FileIdRole)
            .toLongLong();
    };
    QCOMPARE(recent.count(), 10);
    // Newest first: of twelve items, rows 0 to 9 are ids[11] down to ids[2], and ids[1] and ids[0]
    // fall outside.
    QCOMPARE(idAt(0), ids[11]);
    QCOMPARE(idAt(9), ids[2]);
    // The newest leaves: the next one moves up into the ten.
    QVERIFY(objectbox()->deleteFile(ids[11]));
    QCOMPARE(recent.count(), 10);
    QCOMPARE(idAt(0), ids[10]);
    QCOMPARE(idAt(9), ids[1]);

    // View all routes to the home's download location with the list scrolled to the top.
    recent.viewAll();
    QCOMPARE(router.location(), home.downloadLocation());
    QCOMPARE(home.topIndex(), 0);
    // Closed, the panel lists nothing.
    recent.setOpen(false);
    QCOMPARE(recent.count(), 0);
}

// No router is given here; only folderOf is used. An item in no folder resolves to the home's
// download folder, and one in Trips and All resolves to Trips.
void TestLibraryMenus::recent_aRowWithoutFolderOpensInTheDownloadRoot() {
    HomeProvider home(objectbox());
    home.init();
    RecentDownloads recent({objectbox(), &LiveProgress::instance(), &home, nullptr, nullptr});
    const qint64 trips = addFolder(QStringLiteral("Trips"), root_folder_id::collections);
    const qint64 loose = addFile(QStringLiteral("loose"), QString(), {});
    const qint64 filed = addFile(QStringLiteral("filed"), QString(), {trips, root_folder_id::all});
    QCOMPARE(recent.folderOf(loose), home.downloadFolderId());
    QCOMPARE(recent.folderOf(filed), trips);
}

// QTEST_MAIN creates a GUI application object, which QGuiApplication::clipboard() needs in the
// link test.
QTEST_MAIN(TestLibraryMenus)
#include "test_library_menus.moc"
