/*
 * Runs one command-line command. start checks the command name, then setUp brings up the same
 * store, settings, file service and download queue the window uses. Each command either returns an
 * exit status at once, or returns -1 and leaves the ending to the event loop. While work runs,
 * DownloadRequests signals feed the progress view and the m_tracked id set. Every change that
 * could end the run queues checkFinished, which exits with outcome once no listing, resume,
 * running or waiting download is left.
 */
#include "cli_app.h"

#include "data/media_extras_settings.h"
#include "data/root_folders.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/download_limits.h"
#include "domain/services/download_requests.h"
#include "domain/services/files_services.h"
#include "domain/services/foreign_runs.h"
#include "domain/services/live_progress.h"
#include "domain/services/proxy_setting.h"
#include "domain/services/queue_download_services.h"
#include "domain/services/services_shutdown.h"
#include "shell/failure_cause.h"
#include "terminal_text.h"
#include "text_tables.h"
#include "utils/link_list.h"
#include "utils/resource_paths.h"
#include "utils/service_registry.h"
#include "utils/validate_link.h"

#include "utils/convert_time.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <unistd.h>

namespace {
// Errors go to standard error, so standard output carries only results and progress.
void printError(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
// 128 plus the signal number 2, the usual shell status for a run ended by Ctrl+C.
constexpr int kInterrupted = 130;
} // namespace

CliApp::CliApp(CliOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_view(::isatty(STDOUT_FILENO) == 1) {}

CliApp::~CliApp() {
    // The requests object was given raw pointers to the queue and settings, so it goes before the
    // shared services are released.
    m_requests.reset();
    releaseSharedServices();
}

Status CliApp::setUp() {
    // Without a data directory option the platform's app data location is used; the documents
    // location is the second path either way.
    if (m_options.dataDir.isEmpty())
        setResourcePaths(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    else
        setResourcePaths(m_options.dataDir,
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The store must be installed before createRootFolder and every later objectbox() call; if it
    // cannot be created, setUp fails with its error.
    auto box = ObjectBox::create();
    if (!box)
        return Status::failure(box.error());
    installObjectBox(std::move(box).value());
    if (Status roots = createRootFolder(*objectbox()); !roots)
        return roots;

    // Registered as the window does, so the engine finds the settings (the download limits) and
    // a resume waits in the same queue as new downloads.
    m_settings = std::make_shared<StorageService>();
    if (Status s = m_settings->init(); !s)
        return s;
    ServiceRegistry::instance().registerService(m_settings);
    installTextTables(m_settings->locale());
    // Only options actually given override the limits; absent ones leave the settings' values in
    // force.
    if (m_options.jobs)
        download_limits::setDownloadsAtOnceOverride(*m_options.jobs);
    if (m_options.fragments)
        download_limits::setConcurrentFragmentsOverride(*m_options.fragments);
    if (m_options.proxy) {
        if (Status s = proxy_setting::setOverride(*m_options.proxy); !s)
            return s;
    }
    // Runs after any override is set, so a --proxy value is in place before it is applied.
    proxy_setting::applyToNetwork();
    // A relative download directory is resolved against the current directory; "videos" run from
    // /home/u becomes /home/u/videos.
    const QString downloads = m_options.downloadDir.isEmpty()
                                  ? m_settings->pathDonwload()
                                  : QDir(m_options.downloadDir).absolutePath();
    if (Status s = FileService::instance().init(downloads); !s)
        return s;
    m_queue = std::make_shared<QueueDownloadServices>();
    ServiceRegistry::instance().registerService(m_queue);
    m_requests = std::make_unique<DownloadRequests>(m_queue.get(), m_settings.get());

    // Runs on every change to the file list; track ignores ids it already has, so repeated signals
    // add nothing.
    connect(m_requests.get(), &DownloadRequests::filesChanged, this, [this] {
        for (const ZirFile &file : m_requests->files())
            track(file);
    });
    connect(m_requests.get(), &DownloadRequests::fileUpdated, this,
            [this](const ZirFile &file) { m_view.update(file); });
    connect(m_requests.get(), &DownloadRequests::restarting, this, &CliApp::track);
    connect(&LiveProgress::instance(), &LiveProgress::changed, this,
            [this](qint64 id) { m_view.liveChanged(id); });
    // Any of these marks the run as failed in outcome, even though no tracked item reports the
    // failure.
    connect(m_requests.get(), &DownloadRequests::informationFailed, this,
            [this](const ZirFile &file, const QString &error) {
                m_failures = true;
                m_view.message(QStringLiteral("#%1 %2: %3")
                                   .arg(file.id)
                                   .arg(file.url, failure_cause::plainWords(error)));
            });
    connect(m_requests.get(), &DownloadRequests::playlistEntrySkipped, this,
            [this](const VideoInfo &entry) {
                m_failures = true;
                m_view.message(
                    QStringLiteral("Playlist entry skipped, not a web link: %1 %2")
                        .arg(entry.title.value_or(QString()), entry.url.value_or(QString())));
            });
    connect(m_requests.get(), &DownloadRequests::skippedAsDownloaded, this,
            [this](const ZirFile &existing, const QString &url, qint64 requestId) {
                // The request's own item is gone; the one in the library answers for it.
                if (requestId != 0) {
                    m_tracked.remove(requestId);
                    m_view.forget(requestId);
                }
                m_view.message(QStringLiteral("Already in the library as #%1, skipped (--again "
                                              "downloads it anyway): %2 -> %3")
                                   .arg(existing.id)
                                   .arg(url, existing.path));
            });
    // Only informs: it does not mark the run as failed.
    connect(m_requests.get(), &DownloadRequests::signInDialogRequested, this, [this] {
        m_view.message(QStringLiteral(
            "This video may need a signed-in YouTube account: sign in from Tarnwick's browser."));
    });
    connect(m_requests.get(), &DownloadRequests::linkErrorDialogRequested, this, [this] {
        m_failures = true;
        m_view.message(QStringLiteral("The link could not be downloaded."));
    });
    connect(m_requests.get(), &DownloadRequests::playlistListingChanged, this,
            [this](bool listing) {
                // Counts listings in progress: plus one when a listing starts, minus one when it
                // ends. The check is queued so it runs from the event loop after the emitting code
                // has returned.
                m_listings += listing ? 1 : -1;
                QMetaObject::invokeMethod(this, &CliApp::checkFinished, Qt::QueuedConnection);
            });
    // Each change in running downloads may be the last one, so the end check is queued here too.
    connect(m_queue.get(), &QueueDownloadServices::runningCountChanged, this, [this] {
        QMetaObject::invokeMethod(this, &CliApp::checkFinished, Qt::QueuedConnection);
    });
    return {};
}

int CliApp::start() {
    // help needs no store or settings and prints to standard output.
    if (m_options.command == QLatin1String("help")) {
        std::printf("%s", qPrintable(CliOptions::usage()));
        return 0;
    }
    // An unknown command exits with 2 before any storage is touched.
    static const QStringList commands{"download", "playlist", "list", "resume", "delete"};
    if (!commands.contains(m_options.command)) {
        printError(QStringLiteral("Unknown command \"%1\"\n\n").arg(m_options.command) +
                   CliOptions::usage());
        return 2;
    }
    if (Status s = setUp(); !s) {
        printError(s.error());
        return 1;
    }
    if (m_options.command == QLatin1String("download"))
        return download();
    if (m_options.command == QLatin1String("playlist"))
        return playlist();
    if (m_options.command == QLatin1String("list"))
        return list();
    if (m_options.command == QLatin1String("resume"))
        return resume();
    // Only delete is left here, since the list above was checked.
    return remove();
}

void CliApp::track(const ZirFile &file) {
    // The set keeps each id once, so the view gets one initial update per item.
    if (m_tracked.contains(file.id))
        return;
    m_tracked.insert(file.id);
    m_view.update(file);
}

void CliApp::useCommandLineOptions() {
    // Each invocation's own choices on top of the defaults; the options the window saved are
    // neither used nor changed.
    SettingDownloadMapper defaults;
    // Starts from defaults, not saved settings, then layers the command-line options on top.
    defaults.extras = media_extras_settings::defaults();
    m_requests->setConfig(m_options.applyTo(defaults));
    m_requests->setRepeats(downloadAgain() ? DownloadRequests::Repeats::download
                                           : DownloadRequests::Repeats::skip);
}

bool CliApp::downloadAgain() const {
    // With --again absent but the setting on, items already in the library are downloaded again.
    return m_options.again || m_settings->downloadAgain();
}

void CliApp::printPlaylist(const QList<VideoInfo> &entries) {
    // Entries are numbered from 1, the same numbers --pick takes.
    m_view.message(QStringLiteral("Playlist \"%1\", %2 entries:")
                       .arg(m_requests->playlistTitle())
                       .arg(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString line =
            QStringLiteral("  %1. %2").arg(i + 1).arg(entries[i].title.value_or(QString()));
        if (entries[i].duration > 0)
            line += QStringLiteral(" (%1)").arg(secondsToHMS(entries[i].duration));
        m_view.message(line + QStringLiteral("  ") + entries[i].url.value_or(QString()));
    }
}

int CliApp::download() {
    // No links at all is a usage error, status 2.
    if (m_options.arguments.isEmpty() && m_options.batchFiles.isEmpty()) {
        printError(QStringLiteral("download: give at least one link"));
        return 2;
    }
    const std::optional<QStringList> batch = batchLinks();
    // A batch file that cannot be read has already been reported; it is also a usage error.
    if (!batch)
        return 2;
    useCommandLineOptions();
    connect(m_requests.get(), &DownloadRequests::playlistListed, this,
            [this](const QList<VideoInfo> &entries) {
                printPlaylist(entries);
                m_view.message(QStringLiteral(
                    "Download them with: tarnwick-cli playlist URL --pick 1,2,... or --all"));
            });
    QStringList links;
    for (const QString &url : m_options.arguments) {
        // A bad command-line link is reported and skipped; it still makes the final status 1.
        if (!validateUrl(url)) {
            printError(QStringLiteral("Not a web link (http or https): ") + url);
            m_invalidLinks = true;
            continue;
        }
        links.append(url);
    }
    for (const QString &url : *batch) {
        // Batch links come after the command-line ones; a link given both ways is requested once.
        if (!links.contains(url))
            links.append(url);
    }
    // Lines of a list that are no link are reported above; the run goes on with the others,
    // and fails for them only when nothing at all is left to download.
    if (links.isEmpty() && !m_options.batchFiles.isEmpty()) {
        printError(QStringLiteral("download: nothing to download: no web link was given"));
        return 1;
    }
    for (const QString &url : links)
        m_requests->onDowload(url);
    // Nothing tracked and no listing under way means nothing is left to wait for, as when every
    // command-line link was invalid, so the status is known now; otherwise -1 hands the run to the
    // event loop.
    if (m_tracked.isEmpty() && m_listings == 0)
        return outcome();
    return -1;
}

std::optional<QStringList> CliApp::batchLinks() {
    QStringList links;
    for (const QString &name : m_options.batchFiles) {
        Result<LinkList> list = Result<LinkList>::failure(QString());
        // "-" reads the list from standard input instead of a file.
        if (name == QLatin1String("-")) {
            QFile input;
            if (!input.open(stdin, QIODevice::ReadOnly)) {
                printError(QStringLiteral("--batch: cannot read standard input"));
                return std::nullopt;
            }
            list = readLinkList(input.readAll());
        } else {
            list = readLinkListFile(name);
        }
        // A list that cannot be read stops the whole command; rejected and repeated lines are only
        // reported.
        if (!list) {
            printError(QStringLiteral("--batch: ") + list.error());
            return std::nullopt;
        }
        const QString where = name == QLatin1String("-") ? QStringLiteral("stdin") : name;
        for (const LinkList::Line &line : list->rejected)
            printError(terminalText(QStringLiteral("%1:%2: not a web link, skipped: %3")
                                        .arg(where)
                                        .arg(line.number)
                                        .arg(line.text)));
        for (const LinkList::Repeat &repeat : list->repeated)
            printError(QStringLiteral("%1:%2: the same link as line %3, downloaded once")
                           .arg(where)
                           .arg(repeat.number)
                           .arg(repeat.firstLine));
        for (const LinkList::Line &line : list->links)
            links.append(line.text);
    }
    return links;
}

int CliApp::playlist() {
    // Exactly one valid link is required; anything else is a usage error.
    if (m_options.arguments.size() != 1 || !validateUrl(m_options.arguments.first())) {
        printError(QStringLiteral("playlist: give one web link (http or https)"));
        return 2;
    }
    useCommandLineOptions();
    connect(m_requests.get(), &DownloadRequests::playlistListed, this,
            [this](const QList<VideoInfo> &entries) {
                printPlaylist(entries);
                QList<VideoInfo> picked;
                // Pick numbers are 1-based: --pick 2 takes entries[1]. A number above the entry
                // count is reported and fails the run, and the other picks still download.
                for (int number : m_options.pick) {
                    if (number > entries.size()) {
                        printError(QStringLiteral("--pick: there is no entry %1").arg(number));
                        m_invalidLinks = true;
                        continue;
                    }
                    picked.append(entries[number - 1]);
                }
                // --all replaces any individual picks.
                if (m_options.pickAll)
                    picked = entries;
                if (!picked.isEmpty())
                    m_requests->onSelectedPlaylist(picked, !downloadAgain());
            });
    // The handler is connected before the listing is asked for, so its result cannot be missed.
    m_requests->onDowloadList(m_options.arguments.first());
    return -1;
}

int CliApp::list() {
    ObjectBox &box = *objectbox();
    // What a Tarnwick that is gone left running is shown as what it is now: paused.
    warnIfFailed(box.updateAllFileInDatabaseToPaused(isOrphanedRun));
    std::optional<ZirFolder> folder;
    // With no argument the "Download" folder is shown. A numeric argument is looked up as a folder
    // id; anything else is matched by name, ignoring case. So "7" looks up id 7, and "download"
    // finds "Download".
    const QString wanted = m_options.arguments.value(0, QStringLiteral("Download"));
    bool isId = false;
    const qint64 id = wanted.toLongLong(&isId);
    if (isId) {
        folder = box.getFolderById(id);
    } else {
        for (const ZirFolder &f : box.getAllFolders()) {
            if (f.name.compare(wanted, Qt::CaseInsensitive) == 0) {
                folder = f;
                break;
            }
        }
    }
    if (!folder) {
        printError(QStringLiteral("No folder \"%1\"").arg(wanted));
        return 1;
    }
    const QList<ZirFile> files = box.getAllFileInParentFolder(folder->id);
    // Prints the folder line, then its subfolders with item counts, then its files in reverse of
    // the store's order.
    std::printf("%s (folder %lld): %lld items\n", qPrintable(terminalText(folder->name)),
                folder->id, qint64(files.size()));
    for (const ZirFolder &sub : box.getFoldersByParent(folder->id))
        std::printf("  [folder %lld] %s (%lld items)\n", sub.id, qPrintable(terminalText(sub.name)),
                    box.numberOfItemsInFolder(sub.id));
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        std::printf("  %s\n", qPrintable(ProgressView::describe(*it)));
    return 0;
}

int CliApp::resume() {
    bool ok = false;
    const qint64 id = m_options.arguments.value(0).toLongLong(&ok);
    // An item whose Tarnwick is gone is paused, and resumed like any paused one.
    warnIfFailed(objectbox()->updateAllFileInDatabaseToPaused(isOrphanedRun));
    using Restart = DownloadRequests::Restart;
    ++m_resumes; // the item is tracked (restarting) before its run can report
    // The callback takes back the count and queues the end check.
    const DownloadRequests::Restarted resumed =
        ok ? m_requests->resume(id,
                                [this] {
                                    --m_resumes;
                                    QMetaObject::invokeMethod(this, &CliApp::checkFinished,
                                                              Qt::QueuedConnection);
                                })
           : DownloadRequests::Restarted{Restart::noItem, std::nullopt};
    if (resumed.outcome == Restart::started)
        return -1;
    // Every outcome but started ends here with status 1, so the count is taken back before
    // reporting.
    --m_resumes;
    switch (resumed.outcome) {
    case Restart::noItem:
        printError(QStringLiteral("resume: no item \"%1\"").arg(m_options.arguments.value(0)));
        break;
    case Restart::downloaded:
        printError(QStringLiteral("resume: item %1 is already downloaded: %2")
                       .arg(id)
                       .arg(terminalText(resumed.file->path)));
        break;
    case Restart::notStopped: {
        const std::optional<DownloadStatus> status = resumed.file->downloadStatus();
        printError(QStringLiteral("resume: item %1 is %2 in another Tarnwick; only a paused or "
                                  "failed item can be resumed")
                       .arg(id)
                       .arg(status ? enumName(*status) : QStringLiteral("unknown")));
        break;
    }
    case Restart::takenOver: // by another Tarnwick since the look at its status
        printError(QStringLiteral("resume: item %1 is running in another Tarnwick").arg(id));
        break;
    case Restart::started:
        break;
    }
    return 1;
}

int CliApp::remove() {
    bool ok = false;
    const qint64 id = m_options.arguments.value(0).toLongLong(&ok);
    // A non-numeric or unknown id fails with 1 before any deletion is attempted.
    if (!ok || !objectbox()->getFileRow(id)) {
        printError(QStringLiteral("delete: no item \"%1\"").arg(m_options.arguments.value(0)));
        return 1;
    }
    const Result<library_actions::Deletion> deleted = m_requests->removeFileById(id);
    if (!deleted) {
        printError(QStringLiteral("delete: ") + deleted.error());
        return 1;
    }
    // Says what became of the item's file; an item kept with its file is a failure.
    using library_actions::FileFate;
    // Each kept file is reported; only one whose item was still deleted goes to standard output.
    for (const library_actions::KeptFile &kept : deleted->kept) {
        const QString path = terminalText(kept.path);
        if (!kept.itemStays) {
            std::printf("Deleted item %lld; its file stays on disk for another item: %s\n", id,
                        qPrintable(path));
        } else if (kept.why == FileFate::outside) {
            printError(
                QStringLiteral("delete: kept item %1 and its file %2: the file is not in the "
                               "download folder %3")
                    .arg(id)
                    .arg(path, terminalText(FileService::instance()._baseDir())));
        } else {
            printError(QStringLiteral("delete: kept item %1 and its file: %2")
                           .arg(id)
                           .arg(terminalText(kept.error)));
        }
    }
    // With no deleted files the command fails, even after reporting what was kept.
    if (deleted->files.isEmpty())
        return 1;
    for (const auto &[inTrash, original] : deleted->trashed)
        std::printf("Deleted item %lld; its file went to the trash: %s\n", id,
                    qPrintable(terminalText(original)));
    for (const QString &path : deleted->erased)
        std::printf("Deleted item %lld and its file %s\n", id, qPrintable(terminalText(path)));
    // Nothing kept, trashed or erased means the item had no file on disk.
    if (deleted->kept.isEmpty() && deleted->trashed.isEmpty() && deleted->erased.isEmpty())
        std::printf("Deleted item %lld; it had no file on disk\n", id);
    return 0;
}

void CliApp::checkFinished() {
    // m_done makes this exit once; any listing, resume, running or waiting download still present
    // keeps the loop going.
    if (m_done || m_listings > 0 || m_resumes > 0 || m_queue->runningCount() > 0 ||
        m_queue->waitingCount() > 0)
        return;
    m_done = true;
    QCoreApplication::exit(outcome());
}

int CliApp::outcome() const {
    // An interrupt overrides every other result.
    if (m_interrupted)
        return kInterrupted;
    bool allSuccessful = !m_invalidLinks && !m_failures;
    // Every tracked item is read again from the store. A missing row or any status but successful
    // gives 1; three tracked items with one paused give 1.
    for (qint64 id : m_tracked) {
        const std::optional<ZirFile> file = objectbox()->getFileRow(id);
        if (!file || file->downloadStatus() != DownloadStatus::successful)
            allSuccessful = false;
    }
    return allSuccessful ? 0 : 1;
}

void CliApp::interrupt() {
    // A second Ctrl+C, or one before setUp created the requests, exits at once without pausing.
    if (m_interrupted || !m_requests) {
        QCoreApplication::exit(kInterrupted);
        return;
    }
    m_interrupted = true;
    m_view.message(QStringLiteral("Pausing... continue later with: tarnwick-cli resume ID"));
    m_requests->cancelPlaylistListings();
    m_requests->pauseAll();
    // Set before exiting so a checkFinished already queued cannot exit again with a different
    // status.
    m_done = true;
    QCoreApplication::exit(kInterrupted);
}
