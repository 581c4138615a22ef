// What the folder and file menus do to the library and to the user's files: deleting a folder
// keeps the files unless asked, a file leaves the disk only as its record's own path, a delete
// never drops an item while its file stays unless told to, undo puts everything back (trash
// entries and running items included), adding to a folder links the record as it is.
#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/library_actions.h"
#include "test_support.h"

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace la = library_actions;

// Qt Test fixture for library_actions. Each test starts from new temporary directories, a new
// installed object box with its root folders, a download folder inside the temporary directories,
// and two user folders, Trips with Day 1 below it. Every test runs against that same starting
// state.
class TestLibraryActions : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations for the whole run, so the trash that
    // undo_leavesNoEntryInTheTrash finds under GenericDataLocation is never the real user's trash.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void deleteFolder_keepsTheFilesByDefault();
    void deleteFolder_withFiles_removesOnlyTheRecordsOwnFiles();
    void undo_putsEverythingBack();
    void deleteFile_undoRestoresTheFileFromTheTrash();
    void deleteFile_decidesFirstWhatBecomesOfTheFile_data();
    void deleteFile_decidesFirstWhatBecomesOfTheFile();
    void deleteFolder_itemsSharingAFileLetItGoTogether();
    void undo_leavesNoEntryInTheTrash();
    void undo_bringsARunningItemBackPaused();
    void addFileToFolder_linksTheRecordAsItIs_data();
    void addFileToFolder_linksTheRecordAsItIs();
    void removeFileFromFolder_keepsTheFile();
    void folderNames_blankRefusedRootsKeepTheirs();

private:
    // Adds one finished record and links it to the folders with the given ids. A relative fileName
    // goes inside the download folder, an absolute one is used as it stands, and an empty one
    // leaves the path empty, like an item that was never downloaded. The returned record carries
    // the id the store gave it, which the tests use afterwards.
    ZirFile addFile(const QString &title, const QString &fileName, QList<qint64> folders);
    // The base directory that init hands to FileService: the temporary "downloads" folder.
    QString downloads() const { return FileService::instance()._baseDir(); }
    std::unique_ptr<TempResourceDirs> m_dirs;
    // Ids of the two folders made in init, filled again before every test.
    qint64 m_trips = 0, m_day = 0; // Collections > Trips > Day 1
};

// The order matters here. The library_actions calls take no store, and the tests read their
// results back through objectbox(). So the box and its root folders must be installed, and
// FileService set up, before the first createFolder call.
void TestLibraryActions::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
    auto box = ObjectBox::create();
    QVERIFY_OK(box);
    installObjectBox(std::move(box).value());
    QVERIFY_OK(createRootFolder(*objectbox()));
    QVERIFY_OK(FileService::instance().init(m_dirs->path(QStringLiteral("downloads"))));
    const auto trips = la::createFolder(QStringLiteral("Trips"), root_folder_id::collections);
    QVERIFY_OK(trips);
    // The name is given with spaces around it; the check below expects createFolder to store it
    // trimmed, as "Day 1".
    const auto day = la::createFolder(QStringLiteral(" Day 1 "), trips->id);
    QVERIFY_OK(day);
    QCOMPARE(day->name, QStringLiteral("Day 1"));
    m_trips = trips->id;
    m_day = day->id;
}

// The box is uninstalled first, and only then are the temporary directories removed.
void TestLibraryActions::cleanup() {
    installObjectBox(nullptr);
    m_dirs.reset();
}

