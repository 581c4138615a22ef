// The library store: ids, relations, queries, change notification, damage and versions.
#include "data/root_folders.h"
#include "data/store.h"
#include "domain/model/download_setting_mapper.h"
#include "domain/model/media_key.h"
#include "domain/services/already_downloaded.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Qt Test case for the library store. Qt runs each private slot as one test and calls init before
// it and cleanup after it, so every test starts with its own temporary directories and a newly
// created, empty ObjectBox.
class TestStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rootFolders_newStoreGetsIdsOneToSevenOnce();
    void rootFolders_onlyMissingTypesAreMadeWithFreshIds();
    void addFile_linksBothSidesInOrder();
    void deleteFile_unlinksFromEveryParent();
    void deleteFolder_leavesFilesReadable();
    void updateFile_replacesAndNeverRevivesDeletedItems();
    void metaData_readsBackByteForByteAndListsSkipIt_data();
    void metaData_readsBackByteForByteAndListsSkipIt();
    void pausedSweep_data();
    void pausedSweep();
    void queries_orderAndFilters();
    void watchers_areToldOfEveryWriteOfTheirEntity();
    void settingDownload_roundTripsWithAbsentFields();
    void reopen_keepsEverything();
    void openFailure_isDamagedOnlyWhenSQLiteSaysSo_data();
    void openFailure_isDamagedOnlyWhenSQLiteSaysSo();
    void damagedDirectory_isMovedAsideNotDeleted();
    void storeDirectoryThatIsAFile_isAnError();
    void newerSchema_isRefusedAndLeftUnchanged();
    void storedVersion1Library_opensWithEveryRecord();
    void version2Library_learnsWhichMediaEachItemHolds();
    void alreadyDownloaded_findsOnlyTheSameMediaInTheSameForm_data();
    void alreadyDownloaded_findsOnlyTheSameMediaInTheSameForm();
    void failedCommit_doesNotMakeALaterWriteOfTheSameTextANoOp();
    void anotherProgramHoldingTheLock_isWaitedForFromTheFirstRead();

private:
    ZirFile newFile(const QString &title, const QString &format = QStringLiteral("mp4")) const;
    // Owned by the test and released in cleanup, after the store.
    std::unique_ptr<TempResourceDirs> m_dirs;
    // The store under test. Tests that reopen the library reset it first so that its connection to
    // the file is closed.
    std::unique_ptr<ObjectBox> m_box;
};

// The temporary directories are made before the store, because ObjectBox::create takes no path.
// QVERIFY2 fails the test with the store's own error text if opening fails.
void TestStore::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
    auto box = ObjectBox::create();
    QVERIFY2(box.ok(), qPrintable(box.error()));
    m_box = std::move(box).value();
}

// The store is released first so that its database is closed while its directory still exists.
void TestStore::cleanup() {
    m_box.reset();
    m_dirs.reset();
}

ZirFile TestStore::newFile(const QString &title, const QString &format) const {
    ZirFile f;
    f.title = title;
    f.url = QStringLiteral("https://example.org/") + title;
    f.format = format;
    f.videoQuality = QStringLiteral("720");
    f.updatedAt = QStringLiteral("5-3-2025");
    return f;
}

// The seven root folders get ids 1 to 7 in the order of the names below, so folders[4] is
// Collections with id 5, and it shows the playlist icon. A second createRootFolder must add
// nothing, so the count stays at 7.
void TestStore::rootFolders_newStoreGetsIdsOneToSevenOnce() {
    QVERIFY_OK(createRootFolder(*m_box));
    const QList<ZirFolder> folders = m_box->getAllFolders();
    QCOMPARE(folders.size(), 7);
    const QStringList names{"All",         "Audio",    "Video",  "Playlist",
                            "Collections", "Download", "Browser"};
    const QList<ZirFolderType> types{ZirFolderType::all,          ZirFolderType::audio,
                                     ZirFolderType::video,        ZirFolderType::playlists,
                                     ZirFolderType::collections,  ZirFolderType::download,
                                     ZirFolderType::browserFolder};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(folders[i].id, i + 1);
        QCOMPARE(folders[i].name, names[i]);
        QCOMPARE(folders[i].folderType(), types[i]);
        QCOMPARE(folders[i].parentFolderId, 0);
    }
    QCOMPARE(folders[0].imageUrl, QStringLiteral("assets/svg/ic_all.svg"));
    QCOMPARE(folders[4].imageUrl, QStringLiteral("assets/svg/ic_playlist.svg"));
    QCOMPARE(folders[6].imageUrl, QStringLiteral("assets/svg/ic_browser.svg"));

    QVERIFY_OK(createRootFolder(*m_box));
    QCOMPARE(m_box->getAllFolders().size(), 7);
}

