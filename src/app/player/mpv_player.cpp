/*
 * Drives one libmpv player for the program. create() loads the library, sets the options, starts
 * mpv and observes properties. Every later request becomes a command in m_queue: dispatch() sends
 * one through send() and waits, and onCommandReply clears the wait and sends the next, so mpv gets
 * commands in the order they were given. mpv's events reach this object's thread through the
 * wake-up callback, which queues drainEvents; each event then goes to handleEvent. m_entries
 * mirrors mpv's playlist, and replies to loadfile commands fill m_fileOfMpvId, so start, load and
 * end events are reported by library file id.
 */
#include "player/mpv_player.h"

#include "platform/memory.h"
#include "provider/playlist_edits.h"
#include "utils/log_categories.h"

#include <QMutexLocker>
#include <QScopeGuard>

#include <clocale>

namespace {

// Fixed notation never switches to exponent form, so 90 becomes "90.000" and 0.00001 becomes
// "0.000".
QByteArray number(double value) {
    return QByteArray::number(value, 'f', 3); // always with a dot, whatever the locale
}

// mpv takes flag values as the text "yes" or "no", as in "set pause yes".
QByteArray flag(bool value) {
    return value ? QByteArrayLiteral("yes") : QByteArrayLiteral("no");
}

struct Option {
    const char *name;
    const char *value;
};

// Nothing outside the program may configure or script the player: no configuration files, no
// scripts, no network helpers, no key bindings, no control socket, no saved positions of its
// own.
constexpr Option requiredOptions[] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-terminal", "no"},
    {"input-ipc-server", ""},
    {"terminal", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"idle", "yes"},
    {"keep-open", "no"},
};
// Built-in helpers that newer or older versions may not know.
constexpr Option optionalOptions[] = {
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-media-keys", "no"},
};

// Only end of file and error have reasons of their own; any other reason mpv gives, such as a stop
// command, is reported as stopped.
MediaPlayer::EndReason endReason(int reason) {
    switch (reason) {
    case MPV_END_FILE_REASON_EOF:
        return MediaPlayer::EndReason::eof;
    case MPV_END_FILE_REASON_ERROR:
        return MediaPlayer::EndReason::error;
    default:
        return MediaPlayer::EndReason::stopped;
    }
}

} // namespace