ZirFile TestLibraryActions::addFile(const QString &title, const QString &fileName,
                                    QList<qint64> folders) {
    ZirFile file;
    file.title = title;
    file.url = QStringLiteral("https://example.org/") + title;
    file.status = enumCode(DownloadStatus::successful);
    // A JSON text named after the title. undo_putsEverythingBack compares it after Undo to see
    // that the information text survives.
    file.metaData = QStringLiteral("{\"title\":\"%1\"}").arg(title);
    if (!fileName.isEmpty()) {
        file.path = fileName.startsWith(QLatin1Char('/'))
                        ? fileName
                        : downloads() + QLatin1Char('/') + fileName;
        QFile media(file.path);
        // Content is written only when the file is new. A second record that names the same file
        // then shares the one file on disk, which is how the shared cases are built. The content
        // is the first record's title.
        if (!QFileInfo::exists(file.path) && media.open(QIODevice::WriteOnly))
            media.write(title.toUtf8());
    }
    QList<ZirFolder> parents;
    for (qint64 id : folders)
        parents.append(*objectbox()->getFolderById(id));
    // qFatal is used because this helper returns a record and cannot fail the running test the way
    // QVERIFY would.
    if (!objectbox()->addFile(file, parents))
        qFatal("cannot add a file");
    return file;
}

// Deleting Trips without its files removes the records of Trips and Day 1 and only unlinks the
// items from them. Both media files stay on disk.
void TestLibraryActions::deleteFolder_keepsTheFilesByDefault() {
    const ZirFile a = addFile(QStringLiteral("A"), QStringLiteral("A.mp4"), {1, 6, 3, m_trips});
    const ZirFile b = addFile(QStringLiteral("B"), QStringLiteral("B.mp4"), {1, 6, 3, m_day});
    const auto deletion = la::deleteFolder(m_trips, false);
    QVERIFY_OK(deletion);
    QVERIFY(!objectbox()->getFolderById(m_trips));
    QVERIFY(!objectbox()->getFolderById(m_day)); // no orphaned sub-folder
    // Only the link to the deleted folder goes; the other links stay, in their order.
    QCOMPARE(objectbox()->getFile(a.id)->parentFolders, (QList<qint64>{1, 6, 3}));
    QCOMPARE(objectbox()->getFile(b.id)->parentFolders, (QList<qint64>{1, 6, 3}));
    QVERIFY(QFileInfo::exists(a.path) && QFileInfo::exists(b.path));
    // Both items are still counted, so neither record was removed.
    QCOMPARE(objectbox()->numberOfItemsInFolder(root_folder_id::all), 2);
    // The library's own folders are never deleted.
    QVERIFY(!la::deleteFolder(root_folder_id::collections, false).ok());
    QVERIFY(objectbox()->getFolderById(root_folder_id::collections));
}

// With the files: the records of the folder tree go, each one's own file goes to the trash,
// and nothing else on disk is touched.
void TestLibraryActions::deleteFolder_withFiles_removesOnlyTheRecordsOwnFiles() {
    // Own has a download of its own. Shared and Copy hold the same Shared.mp4, but only Shared is
    // inside the deleted tree. Damaged points outside the download folder, and Running has no
    // file.
    const ZirFile own = addFile(QStringLiteral("Title"), QStringLiteral("Title.mp4"), {1, m_trips});
    const ZirFile shared = addFile(QStringLiteral("Shared"), QStringLiteral("Shared.mp4"), {m_day});
    const ZirFile elsewhere = addFile(QStringLiteral("Copy"), QStringLiteral("Shared.mp4"), {1});
    const QString outside = m_dirs->path(QStringLiteral("notes.mp4"));
    const ZirFile damaged = addFile(QStringLiteral("Damaged"), outside, {1, m_day});
    const ZirFile running = addFile(QStringLiteral("Running"), QString(), {m_trips});
    // A file with no record whose name follows Title_<id>.mp4, built from own's id. The delete
    // must leave it alone even though its name matches own.
    const QString lookalike = downloads() + QStringLiteral("/Title_%1.mp4").arg(own.id);
    QFile(lookalike).open(QIODevice::WriteOnly);

    // Expected result: three records go (own, shared, running) and one file goes to the trash
    // (own's). Two files are kept: Shared.mp4, which Copy still holds, and notes.mp4, which lies
    // outside. Damaged stays as an item, only unlinked from Day 1.
    const auto deletion = la::deleteFolder(m_trips, true);
    QVERIFY_OK(deletion);
    for (const ZirFile &gone : {own, shared, running})
        QVERIFY(!objectbox()->getFileRow(gone.id));
    QVERIFY(objectbox()->getFileRow(elsewhere.id)); // in no deleted folder
    // Its file may not go: the item stays in the library with it, out of the deleted folder.
    QCOMPARE(objectbox()->getFile(damaged.id)->parentFolders, QList<qint64>{1});
    QVERIFY(!QFileInfo::exists(own.path));
    QVERIFY(QFileInfo::exists(shared.path)); // the other record still holds it
    QVERIFY(QFileInfo::exists(outside));     // not in the download folder
    QVERIFY(QFileInfo::exists(lookalike));   // only named like a download
    // Each trashed entry is a pair: first is where the file now lies in the trash, second is its
    // old path.
    QCOMPARE(deletion->trashed.size(), 1);
    QCOMPARE(deletion->trashed.first().second, own.path);
    QCOMPARE(deletion->kept.size(), 2);
    // files counts 3, the same as the number of records that went.
    QCOMPARE(deletion->files.size(), 3);

    // Undo puts the folders back with all their items, the one that stayed included.
    QVERIFY_OK(la::undo(*deletion));
    // After Undo, Day 1 holds shared and damaged again, which gives the count of 2 below.
    QCOMPARE(objectbox()->getFile(damaged.id)->parentFolders, (QList<qint64>{1, m_day}));
    QCOMPARE(objectbox()->numberOfItemsInFolder(m_day), 2);
    QVERIFY(QFileInfo::exists(own.path));
}