// After Collections (5) and All (1) are deleted, only those two types are made again. They take
// ids 8 and 9, after the highest id used so far, with All before Collections. Download keeps 6,
// and defaultFolder is never a root type.
void TestStore::rootFolders_onlyMissingTypesAreMadeWithFreshIds() {
    QVERIFY_OK(createRootFolder(*m_box));
    QVERIFY(m_box->deleteFolder(5)); // Collections
    QVERIFY(m_box->deleteFolder(1)); // All
    QVERIFY_OK(createRootFolder(*m_box));
    const QList<ZirFolder> folders = m_box->getAllFolders();
    QCOMPARE(folders.size(), 7);
    QCOMPARE(findFolderByType(*m_box, ZirFolderType::all)->id, 8);
    QCOMPARE(findFolderByType(*m_box, ZirFolderType::collections)->id, 9);
    QCOMPARE(findFolderByType(*m_box, ZirFolderType::download)->id, 6);
    QVERIFY(!findFolderByType(*m_box, ZirFolderType::defaultFolder));
}

// The parent list keeps the order it was given ({download, all} is stored as {6, 1}), and addFile
// writes the new id back into the object it was passed.
void TestStore::addFile_linksBothSidesInOrder() {
    QVERIFY_OK(createRootFolder(*m_box));
    const ZirFolder download = *m_box->getFolderById(6), all = *m_box->getFolderById(1);
    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {download, all}));
    QCOMPARE(file.id, 1);
    QCOMPARE(file.parentFolders, (QList<qint64>{6, 1}));

    const ZirFile stored = *m_box->getFile(file.id);
    QCOMPARE(stored.parentFolders, (QList<qint64>{6, 1}));
    QCOMPARE(stored.title, QStringLiteral("a"));
    QCOMPARE(m_box->getAllFileInParentFolder(6).size(), 1);
    QCOMPARE(m_box->getAllFileInParentFolder(1).first().id, file.id);
    QCOMPARE(m_box->numberOfItemsInFolder(1), 1);
    QCOMPARE(m_box->numberOfItemsInFolder(2), 0);
    // An unknown folder counts 0 and lists nothing. It is not an error.
    QCOMPARE(m_box->numberOfItemsInFolder(99), 0);
    QVERIFY(m_box->getAllFileInParentFolder(99).isEmpty());

    ZirFile second = newFile(QStringLiteral("b"));
    QVERIFY_OK(m_box->addFile(second, {all}));
    QCOMPARE(second.id, 2);
    // b gets id 2, so it comes after a (id 1) in folder 1.
    QCOMPARE(m_box->getAllFileInParentFolder(1).last().id, 2); // folder lists are in id order
    // addFileToFolder appends the new parent after the existing ones, giving {1, 5}.
    QVERIFY_OK(m_box->addFileToFolder(second.id, 5));
    QCOMPARE(m_box->getFile(2)->parentFolders, (QList<qint64>{1, 5}));
    QCOMPARE(m_box->numberOfItemsInFolder(5), 1);
}

// Deleting a removes it from both folders 1 and 3. b remains the only item in folder 1.
void TestStore::deleteFile_unlinksFromEveryParent() {
    QVERIFY_OK(createRootFolder(*m_box));
    ZirFile a = newFile(QStringLiteral("a")), b = newFile(QStringLiteral("b"));
    QVERIFY_OK(m_box->addFile(a, {*m_box->getFolderById(1), *m_box->getFolderById(3)}));
    QVERIFY_OK(m_box->addFile(b, {*m_box->getFolderById(1)}));
    QVERIFY_OK(m_box->deleteFile(a.id));
    QVERIFY(!m_box->getFile(a.id));
    QCOMPARE(m_box->numberOfItemsInFolder(1), 1);
    QCOMPARE(m_box->numberOfItemsInFolder(3), 0);
    QVERIFY(m_box->deleteFile(a.id)); // deleting again does nothing
    // Deleting an id that never existed also succeeds.
    QVERIFY_OK(m_box->deleteFile(12345));
    QCOMPARE(m_box->getAllFiles().size(), 1);

    ZirFile c = newFile(QStringLiteral("c"));
    QVERIFY_OK(m_box->addFile(c, {}));
    // Only b (id 2) remains, but c gets 3 rather than 1, because ids continue after the highest
    // ever given.
    QCOMPARE(c.id, 3); // ids are never reused
}

void TestStore::deleteFolder_leavesFilesReadable() {
    QVERIFY_OK(createRootFolder(*m_box));
    // A user folder below Collections (5). It takes id 8, the first id after the seven roots.
    ZirFolder mine{.name = QStringLiteral("mine"),
                   .imageUrl = QStringLiteral("assets/svg/ic_folder.svg"),
                   .type = enumCode(ZirFolderType::defaultFolder),
                   .parentFolderId = 5};
    QVERIFY_OK(m_box->addFolder(mine));
    QCOMPARE(mine.id, 8);
    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {mine, *m_box->getFolderById(1)}));

    // The item's stored parent list still names the deleted folder 8. parentFoldersOf filters that
    // list down to folders that still exist, so only All (1) is returned.
    QVERIFY_OK(m_box->deleteFolder(mine.id));
    const auto stored = m_box->getFile(file.id);
    QVERIFY(stored);
    QCOMPARE(stored->parentFolders, (QList<qint64>{8, 1}));
    const QList<ZirFolder> existing = m_box->parentFoldersOf(*stored);
    QCOMPARE(existing.size(), 1);
    QCOMPARE(existing.first().id, 1);
    QCOMPARE(m_box->numberOfItemsInFolder(mine.id), 0);
    QVERIFY(m_box->deleteFile(file.id)); // a file whose folder is gone deletes cleanly
    QCOMPARE(m_box->numberOfItemsInFolder(1), 0);
}