Result<std::unique_ptr<MpvPlayer>> MpvPlayer::create(const MpvPlayerOptions &options) {
    using Made = Result<std::unique_ptr<MpvPlayer>>;
    // A failed load returns its error before any handle exists, so nothing needs cleaning up.
    const Result<std::shared_ptr<const MpvApi>> api = MpvApi::load(options.library);
    if (!api)
        return Made::failure(api.error());
    // mpv reads numbers with the C locale only and refuses to start otherwise.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *handle = (*api)->create();
    if (!handle)
        return Made::failure(QStringLiteral("mpv_create failed"));
    const MpvApi &mpv = **api;
    // From here on every failure goes through fail, which destroys the handle before returning the
    // error.
    const auto fail = [&](const QString &error) {
        mpv.terminate_destroy(handle);
        return Made::failure(error);
    };
    const auto set = [&](const char *name, const char *value) {
        return mpv.set_option_string(handle, name, value);
    };
    // A required option that mpv rejects ends creation, with a message such as "mpv option config:
    // " followed by mpv's error text.
    for (const Option &option : requiredOptions) {
        if (const int error = set(option.name, option.value); error < 0)
            return fail(
                QStringLiteral("mpv option %1: %2")
                    .arg(QLatin1String(option.name), QString::fromUtf8(mpv.error_string(error))));
    }
    // An optional option that mpv rejects is only logged at debug level, and creation goes on.
    for (const Option &option : optionalOptions) {
        if (const int error = set(option.name, option.value); error < 0)
            qCDebug(lcPlayer) << "mpv does not know" << option.name;
    }
    QList<Option> kindOptions;
    // Only this case waits for a render context in dispatch(). Audio players and players with
    // vo=null start their files at once.
    const bool drawsVideo = options.kind == MpvPlayerOptions::Kind::video && !options.nullVideo;
    // Audio players select no video track and use the null video output. Video players draw only
    // through a render context, because of vo=libmpv.
    if (options.kind == MpvPlayerOptions::Kind::audio)
        kindOptions = {{"vid", "no"}, {"vo", "null"}, {"audio-display", "no"}};
    else
        kindOptions = {{"vo", options.nullVideo ? "null" : "libmpv"},
                       {"force-seekable", "yes"},
                       // The picture is drawn when Qt Quick draws a frame, never blocking it.
                       {"video-timing-offset", "0"}};
    // ao-null-untimed is only set together with the null audio output it belongs to.
    if (options.nullAudio) {
        kindOptions.append(Option{"ao", "null"});
        if (options.untimed)
            kindOptions.append(Option{"ao-null-untimed", "yes"});
    }
    for (const Option &option : kindOptions) {
        if (const int error = set(option.name, option.value); error < 0)
            return fail(
                QStringLiteral("mpv option %1: %2")
                    .arg(QLatin1String(option.name), QString::fromUtf8(mpv.error_string(error))));
    }
    // mpv starts only after every option above is set; a failure here also destroys the handle.
    if (const int error = mpv.initialize(handle); error < 0)
        return fail(QStringLiteral("mpv_initialize: %1").arg(mpv.error_string(error)));
    // Warnings and errors then arrive as log message events, which handleEvent writes to the
    // player log.
    mpv.request_log_messages(handle, "warn");

    // The player now owns the handle, and its destructor ends it. No failure path remains after
    // this line.
    std::unique_ptr<MpvPlayer> player(new MpvPlayer(*api, handle, drawsVideo));
    // Each observation's reply id is an Observed value, and onPropertyChange switches on that
    // value to tell the properties apart.
    mpv.observe_property(handle, timePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv.observe_property(handle, duration, "duration", MPV_FORMAT_DOUBLE);
    mpv.observe_property(handle, pause, "pause", MPV_FORMAT_FLAG);
    mpv.observe_property(handle, idleActive, "idle-active", MPV_FORMAT_FLAG);
    mpv.observe_property(handle, playlistPos, "playlist-pos", MPV_FORMAT_INT64);
    mpv.observe_property(handle, volume, "volume", MPV_FORMAT_DOUBLE);
    mpv.observe_property(handle, mute, "mute", MPV_FORMAT_FLAG);
    // Called on mpv's threads: it only queues one drain on this object's thread.
    mpv.set_wakeup_callback(
        handle,
        [](void *context) {
            auto *self = static_cast<MpvPlayer *>(context);
            // Only the first wake-up after a drain queues a call. For example, ten wake-ups in a
            // burst queue one drainEvents, which reads every waiting event.
            if (!self->m_drainQueued.exchange(true))
                QMetaObject::invokeMethod(self, &MpvPlayer::drainEvents, Qt::QueuedConnection);
        },
        player.get());
    return player;
}

MpvPlayer::MpvPlayer(std::shared_ptr<const MpvApi> api, mpv_handle *handle, bool drawsVideo)
    : m_api(std::move(api)), m_handle(handle), m_drawsVideo(drawsVideo) {
    // Idle changes start or stop this timer, so freed memory goes back only after a second of
    // idleness.
    m_returnMemory.setSingleShot(true);
    m_returnMemory.setInterval(1000);
    connect(&m_returnMemory, &QTimer::timeout, this, [] { platform::returnFreedMemory(); });
    m_outputWait.setSingleShot(true);
    m_outputWait.setInterval(videoOutputWaitMs);
    // After videoOutputWaitMs (3000 ms) without a ready output, queued commands go out without
    // waiting. m_videoLost makes a later ready output switch video back on.
    connect(&m_outputWait, &QTimer::timeout, this, [this] {
        qCWarning(lcPlayer) << "No window draws the video; playing without it";
        m_gaveUpWaiting = true;
        m_videoLost = true;
        dispatch();
    });
}

MpvPlayer::~MpvPlayer() {
    // With the callback gone, no drain can be queued for this object while it is being destroyed.
    m_api->set_wakeup_callback(m_handle, nullptr, nullptr);
    // A render context must be freed before its player; one that cannot be freed (its window
    // cannot run the job) keeps the player alive until the process ends.
    QList<std::function<bool()>> releases;
    {
        // The releases are taken out under the mutex but run after it is unlocked, so
        // removeVideoOutput on another thread is not blocked by them.
        QMutexLocker lock(&m_outputsMutex);
        releases = m_outputs.values();
        m_outputs.clear();
    }
    bool released = true;
    // release() comes first so that && never skips a call: every output is released even after one
    // fails.
    for (const auto &release : releases)
        released = release() && released;
    if (!released) {
        qCWarning(lcPlayer) << "A video output could not be freed; the player stays until the end";
        // This heap copy is never deleted, so the table's use count never drops to zero and
        // unloadUnused keeps the library.
        new std::shared_ptr<const MpvApi>(m_api); // and so does its library
        return;
    }
    m_api->terminate_destroy(m_handle);
    // With no player left, libmpv and its decoding stack go, and the memory they freed returns
    // to the system.
    m_api.reset();
    MpvApi::unloadUnused();
    platform::returnFreedMemory();
}

int MpvPlayer::addVideoOutput(std::function<bool()> release) {
    QMutexLocker lock(&m_outputsMutex);
    // Ids start at 1 and only grow, so a removed id is never given out again.
    const int id = m_nextOutputId++;
    m_outputs.insert(id, std::move(release));
    return id;
}

void MpvPlayer::removeVideoOutput(int id) {
    QMutexLocker lock(&m_outputsMutex);
    m_outputs.remove(id);
}

void MpvPlayer::setVideoOutputReady(bool ready) {
    // Audio players and players with vo=null ignore this call, and so does a repeated value.
    if (!m_drawsVideo || ready == m_outputReady)
        return;
    m_outputReady = ready;
    if (!ready) {
        // Losing the output while a file plays records that its video must be switched back on
        // later.
        m_videoLost = !idle(); // freeing the render context turned this file's video off
        return;
    }
    // The wait is over: queued commands go out first, then "set vid auto" is queued behind them if
    // video was lost.
    m_outputWait.stop();
    m_gaveUpWaiting = false;
    dispatch();
    if (m_videoLost && !idle())
        command({"set", "vid", "auto"});
    m_videoLost = false;
}

quint64 MpvPlayer::command(const QList<QByteArray> &args, qint64 loadsFileId) {
    // Tokens start at 1 and are also mpv's reply ids. A loadfile token maps to its file id until
    // its reply arrives.
    const quint64 token = m_nextToken++;
    if (loadsFileId != 0)
        m_loadTokens.insert(token, loadsFileId);
    m_queue.append({args, token});
    dispatch();
    return token;
}

void MpvPlayer::dispatch() {
    // mpv may reorder asynchronous commands: each one waits for the reply to the one before.
    while (!m_awaitingReply && !m_queue.isEmpty()) {
        // A video player holds every command, loadfile included, until the output is ready or the
        // timer has given up. The timer starts once, not once per command.
        if (m_drawsVideo && !m_outputReady && !m_gaveUpWaiting) {
            if (!m_outputWait.isActive())
                m_outputWait.start();
            return;
        }
        const auto [args, token] = m_queue.takeFirst();
        // A refused command leaves m_awaitingReply false, so the loop goes straight on to the next
        // one.
        m_awaitingReply = send(args, token);
    }
}

bool MpvPlayer::send(const QList<QByteArray> &args, quint64 token) {
    QList<const char *> argv;
    argv.reserve(args.size() + 1);
    for (const QByteArray &arg : args)
        argv.append(arg.constData());
    // mpv's command functions take a null-terminated array. argv points into args, which lives
    // until this call returns.
    argv.append(nullptr);
    // No reply comes for a refused command, so its load token is dropped here.
    if (const int error = m_api->command_async(m_handle, token, argv.data()); error < 0) {
        qCWarning(lcPlayer) << "mpv refused" << args.first() << m_api->error_string(error);
        m_loadTokens.remove(token);
        return false;
    }
    // The log name is the command joined with spaces and cut to 80 characters.
    m_commandNames.insert(token, args.join(' ').left(80));
    return true;
}

// Gives the first index whose file id matches, or -1 when there is none.
int MpvPlayer::indexOfFile(qint64 fileId) const {
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].fileId == fileId)
            return i;
    }
    return -1;
}

