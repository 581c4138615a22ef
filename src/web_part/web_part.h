#pragma once

#include <QString>

#include <functional>

class QNetworkCookie;
class QObject;

// What the program asks of the web engine outside the browser's QML: the profile, its cookies
// and the files pages offer. It is built into a library of its own (tarnwick_web), loaded when
// the browser is first used, so that a start that never opens the browser loads no web engine.
// Engine objects are handed over as QObject: a profile is a QQuickWebEngineProfile (QML's
// WebEngineProfile), a download request a QWebEngineDownloadRequest.
class WebPart {
public:
    using CookieChange = std::function<void(const QNetworkCookie &)>;

    virtual ~WebPart() = default;

    // A profile that keeps its data (cookies, cache, history) in `dataFolder`.
    virtual QObject *makePersistentProfile(const QString &dataFolder) = 0;
    // Calls `added` and `removed` for every change of the profile's cookies while `context`
    // lives.
    virtual void watchCookies(QObject *profile, QObject *context, CookieChange added,
                              CookieChange removed) = 0;
    // Has the engine report every stored cookie as added.
    virtual void loadAllCookies(QObject *profile) = 0;
    virtual void deleteCookie(QObject *profile, const QNetworkCookie &cookie) = 0;
    // Calls `offered` with each download request a page of the profile announces, while
    // `context` lives; the engine waits for the answer inside the announcement.
    virtual void watchDownloads(QObject *profile, QObject *context,
                                std::function<void(QObject *request)> offered) = 0;
    // Calls `changed` at every change of a download request's state while `context` lives.
    virtual void watchDownloadState(QObject *request, QObject *context,
                                    std::function<void()> changed) = 0;
};

// The library (tarnwick_web) exports one function, extern "C" tarnwick_web_part(): the part,
// made once and kept for the whole run.
using WebPartEntry = WebPart *(*)();
inline constexpr char webPartEntryName[] = "tarnwick_web_part";
inline constexpr char webPartLibraryName[] = "tarnwick_web";
