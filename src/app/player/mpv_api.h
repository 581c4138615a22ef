#pragma once

#include "utils/result.h"

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <QString>

#include <memory>

// The functions of libmpv that Tarnwick uses, resolved from the shared library when a player is
// first made. The program is not linked with libmpv: a start without playback never loads it
// (and its whole decoding stack), and a machine without it still runs everything else.
struct MpvApi {
    decltype(&::mpv_client_api_version) client_api_version = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_command_async) command_async = nullptr;
    decltype(&::mpv_observe_property) observe_property = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_get_property_string) get_property_string = nullptr;
    decltype(&::mpv_free) free = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_request_log_messages) request_log_messages = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;
    decltype(&::mpv_render_context_create) render_context_create = nullptr;
    decltype(&::mpv_render_context_render) render_context_render = nullptr;
    decltype(&::mpv_render_context_get_info) render_context_get_info = nullptr;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback =
        nullptr;
    decltype(&::mpv_render_context_free) render_context_free = nullptr;

    // Loads the library, or gives the table of the one loaded already (or the same error).
    // The library stays while a table is held; another library name is for tests only.
    static Result<std::shared_ptr<const MpvApi>> load(const QString &library = defaultLibrary());
    // Lets go of every library that no player holds any more, with the whole decoding stack
    // it brought in (some 40 MB once relocated). The next load() loads it again.
    static void unloadUnused();
    // Starts loading the library on a worker thread, so that a page being built meanwhile
    // does not wait for it; load() then finds it done or waits for the rest.
    static void loadInBackground(const QString &library = defaultLibrary());
    static QString defaultLibrary() { return QStringLiteral("libmpv.so.2"); }
};