void MpvPlayer::appendEntry(const PlayerEntry &entry, const char *mode) {
    // The path is one argument of its own: no text of it is ever read as a command or option.
    const quint64 token = command({"loadfile", entry.path.toUtf8(), mode}, entry.fileId);
    // The mirror gains the entry at once with mpvId 0; the loadfile reply fills that in.
    m_entries.append({entry.fileId, entry.path, token, 0});
}

void MpvPlayer::open(const QList<PlayerEntry> &entries, qint64 startFileId) {
    if (entries.isEmpty()) {
        stop();
        return;
    }
    int start = 0;
    // The last matching entry wins, and an unknown id starts at index 0. For example, ids 7, 9, 11
    // with start 9 give "playlist-play-index 1".
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].fileId == startFileId)
            start = i;
    }
    // The list is built while nothing plays, then its start entry is played: moving the entry
    // mpv is about to start would make it start another one.
    command({"stop"});
    fileChanging();
    m_entries.clear();
    for (const PlayerEntry &entry : entries)
        appendEntry(entry, "append");
    command({"playlist-play-index", QByteArray::number(start)});
    // applyLoop runs after the list is built, so loop-playlist sees the new entry count.
    applyLoop();
}

// playlistEdits turns the mirrored ids into the wanted ones. Each edit is applied to mpv and to
// m_entries in the same order, so their indexes stay in step.
void MpvPlayer::setEntries(const QList<PlayerEntry> &entries, qint64 continueWith) {
    if (entries.isEmpty()) {
        stop();
        return;
    }
    QList<qint64> wanted;
    QHash<qint64, PlayerEntry> byId;
    for (const PlayerEntry &entry : entries) {
        wanted.append(entry.fileId);
        byId.insert(entry.fileId, entry);
    }
    QList<qint64> current;
    for (const Entry &entry : std::as_const(m_entries))
        current.append(entry.fileId);
    // This is the file of the entry mpv plays, or 0 when idle or not yet known.
    const qint64 playingFile = !idle() ? m_fileOfMpvId.value(m_playingMpvId) : 0;
    const bool playingLeaves = playingFile != 0 && !byId.contains(playingFile);
    bool continued = false;
    for (const PlaylistEdit &edit : playlistEdits(current, wanted)) {
        // The jump happens at most once, before the first remove or move, and only when the
        // playing file is not in the new list. If continueWith is 0 or unknown, no jump command is
        // sent.
        if (edit.kind != PlaylistEdit::Kind::append && playingLeaves && !continued) {
            // Before the playing entry goes, the chosen one plays; mpv would take the next.
            continued = true;
            fileChanging();
            if (const int index = indexOfFile(continueWith); index >= 0 && continueWith != 0)
                command({"playlist-play-index", QByteArray::number(index)});
        }
        switch (edit.kind) {
        case PlaylistEdit::Kind::append:
            appendEntry(byId.value(edit.id), "append");
            break;
        case PlaylistEdit::Kind::remove:
            command({"playlist-remove", QByteArray::number(edit.from)});
            // edit.from indexes the mirror as earlier edits left it, which is also mpv's playlist
            // at that point.
            m_entries.removeAt(edit.from);
            break;
        case PlaylistEdit::Kind::move:
            command({"playlist-move", QByteArray::number(edit.from), QByteArray::number(edit.to)});
            m_entries.move(edit.from, edit.to);
            break;
        }
    }
    applyLoop();
}

