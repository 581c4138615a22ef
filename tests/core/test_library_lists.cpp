// The library's list rows: what each page lists (by folder kind), in which order, the search,
// the columns written with the information text, and change signals that name the record and
// come only once its transaction has committed.
#include "data/file_list_query.h"
#include "data/root_folders.h"
#include "data/store.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>

// Qt Test fixture for the store's list queries and change signals. Each test gets a new ObjectBox
// with its root folders, kept in m_box and never installed globally, so every call goes to m_box
// directly.
class TestLibraryLists : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pages_listByFolderKind_data();
    void pages_listByFolderKind();
    void search_ignoresCaseInEveryScript_data();
    void search_ignoresCaseInEveryScript();
    void singleRow_agreesWithTheList();
    void informationColumns_followTheInformationText();
    void changes_nameTheRecordAndComeAfterCommit();
    void changes_ofARolledBackTransaction_areNeverAnnounced();
    void folderChanges_nameTheFolder();

private:
    // Adds one record with a fixed video quality and update date and links it to the folders with
    // the given ids. It returns the record's id, or 0 when the store refuses it.
    qint64 add(const QString &title, DownloadStatus status, const QString &format,
               QList<qint64> folders = {root_folder_id::all, root_folder_id::download});
    std::unique_ptr<TempResourceDirs> m_dirs;
    std::unique_ptr<ObjectBox> m_box;
};

void TestLibraryLists::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
    auto box = ObjectBox::create();
    QVERIFY_OK(box);
    m_box = std::move(box).value();
    QVERIFY_OK(createRootFolder(*m_box));
}

// The box is released before the temporary directories it was made among.
void TestLibraryLists::cleanup() {
    m_box.reset();
    m_dirs.reset();
}

qint64 TestLibraryLists::add(const QString &title, DownloadStatus status, const QString &format,
                             QList<qint64> folders) {
    ZirFile file;
    file.title = title;
    file.url = QStringLiteral("https://example.org/") + title;
    file.format = format;
    file.videoQuality = QStringLiteral("720");
    file.updatedAt = QStringLiteral("5-3-2025");
    file.status = enumCode(status);
    QList<ZirFolder> parents;
    for (qint64 id : folders)
        parents.append(*m_box->getFolderById(id));
    const Status added = m_box->addFile(file, parents);
    return added ? file.id : 0;
}

// Which files and folders each page lists. The ids 8 to 11 in the comment below hold only if the
// four folders of pages_listByFolderKind are made in that order, right after the root folders.
void TestLibraryLists::pages_listByFolderKind_data() {
    QTest::addColumn<qint64>("folderId");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("folders");
    // Files, in id order: done.mp4, run.mp4, done.m4a, failed.mp3, mine.webm (in "Mine").
    // Folders: "Mine" (8) below Collections, "List A" (9) and "List B" (10) below Playlist,
    // "Inner" (11) below "Mine".
    QTest::newRow("Download: every status, newest first")
        << qint64(root_folder_id::download)
        << QStringList{"mine.webm", "failed.mp3", "done.m4a", "run.mp4", "done.mp4"}
        << QStringList{};
    // Only records with a successful status are listed here, so run.mp4 and failed.mp3 are
    // missing.
    QTest::newRow("All: finished ones")
        << qint64(root_folder_id::all) << QStringList{"mine.webm", "done.m4a", "done.mp4"}
        << QStringList{};
    QTest::newRow("Video: finished video formats")
        << qint64(root_folder_id::video) << QStringList{"mine.webm", "done.mp4"} << QStringList{};
    QTest::newRow("Audio: finished audio formats")
        << qint64(root_folder_id::audio) << QStringList{"done.m4a"} << QStringList{};
    // Both roots list the folders under Playlist and under Collections, highest id first: List B
    // (10), List A (9), Mine (8).
    QTest::newRow("Playlist: playlists then collections, newest first")
        << qint64(root_folder_id::playlist) << QStringList{}
        << QStringList{"List B", "List A", "Mine"};
    QTest::newRow("Collections: the same") << qint64(root_folder_id::collections) << QStringList{}
                                           << QStringList{"List B", "List A", "Mine"};
    // Inside a user's folder the files are in ascending id order, followed by its own sub-folders.
    QTest::newRow("a user's folder: its files, oldest first, and its folders")
        << qint64(8) << QStringList{"mine.webm"} << QStringList{"Inner"};
    QTest::newRow("Browser: nothing")
        << qint64(root_folder_id::browser) << QStringList{} << QStringList{};
    // A folder id with no folder record gives an empty optional to the queries, and nothing is
    // listed.
    QTest::newRow("a missing folder: its files and folders, none")
        << qint64(99) << QStringList{} << QStringList{};
}

