// Figures for the library page, with 1,000 and 100,000 records in the Download folder, side by
// side in one run (needs a display: scripts/bench runs it under xvfb-run):
//   - the time from going to the Download folder to the first frame that shows its rows,
//     against the store reads the page itself makes for its first page (same query, same
//     page size), and, for scale, the whole list read as a page that reads every record would;
//   - the UI-thread cost of one progress update reaching its row: the whole update (store write,
//     change signal, row, bindings) and, of that, what the list and the row add to the store's
//     own write; and one speed/time-left figure reaching its row;
//   - the program's memory with the page open against the program idle on another page, both
//     taken before this program makes any store read of its own.
// Each library is built first; then a fresh process of this program opens it in the real
// window (so the building leaves no trace in the memory figures).
#include "data/root_folders.h"
#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/live_progress.h"
#include "library_fixtures.h"
#include "provider/home_provider.h"
#include "router.h"
#include "screens/explorer_page/explorer_page_state.h"
#include "screens/explorer_page/file_list_model.h"
#include "tarnwick_app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// ---- the child: one library opened in the real window ----------------------------------------

class PageRun {
public:
    PageRun(TarnwickApp &app, QQuickWindow &window) : m_app(app), m_window(window) {
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] {
            ++m_frames;
            m_lastFrame = m_clock.nsecsElapsed();
        });
        m_clock.start();
    }

    // Waits for the next frame swapped after now.
    void nextFrame() {
        const int before = m_frames;
        m_window.update();
        QElapsedTimer waited;
        waited.start();
        while (m_frames == before && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (m_frames == before)
            std::fprintf(stderr, "no frame: visible %d exposed %d\n", m_window.isVisible(),
                         m_window.isExposed());
    }

    // Delegates of a list view are found through the item tree, not through QObject children.
    bool rowShown(qint64 id) const {
        const QQuickItem *row =
            findItem(m_window.contentItem(), QStringLiteral("fileRow:%1").arg(id));
        return row && row->isVisible() && row->width() > 0;
    }

    static const QQuickItem *findItem(const QQuickItem *item, const QString &name) {
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (const QQuickItem *child : item->childItems()) {
            if (const QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // From going to the Download folder, from the page at `from`, to the first frame that shows
    // its newest row, in ms.
    double goToDownloadFolder(qint64 newest,
                              const QString &from = QStringLiteral("/zir/settings")) {
        m_app.router()->go(from);
        settle(150);
        nextFrame();
        const qint64 start = m_clock.nsecsElapsed();
        m_app.router()->go(m_app.home()->downloadLocation());
        int seen = m_frames;
        while (true) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (m_frames != seen) {
                seen = m_frames;
                if (rowShown(newest))
                    return (m_lastFrame - start) / 1e6;
            }
            if (m_clock.nsecsElapsed() - start > 30e9)
                return -1;
        }
    }

private:
    TarnwickApp &m_app;
    QQuickWindow &m_window;
    QElapsedTimer m_clock;
    int m_frames = 0;
    qint64 m_lastFrame = 0;
};

// The store reads the page makes when it opens a folder, with the query its list ran: the
// folder, the ids the list holds, the rows of its first page and its folder rows. Gives the ids
// of the first page's rows.
QList<qint64> readFirstPage(const ObjectBox &store, qint64 folderId, const FileListQuery &query) {
    const std::optional<ZirFolder> folder = store.getFolderById(folderId);
    const QList<qint64> ids = store.listedFileIds(query);
    const QList<FileRow> rows = store.fileRowsWithIds(ids.mid(0, FileListModel::pageSize));
    [[maybe_unused]] const QList<ZirFolder> folders =
        foldersListedIn(store, folder, folderId, query.search);
    QList<qint64> shown;
    for (const FileRow &row : rows)
        shown.append(row.id);
    return shown;
}

int fail(int step) {
    std::fprintf(stderr, "the page run stopped at step %d\n", step);
    return 1;
}

int runPage(qint64 newest) {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TarnwickApp app(TarnwickApp::Options{.webEngine = false});
    app.start();
    if (!app.startupError().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(app.startupError()));
        return fail(1);
    }
    QQmlApplicationEngine engine;
    if (!app.load(engine))
        return fail(2);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return fail(3);
    PageRun run(app, *window);
    settle(2500); // first frame, tools looked up, update check refused by the closed proxy
    const double idleMb = residentMb();

    const double firstVisit = run.goToDownloadFolder(newest);
    QList<double> visits;
    for (int i = 0; i < 5; ++i)
        visits.append(run.goToDownloadFolder(newest));
    settle(1500);
    const double openMb = residentMb();
    // From another folder's rows (All Files, every record): the page is kept, but the
    // Download folder's rows are read anew.
    QList<double> folderVisits;
    for (int i = 0; i < 5; ++i)
        folderVisits.append(run.goToDownloadFolder(newest, QStringLiteral("/zir/sidebar/1")));
    if (firstVisit < 0 || *std::min_element(visits.begin(), visits.end()) < 0 ||
        *std::min_element(folderVisits.begin(), folderVisits.end()) < 0)
        return fail(7);

    // The page's own reads, with the query its list ran; they must give the rows it shows.
    ObjectBox &store = *objectbox();
    const ExplorerPageState &page = *app.explorerPage();
    const FileListModel &list = *page.files();
    const QList<qint64> pageIds = list.listedIds().mid(0, FileListModel::pageSize);
    QList<double> query, pageQuery;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        const QList<qint64> shown = readFirstPage(store, page.folderId(), list.query());
        pageQuery.append(t.nsecsElapsed() / 1e6);
        if (shown.isEmpty() || shown != pageIds)
            return fail(4);
        t.restart();
        const QList<ZirFile> all = store.getAllFilesNewestFirst();
        query.append(t.nsecsElapsed() / 1e6);
        if (all.isEmpty())
            return fail(4);
    }

    // One progress update of the newest (visible) row, as the runner reports it.
    DownloadRequests &requests = *app.requests();
    ZirFile file = *store.getFileRow(newest);
    file.status = enumCode(DownloadStatus::downloading);
    requests.onUpdateFile(file);
    settle(300);
    QList<double> whole, storeOnly, live;
    for (int i = 0; i < 200; ++i) {
        file.percentDownloaded = 1 + (i % 98);
        QElapsedTimer t;
        t.start();
        requests.onUpdateFile(file);
        whole.append(t.nsecsElapsed() / 1e6);
        file.percentDownloaded += 0.5;
        store.blockSignals(true);
        t.restart();
        const Status s = store.updateFile(file);
        storeOnly.append(t.nsecsElapsed() / 1e6);
        store.blockSignals(false);
        if (!s)
            return fail(5);
        t.restart();
        LiveProgress::instance().readProgressLine(
            newest, QStringLiteral("[download]  %1% of   48.20MiB at  3.%2MiB/s ETA 00:0%3")
                        .arg(file.percentDownloaded, 4, 'f', 1)
                        .arg(i % 10)
                        .arg(i % 10));
        live.append(t.nsecsElapsed() / 1e6);
        if (i % 20 == 0)
            run.nextFrame();
    }
    if (!run.rowShown(newest))
        return fail(6);

    std::printf("records %d\n", list.totalCount());
    std::printf("query_ms %.2f\n", median(query));
    std::printf("page_query_ms %.2f\n", median(pageQuery));
    std::printf("first_visit_ms %.1f\n", firstVisit);
    std::printf("visit_ms %.1f\n", median(visits));
    std::printf("folder_visit_ms %.1f\n", median(folderVisits));
    std::printf("update_ms %.3f\n", median(whole));
    std::printf("update_store_ms %.3f\n", median(storeOnly));
    std::printf("update_live_ms %.3f\n", median(live));
    std::printf("idle_mb %.1f\n", idleMb);
    std::printf("open_mb %.1f\n", openMb);
    std::fflush(stdout);
    return 0;
}