void MpvPlayer::playEntry(qint64 fileId) {
    // An id that is not in the mirror is ignored.
    if (const int index = indexOfFile(fileId); index >= 0) {
        fileChanging();
        command({"playlist-play-index", QByteArray::number(index)});
    }
}

void MpvPlayer::fileChanging() {
    m_fileLoaded = false;
    // A seek waiting for the old file must not be applied to the next one.
    m_pendingSeek.reset();
}

void MpvPlayer::stop() {
    command({"stop"}); // also empties mpv's playlist
    fileChanging();
    m_entries.clear();
    m_playingMpvId = 0;
    // Reporting file 0 at once shows that nothing plays, without waiting for mpv's events.
    reportCurrentFile(0);
}

void MpvPlayer::setPaused(bool paused) {
    command({"set", "pause", flag(paused)});
}

void MpvPlayer::seek(double seconds, bool relative, bool exact) {
    // A relative seek made while loading is dropped, and the last absolute one wins. For example,
    // seek(30) then seek(45) gives 45 once the file is loaded.
    if (!m_fileLoaded) {
        // mpv cannot seek in a file that is still opening: an absolute seek waits for it.
        if (!relative)
            m_pendingSeek = seconds;
        return;
    }
    // For example, seek(-10, true, false) sends "seek -10.000 relative+keyframes".
    const QByteArray mode =
        (relative ? QByteArrayLiteral("relative") : QByteArrayLiteral("absolute")) +
        (exact ? QByteArrayLiteral("+exact") : QByteArrayLiteral("+keyframes"));
    command({"seek", number(seconds), mode});
}

