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
    return loaded;
}

} // namespace

Result<const MpvApi *> MpvApi::load(const QString &library) {
    static QMutex mutex;
    static QHash<QString, Loaded *> loaded; // kept for the whole run: players may outlive callers
    QMutexLocker lock(&mutex);
    Loaded *&entry = loaded[library];
    if (!entry)
        entry = new Loaded(loadLibrary(library));
    if (!entry->error.isEmpty())
        return Result<const MpvApi *>::failure(entry->error);
    return &entry->api;
}

void MpvApi::loadInBackground(const QString &library) {
    QThreadPool::globalInstance()->start([library] { (void)load(library); });
}