// copyWith changes only the named fields. Status 1 reads back as downloading.
void TestStore::updateFile_replacesAndNeverRevivesDeletedItems() {
    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {}));
    file.copyWith({.path = QStringLiteral("/x/a.mp4"),
                   .percentDownloaded = 55.5,
                   .status = 1,
                   .commandInfo = QStringLiteral(" --skip-download")});
    QVERIFY_OK(m_box->updateFile(file));
    const ZirFile stored = *m_box->getFile(file.id);
    QCOMPARE(stored.path, QStringLiteral("/x/a.mp4"));
    QCOMPARE(stored.percentDownloaded, 55.5);
    QCOMPARE(stored.downloadStatus(), DownloadStatus::downloading);
    QCOMPARE(stored.commandInfo, QStringLiteral(" --skip-download"));

    QVERIFY_OK(m_box->deleteFile(file.id));
    // Updating a deleted item fails with a "no longer exists" message and does not recreate the
    // row.
    const Status late = m_box->updateFile(file);
    QVERIFY(!late);
    QVERIFY(late.error().contains(QLatin1String("no longer exists")));
    QVERIFY(!m_box->getFile(file.id));
    // An item that was never added has no stored row, so its update fails too.
    QVERIFY(!m_box->updateFile(newFile(QStringLiteral("never stored"))));
}

// Each row is stored and must read back unchanged: the default "{}", text that is not JSON and
// ends in a control character, a null QString, and a large text with CJK and emoji characters.
void TestStore::metaData_readsBackByteForByteAndListsSkipIt_data() {
    QTest::addColumn<QString>("metaData");
    QTest::newRow("default") << QStringLiteral("{}");
    QTest::newRow("not json") << QStringLiteral("this is not JSON \x01");
    QTest::newRow("empty") << QString();
    QString big = QStringLiteral("{\"title\":\"\u6f22\u5b57 \U0001F600\",\"formats\":[");
    // 2000 entries, each with a number derived from its index, make the text large and keep the
    // entries from repeating.
    for (int i = 0; i < 2000; ++i)
        big += QStringLiteral("{\"url\":\"https://h/v?i=%1&sig=%2\"},").arg(i).arg(qHash(i) * 7919);
    big += QStringLiteral("{}]}");
    QTest::newRow("large unicode") << big;
}

// getFile returns the full information text. Rows from getAllFiles come back without it
// (metaDataLoaded is false), so metadata() on such a row fails.
void TestStore::metaData_readsBackByteForByteAndListsSkipIt() {
    QFETCH(QString, metaData);
    ZirFile file = newFile(QStringLiteral("a"));
    file.metaData = metaData;
    QVERIFY_OK(m_box->addFile(file, {}));
    QCOMPARE(m_box->getFile(file.id)->metaData, metaData);

    ZirFile row = m_box->getAllFiles().first();
    QVERIFY(!row.metaDataLoaded);
    QVERIFY(!row.metadata().ok());
    // Writing a list row back changes only its status. The stored text stays as it was, because
    // the row never carried it.
    row.copyWith({.status = 3});
    QVERIFY(m_box->updateFile(row)); // a list row stores back without touching the text
    QCOMPARE(m_box->getFile(file.id)->metaData, metaData);
    QCOMPARE(m_box->getFile(file.id)->status, 3);

    // Once copyWith sets the text, the same row does write it, and metadata() parses the new
    // title.
    row.copyWith({.metaData = QStringLiteral("{\"title\":\"new\"}")});
    QVERIFY_OK(m_box->updateFile(row));
    QCOMPARE(*m_box->getFile(file.id)->metadata()->title, QStringLiteral("new"));
}

// The sweep turns every unfinished status into paused (2): fetching (0), downloading (1) and
// processing (5). It leaves paused, successful (3) and failed (4) as they were.
void TestStore::pausedSweep_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("fetching") << 0 << 2;
    QTest::newRow("downloading") << 1 << 2;
    QTest::newRow("paused") << 2 << 2;
    QTest::newRow("successful") << 3 << 3;
    QTest::newRow("failed") << 4 << 4;
    QTest::newRow("processing") << 5 << 2;
}

void TestStore::pausedSweep() {
    QFETCH(int, before);
    QFETCH(int, after);
    ZirFile file = newFile(QStringLiteral("a"));
    file.status = before;
    // The sweep must keep the progress: 40 reads back as 40.0.
    file.percentDownloaded = 40;
    QVERIFY_OK(m_box->addFile(file, {}));
    QVERIFY_OK(m_box->updateAllFileInDatabaseToPaused());
    const ZirFile stored = *m_box->getFile(file.id);
    QCOMPARE(stored.status, after);
    QCOMPARE(stored.percentDownloaded, 40.0);
}