void MpvPlayer::setVolume(double percent) {
    // Out-of-range values are clamped, so 150 is sent as "100.000".
    command({"set", "volume", number(qBound(0.0, percent, 100.0))});
}

void MpvPlayer::setMuted(bool muted) {
    command({"set", "mute", flag(muted)});
}

void MpvPlayer::setLoop(Loop loop) {
    m_loop = loop;
    applyLoop();
}

void MpvPlayer::applyLoop() {
    // One entry alone is not a list to go round: looping it is the "repeat the file" mode.
    const QByteArray loopPlaylist = m_loop == Loop::playlist && m_entries.size() > 1 ? "inf" : "no";
    const QByteArray loopFile = m_loop == Loop::file ? "inf" : "no";
    // Only changed values are sent. The sent values start empty, so the first call sends both.
    if (loopPlaylist != m_sentLoopPlaylist) {
        command({"set", "loop-playlist", loopPlaylist});
        m_sentLoopPlaylist = loopPlaylist;
    }
    if (loopFile != m_sentLoopFile) {
        command({"set", "loop-file", loopFile});
        m_sentLoopFile = loopFile;
    }
}

QList<qint64> MpvPlayer::entryIds() const {
    QList<qint64> ids;
    for (const Entry &entry : m_entries)
        ids.append(entry.fileId);
    return ids;
}

std::optional<double> MpvPlayer::doubleProperty(const char *name) const {
    double value = 0;
    // This reads synchronously; any negative mpv error gives nullopt.
    if (m_api->get_property(m_handle, name, MPV_FORMAT_DOUBLE, &value) < 0)
        return std::nullopt;
    return value;
}

std::optional<qint64> MpvPlayer::intProperty(const char *name) const {
    int64_t value = 0;
    if (m_api->get_property(m_handle, name, MPV_FORMAT_INT64, &value) < 0)
        return std::nullopt;
    return qint64(value);
}

std::optional<QString> MpvPlayer::stringProperty(const char *name) const {
    char *value = m_api->get_property_string(m_handle, name);
    if (!value)
        return std::nullopt;
    const QString text = QString::fromUtf8(value);
    // The string mpv allocated is copied first and then given back with its free.
    m_api->free(value);
    return text;
}

