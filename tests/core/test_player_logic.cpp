// The players' logic that needs no player: the in-place playlist steps, the time texts and the
// slider value, what is remembered between runs, which files are playable, and the list rows.
#include "data/store.h"
#include "domain/services/files_services.h"
#include "provider/playback_state.h"
#include "provider/player_files.h"
#include "provider/player_memory.h"
#include "provider/playlist_edits.h"
#include "provider/playlist_model.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>

#include <cmath>

// Qt Test runs each private slot as one test; a slot that has a partner ending in _data runs once
// per row that partner adds, and QFETCH reads that row's columns by name.
class TestPlayerLogic : public QObject {
    Q_OBJECT
private slots:
    void playlistEdits_data();
    void playlistEdits();
    void playlistEdits_randomListsKeepWhatStays();
    void timeText_data();
    void timeText();
    void progress_data();
    void progress();
    void memory_positionsAndEdges_data();
    void memory_positionsAndEdges();
    void memory_keptAcrossInstancesAndBadValuesFallBack();
    void playableFiles_onlyFinishedFilesOnDisk();
    void playlistModel_rowsChangeOneByOne();
};

namespace {
using Ids = QList<qint64>;

// Takes the list by value, so the caller's list is untouched. It replays the edits in order. The
// identity lambda is passed as the third argument because the list here holds the ids themselves.
Ids applied(Ids list, const QList<PlaylistEdit> &edits) {
    for (const PlaylistEdit &edit : edits)
        applyPlaylistEdit(list, edit, [](qint64 id) { return id; });
    return list;
}
} // namespace

// The steps column is the exact number of edits expected. For example, {1,2} to {9,1,2} takes 2
// steps under the rules checked below: 9 is appended, giving {1,2,9}, then moved to the front.
// {1,2,3} to {3,7,1} can take 4: append 7, remove 2, move 3 to the front, then move 7 to position
// 1.
void TestPlayerLogic::playlistEdits_data() {
    QTest::addColumn<Ids>("current");
    QTest::addColumn<Ids>("wanted");
    QTest::addColumn<int>("steps");
    QTest::newRow("same") << Ids{1, 2, 3} << Ids{1, 2, 3} << 0;
    QTest::newRow("from nothing") << Ids{} << Ids{4, 5} << 2;
    QTest::newRow("to nothing") << Ids{4, 5} << Ids{} << 2;
    QTest::newRow("one removed in the middle") << Ids{1, 2, 3} << Ids{1, 3} << 1;
    QTest::newRow("one added at the front") << Ids{1, 2} << Ids{9, 1, 2} << 2;
    QTest::newRow("one added at the end") << Ids{1, 2} << Ids{1, 2, 9} << 1;
    QTest::newRow("reversed") << Ids{1, 2, 3, 4} << Ids{4, 3, 2, 1} << 3;
    QTest::newRow("replaced and moved") << Ids{1, 2, 3} << Ids{3, 7, 1} << 4;
}

void TestPlayerLogic::playlistEdits() {
    QFETCH(Ids, current);
    QFETCH(Ids, wanted);
    QFETCH(int, steps);
    // The leading :: calls the free function, because the slot of the same name would otherwise
    // hide it inside this class.
    const QList<PlaylistEdit> edits = ::playlistEdits(current, wanted);
    QCOMPARE(applied(current, edits), wanted);
    QCOMPARE(edits.size(), steps);
}