// Five items, ids 1 to 5, are added with statuses 3, 3, 1, 3 and 4. Status 3 is successful, so the
// successful ones are 1, 2 and 4.
void TestStore::queries_orderAndFilters() {
    QVERIFY_OK(createRootFolder(*m_box));
    const QList<std::pair<QString, int>> rows{
        {"mp4", 3}, {"mp3", 3}, {"mkv", 1}, {"m4a", 3}, {"wav", 4}};
    for (const auto &[format, status] : rows) {
        // The format doubles as the title, so every item is easy to tell apart.
        ZirFile f = newFile(format, format);
        f.status = status;
        QVERIFY_OK(m_box->addFile(f, {}));
    }
    auto ids = [](const QList<ZirFile> &files) {
        QList<qint64> out;
        for (const ZirFile &f : files)
            out.append(f.id);
        return out;
    };
    QCOMPARE(ids(m_box->getAllFiles()), (QList<qint64>{1, 2, 3, 4, 5}));
    QCOMPARE(ids(m_box->getAllFilesNewestFirst()), (QList<qint64>{5, 4, 3, 2, 1}));
    // Status queries list the newest first, giving 4, 2, 1.
    QCOMPARE(ids(m_box->getFilesWithStatus(DownloadStatus::successful)), (QList<qint64>{4, 2, 1}));
    // Of the audio formats, mp3 (2) and m4a (4) are successful. wav (5) is excluded by its status
    // 4.
    QCOMPARE(
        ids(m_box->getFilesWithStatusAndFormats(DownloadStatus::successful, {"mp3", "m4a", "wav"})),
        (QList<qint64>{4, 2}));
    // An empty format list matches nothing. It does not match every format.
    QVERIFY(m_box->getFilesWithStatusAndFormats(DownloadStatus::successful, {}).isEmpty());

    ZirFolder sub{.name = QStringLiteral("list"),
                  .imageUrl = QStringLiteral("assets/svg/ic_folder.svg"),
                  .type = enumCode(ZirFolderType::defaultFolder),
                  .parentFolderId = 4};
    QVERIFY_OK(m_box->addFolder(sub));
    // Parent 0 holds exactly the seven roots. The new folder is the only child of folder 4.
    QCOMPARE(m_box->getFoldersByParent(0).size(), 7);
    QCOMPARE(m_box->getFoldersByParent(4).size(), 1);
    QCOMPARE(m_box->getFoldersByParent(4).first().name, QStringLiteral("list"));
    QCOMPARE(m_box->getFoldersByType(ZirFolderType::defaultFolder).size(), 1);

    // The list queries use the indexes rather than scanning.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
    db.setDatabaseName(m_box->directory() + QStringLiteral("/library.db"));
    QVERIFY(db.open());
    {
        QSqlQuery plan(db);
        for (const char *sql :
             {"SELECT id FROM zir_file WHERE status = 3 ORDER BY id DESC",
              "SELECT id FROM zir_file WHERE status = 3 AND format IN ('mp3','wav')",
              "SELECT id FROM zir_folder WHERE parentFolderId = 0",
              "SELECT f.id FROM zir_folder_files l JOIN zir_file f ON f.id = l.file_id "
              "WHERE l.folder_id = 6 ORDER BY l.file_id"}) {
            QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(sql)));
            QString detail;
            while (plan.next())
                detail += plan.value(3).toString() + QLatin1Char(';');
            QVERIFY2(!detail.contains(QLatin1String("SCAN")) &&
                         !detail.contains(QLatin1String("TEMP B-TREE")),
                     qPrintable(QLatin1String(sql) + QLatin1String(" -> ") + detail));
        }
    }
    db.close();
    // The handle is dropped before removeDatabase, because Qt expects no connection object to be
    // alive when its name is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plan"));
}

// Each spy counts the signals of one kind of entity. createRootFolder reports once per folder, so
// the folder spy sees 7.
void TestStore::watchers_areToldOfEveryWriteOfTheirEntity() {
    QSignalSpy files(m_box.get(), &ObjectBox::filesChanged);
    QSignalSpy folders(m_box.get(), &ObjectBox::foldersChanged);
    QSignalSpy settings(m_box.get(), &ObjectBox::settingDownloadChanged);

    QVERIFY_OK(createRootFolder(*m_box));
    QCOMPARE(folders.count(), 7);
    QCOMPARE(files.count(), 0);

    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {*m_box->getFolderById(1)}));
    QCOMPARE(files.count(), 1);
    QVERIFY_OK(m_box->updateFile(file));
    QCOMPARE(files.count(), 2);
    QVERIFY_OK(m_box->deleteFile(file.id));
    QCOMPARE(files.count(), 3);
    // Deleting an empty folder does not emit filesChanged, so the file count stays at 3.
    QVERIFY_OK(m_box->deleteFolder(7));
    QCOMPARE(files.count(), 3);
    QCOMPARE(settings.count(), 0);
    QVERIFY_OK(m_box->putSettingDownload(SettingDownload{}));
    QCOMPARE(settings.count(), 1);
}