void TestLibraryLists::pages_listByFolderKind() {
    QFETCH(qint64, folderId);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, folders);
    auto folder = [this](const QString &name, qint64 parent) {
        ZirFolder f;
        f.name = name;
        f.imageUrl = QStringLiteral("assets/svg/ic_folder.svg");
        f.parentFolderId = parent;
        QVERIFY_OK(m_box->addFolder(f));
    };
    folder(QStringLiteral("Mine"), root_folder_id::collections);
    folder(QStringLiteral("List A"), root_folder_id::playlist);
    folder(QStringLiteral("List B"), root_folder_id::playlist);
    // The id 8 is Mine's, from the creation order described in the data function.
    folder(QStringLiteral("Inner"), 8);
    const QList<qint64> video{root_folder_id::all, root_folder_id::download, root_folder_id::video};
    const QList<qint64> audio{root_folder_id::all, root_folder_id::download, root_folder_id::audio};
    add(QStringLiteral("done.mp4"), DownloadStatus::successful, QStringLiteral("mp4"), video);
    add(QStringLiteral("run.mp4"), DownloadStatus::downloading, QStringLiteral("mp4"), video);
    add(QStringLiteral("done.m4a"), DownloadStatus::successful, QStringLiteral("m4a"), audio);
    add(QStringLiteral("failed.mp3"), DownloadStatus::failed, QStringLiteral("mp3"), audio);
    add(QStringLiteral("mine.webm"), DownloadStatus::successful, QStringLiteral("webm"),
        video + QList<qint64>{8});

    // shown is empty for id 99. filesListedIn and foldersListedIn still get the id as well.
    const std::optional<ZirFolder> shown = m_box->getFolderById(folderId);
    const FileListQuery query = filesListedIn(shown, folderId);
    QStringList listed;
    // listedFileIds sets the order; the titles compared below expect fileRowsWithIds to keep that
    // order.
    for (const FileRow &row : m_box->fileRowsWithIds(m_box->listedFileIds(query)))
        listed.append(row.title);
    QCOMPARE(listed, titles);
    QStringList folderNames;
    // An empty search lists every folder on the page.
    for (const ZirFolder &f : foldersListedIn(*m_box, shown, folderId, {}))
        folderNames.append(f.name);
    QCOMPARE(folderNames, folders);
}

void TestLibraryLists::search_ignoresCaseInEveryScript_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    // The search must match without regard to case in Latin, Cyrillic, Vietnamese and Greek
    // titles.
    QTest::newRow("upper case finds lower") << "CLIP" << QStringList{"my clip"};
    QTest::newRow("lower case finds upper") << "news" << QStringList{"NEWS at nine"};
    QTest::newRow("Cyrillic") << "привет" << QStringList{"ПРИВЕТ мир"};
    QTest::newRow("Vietnamese") << "bản tin" << QStringList{"BẢN TIN sáng"};
    QTest::newRow("Greek") << "ΚΑΛΗ" << QStringList{"καλη μέρα"};
    QTest::newRow("nothing") << "zebra" << QStringList{};
    // Only the title written exactly this way is expected, not "50 percent", so the percent sign
    // and the quote are matched as plain characters.
    QTest::newRow("a quote and a percent sign are plain text") << "50%'s" << QStringList{"50%'s"};
}

void TestLibraryLists::search_ignoresCaseInEveryScript() {
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    // Seven titles, all successful mp4 records in the default folders, so all of them would appear
    // on the All page without a search.
    for (const char *title : {"my clip", "NEWS at nine", "ПРИВЕТ мир", "BẢN TIN sáng", "καλη μέρα",
                              "50%'s", "50 percent"})
        add(QString::fromUtf8(title), DownloadStatus::successful, QStringLiteral("mp4"));
    FileListQuery query =
        filesListedIn(m_box->getFolderById(root_folder_id::all), root_folder_id::all);
    query.search = search;
    QStringList listed;
    for (const FileRow &row : m_box->fileRowsWithIds(m_box->listedFileIds(query)))
        listed.append(row.title);
    QCOMPARE(listed, found);
    // Folder names are searched the same way.
    ZirFolder folder;
    // The folder is named after the expected hit, or "unrelated" when none is expected. So a
    // folder search under Collections must find exactly one folder when files were found, and none
    // otherwise.
    folder.name = found.isEmpty() ? QStringLiteral("unrelated") : found.first();
    folder.parentFolderId = root_folder_id::collections;
    QVERIFY_OK(m_box->addFolder(folder));
    const QList<ZirFolder> folders =
        foldersListedIn(*m_box, m_box->getFolderById(root_folder_id::collections),
                        root_folder_id::collections, search);
    QCOMPARE(folders.size(), found.isEmpty() ? 0 : 1);
}