// The fixed seed makes every run draw the same 2000 list pairs, so a failing round can be
// repeated.
void TestPlayerLogic::playlistEdits_randomListsKeepWhatStays() {
    QRandomGenerator random(1234);
    for (int round = 0; round < 2000; ++round) {
        const auto randomList = [&random] {
            Ids ids;
            // Each list has 0 to 11 entries. Ids are drawn from 1..19, so there are always enough
            // distinct values to fill a list and the loop ends.
            const int size = int(random.bounded(12));
            while (ids.size() < size) {
                const qint64 id = random.bounded(1, 20);
                // Duplicates are skipped, so each id appears at most once. This lets list[from] ==
                // id below point to a single entry.
                if (!ids.contains(id))
                    ids.append(id);
            }
            return ids;
        };
        const Ids current = randomList(), wanted = randomList();
        const QList<PlaylistEdit> edits = ::playlistEdits(current, wanted);
        QCOMPARE(applied(current, edits), wanted);
        // An entry that stays is never removed (the player would restart it); appends come
        // first, so removals and moves name positions of entries that exist.
        bool sawOther = false;
        // This copy is edited one step at a time, so each edit is checked against the list as it
        // stands just before that edit.
        Ids list = current;
        for (const PlaylistEdit &edit : edits) {
            if (edit.kind == PlaylistEdit::Kind::remove)
                QVERIFY2(!wanted.contains(edit.id), "an entry that stays was removed");
            if (edit.kind == PlaylistEdit::Kind::append)
                QVERIFY2(!sawOther, "an append came after a removal or a move");
            else
                sawOther = true;
            // Every edit except an append must name a valid index, and the entry at that index
            // must hold the edit's id.
            if (edit.kind != PlaylistEdit::Kind::append) {
                QVERIFY(edit.from >= 0 && edit.from < list.size());
                QCOMPARE(list[edit.from], edit.id);
            }
            // A move only ever goes toward the front of the list.
            if (edit.kind == PlaylistEdit::Kind::move)
                QVERIFY(edit.to < edit.from);
            // The edit is applied only after its checks, so the next edit is checked against the
            // updated list.
            applyPlaylistEdit(list, edit, [](qint64 id) { return id; });
        }
    }
}

// Hours are not padded, and minutes and seconds always take two digits. Fractions are cut, not
// rounded: 187.9 s is 3 min 7 s. 3723 s is 1 h 2 min 3 s. Hours do not wrap at 24, so 108000 s
// gives 30 hours. An absent or NaN value gives empty text.
void TestPlayerLogic::timeText_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::newRow("3 min 7 s") << 187.0 << true << "0:03:07";
    QTest::newRow("fraction cut") << 187.9 << true << "0:03:07";
    QTest::newRow("hours unpadded") << 3723.0 << true << "1:02:03";
    QTest::newRow("zero") << 0.0 << true << "0:00:00";
    QTest::newRow("long") << 36000.0 * 3 << true << "30:00:00";
    QTest::newRow("absent") << 0.0 << false << "";
    QTest::newRow("not a number") << double(NAN) << true << "";
}

void TestPlayerLogic::timeText() {
    QFETCH(double, seconds);
    QFETCH(bool, present);
    QFETCH(QString, text);
    // std::optional(seconds) deduces std::optional<double>. The present column picks between that
    // and an absent value.
    QCOMPARE(playerTimeText(present ? std::optional(seconds) : std::nullopt), text);
}

// The value is position divided by duration, so 93.5 of 187 gives 0.5. A position under 1 ms
// counts as 0. A position at or past the end gives 0, and so does a zero duration.
void TestPlayerLogic::progress_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("value");
    QTest::newRow("start") << 0.0 << 187.0 << 0.0;
    QTest::newRow("below 1 ms") << 0.0009 << 187.0 << 0.0;
    QTest::newRow("1 ms") << 0.001 << 1.0 << 0.001;
    QTest::newRow("half") << 93.5 << 187.0 << 0.5;
    QTest::newRow("at the end") << 187.0 << 187.0 << 0.0;
    QTest::newRow("past the end") << 190.0 << 187.0 << 0.0;
    QTest::newRow("no duration") << 5.0 << 0.0 << 0.0;
}

void TestPlayerLogic::progress() {
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(double, value);
    QCOMPARE(progressValue(position, duration), value);
    // An absent position gives 0 whatever the duration.
    QCOMPARE(progressValue(std::nullopt, duration), 0.0);
}

// A position in the first or last few seconds is not kept: 4 s into 600 and 4 s before the end of
// 600 both read back as 0. With an unknown duration of 0 there is no end to measure against, so
// 61.5 is kept.
void TestPlayerLogic::memory_positionsAndEdges_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("kept");
    QTest::newRow("middle") << 61.5 << 600.0 << 61.5;
    QTest::newRow("first seconds") << 4.0 << 600.0 << 0.0;
    QTest::newRow("last seconds") << 596.0 << 600.0 << 0.0;
    QTest::newRow("unknown duration") << 61.5 << 0.0 << 61.5;
}