// One row per place the item's file can be. toldFirst picks removeItemOnly over keepItem. keptWhy
// is the FileFate stored as an int, or -1 when nothing is kept.
void TestLibraryActions::deleteFile_decidesFirstWhatBecomesOfTheFile_data() {
    QTest::addColumn<QString>("where");  // of the item's file
    QTest::addColumn<bool>("toldFirst"); // the user was told that the file stays
    QTest::addColumn<bool>("itemGoes");
    QTest::addColumn<bool>("fileGoes");
    QTest::addColumn<int>("keptWhy"); // -1: nothing kept
    const int outside = int(la::FileFate::outside), shared = int(la::FileFate::shared);
    // A download of its own goes to the trash with its item.
    QTest::newRow("in the download folder") << "inside" << false << true << true << -1;
    QTest::newRow("never downloaded") << "none" << false << true << false << -1;
    // With keepItem, an item whose file lies outside the download folder is not removed at all.
    QTest::newRow("outside the download folder: the item stays with its file")
        << "outside" << false << false << false << outside;
    QTest::newRow("outside, the user told first: the item goes alone")
        << "outside" << true << true << false << outside;
    QTest::newRow("held by another item: the item goes, the file stays for the other")
        << "shared" << false << true << false << shared;
}

// What becomes of the file is decided before anything is removed, said beforehand by
// filesKeptByDeleteFile, and whatever the delete removed comes back with Undo.
void TestLibraryActions::deleteFile_decidesFirstWhatBecomesOfTheFile() {
    QFETCH(QString, where);
    QFETCH(bool, toldFirst);
    QFETCH(bool, itemGoes);
    QFETCH(bool, fileGoes);
    QFETCH(int, keptWhy);
    // "outside" gives an absolute path in the temporary directories but not in downloads. "none"
    // gives no path. "inside" and "shared" both use clip.mp4 in the download folder.
    const QString name = where == "outside" ? m_dirs->path(QStringLiteral("mine.mp4"))
                         : where == "none"  ? QString()
                                            : QStringLiteral("clip.mp4");
    const ZirFile item = addFile(QStringLiteral("Clip"), name, {1, 6, 3, m_trips});
    // A second record holds the same file and sits only in folder 1, so deleting Clip leaves the
    // file with a holder.
    if (where == "shared")
        addFile(QStringLiteral("Other"), name, {1});

    // Asked before the delete: one kept entry for the outside and shared rows, none for the
    // others.
    const auto foreseen = la::filesKeptByDeleteFile(item.id);
    QVERIFY_OK(foreseen);
    QCOMPARE(foreseen->size(), keptWhy < 0 ? 0 : 1);
    const auto deletion = la::deleteFile(item.id, toldFirst ? la::OutsideFile::removeItemOnly
                                                            : la::OutsideFile::keepItem);
    QVERIFY_OK(deletion);
    QCOMPARE(!objectbox()->getFileRow(item.id), itemGoes);
    if (!item.path.isEmpty())
        QCOMPARE(!QFileInfo::exists(item.path), fileGoes);
    // removedSomething is false only in the row where the item stays with its file.
    QCOMPARE(deletion->removedSomething(), itemGoes);
    QCOMPARE(deletion->kept.size(), keptWhy < 0 ? 0 : 1);
    if (keptWhy >= 0) {
        QCOMPARE(int(deletion->kept.first().why), keptWhy);
        QCOMPARE(deletion->kept.first().path, item.path);
        // itemStays is true only in that same row, the outside file with keepItem.
        QCOMPARE(deletion->kept.first().itemStays, !itemGoes);
    }
    // Undo is also called when nothing was removed. In every row the item ends with all four links
    // and its file on disk.
    QVERIFY_OK(la::undo(*deletion));
    QCOMPARE(objectbox()->getFile(item.id)->parentFolders, (QList<qint64>{1, 6, 3, m_trips}));
    if (!item.path.isEmpty())
        QVERIFY(QFileInfo::exists(item.path));
}

