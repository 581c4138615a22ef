/*
 * Loads the mpv client library at run time and resolves the functions MpvApi holds, one cache
 * entry per library name behind a mutex. load creates an entry on first use, keeps it even when
 * loading failed, and hands out a pointer that shares ownership of the entry, so the library stays
 * loaded while any caller holds its API. unloadUnused drops entries no caller holds, and
 * loadInBackground fills the cache on a pool thread.
 */
#include "player/mpv_api.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QThreadPool>

#include <memory>

namespace {

struct Loaded {
    std::unique_ptr<QLibrary> library;
    MpvApi api;
    // Empty when the library loaded, every symbol resolved and the client API major matched.
    QString error;
};

Loaded loadLibrary(const QString &name) {
    Loaded loaded;
    loaded.library = std::make_unique<QLibrary>(name);
    if (!loaded.library->load()) {
        loaded.error = loaded.library->errorString();
        return loaded;
    }
    QStringList missing;
    // Each function pointer is cast to the type of the field it fills, so one lambda serves every
    // signature; a symbol not found is recorded and resolving goes on, so the error lists all
    // missing ones at once.
    const auto resolve = [&](auto &function, const char *symbol) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            loaded.library->resolve(symbol));
        if (!function)
            missing.append(QString::fromLatin1(symbol));
    };
    MpvApi &api = loaded.api;
    resolve(api.client_api_version, "mpv_client_api_version");
    resolve(api.create, "mpv_create");
    resolve(api.initialize, "mpv_initialize");
    resolve(api.terminate_destroy, "mpv_terminate_destroy");
    resolve(api.set_option_string, "mpv_set_option_string");
    resolve(api.command_async, "mpv_command_async");
    resolve(api.observe_property, "mpv_observe_property");
    resolve(api.get_property, "mpv_get_property");
    resolve(api.get_property_string, "mpv_get_property_string");
    resolve(api.free, "mpv_free");
    resolve(api.wait_event, "mpv_wait_event");
    resolve(api.set_wakeup_callback, "mpv_set_wakeup_callback");
    resolve(api.request_log_messages, "mpv_request_log_messages");
    resolve(api.error_string, "mpv_error_string");
    resolve(api.render_context_create, "mpv_render_context_create");
    resolve(api.render_context_render, "mpv_render_context_render");
    resolve(api.render_context_get_info, "mpv_render_context_get_info");
    resolve(api.render_context_set_update_callback, "mpv_render_context_set_update_callback");
    resolve(api.render_context_free, "mpv_render_context_free");
    if (!missing.isEmpty()) {
        loaded.error = QStringLiteral("%1 lacks %2").arg(name, missing.join(QStringLiteral(", ")));
        return loaded;
    }
    // The events and structures used here are those of client API 2 (mpv 0.35 and later).
    if (MPV_CLIENT_API_VERSION >> 16 != api.client_api_version() >> 16)
        loaded.error = QStringLiteral("%1 has client API %2, not %3")
                           .arg(name)
                           .arg(api.client_api_version() >> 16)
                           .arg(MPV_CLIENT_API_VERSION >> 16);
    // Only the upper 16 bits, the major part, must agree, so any minor is accepted; on a mismatch
    // the loaded library is still returned, with the error set.
    return loaded;
}

QMutex mutex;
QHash<QString, std::shared_ptr<Loaded>> loadedLibraries; // under the mutex

} // namespace

Result<std::shared_ptr<const MpvApi>> MpvApi::load(const QString &library) {
    QMutexLocker lock(&mutex);
    // operator[] inserts an empty slot for a new name, filled on the next line while the lock is
    // still held, so concurrent calls for one name load it once.
    std::shared_ptr<Loaded> &entry = loadedLibraries[library];
    if (!entry)
        entry = std::make_shared<Loaded>(loadLibrary(library));
    if (!entry->error.isEmpty())
        return Result<std::shared_ptr<const MpvApi>>::failure(entry->error);
    // The aliasing constructor points at the api field but counts a reference to the whole entry.
    return std::shared_ptr<const MpvApi>(entry, &entry->api);
}

void MpvApi::unloadUnused() {
    QMutexLocker lock(&mutex);
    for (auto entry = loadedLibraries.begin(); entry != loadedLibraries.end();) {
        // Only this table holds it (every table is handed out under the lock). A library that
        // failed to load is kept, so that its error is not looked for again.
        if (entry.value().use_count() == 1 && entry.value()->error.isEmpty()) {
            entry.value()->library->unload();
            entry = loadedLibraries.erase(entry);
        } else {
            ++entry;
        }
    }
}

void MpvApi::loadInBackground(const QString &library) {
    {
        QMutexLocker lock(&mutex);
        if (loadedLibraries.contains(library))
            return; // loaded already, or refused already
    }
    // The check and the start are separate steps, so two calls may both start a task; the second
    // load then finds the entry and reuses it. The result is discarded; a failure stays cached for
    // the next load to report.
    QThreadPool::globalInstance()->start([library] { (void)load(library); });
}