void MpvPlayer::drainEvents() {
    // The flag is cleared before reading, so an event that arrives during the loop queues a new
    // drain instead of being missed.
    m_drainQueued = false; // a wake-up from now on queues the next drain
    while (true) {
        // With a timeout of 0 this returns at once; MPV_EVENT_NONE means no event is waiting.
        const mpv_event *event = m_api->wait_event(m_handle, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            return;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event &event) {
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        onCommandReply(event);
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        onPropertyChange(event);
        break;
    case MPV_EVENT_START_FILE:
        onStartFile(static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id);
        break;
    case MPV_EVENT_FILE_LOADED:
        m_fileLoaded = true;
        // The start position is the pending seek if there is one, otherwise the startPosition
        // callback when set, otherwise 0. A file whose id is unknown gets neither a seek nor
        // fileLoaded.
        if (const qint64 fileId = m_fileOfMpvId.value(m_playingMpvId); fileId != 0) {
            const double start = m_pendingSeek   ? *m_pendingSeek
                                 : startPosition ? startPosition(fileId)
                                                 : 0;
            m_pendingSeek.reset();
            // m_fileLoaded is already true, so this seek is queued as a command rather than stored
            // again.
            if (start > 0)
                seek(start, false);
            emit fileLoaded(fileId);
        }
        break;
    case MPV_EVENT_END_FILE:
        onEndFile(*static_cast<const mpv_event_end_file *>(event.data));
        break;
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *message = static_cast<const mpv_event_log_message *>(event.data);
        qCWarning(lcPlayer).noquote()
            << QString::fromUtf8(message->prefix) << QString::fromUtf8(message->text).trimmed();
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::onCommandReply(const mpv_event &event) {
    m_awaitingReply = false;
    // The guard sends the next queued command on every return path below.
    const auto dispatchNext = qScopeGuard([this] { dispatch(); });
    const QByteArray name = m_commandNames.take(event.reply_userdata);
    const auto fileIt = m_loadTokens.constFind(event.reply_userdata);
    if (event.error < 0) {
        qCWarning(lcPlayer) << "mpv command failed:" << name << m_api->error_string(event.error);
        if (fileIt != m_loadTokens.cend())
            m_loadTokens.erase(fileIt);
        return;
    }
    if (fileIt == m_loadTokens.cend())
        return;
    const qint64 fileId = fileIt.value();
    m_loadTokens.erase(fileIt);
    const auto *reply = static_cast<const mpv_event_command *>(event.data);
    // Only a loadfile reply that is a map carries mpv's entry id.
    if (reply->result.format != MPV_FORMAT_NODE_MAP)
        return;
    const mpv_node_list *map = reply->result.u.list;
    for (int i = 0; i < map->num; ++i) {
        if (qstrcmp(map->keys[i], "playlist_entry_id") != 0 ||
            map->values[i].format != MPV_FORMAT_INT64)
            continue;
        const qint64 mpvId = map->values[i].u.int64;
        m_fileOfMpvId.insert(mpvId, fileId);
        // The mirror entry is matched by its command token, because its index may have moved since
        // the command was queued.
        for (Entry &entry : m_entries) {
            if (entry.token == event.reply_userdata)
                entry.mpvId = mpvId;
        }
        // A start event that came before this reply is handled now that its file is known.
        if (m_unresolvedStart == mpvId) {
            m_unresolvedStart = 0;
            onStartFile(mpvId);
        }
    }
}

void MpvPlayer::onStartFile(qint64 mpvId) {
    m_fileLoaded = false;
    const qint64 fileId = m_fileOfMpvId.value(mpvId);
    // File id 0 means the entry is unknown.
    if (fileId == 0) {
        m_unresolvedStart = mpvId; // its command's reply names it shortly
        return;
    }
    m_playingMpvId = mpvId;
    reportCurrentFile(fileId);
    emit fileStarted(fileId);
}

void MpvPlayer::onEndFile(const mpv_event_end_file &end) {
    // Only the end of the playing entry marks the file as not loaded; the end of another entry
    // leaves that state alone.
    if (end.playlist_entry_id == m_playingMpvId)
        m_fileLoaded = false;
    const qint64 fileId = m_fileOfMpvId.value(end.playlist_entry_id);
    if (fileId == 0)
        return;
    const EndReason reason = endReason(end.reason);
    // The error text is filled in only for the error reason, and stays empty otherwise.
    const QString error =
        reason == EndReason::error ? QString::fromUtf8(m_api->error_string(end.error)) : QString();
    emit fileEnded(fileId, reason, error);
}

void MpvPlayer::onPropertyChange(const mpv_event &event) {
    const auto *property = static_cast<const mpv_event_property *>(event.data);
    // The value is absent when mpv has none, such as between files.
    const bool present = property->format != MPV_FORMAT_NONE && property->data;
    const auto asDouble = [&] { return present ? *static_cast<double *>(property->data) : 0.0; };
    const auto asFlag = [&] { return present && *static_cast<int *>(property->data) != 0; };
    switch (event.reply_userdata) {
    case timePos:
        if (present) // absent between files: the last position stays
            reportTimePos(asDouble());
        break;
    case duration:
        // An absent duration is reported as 0.
        reportDuration(asDouble());
        break;
    case pause:
        reportPaused(asFlag());
        break;
    case idleActive:
        reportIdle(asFlag());
        // Once nothing plays, what the decoders freed goes back to the system.
        if (idle())
            m_returnMemory.start();
        else
            m_returnMemory.stop();
        break;
    case volume:
        if (present)
            reportVolume(asDouble());
        break;
    case mute:
        reportMuted(asFlag());
        break;
    case playlistPos: {
        // An absent position becomes -1, which the check below skips.
        m_playlistPos = present ? *static_cast<int64_t *>(property->data) : -1;
        // With no command under way, mpv's position must point at the mirrored entry it plays.
        if (!m_awaitingReply && m_queue.isEmpty() && m_playlistPos >= 0 &&
            m_playlistPos < m_entries.size() && m_entries[m_playlistPos].mpvId != 0 &&
            m_playingMpvId != 0 && m_entries[m_playlistPos].mpvId != m_playingMpvId)
            qCWarning(lcPlayer) << "The playlist is out of step at position" << m_playlistPos;
        break;
    }
    default:
        break;
    }
}
