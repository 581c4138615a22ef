// Figures for the library store: opening a large library and loading a folder's list, one
// progress update, the start-up paused sweep, and bytes on disk per record.
#include "data/root_folders.h"
#include "data/store.h"
#include "info_file_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Returns the upper middle after sorting a copy; every call here passes three to two hundred
// samples.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opens or creates the store in dir and ends the process with the store's error on failure, so
// callers always receive an open box.
std::unique_ptr<ObjectBox> openStore(const QString &dir) {
    auto box = ObjectBox::open(dir);
    if (!box) {
        std::fprintf(stderr, "cannot open store: %s\n", qPrintable(box.error()));
        std::exit(1);
    }
    return std::move(box).value();
}

// A library of `count` items, each filed under All and Download.
void buildLibrary(const QString &dir, int count, int formatsPerItem, int descriptionLength,
                  qint64 *infoBytes = nullptr) {
    auto box = openStore(dir);
    if (!createRootFolder(*box))
        std::exit(1);
    // Ids 1 and 6 are the folders every item is filed under; the dereference relies on
    // createRootFolder having made both.
    const QList<ZirFolder> folders{*box->getFolderById(1), *box->getFolderById(6)};
    // Items are written 2000 per transaction. For example, 100000 items make 50 transactions, and
    // std::min trims the last batch when count is not a multiple.
    constexpr int batch = 2000;
    for (int start = 0; start < count; start += batch) {
        // A failed addFile returns its status from the lambda. inTransaction then reports it, and
        // the process exits with the message.
        const Status s = box->inTransaction([&]() -> Status {
            for (int i = start; i < std::min(count, start + batch); ++i) {
                ZirFile file;
                file.title = QStringLiteral("Generated clip %1").arg(i);
                file.url = QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i);
                // One item in three (i divisible by 3) is mp3; the rest are mp4.
                file.format = i % 3 ? QStringLiteral("mp4") : QStringLiteral("mp3");
                file.videoQuality = QStringLiteral("720");
                file.updatedAt = QStringLiteral("16-12-2026");
                file.status = enumCode(DownloadStatus::fetching);
                file.metaData = generateInformationFile(i, formatsPerItem, descriptionLength);
                // Counts UTF-8 bytes of each generated information file, so main can print the
                // average size.
                if (infoBytes)
                    *infoBytes += file.metaData.toUtf8().size();
                if (Status added = box->addFile(file, folders); !added)
                    return added;
            }
            return {};
        });
        if (!s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.error()));
            std::exit(1);
        }
    }
}

// The timed span covers opening the store as well as loading the list. rows receives the list size
// for the summary line.
double openAndLoadDownloadFolderMs(const QString &dir, qsizetype *rows) {
    QElapsedTimer timer;
    timer.start();
    auto box = openStore(dir);
    const QList<ZirFile> list = box->getAllFileInParentFolder(root_folder_id::download);
    const double ms = timer.nsecsElapsed() / 1e6;
    *rows = list.size();
    return ms;
}

// Updates one record 200 times and returns the median time of a single update. The lambda counts
// filesChanged signals, and the process exits unless exactly 200 arrived, one per update.
double progressUpdateMs(const QString &dir, qint64 id) {
    auto box = openStore(dir);
    int told = 0;
    QObject::connect(box.get(), &ObjectBox::filesChanged, box.get(), [&told] { ++told; });
    ZirFile file = *box->getFile(id); // the runner updates a whole record, as here
    QList<double> samples;
    for (int i = 0; i < 200; ++i) {
        // i % 100 + 0.5 runs 0.5, 1.5 … 99.5 and then repeats, so each write carries a new
        // percentage.
        file.copyWith({.percentDownloaded = i % 100 + 0.5, .status = 1});
        QElapsedTimer timer;
        timer.start();
        if (!box->updateFile(file))
            std::exit(1);
        samples.append(timer.nsecsElapsed() / 1e6);
    }
    if (told != 200)
        std::exit(1);
    return median(samples);
}

