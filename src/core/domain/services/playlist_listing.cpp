/*
 * Lists what a link holds by running yt-dlp in a fresh work folder to write a flat description of
 * it, then parses that JSON into a listing of entries. fetchPlaylist starts the tool only once the
 * tool lookup is known, reads whichever description file the tool wrote, removes the folder, and
 * hands the result to the callback. readPlaylistDescription turns the description into a title and
 * entries, or a single item when no entries exist.
 */
#include "domain/services/playlist_listing.h"

#include "domain/services/files_services.h"
#include "domain/services/proxy_setting.h"
#include "shell/process_runner.h"
#include "shell/tool_lookup.h"
#include "shell/work_directory.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QUrl>
#include <QUuid>

namespace {
// Every failure gives this one message; the details go to the debug log.
const QString kError = QStringLiteral("Error");
}

Result<PlaylistListing> readPlaylistDescription(const QByteArray &json) {
    const Json doc = parseJson(json);
    if (!doc.is_object())
        return Result<PlaylistListing>::failure(kError);
    PlaylistListing listing;
    const auto title = doc.find("title");
    if (title != doc.end() && title->is_string())
        listing.title = jsonText(title->get_ref<const std::string &>());
    const auto entries = doc.find("entries");
    // A missing or null entries list means the link names a single item: the listing keeps its
    // title and no entries.
    if (entries == doc.end() || entries->is_null())
        return listing; // no entries: a single item
    if (!entries->is_array())
        return Result<PlaylistListing>::failure(kError);
    listing.hasEntries = true;
    // One entry that is not an object, or that VideoInfo cannot read, fails the whole listing.
    for (const Json &entry : *entries) {
        if (!entry.is_object())
            return Result<PlaylistListing>::failure(kError);
        Result<VideoInfo> info = VideoInfo::fromJson(entry);
        if (!info) {
            qCDebug(lcEngine).noquote() << "Playlist entry:" << info.error();
            return Result<PlaylistListing>::failure(kError);
        }
        const auto text = [&entry](const char *name) {
            const auto value = entry.find(name);
            return value != entry.end() && value->is_string()
                       ? jsonText(value->get_ref<const std::string &>())
                       : QString();
        };
        // Each key is read as a string, and a missing or non-string value becomes empty before the
        // media key is built.
        info->listedMedia = mediaKeyOf(text("ie_key"), text("id"), text("webpage_url"));
        listing.entries.append(std::move(info).value());
    }
    return listing;
}

ProcessRunner *fetchPlaylist(const QString &url, QObject *owner,
                             std::function<void(const Result<PlaylistListing> &)> done) {
    // A new folder per listing under the work root, so listings that run at once never share
    // description files.
    const QString folder = WorkDirectory::root() + QStringLiteral("/playlist-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The runner is a child of owner and echoes its output; each line is also written to the debug
    // log.
    auto *runner = new ProcessRunner({.workingDirectory = folder, .echo = true}, owner);
    QObject::connect(runner, &ProcessRunner::line, runner,
                     [](const QString &line) { qCDebug(lcEngine).noquote() << "Event: " + line; });
    // The tool starts once the lookup knows which yt-dlp to run and what it takes, which is
    // never asked on this thread.
    ToolLookup::instance().whenKnown(runner, [runner, url, folder, done = std::move(done)] {
        QDir().mkpath(folder);
        const QString description = folder + QStringLiteral("/playlist.info.json");
        // For a link that names a single item the tool writes the item's description under
        // the whole template name instead.
        const QString singleItem = folder + QStringLiteral("/playlist.json.info.json");
        // The link is trimmed and encoded; --flat-playlist lists entries without resolving each
        // one, and --write-info with --skip-download writes only the description under the -o
        // template.
        QStringList arguments{
            QStringLiteral("--ignore-config"),
            QString::fromUtf8(QUrl(url.trimmed(), QUrl::TolerantMode).toEncoded()),
            QStringLiteral("--flat-playlist"),
            QStringLiteral("--no-clean-info"),
            QStringLiteral("--write-info"),
            QStringLiteral("--skip-download"),
            QStringLiteral("-o"),
            folder + QStringLiteral("/playlist.json")};
        // The proxy and runtime arguments come after the tool's own options and the output
        // template.
        arguments += proxy_setting::ytDlpArguments();
        arguments += ToolLookup::instance().ytDlpRuntimeArguments();
        runner->run(FileService::instance().ytDlpWinexe(), arguments,
                    [runner, folder, description, singleItem, done](const RunResult &result) {
                        // The runner is deleted later because this callback runs from inside it.
                        runner->deleteLater();
                        // The work folder goes on every return below, the killed case included.
                        const auto cleanUp =
                            qScopeGuard([folder] { QDir(folder).removeRecursively(); });
                        if (result.killed)
                            return; // stopped by its owner: nobody waits for an answer
                        // Only the single-item file exists after a good run: the callback gets an
                        // empty listing rather than a failure.
                        if (result.ok && !QFile::exists(description) && QFile::exists(singleItem)) {
                            done(PlaylistListing{});
                            return;
                        }
                        QFile file(description);
                        // A failed run or an unreadable description both end in the generic
                        // failure, with the run's error or the file's error logged.
                        if (!result.ok || !file.open(QIODevice::ReadOnly)) {
                            qCDebug(lcEngine).noquote()
                                << "Playlist listing failed:"
                                << (result.ok ? file.errorString() : result.error);
                            done(Result<PlaylistListing>::failure(kError));
                            return;
                        }
                        const QByteArray json = file.readAll();
                        file.close();
                        done(readPlaylistDescription(json));
                    });
    });
    // The caller gets the runner to stop it; a run stopped that way never calls done.
    return runner;
}
