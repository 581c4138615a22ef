// The web engine's side of WebPart: the only code of the program that is linked with the web
// engine.
#include "web_part.h"

#include <QNetworkCookie>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>

// The profile announces its downloads with a type of Qt's private headers.
Q_DECLARE_OPAQUE_POINTER(QQuickWebEngineDownloadRequest *)

namespace {

QQuickWebEngineProfile *asProfile(QObject *profile) {
    return qobject_cast<QQuickWebEngineProfile *>(profile);
}

class EngineWebPart final : public WebPart {
public:
    QObject *makePersistentProfile(const QString &dataFolder) override {
        auto *profile = new QQuickWebEngineProfile();
        profile->setStorageName(QStringLiteral("Tarnwick"));
        profile->setOffTheRecord(false);
        profile->setPersistentStoragePath(dataFolder);
        profile->setCachePath(dataFolder + QStringLiteral("/cache"));
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
        return profile;
    }

    void watchCookies(QObject *profile, QObject *context, CookieChange added,
                      CookieChange removed) override {
        QWebEngineCookieStore *store = asProfile(profile)->cookieStore();
        QObject::connect(store, &QWebEngineCookieStore::cookieAdded, context, std::move(added));
        QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, context, std::move(removed));
    }

    void loadAllCookies(QObject *profile) override {
        asProfile(profile)->cookieStore()->loadAllCookies();
    }

    void deleteCookie(QObject *profile, const QNetworkCookie &cookie) override {
        asProfile(profile)->cookieStore()->deleteCookie(cookie);
    }

    void watchDownloads(QObject *profile, QObject *context,
                        std::function<void(QObject *)> offered) override {
        // The announced request is a type of Qt's private headers; it is a child of the
        // profile, and the requests waiting to be accepted are the ones announced.
        QQuickWebEngineProfile *web = asProfile(profile);
        QObject::connect(web, &QQuickWebEngineProfile::downloadRequested, context,
                         [web, offered = std::move(offered)] {
                             for (QWebEngineDownloadRequest *request :
                                  web->findChildren<QWebEngineDownloadRequest *>()) {
                                 if (request->state() ==
                                     QWebEngineDownloadRequest::DownloadRequested)
                                     offered(request);
                             }
                         });
    }

    void watchDownloadState(QObject *request, QObject *context,
                            std::function<void()> changed) override {
        QObject::connect(qobject_cast<QWebEngineDownloadRequest *>(request),
                         &QWebEngineDownloadRequest::stateChanged, context, std::move(changed));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT WebPart *tarnwick_web_part() {
    static EngineWebPart part;
    return &part;
}