// Sets every record's status to 1 through a separate raw SQLite connection, so each sweep has the
// same work to do. The inner scope destroys db before removeDatabase, which Qt requires to drop a
// connection without a warning.
void resetStatuses(const QString &dir) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reset"));
        db.setDatabaseName(dir + QStringLiteral("/library.db"));
        db.open();
        QSqlQuery(db).exec(QStringLiteral("UPDATE zir_file SET status = 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reset"));
}

// The reset runs before the store opens and outside the timed span.
double pausedSweepMs(const QString &dir) {
    resetStatuses(dir);
    auto box = openStore(dir);
    QElapsedTimer timer;
    timer.start();
    if (!box->updateAllFileInDatabaseToPaused())
        std::exit(1);
    return timer.nsecsElapsed() / 1e6;
}

// Sums only the files directly in dir; subfolders are not counted.
qint64 storeBytes(const QString &dir) {
    qint64 total = 0;
    for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files))
        total += f.size();
    return total;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // An optional folder argument keeps the generated libraries for the next run.
    QTemporaryDir tmp;
    // With a folder argument the libraries are built there and kept; otherwise they live in tmp
    // and are removed at exit.
    const QDir work(argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path());
    const QString big = work.filePath(QStringLiteral("big")),
                  small = work.filePath(QStringLiteral("small")),
                  heavy = work.filePath(QStringLiteral("heavy"));
    // heavy is built last, so its presence shows an earlier run finished building all three
    // libraries.
    const bool reuse = argc > 1 && QFileInfo::exists(heavy);
    const int runs = 5;

    std::printf("building a library of 100,000 items (~5 KB information each)...\n");
    std::fflush(stdout);
    qint64 bigInfo = 0;
    if (!reuse) {
        // bigInfo is measured only while building. When libraries are reused the averages stay
        // zero and are not printed.
        buildLibrary(big, 100000, 2, 1500, &bigInfo);
        buildLibrary(small, 1000, 2, 1500);
    }

    QList<double> load;
    qsizetype rows = 0;
    for (int i = 0; i < runs; ++i)
        load.append(openAndLoadDownloadFolderMs(big, &rows));
    QList<double> updateBig, updateSmall, sweep;
    for (int i = 0; i < runs; ++i) {
        // Both store sizes are measured in each round, so the two update figures see the same
        // conditions.
        updateBig.append(progressUpdateMs(big, 50000));
        updateSmall.append(progressUpdateMs(small, 500));
    }
    // Three sweeps, each preceded by its own reset to status 1.
    for (int i = 0; i < 3; ++i)
        sweep.append(pausedSweepMs(big));

    std::printf("building 1,000 items with a ~300 KB information file each...\n");
    std::fflush(stdout);
    qint64 heavyInfo = 0;
    if (!reuse)
        buildLibrary(heavy, 1000, 150, 60000, &heavyInfo);

    std::printf("\n%-58s %12s %10s\n", "figure (median)", "measured", "target");
    std::printf("%-58s %9.1f ms %10s\n", "open store + load Download list, 100,000 rows",
                median(load), "<= 150 ms");
    std::printf("%-58s %9.3f ms %10s\n", "one progress update + watchers, 1,000 records",
                median(updateSmall), "<= 2 ms");
    std::printf("%-58s %9.3f ms %10s\n", "one progress update + watchers, 100,000 records",
                median(updateBig), "<= 2 ms");
    std::printf("%-58s %9.1f ms %10s\n", "updateAllFileInDatabaseToPaused, 100,000 records",
                median(sweep), "<= 1000 ms");
    // Total bytes divided by 1000 records and then by 1024 gives KB per record.
    std::printf("%-58s %9.1f KB %10s\n", "bytes on disk per record, ~300 KB information",
                storeBytes(heavy) / 1000.0 / 1024.0, "<= 40 KB");
    std::printf("\nrows loaded: %lld\n", qint64(rows));
    if (!reuse)
        std::printf(
            "average information file: %.1f KB (100,000 library), %.1f KB (1,000 library)\n",
            bigInfo / 100000.0 / 1024.0, heavyInfo / 1000.0 / 1024.0);
    std::printf("library of 100,000 on disk: %.1f MB\n", storeBytes(big) / 1024.0 / 1024.0);
    return 0;
}