// Two items of one deleted folder that hold the same file: nothing that stays holds it, so it
// goes (once), and comes back once.
void TestLibraryActions::deleteFolder_itemsSharingAFileLetItGoTogether() {
    // Trips and Day 1 both go with the delete, so every holder of same.mp4 leaves together. That
    // is why no file is reported as kept and exactly one trash entry is made for the one path.
    const ZirFile first = addFile(QStringLiteral("First"), QStringLiteral("same.mp4"), {m_trips});
    const ZirFile second = addFile(QStringLiteral("Second"), QStringLiteral("same.mp4"), {m_day});
    QVERIFY_OK(la::filesKeptByDeleteFolder(m_trips));
    // The forecast is asked a second time only to read its size; the call above checks that it
    // succeeded.
    QCOMPARE(la::filesKeptByDeleteFolder(m_trips)->size(), 0);
    const auto deletion = la::deleteFolder(m_trips, true);
    QVERIFY_OK(deletion);
    QVERIFY(!objectbox()->getFileRow(first.id) && !objectbox()->getFileRow(second.id));
    QVERIFY(!QFileInfo::exists(first.path));
    QCOMPARE(deletion->trashed.size(), 1);
    QVERIFY(deletion->kept.isEmpty());
    QVERIFY_OK(la::undo(*deletion));
    QVERIFY(objectbox()->getFileRow(first.id) && objectbox()->getFileRow(second.id));
    QVERIFY(QFileInfo::exists(first.path));
}