void TestStore::settingDownload_roundTripsWithAbsentFields() {
    // A new store holds no download options and returns an empty optional.
    QVERIFY(!m_box->getSettingDownload());
    SettingDownload s;
    s.dlVideo = true;
    s.vSize = QStringLiteral("1080");
    s.aBitrate = QStringLiteral("128k");
    s.vFormat = QStringLiteral("mkv");
    QVERIFY_OK(m_box->putSettingDownload(s));
    QCOMPARE(*m_box->getSettingDownload(), s);
    // Options that were never set come back absent rather than as empty strings.
    QCOMPARE(m_box->getSettingDownload()->startTime, std::nullopt);
    QCOMPARE(m_box->getSettingDownload()->aFormat, std::nullopt);

    // The second write replaces the first. vFormat, now reset, is stored as absent and stays
    // absent through toSettingMapper.
    s.vFormat.reset();
    s.aFormat = QStringLiteral("mp3");
    s.startTime = QStringLiteral("00:00:05");
    s.useStartTime = false;
    s.isDownloadZir = true;
    QVERIFY_OK(m_box->putSettingDownload(s));
    QCOMPARE(*m_box->getSettingDownload(), s);
    QCOMPARE(m_box->getSettingDownload()->toSettingMapper(QString()).vFormat, std::nullopt);
}

// Resetting the store closes it. create() opens the same directory again, and the folders, the
// information text and the folder link are all still there.
void TestStore::reopen_keepsEverything() {
    QVERIFY_OK(createRootFolder(*m_box));
    ZirFile file = newFile(QStringLiteral("kept"));
    file.metaData = QStringLiteral("{\"title\":\"kept\"}");
    QVERIFY_OK(m_box->addFile(file, {*m_box->getFolderById(6)}));
    m_box.reset();
    auto again = ObjectBox::create();
    QVERIFY2(again.ok(), qPrintable(again.error()));
    QCOMPARE(again.value()->getAllFolders().size(), 7);
    QCOMPARE(again.value()->getFile(1)->metaData, file.metaData);
    QCOMPARE(again.value()->getAllFileInParentFolder(6).size(), 1);
}