// The one-record read answers exactly as the list does, for every kind and status.
void TestLibraryLists::singleRow_agreesWithTheList() {
    ZirFolder mine;
    mine.name = QStringLiteral("Mine");
    mine.parentFolderId = root_folder_id::collections;
    QVERIFY_OK(m_box->addFolder(mine));
    // Five formats for every status, empty included. Failed records go into All and Mine, all
    // others into All and Download, so the pages differ by status as well as by format.
    for (DownloadStatus status : enumMembers<DownloadStatus>()) {
        for (const char *format : {"mp4", "mp3", "wav", "flv", ""}) {
            add(QStringLiteral("clip %1").arg(format), status, QLatin1String(format),
                status == DownloadStatus::failed
                    ? QList<qint64>{root_folder_id::all, mine.id}
                    : QList<qint64>{root_folder_id::all, root_folder_id::download});
        }
    }
    // Every folder id from 1 up to Mine's is checked, with no search and with "MP3". For each
    // record, listedFileRow must return a row exactly when listedFileIds lists that record.
    for (qint64 folderId = 1; folderId <= mine.id; ++folderId) {
        for (const QString &search : {QString(), QStringLiteral("MP3")}) {
            FileListQuery query = filesListedIn(m_box->getFolderById(folderId), folderId);
            query.search = search;
            const QList<qint64> listed = m_box->listedFileIds(query);
            for (const ZirFile &file : m_box->getAllFiles())
                QVERIFY2(m_box->listedFileRow(query, file.id).has_value() ==
                             listed.contains(file.id),
                         qPrintable(QStringLiteral("folder %1, file %2, search '%3'")
                                        .arg(folderId)
                                        .arg(file.id)
                                        .arg(search)));
        }
    }
}

void TestLibraryLists::informationColumns_followTheInformationText() {
    // A fetching record with an empty format and no information text, so the row shows the
    // record's own title.
    const qint64 id = add(QStringLiteral("Entry title"), DownloadStatus::fetching, {});
    ZirFile file = *m_box->getFileRow(id);
    QCOMPARE(m_box->fileRowsWithIds({id}).first().title, QStringLiteral("Entry title"));
    // An information text with a title, a thumbnail and a thumbnails list. The row must take its
    // title from that text, markup kept as it is, and its thumbnail from the "thumbnail" key, not
    // from the list.
    file.copyWith(
        {.metaData = QStringLiteral("{\"title\":\"<b>Media</b> title\",\"thumbnail\":"
                                    "\"https://img.example/t.jpg\",\"thumbnails\":[{\"url\":"
                                    "\"https://other.example/x.jpg\"}]}")});
    QVERIFY_OK(m_box->updateFile(file));
    FileRow row = m_box->fileRowsWithIds({id}).first();
    QCOMPARE(row.title, QStringLiteral("<b>Media</b> title"));
    QCOMPARE(row.thumbnail, QStringLiteral("https://img.example/t.jpg"));
    // A progress update that carries no information text leaves both as they are.
    ZirFile progress = *m_box->getFileRow(id);
    progress.percentDownloaded = 40;
    QVERIFY_OK(m_box->updateFile(progress));
    row = m_box->fileRowsWithIds({id}).first();
    QCOMPARE(row.title, QStringLiteral("<b>Media</b> title"));
    QCOMPARE(row.percentDownloaded, 40.0);
    // Information that is no JSON object shows the record's own title again.
    file.copyWith({.metaData = QStringLiteral("not json")});
    QVERIFY_OK(m_box->updateFile(file));
    row = m_box->fileRowsWithIds({id}).first();
    QCOMPARE(row.title, QStringLiteral("Entry title"));
    // With no JSON object to read, the thumbnail comes back empty.
    QCOMPARE(row.thumbnail, QString());
}