void TestPlayerLogic::memory_positionsAndEdges() {
    QFETCH(double, seconds);
    QFETCH(double, duration);
    QFETCH(double, kept);
    // Keeps the stored values in a temporary resource directory for as long as the test runs.
    TempResourceDirs dirs;
    PlayerMemory memory;
    memory.rememberPosition(7, 30, 600); // an earlier position is replaced or dropped
    memory.rememberPosition(7, seconds, duration);
    QCOMPARE(memory.position(7), kept);
    // An id that was never remembered reads as 0.
    QCOMPARE(memory.position(8), 0.0);
}

void TestPlayerLogic::memory_keptAcrossInstancesAndBadValuesFallBack() {
    // Each block destroys its PlayerMemory at the closing brace. The second instance can therefore
    // only see values the first one stored.
    TempResourceDirs dirs;
    {
        PlayerMemory memory;
        // The defaults are: volume 100, loop type equal to the fallback passed in, and shuffle
        // off.
        QCOMPARE(memory.volume(QStringLiteral("music")), 100.0);
        QCOMPARE(memory.loopType(QStringLiteral("video"), 2), 2);
        QVERIFY(!memory.shuffle());
        memory.setVolume(QStringLiteral("music"), 35);
        memory.setVolume(QStringLiteral("video"), 250); // kept within 0..100
        memory.setLoopType(QStringLiteral("music"), 1);
        memory.setShuffle(true);
        memory.rememberPosition(3, 42.25, 300);
    }
    {
        PlayerMemory memory;
        QCOMPARE(memory.volume(QStringLiteral("music")), 35.0);
        QCOMPARE(memory.volume(QStringLiteral("video")), 100.0);
        QCOMPARE(memory.loopType(QStringLiteral("music"), 0), 1);
        QVERIFY(memory.shuffle());
        QCOMPARE(memory.position(3), 42.25);
    }
    // Truncate replaces what the instances above stored with values of the wrong type or range.
    // Each one must read back as its default or fallback.
    QFile file(QDir(pathResource()).filePath(QStringLiteral("player.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nmusicVolume=loud\nmusicLoopType=7\nvideoLoopType=x\n"
               "[positions]\n3=-5\n4=abc\n");
    file.close();
    PlayerMemory memory;
    QCOMPARE(memory.volume(QStringLiteral("music")), 100.0);
    // The loop type 7 is rejected and the fallback 0 is returned. The 'x' for video likewise gives
    // its fallback 2.
    QCOMPARE(memory.loopType(QStringLiteral("music"), 0), 0);
    QCOMPARE(memory.loopType(QStringLiteral("video"), 2), 2);
    QCOMPARE(memory.position(3), 0.0);
    QCOMPARE(memory.position(4), 0.0);
}

namespace {
// A temporary store with one folder. add() creates a file record and, if asked, an empty media
// file at the record's path.
struct Library {
    TempResourceDirs dirs;
    std::unique_ptr<ObjectBox> box;
    ZirFolder folder;
    Library() {
        auto made = ObjectBox::create();
        // qFatal ends the whole test process, because no test here can run without a store.
        if (!made)
            qFatal("%s", qPrintable(made.error()));
        box = std::move(made).value();
        (void)FileService::instance().init(dirs.document());
        folder.name = QStringLiteral("Mine");
        (void)box->addFolder(folder);
    }
    ZirFile add(const QString &name, const QString &format, DownloadStatus status, bool onDisk,
                const QString &metaData = QStringLiteral("{}")) {
        ZirFile file;
        file.title = name;
        file.format = format;
        file.status = enumCode(status);
        file.metaData = metaData;
        // 187 s is the length the playlist rows show as "03:07".
        file.duration = 187;
        file.path = QDir(dirs.document()).filePath(name + QLatin1Char('.') + format);
        // Opening for writing creates an empty file, which is enough for it to exist on disk.
        if (onDisk) {
            QFile media(file.path);
            (void)media.open(QIODevice::WriteOnly);
        }
        (void)box->addFile(file, {folder});
        return file;
    }
};
} // namespace

// Only the records whose status is successful and whose file exists are returned, split by format
// into video (mkv, flv) and audio (m4a). The missing file, the failed one, the one still
// downloading and the one with a relative path are all left out.
void TestPlayerLogic::playableFiles_onlyFinishedFilesOnDisk() {
    Library library;
    const ZirFile video = library.add(QStringLiteral("clip"), QStringLiteral("mkv"),
                                      DownloadStatus::successful, true);
    const ZirFile song = library.add(QStringLiteral("song"), QStringLiteral("m4a"),
                                     DownloadStatus::successful, true);
    library.add(QStringLiteral("gone"), QStringLiteral("mp4"), DownloadStatus::successful, false);
    library.add(QStringLiteral("broken"), QStringLiteral("mp4"), DownloadStatus::failed, true);
    library.add(QStringLiteral("coming"), QStringLiteral("webm"), DownloadStatus::downloading,
                true);
    ZirFile relative = library.add(QStringLiteral("relative"), QStringLiteral("mp4"),
                                   DownloadStatus::successful, true);
    // The record now names a bare relative path instead of the absolute path of the file created
    // on disk.
    relative.path = QStringLiteral("relative.mp4");
    QVERIFY_OK(library.box->updateFile(relative));
    const ZirFile video2 = library.add(QStringLiteral("clip two"), QStringLiteral("flv"),
                                       DownloadStatus::successful, true);

    const QList<ZirFile> videos =
        playableFilesInFolder(*library.box, library.folder.id, MediaKind::video);
    QCOMPARE(fileIds(videos), (QList<qint64>{video.id, video2.id}));
    const QList<ZirFile> audio =
        playableFilesInFolder(*library.box, library.folder.id, MediaKind::audio);
    QCOMPARE(fileIds(audio), (QList<qint64>{song.id}));
    // The player entry carries the record's path unchanged.
    QCOMPARE(playerEntries(audio).first().path, song.path);
}

void TestPlayerLogic::playlistModel_rowsChangeOneByOne() {
    Library library;
    const QString info = QStringLiteral("{\"title\":\"東京の夜景 — a walk, 4K\",\"thumbnail\":"
                                        "\"https://img.example/t.jpg\",\"artists\":[\"Aoi\"]}");
    QList<ZirFile> files;
    for (int i = 0; i < 4; ++i)
        files.append(library.add(QStringLiteral("v%1").arg(i), QStringLiteral("mp4"),
                                 DownloadStatus::successful, true, info));
    // Rows read as the lists give them: without the information text.
    QList<ZirFile> rows = library.box->getAllFileInParentFolder(library.folder.id);
    // The rows arrive without their information text. The title and thumbnail checked below
    // therefore come from the model itself, which was given the store.
    QVERIFY(!rows.first().metaDataLoaded);

    PlaylistModel model(library.box.get());
    // The tester checks every change the model announces for consistent indexes and signals, and
    // reports failures as QtTest failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    model.setFiles(rows);
    QCOMPARE(model.rowCount(), 4);
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(PlaylistModel::TitleRole).toString(),
             QStringLiteral("東京の夜景 — a walk, 4K"));
    QCOMPARE(first.data(PlaylistModel::ThumbnailRole).toString(),
             QStringLiteral("https://img.example/t.jpg"));
    // Unlike playerTimeText, a row's duration has no hour field here.
    QCOMPARE(first.data(PlaylistModel::DurationTextRole).toString(), QStringLiteral("03:07"));
    QVERIFY(first.data(PlaylistModel::IsVideoRole).toBool());

    model.setPlayingFileId(rows[2].id);
    QVERIFY(model.index(2).data(PlaylistModel::PlayingRole).toBool());
    QVERIFY(!model.index(1).data(PlaylistModel::PlayingRole).toBool());

    // Going from {0,1,2,3} to {3,2,0} drops row 1 and reorders the rest. The model is expected to
    // do this with one removal and some moves, not a reset.
    QList<ZirFile> changed{rows[3], rows[2], rows[0]}; // one gone, order changed
    model.setFiles(changed);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(removed.size(), 1);
    QVERIFY(moved.size() >= 1);
    for (int row = 0; row < changed.size(); ++row)
        QCOMPARE(model.fileIdAt(row), changed[row].id);
    // The playing mark follows the file id, not the row: rows[2] now sits at row 1.
    QVERIFY(model.index(1).data(PlaylistModel::PlayingRole).toBool());
}

QTEST_GUILESS_MAIN(TestPlayerLogic)
#include "test_player_logic.moc"