// Writes `bytes` over the library file at `offset`, with the store closed.
static void overwrite(const QString &file, qint64 offset, const QByteArray &bytes) {
    QFile f(file);
    // QVERIFY and QCOMPARE return only from this helper. The calling test records the failure and
    // carries on.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(offset));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs SQL on the library file through a connection of its own (another program's view).
static void runSql(const QString &file, const QStringList &statements) {
    // The inner scope destroys the database handle before removeDatabase, so the same name can be
    // added again on the next call.
    const QString name = QStringLiteral("other");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        for (const QString &sql : statements)
            QVERIFY2(QSqlQuery(db).exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Only the first two kinds of harm are damage that SQLite itself reports. A newer schema version
// and another program's database are a refusal to open, not damage.
void TestStore::openFailure_isDamagedOnlyWhenSQLiteSaysSo_data() {
    QTest::addColumn<QString>("harm");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("not a database") << "garbage" << true;
    QTest::newRow("its table list overwritten") << "schema page" << true;
    QTest::newRow("written by a newer version") << "newer" << false;
    QTest::newRow("a database of another program") << "foreign" << false;
}

// Each row closes the library and changes the file in a different way. The test then expects
// create() to fail and to classify the failure.
void TestStore::openFailure_isDamagedOnlyWhenSQLiteSaysSo() {
    QFETCH(QString, harm);
    QFETCH(bool, damaged);
    QVERIFY_OK(createRootFolder(*m_box));
    const QString dir = m_box->directory();
    const QString file = dir + QStringLiteral("/library.db");
    m_box.reset();
    // The checkpoint moves all content from the write-ahead log into the main file and empties the
    // log, so the bytes changed next are the only copy.
    runSql(file, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
    if (harm == QLatin1String("garbage")) {
        QVERIFY(QFile::remove(file));
        // A new file of 8192 'x' bytes, which has no SQLite header at all.
        overwrite(file, 0, QByteArray(8192, 'x'));
    } else if (harm == QLatin1String("schema page")) {
        overwrite(file, 100, QByteArray(3000, '\xff')); // behind the 100-byte file header
    } else if (harm == QLatin1String("newer")) {
        runSql(file, {QStringLiteral("PRAGMA user_version=%1").arg(ObjectBox::schemaVersion + 1)});
    } else {
        QVERIFY(QFile::remove(file));
        // A valid SQLite file whose only table belongs to nobody in this store.
        runSql(file, {QStringLiteral("CREATE TABLE notes(text TEXT)")});
    }
    // Starts at none, so the comparison shows that create() really set the value.
    ObjectBox::OpenFailure failure = ObjectBox::OpenFailure::none;
    auto broken = ObjectBox::create(&failure);
    QVERIFY(!broken.ok());
    QCOMPARE(failure, damaged ? ObjectBox::OpenFailure::damaged : ObjectBox::OpenFailure::refused);
}

// The store is closed before its directory is renamed. The copy aside must keep library.db, and
// the original path must disappear.
void TestStore::damagedDirectory_isMovedAsideNotDeleted() {
    const QString dir = m_box->directory();
    m_box.reset();
    const Result<QString> aside = ObjectBox::moveObjectBoxDirectoryAside();
    QVERIFY_OK(aside);
    QVERIFY(aside.value().startsWith(dir + QStringLiteral(".damaged-")));
    QVERIFY(QFileInfo(aside.value() + QStringLiteral("/library.db")).isFile());
    QVERIFY(!QFileInfo::exists(dir));
    // A second damaged library on the same day gets a name of its own.
    QVERIFY_OK(ObjectBox::create());
    const Result<QString> second = ObjectBox::moveObjectBoxDirectoryAside();
    QVERIFY_OK(second);
    QVERIFY(second.value() != aside.value());
    QVERIFY(QFileInfo(aside.value() + QStringLiteral("/library.db")).isFile());
}

// A regular file sits where the store directory should be. open() must fail with an "is a file"
// message and leave the file in place.
void TestStore::storeDirectoryThatIsAFile_isAnError() {
    const QString path = m_dirs->path(QStringLiteral("not-a-folder"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    auto box = ObjectBox::open(path);
    QVERIFY(!box.ok());
    QVERIFY2(box.error().contains(QLatin1String("is a file")), qPrintable(box.error()));
    QVERIFY(QFileInfo(path).isFile());
}

// Raises user_version past schemaVersion through a separate connection. It then checkpoints so
// that the file's bytes are final before they are captured.
void TestStore::newerSchema_isRefusedAndLeftUnchanged() {
    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {}));
    const QString dir = m_box->directory();
    m_box.reset();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
        db.setDatabaseName(dir + QStringLiteral("/library.db"));
        QVERIFY(db.open());
        QSqlQuery(db).exec(
            QStringLiteral("PRAGMA user_version=%1").arg(ObjectBox::schemaVersion + 1));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bump"));
    // The same QFile is opened again after the failed open to compare the bytes. Any write during
    // the refused open would make them differ.
    QFile db(dir + QStringLiteral("/library.db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    const QByteArray before = db.readAll();
    db.close();

    ObjectBox::OpenFailure failure = ObjectBox::OpenFailure::none;
    auto box = ObjectBox::create(&failure);
    QVERIFY(!box.ok());
    QCOMPARE(failure, ObjectBox::OpenFailure::refused);
    QVERIFY2(box.error().contains(QLatin1String("newer version")), qPrintable(box.error()));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.readAll(), before);
}

// tests/fixtures/library-v1.db was written by the first format of the library: three files
// (one with a compressed information text), a user's folder below Collections, the options.
void TestStore::storedVersion1Library_opensWithEveryRecord() {
    // The library directory is replaced by a copy of the fixture file.
    const QString dir = m_box->directory();
    m_box.reset();
    QVERIFY(QDir(dir).removeRecursively());
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES_DIR "/library-v1.db"),
                        dir + QStringLiteral("/library.db")));
    // Gives the copy owner read and write, so the store can bring it up to the current format in
    // place.
    QFile::setPermissions(dir + QStringLiteral("/library.db"),
                          QFile::ReadOwner | QFile::WriteOwner);
    auto box = ObjectBox::create();
    QVERIFY_OK(box);
    ObjectBox &store = *box.value();
    // Eight folders: the seven roots plus the user's folder with id 8, below Collections (5).
    QCOMPARE(store.getAllFolders().size(), 8);
    const ZirFolder mine = *store.getFolderById(8);
    QCOMPARE(mine.name, QStringLiteral("Đi học 🎒"));
    QCOMPARE(mine.parentFolderId, 5);
    const QList<ZirFile> files = store.getAllFiles();
    QCOMPARE(files.size(), 3);
    QCOMPARE(files[0].title, QStringLiteral("Bản tin"));
    QCOMPARE(files[0].downloadStatus(), DownloadStatus::successful);
    QCOMPARE(files[0].path, QStringLiteral("/home/user/Documents/Morvane/Bản tin.mp4"));
    QCOMPARE(files[1].downloadStatus(), DownloadStatus::paused);
    QCOMPARE(files[1].percentDownloaded, 42.5);
    QCOMPARE(files[2].format, QStringLiteral("mp3"));
    // The first item keeps its four parents in their stored order.
    QCOMPARE(store.getFile(files[0].id)->parentFolders, (QList<qint64>{1, 6, 3, 8}));
    QCOMPARE(store.getAllFileInParentFolder(8).size(), 1);
    QCOMPARE(store.getAllFileInParentFolder(2).size(), 1);
    const auto info = store.getFile(files[0].id)->metadata();
    QVERIFY_OK(info);
    QCOMPARE(info->title, QStringLiteral("Bản tin"));
    // The compressed information text of the first item parses into 40 formats.
    QCOMPARE(info->formats.size(), 40);
    QCOMPARE(store.getFile(files[2].id)->metaData, QStringLiteral("{}"));
    QCOMPARE(store.getSettingDownload()->aFormat, QStringLiteral("mp3"));
    QCOMPARE(store.getSettingDownload()->startTime, QStringLiteral("00:00:05"));
    // The rows of the lists show the media's title and thumbnail without reading the texts.
    const QList<FileRow> rows = store.fileRowsWithIds({files[0].id, files[2].id});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].title, info->title.value());
    QCOMPARE(rows[0].thumbnail, info->thumbnail.value_or(QString()));
    QCOMPARE(rows[1].title, files[2].title); // no information: the record's own title
    // The library goes on working in the current format.
    ZirFile added = newFile(QStringLiteral("new"));
    QVERIFY_OK(store.addFile(added, {mine}));
    // The id continues after the three stored items.
    QCOMPARE(added.id, 4);
}