// Each signal must carry the record's id and must come only after its write has committed.
void TestLibraryLists::changes_nameTheRecordAndComeAfterCommit() {
    // A second program's view of the library: it sees only what has committed.
    auto other = ObjectBox::open(m_box->directory());
    QVERIFY_OK(other);
    QList<std::pair<QString, qint64>> heard;
    QList<bool> committedWhenHeard;
    // Each handler records the signal's name and id. It also records whether the second connection
    // already agrees: the record is there for added, changed and folders, and gone for removed. A
    // false entry would mean the signal came before the commit.
    auto listen = [&](auto signal, const char *name) {
        connect(m_box.get(), signal, this, [&, name](qint64 id) {
            heard.append({QLatin1String(name), id});
            committedWhenHeard.append(other.value()->getFileRow(id).has_value() ==
                                      (QLatin1String(name) != QLatin1String("removed")));
        });
    };
    listen(&ObjectBox::fileAdded, "added");
    listen(&ObjectBox::fileChanged, "changed");
    listen(&ObjectBox::fileRemoved, "removed");
    listen(&ObjectBox::fileFoldersChanged, "folders");
    QSignalSpy reset(m_box.get(), &ObjectBox::filesReset);

    qint64 first = 0, second = 0;
    // Two adds and one update inside one transaction. The lambda returns a failure, rolling the
    // transaction back, if any signal was heard before the commit.
    QVERIFY_OK(m_box->inTransaction([&]() -> Status {
        first = add(QStringLiteral("a"), DownloadStatus::downloading, QStringLiteral("mp4"));
        second = add(QStringLiteral("b"), DownloadStatus::fetching, QStringLiteral("mp4"));
        ZirFile changed = *m_box->getFileRow(first);
        changed.percentDownloaded = 12;
        if (Status s = m_box->updateFile(changed); !s)
            return s;
        // Nothing is announced before the commit.
        return heard.isEmpty() ? Status() : Status::failure(QStringLiteral("told too early"));
    }));
    // After the commit the signals come in the order of the writes: both adds, then the change.
    const QList<std::pair<QString, qint64>> inOrder{
        {"added", first}, {"added", second}, {"changed", first}};
    QCOMPARE(heard, inOrder);
    // Outside a transaction each call commits on its own and is announced at once.
    QVERIFY_OK(m_box->addFileToFolder(second, root_folder_id::collections));
    QVERIFY_OK(m_box->deleteFile(first));
    QCOMPARE(heard.mid(3),
             (QList<std::pair<QString, qint64>>{{"folders", second}, {"removed", first}}));
    QVERIFY(!committedWhenHeard.contains(false));
    // Pausing every file gives one filesReset signal, not one signal per record.
    QVERIFY_OK(m_box->updateAllFileInDatabaseToPaused());
    QCOMPARE(reset.count(), 1);
}

void TestLibraryLists::changes_ofARolledBackTransaction_areNeverAnnounced() {
    QSignalSpy added(m_box.get(), &ObjectBox::fileAdded);
    QSignalSpy files(m_box.get(), &ObjectBox::filesChanged);
    QSignalSpy folders(m_box.get(), &ObjectBox::folderAdded);
    // A file add and a folder add, then a failure that rolls back the whole transaction. The id
    // that add returns is not needed here.
    const Status rolledBack = m_box->inTransaction([&]() -> Status {
        add(QStringLiteral("a"), DownloadStatus::fetching, QStringLiteral("mp4"));
        ZirFolder folder;
        folder.name = QStringLiteral("gone");
        if (Status s = m_box->addFolder(folder); !s)
            return s;
        return Status::failure(QStringLiteral("something else failed"));
    });
    QVERIFY(!rolledBack.ok());
    QCOMPARE(added.count(), 0);
    QCOMPARE(files.count(), 0);
    QCOMPARE(folders.count(), 0);
    // The rollback also undid the add itself, not only its signal.
    QVERIFY(m_box->getAllFiles().isEmpty());
    // The next write is announced as usual.
    const qint64 id = add(QStringLiteral("b"), DownloadStatus::fetching, QStringLiteral("mp4"));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toLongLong(), id);
}

void TestLibraryLists::folderChanges_nameTheFolder() {
    QSignalSpy added(m_box.get(), &ObjectBox::folderAdded);
    QSignalSpy changed(m_box.get(), &ObjectBox::folderChanged);
    QSignalSpy removed(m_box.get(), &ObjectBox::folderRemoved);
    ZirFolder folder;
    folder.name = QStringLiteral("Mine");
    folder.parentFolderId = root_folder_id::collections;
    // The first addFolder inserts the folder and gives it its id.
    QVERIFY_OK(m_box->addFolder(folder));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toLongLong(), folder.id);
    folder.name = QStringLiteral("Renamed");
    // The same record, now with an id, is passed again, and the store announces it as changed
    // rather than added.
    QVERIFY_OK(m_box->addFolder(folder));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toLongLong(), folder.id);
    // Each of the three signals names the same folder id as its first argument.
    QVERIFY_OK(m_box->deleteFolder(folder.id));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toLongLong(), folder.id);
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLibraryLists)
#include "test_library_lists.moc"