// A file goes to the user's own trash (even in a home without a data folder yet), which lists
// it with a note beside it; a file taken back leaves neither.
void TestLibraryActions::undo_leavesNoEntryInTheTrash() {
    const ZirFile a = addFile(QStringLiteral("A"), QStringLiteral("A.mp4"), {1});
    // Called without the second argument, for a file that lies in the download folder.
    const auto deletion = la::deleteFile(a.id);
    QVERIFY_OK(deletion);
    QCOMPARE(deletion->trashed.size(), 1);
    const QFileInfo inTrash(deletion->trashed.first().first);
    // In test mode this trash is under the test data location, with the files themselves in
    // Trash/files.
    QCOMPARE(inTrash.path(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/Trash/files"));
    // The note is expected in the info folder next to files, named after the trashed file with
    // ".trashinfo" added.
    const QString note = inTrash.dir().filePath(QStringLiteral("../info/") + inTrash.fileName() +
                                                QStringLiteral(".trashinfo"));
    QVERIFY2(QFileInfo::exists(note), qPrintable(note));
    QVERIFY_OK(la::undo(*deletion));
    QVERIFY(QFileInfo::exists(a.path));
    QVERIFY(!inTrash.exists());
    // Undo takes back the file and also removes its note, so the trash keeps no entry.
    QVERIFY2(!QFileInfo::exists(note), qPrintable(note));
}

// An item deleted while it ran comes back paused, to be resumed: never as a running row that
// nothing runs.
void TestLibraryActions::undo_bringsARunningItemBackPaused() {
    // An item with no path, which is then marked as downloading at 42 percent before it is
    // deleted.
    ZirFile item = addFile(QStringLiteral("Running"), QString(), {1, 6, 3});
    item.copyWith({.percentDownloaded = 42, .status = enumCode(DownloadStatus::downloading)});
    QVERIFY_OK(objectbox()->updateFile(item));
    const auto deletion = la::deleteFile(item.id);
    QVERIFY_OK(deletion);
    QVERIFY(!objectbox()->getFileRow(item.id));
    QVERIFY_OK(la::undo(*deletion));
    const std::optional<ZirFile> back = objectbox()->getFile(item.id);
    QVERIFY(back);
    // The status comes back as paused, not downloading, while the progress of 42 is kept.
    QCOMPARE(back->downloadStatus(), DownloadStatus::paused);
    QCOMPARE(back->percentDownloaded, 42.0);
}

void TestLibraryActions::undo_putsEverythingBack() {
    const ZirFile a = addFile(QStringLiteral("A"), QStringLiteral("A.mp4"), {1, 6, 3, m_trips});
    const ZirFile b = addFile(QStringLiteral("B"), QStringLiteral("B.mp4"), {1, 6, 3, m_day});
    const auto deletion = la::deleteFolder(m_trips, true);
    QVERIFY_OK(deletion);
    QVERIFY(!QFileInfo::exists(a.path));
    QVERIFY_OK(la::undo(*deletion));
    // Day 1 is under Trips again, so the folder tree is rebuilt as well as the items.
    QCOMPARE(objectbox()->getFolderById(m_day)->parentFolderId, m_trips);
    QCOMPARE(objectbox()->getFile(a.id)->parentFolders, (QList<qint64>{1, 6, 3, m_trips}));
    QCOMPARE(objectbox()->getFile(b.id)->metaData, b.metaData);
    // Day 1 holds only b; a was linked to Trips alone.
    QCOMPARE(objectbox()->numberOfItemsInFolder(m_day), 1);
    QVERIFY(QFileInfo::exists(a.path) && QFileInfo::exists(b.path));
}

void TestLibraryActions::deleteFile_undoRestoresTheFileFromTheTrash() {
    const ZirFile a = addFile(QStringLiteral("A"), QStringLiteral("A.mp4"), {1, 6, 3});
    const auto deletion = la::deleteFile(a.id);
    QVERIFY_OK(deletion);
    QVERIFY(!objectbox()->getFileRow(a.id));
    QVERIFY(!QFileInfo::exists(a.path));
    QCOMPARE(deletion->trashed.size(), 1);
    QVERIFY(QFileInfo::exists(deletion->trashed.first().first));
    QVERIFY_OK(la::undo(*deletion));
    QVERIFY(QFileInfo::exists(a.path));
    QCOMPARE(objectbox()->getFile(a.id)->parentFolders, (QList<qint64>{1, 6, 3}));
    // No record has this id, since only one record was added in this test, so deleteFile must
    // report a failure.
    QVERIFY(!la::deleteFile(a.id + 100).ok()); // an item already gone is said so
}

// target names the folder the item is added to. holder is the name the linked folder must start
// with afterwards, or empty when the add must be refused.
void TestLibraryActions::addFileToFolder_linksTheRecordAsItIs_data() {
    QTest::addColumn<QString>("target"); // collections, trips, playlist, all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("holder"); // the folder name that holds it after, "" for none
    QTest::newRow("the Collections root") << "collections"
                                          << "Song"
                                          << "Collections";
    QTest::newRow("a folder of the user's") << "trips"
                                            << "Song"
                                            << "Trips";
    // Adding to the Playlist root links the item to a new folder named after its title, not to the
    // root itself.
    QTest::newRow("the Playlist root: a folder named after it") << "playlist"
                                                                << "Song"
                                                                << "Song";
    QTest::newRow("an item without a title: its link names the folder") << "playlist"
                                                                        << ""
                                                                        << "https://example.org/";
    QTest::newRow("the All root takes nothing") << "all"
                                                << "Song"
                                                << "";
}

// A download that runs while it is added keeps its status and progress: only a link is made.
void TestLibraryActions::addFileToFolder_linksTheRecordAsItIs() {
    QFETCH(QString, target);
    QFETCH(QString, title);
    QFETCH(QString, holder);
    // An item with no file, marked as downloading at 42 percent before it is added to a folder.
    ZirFile file = addFile(title, QString(), {1, 6, 3});
    file.copyWith({.percentDownloaded = 42, .status = enumCode(DownloadStatus::downloading)});
    QVERIFY_OK(objectbox()->updateFile(file));
    const qint64 folderId = target == "collections" ? root_folder_id::collections
                            : target == "trips"     ? m_trips
                            : target == "playlist"  ? root_folder_id::playlist
                                                    : root_folder_id::all;
    const auto added = la::addFileToFolder(file.id, folderId);
    // The add succeeds exactly when a holder is expected; only the All row is refused.
    QCOMPARE(added.ok(), !holder.isEmpty());
    const ZirFile after = *objectbox()->getFile(file.id);
    // In every row the status and progress stay as they were, refused row included.
    QCOMPARE(after.downloadStatus(), DownloadStatus::downloading);
    QCOMPARE(after.percentDownloaded, 42.0);
    if (holder.isEmpty()) {
        QCOMPARE(after.parentFolders, (QList<qint64>{1, 6, 3}));
        return;
    }
    // Exactly one link is added to the three the item started with, and it is the last one.
    QCOMPARE(after.parentFolders.size(), 4);
    const ZirFolder linked = *objectbox()->getFolderById(after.parentFolders.last());
    // Only a prefix is checked, so the folder name may carry more after the holder's name.
    QVERIFY2(linked.name.startsWith(holder), qPrintable(linked.name));
    // The folder that addFileToFolder returns is the one the item was linked to.
    QCOMPARE(linked.id, added->id);
}

// Taking an item out of Trips drops only that link. The item and its file stay, and Trips ends
// empty.
void TestLibraryActions::removeFileFromFolder_keepsTheFile() {
    const ZirFile a = addFile(QStringLiteral("A"), QStringLiteral("A.mp4"), {1, 6, 3, m_trips});
    QVERIFY_OK(la::removeFileFromFolder(a.id, m_trips));
    QCOMPARE(objectbox()->getFile(a.id)->parentFolders, (QList<qint64>{1, 6, 3}));
    QCOMPARE(objectbox()->numberOfItemsInFolder(m_trips), 0);
    QVERIFY(QFileInfo::exists(a.path));
    // Taking an item out of the All root is refused, and its links stay unchanged.
    QVERIFY(!la::removeFileFromFolder(a.id, root_folder_id::all).ok());
    QCOMPARE(objectbox()->getFile(a.id)->parentFolders, (QList<qint64>{1, 6, 3}));
}

// A name of only whitespace is refused, the same way empty names are.
void TestLibraryActions::folderNames_blankRefusedRootsKeepTheirs() {
    QVERIFY(!la::createFolder(QStringLiteral("  \t"), m_trips).ok());
    QVERIFY(!la::renameFolder(m_trips, QString()).ok());
    // A name with markup and path parts is accepted and stored exactly as given.
    QVERIFY_OK(la::renameFolder(m_trips, QStringLiteral("<b>Trips</b> ../../etc")));
    QCOMPARE(objectbox()->getFolderById(m_trips)->name, QStringLiteral("<b>Trips</b> ../../etc"));
    // The download folder is still empty, so no folder name has made a file or directory on disk.
    QVERIFY(QDir(downloads()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // A root folder cannot be renamed: the call fails and Audio keeps its name.
    QVERIFY(!la::renameFolder(root_folder_id::audio, QStringLiteral("Music")).ok());
    QCOMPARE(objectbox()->getFolderById(root_folder_id::audio)->name, QStringLiteral("Audio"));
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLibraryActions)
#include "test_library_actions.moc"