// ---- the parent: builds each library and reads the child's figures ---------------------------

struct Figures {
    QHash<QString, double> values;
    double buildSeconds = 0;
};

std::optional<Figures> measure(int count, const QString &program) {
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral(".local/share/Morvane/Tarnwick"));
    const QString downloads = home.filePath(QStringLiteral("Documents/Morvane"));
    QDir().mkpath(downloads);
    Figures figures;
    qint64 newest = 0; // the row the page must show, found here so the page run reads nothing
    {
        QElapsedTimer t;
        t.start();
        auto box = ObjectBox::open(data + QStringLiteral("/objectbox1"));
        if (!box || !createRootFolder(*box.value()) ||
            !seedFinishedLibrary(*box.value(), count, downloads)) {
            std::fprintf(stderr, "cannot build the library of %d records\n", count);
            return std::nullopt;
        }
        figures.buildSeconds = t.elapsed() / 1000.0;
        ObjectBox &store = *box.value();
        newest = store
                     .listedFileIds(filesListedIn(store.getFolderById(root_folder_id::download),
                                                  root_folder_id::download))
                     .value(0);
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(".local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(".config"));
    environment.insert(QStringLiteral("TARNWICK_START_LOCATION"), QStringLiteral("/zir/settings"));
    // Frames are drawn on the UI thread, so "the frame that shows the rows" is one clock.
    environment.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    // No update check leaves the machine.
    for (const char *proxy : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        environment.insert(QLatin1String(proxy), QStringLiteral("http://127.0.0.1:9"));
    // Only warnings and the page's own failure reach the terminal.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--page"), QString::number(newest)});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the page run with %d records failed\n", count);
        return std::nullopt;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.values.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

int runBench(const QString &program) {
    const QList<int> counts{1000, 100000};
    QList<Figures> results;
    for (int count : counts) {
        std::printf("building and opening a library of %d records...\n", count);
        std::fflush(stdout);
        const std::optional<Figures> figures = measure(count, program);
        if (!figures)
            return 1;
        results.append(*figures);
    }
    auto v = [&](int i, const char *key) { return results[i].values.value(QLatin1String(key)); };
    std::printf("\n%-58s %12s %12s\n", "library page, Download folder", "1,000", "100,000");
    auto row = [&](const char *label, const char *key, const char *format) {
        std::printf("%-58s ", label);
        for (int i = 0; i < results.size(); ++i)
            std::printf(format, v(i, key));
        std::printf("\n");
    };
    std::printf("%-58s %10.1f s %10.1f s\n", "building the library (not part of the page)",
                results[0].buildSeconds, results[1].buildSeconds);
    row("the page's own reads for its first page (ms)", "page_query_ms", "%12.2f ");
    row("  for scale: the folder's whole list read (ms)", "query_ms", "%12.2f ");
    row("go -> first frame with rows, first visit (ms)", "first_visit_ms", "%12.1f ");
    row("go -> first frame with rows, later visits, median (ms)", "visit_ms", "%12.1f ");
    row("  the same, from another folder's rows (All Files)", "folder_visit_ms", "%12.1f ");
    std::printf("%-58s %25s\n", "  target at 100,000 records, later visits", "<= 100 ms");
    std::printf("%-58s ", "  later visit / the page's first-page reads");
    for (int i = 0; i < results.size(); ++i)
        std::printf("%11.2fx ", v(i, "visit_ms") / v(i, "page_query_ms"));
    std::printf("\n%-58s %25.2fx\n", "  page time, 100,000 / 1,000 records",
                v(1, "visit_ms") / v(0, "visit_ms"));
    row("one progress update reaching its row, UI thread (ms)", "update_ms", "%12.3f ");
    row("  of which the store's own write (ms)", "update_store_ms", "%12.3f ");
    std::printf("%-58s ", "  of which the list and the row (ms)");
    for (int i = 0; i < results.size(); ++i)
        std::printf("%12.3f ", v(i, "update_ms") - v(i, "update_store_ms"));
    std::printf("\n");
    row("one speed / time-left figure reaching its row (ms)", "update_live_ms", "%12.3f ");
    std::printf("%-58s %12.0f %12.0f\n", "  records the page listed", v(0, "records"),
                v(1, "records"));
    row("memory, program idle on another page (MB)", "idle_mb", "%12.1f ");
    row("memory, Download folder page open (MB)", "open_mb", "%12.1f ");
    std::printf("%-58s ", "  page open - idle (MB)");
    for (int i = 0; i < results.size(); ++i)
        std::printf("%12.1f ", v(i, "open_mb") - v(i, "idle_mb"));
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const bool page = argc > 2 && qstrcmp(argv[1], "--page") == 0;
    if (page) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("Morvane"));
        QApplication::setApplicationName(QStringLiteral("Tarnwick"));
        QApplication::setQuitOnLastWindowClosed(false);
        return runPage(QByteArray(argv[2]).toLongLong());
    }
    QCoreApplication app(argc, argv);
    return runBench(QCoreApplication::applicationFilePath());
}