// A transaction that rolls back leaves the stored information text as it was, and a later write
// of the text it carried must really be written.
namespace {
// Builds a minimal information text. arg fills %1, %2 and %3 in order, so the id goes to "id", the
// site to "extractor_key" and the page to "webpage_url".
QString information(const QString &site, const QString &id, const QString &page) {
    return QStringLiteral(R"({"id":"%1","extractor_key":"%2","webpage_url":"%3","title":"t"})")
        .arg(id, site, page);
}
} // namespace

// A library of format 2 (before items knew their media): opened by this version, the items
// with an information text get their media key from it, and are found as downloaded.
void TestStore::version2Library_learnsWhichMediaEachItemHolds() {
    // Three items: a successful item with an information text from one site, a generic item, and
    // an item with no text. The library is then turned back into format 2 and opened again.
    ZirFile video = newFile(QStringLiteral("video"));
    video.metaData = information(QStringLiteral("Youtube"), QStringLiteral("abc"),
                                 QStringLiteral("https://www.youtube.com/watch?v=abc"));
    video.status = enumCode(DownloadStatus::successful);
    video.path = m_dirs->path(QStringLiteral("video.mp4"));
    ZirFile plain = newFile(QStringLiteral("plain"));
    plain.metaData = information(QStringLiteral("Generic"), QStringLiteral("clip"),
                                 QStringLiteral("http://127.0.0.1:1/clip.mp4"));
    ZirFile none = newFile(QStringLiteral("none"));
    QVERIFY_OK(m_box->addFile(video, {}));
    QVERIFY_OK(m_box->addFile(plain, {}));
    QVERIFY_OK(m_box->addFile(none, {}));
    const QString dir = m_box->directory();
    m_box.reset();
    {
        // Back to format 2: the columns and index of format 3 go.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v2");
        db.setDatabaseName(dir + QStringLiteral("/library.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char *sql :
             {"DROP INDEX zir_file_media", "ALTER TABLE zir_file DROP COLUMN mediaSite",
              "ALTER TABLE zir_file DROP COLUMN mediaId", "PRAGMA user_version=2"})
            QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
        // finish() releases the statement before the connection closes.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v2"));
    auto box = ObjectBox::create();
    QVERIFY_OK(box);
    m_box = std::move(box).value();
    QCOMPARE(m_box->getAllFiles().size(), 3);
    const MediaKey youtube{QStringLiteral("Youtube"), QStringLiteral("abc")};
    // The successful item was found by the key taken from its text after reopening.
    QCOMPARE(m_box->filesOfMedia(youtube, DownloadStatus::successful).size(), 1);
    QCOMPARE(m_box->filesOfMedia(youtube, DownloadStatus::successful).first().id, video.id);
    // The generic extractor's id is the file's name, so its key is the whole address.
    const MediaKey generic{QStringLiteral("Generic"),
                           QStringLiteral("http://127.0.0.1:1/clip.mp4")};
    // plain keeps the status newFile leaves, which this lookup finds under fetching. Its key holds
    // the whole page address, and the short id "clip" matches nothing.
    QCOMPARE(m_box->filesOfMedia(generic, DownloadStatus::fetching).first().id, plain.id);
    QVERIFY(m_box
                ->filesOfMedia({QStringLiteral("Generic"), QStringLiteral("clip")},
                               DownloadStatus::fetching)
                .isEmpty());
    // New information is keyed as it is written.
    ZirFile later = *m_box->getFile(none.id);
    later.metaData = information(QStringLiteral("Vimeo"), QStringLiteral("42"), QString());
    QVERIFY_OK(m_box->updateFile(later));
    QCOMPARE(m_box
                 ->filesOfMedia({QStringLiteral("Vimeo"), QStringLiteral("42")},
                                DownloadStatus::fetching)
                 .size(),
             1);
}

// Every row keeps a 60 s, 720p item with the key Youtube/abc in the library and changes one thing
// about it or the request. found says whether the lookup must return that item.
void TestStore::alreadyDownloaded_findsOnlyTheSameMediaInTheSameForm_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("found");
    const int done = enumCode(DownloadStatus::successful);
    QTest::newRow("same") << "mp4"
                          << "720" << qint64(60) << done << true << "Youtube" << true;
    // 61 s still matches the stored 60 s, while 10 s (a clip) does not. The length is compared
    // with a tolerance, not exactly.
    QTest::newRow("length rounded the other way")
        << "mp4"
        << "720" << qint64(61) << done << true << "Youtube" << true;
    QTest::newRow("other container") << "webm"
                                     << "720" << qint64(60) << done << true << "Youtube" << false;
    QTest::newRow("other height") << "mp4"
                                  << "1080" << qint64(60) << done << true << "Youtube" << false;
    QTest::newRow("a clip of it") << "mp4"
                                  << "720" << qint64(10) << done << true << "Youtube" << false;
    QTest::newRow("not finished") << "mp4"
                                  << "720" << qint64(60) << int(enumCode(DownloadStatus::paused))
                                  << true << "Youtube" << false;
    QTest::newRow("file gone from disk")
        << "mp4"
        << "720" << qint64(60) << done << false << "Youtube" << false;
    QTest::newRow("same id on another site")
        << "mp4"
        << "720" << qint64(60) << done << true << "Vimeo" << false;
    // Audio has no height: the height the options held then does not matter.
    QTest::newRow("audio, any height") << "mp3"
                                       << "1080" << qint64(60) << done << true << "Youtube" << true;
}

// The stored item is mp4 unless the row asks for mp3, so the "webm" row asks for a container the
// stored item lacks. The stored item's text names the row's site, while the lookup always asks for
// Youtube/abc.
void TestStore::alreadyDownloaded_findsOnlyTheSameMediaInTheSameForm() {
    QFETCH(QString, format);
    QFETCH(QString, quality);
    QFETCH(qint64, duration);
    QFETCH(int, status);
    QFETCH(bool, fileThere);
    QFETCH(QString, site);
    QFETCH(bool, found);
    // In the library: the whole 60 s video, 720p, in the format of the row.
    ZirFile stored = newFile(QStringLiteral("stored"), format == "mp3" ? "mp3" : "mp4");
    stored.status = status;
    stored.duration = 60;
    stored.path = m_dirs->path(QStringLiteral("stored.") + stored.format);
    stored.metaData = information(site, QStringLiteral("abc"), QString());
    // Opening a QFile for writing creates an empty file. It closes when it goes out of scope.
    if (fileThere) {
        QFile file(stored.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY_OK(m_box->addFile(stored, {}));
    ZirFile request = newFile(QStringLiteral("request"), format);
    // The request is stored too, as it would be in use, and exceptId keeps its own row out of the
    // result.
    QVERIFY_OK(m_box->addFile(request, {}));
    const std::optional<ZirFile> existing = already_downloaded::find(
        *m_box, {QStringLiteral("Youtube"), QStringLiteral("abc")},
        {.format = format, .videoQuality = quality, .duration = duration, .exceptId = request.id});
    QCOMPARE(existing.has_value(), found);
    if (found)
        QCOMPARE(existing->id, stored.id);
}

// Inside inTransaction the update itself succeeds. The lambda then returns a failure, so the whole
// transaction rolls back and the old text stays stored.
void TestStore::failedCommit_doesNotMakeALaterWriteOfTheSameTextANoOp() {
    ZirFile file = newFile(QStringLiteral("a"));
    file.metaData = QStringLiteral("{\"title\":\"old\"}");
    QVERIFY_OK(m_box->addFile(file, {}));
    const QString text = QString::fromUtf8("{\"title\":\"new\"}"); // on the heap, as read texts are
    file.metaData = text;
    bool updated = false;
    const Status rolledBack = m_box->inTransaction([&]() -> Status {
        updated = m_box->updateFile(file).ok();
        return Status::failure(QStringLiteral("something else failed"));
    });
    QVERIFY(updated && !rolledBack.ok());
    // Passes the very same QString object that the rolled-back write carried. The read back shows
    // that the new text reached the file this time.
    QVERIFY_OK(m_box->updateFile(file)); // the very same text object
    QCOMPARE(m_box->getFile(file.id)->metaData, text);
}

// Another program (tarnwick-cli beside the window) that holds the library's lock for a moment
// is waited for, from the first statement of opening on, and is never taken for damage.
void TestStore::anotherProgramHoldingTheLock_isWaitedForFromTheFirstRead() {
    // One item is stored so that the child process has a row to update.
    ZirFile file = newFile(QStringLiteral("a"));
    QVERIFY_OK(m_box->addFile(file, {}));
    const QString path = m_box->directory() + QStringLiteral("/library.db");
    m_box.reset();
    QProcess holder;
    // Under python3 -c, sys.argv[1] is the first argument after the script, which is the library
    // path. The child takes an exclusive lock and prints "locked". It holds the lock for 1.5 s
    // before committing.
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys, time\n"
                                 "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                 "c.execute('PRAGMA locking_mode=EXCLUSIVE')\n"
                                 "c.execute('BEGIN EXCLUSIVE')\n"
                                 "c.execute('UPDATE zir_file SET title = title')\n"
                                 "print('locked', flush=True)\n"
                                 "time.sleep(1.5)\n"
                                 "c.execute('COMMIT')\n"
                                 "c.close()\n"),
                  path});
    // Waits up to 10 s for the "locked" line, so create() below starts while the lock is held.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    ObjectBox::OpenFailure failure = ObjectBox::OpenFailure::none;
    // Opening must wait for the lock rather than fail or call the file damaged. The item is then
    // read through the new store.
    auto box = ObjectBox::create(&failure);
    QVERIFY_OK(box);
    QCOMPARE(box.value()->getFile(file.id)->title, QStringLiteral("a"));
    // The child must finish its commit and exit with code 0.
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
}

// Generates main() with a QCoreApplication, which signal spies and QProcess need. The moc include
// that follows compiles the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
