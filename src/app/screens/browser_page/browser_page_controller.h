#pragma once

#include "screens/browser_page/page_downloads.h"
#include "screens/browser_page/sign_in_session.h"
#include "utils/cookie_exporter.h"
#include "utils/cookie_mirror.h"
#include "utils/site_cookie_jar.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <memory>

class QueueDownloadServices;
class StorageService;

// The built-in browser's state and actions, one for the whole run (the browser page, the
// sign-in window and the site grid share it): the address, loading and video state, turning
// typed text into an address or a search, navigation, which addresses may load at all, the
// download animation and the hand-over of the shown address to a download, and the cookies
// that reach the cookie file of downloads. The web view belongs to the page; the controller
// only keeps a handle to it and skips every request while there is none. The browser's web
// profile is made on first use (when a page asks for it), not at start-up.
class BrowserPageController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isVideoUrl READ isVideoUrl NOTIFY isVideoUrlChanged)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY animationChanged)
    Q_PROPERTY(bool showDownloadAnimation READ showDownloadAnimation NOTIFY animationChanged)
    Q_PROPERTY(QPointF animationStart READ animationStart NOTIFY animationChanged)
    Q_PROPERTY(QPointF animationEnd READ animationEnd NOTIFY animationChanged)
    // The scheme of the last address that was refused ("javascript", "file", ...), "" when none.
    Q_PROPERTY(QString refusedScheme READ refusedScheme NOTIFY refusedSchemeChanged)
    // An address for another application (mailto:, ...) waiting for the user's answer.
    Q_PROPERTY(QString externalAddress READ externalAddress NOTIFY externalAddressChanged)
    // Whether the web environment was set up at start-up (without it there is no browser).
    Q_PROPERTY(bool available READ available CONSTANT)
    // The web views' profile (a WebEngineProfile); reading it loads the web engine.
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(SignInSession *signIn READ signIn NOTIFY signInChanged)
    Q_PROPERTY(PageDownloads *pageDownloads READ pageDownloads CONSTANT)
    // Downloads running now: the bar's ring turns around its download icon while there are any.
    Q_PROPERTY(int runningDownloads READ runningDownloads NOTIFY runningDownloadsChanged)

public:
    BrowserPageController(StorageService *settings, QueueDownloadServices *queue,
                          QObject *parent = nullptr);
    ~BrowserPageController() override;

    QString currentUrl() const { return m_currentUrl; }
    bool isLoading() const { return m_isLoading; }
    bool isVideoUrl() const { return m_isVideoUrl; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }
    bool showDownloadAnimation() const { return m_showDownloadAnimation; }
    QPointF animationStart() const { return m_animationStart; }
    QPointF animationEnd() const { return m_animationEnd; }
    QString refusedScheme() const { return m_refusedScheme; }
    QString externalAddress() const { return m_externalAddress; }
    bool available() const;
    // The one web profile of the browser, made (and its cookies watched) on first use.
    QObject *profile();
    SignInSession *signIn() const { return m_signIn.get(); }
    PageDownloads *pageDownloads() const { return m_pageDownloads.get(); }
    int runningDownloads() const;
    CookieMirror &cookieMirror() { return m_mirror; }
    CookieExporter &cookieExporter() { return m_exporter; }

    // The page's web view (a WebEngineView), or none.
    Q_INVOKABLE void setWebView(QObject *view);
    QObject *webViewController() const { return m_view; }

    // Navigation
    Q_INVOKABLE void searchOrLoadUrl(const QString &text);
    Q_INVOKABLE void loadUrl(const QString &address);
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void reloadPage();
    Q_INVOKABLE void stopLoading();
    Q_INVOKABLE void setLoading();
    // Whether the view may follow a navigation the page started (a link, a redirect, a new
    // window): web addresses yes; in the main frame, refused schemes no, and other schemes
    // are offered to the desktop after asking.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, bool isMainFrame);
    // The user's answer about `externalAddress`.
    Q_INVOKABLE void answerExternal(bool open);
    Q_INVOKABLE void clearRefused();

    // The view's events
    Q_INVOKABLE void handleLoadStart(const QUrl &url);
    Q_INVOKABLE void handleLoadStop();
    Q_INVOKABLE void handleUpdateVisitedHistory(const QUrl &url);
    Q_INVOKABLE void checkForSupportedVideoUrl(const QString &url);

    // Downloads
    Q_INVOKABLE QString getThumbnailUrl() const;
    Q_INVOKABLE static QString thumbnailFor(const QString &url);
    Q_INVOKABLE bool saveYouTubeCookies();
    // Where the animation ends: left of the bar's download icon when it is on screen (250
    // left on a window of at least 1000, else 100), else near the window's top-right corner.
    Q_INVOKABLE static QPointF downloadAnimationEnd(bool iconOnScreen, const QRectF &icon,
                                                    qreal windowWidth);
    // Starts the animation in the window's middle; `url` is the address shown when Download
    // was pressed, which is the one downloaded when the animation ends.
    Q_INVOKABLE void startDownloadAnimation(const QPointF &end, qreal windowWidth,
                                            qreal windowHeight, const QString &url);
    Q_INVOKABLE void endDownloadAnimation();

    // Sign-in: opens the sign-in window on the video site's sign-in page. The cookie file stays
    // as it is until the sign-in succeeds.
    Q_INVOKABLE void startSignIn();
    Q_INVOKABLE QString signInUrl() const;
    // Opens the sign-in window for the site of a link or of a typed site name ("example.org",
    // "https://www.example.org/watch?v=1"): the video site's own sign-in for its links, else
    // the site's home page, whose cookies are kept for that site once the user says they are
    // signed in. False when the text names no site.
    Q_INVOKABLE bool startSignInFor(const QString &text);
    // The same for the site of a library item's link (the login-required notice's action).
    Q_INVOKABLE void startSignInForFile(qint64 fileId);
    // The sites that keep a sign-in for downloads, the video site first when signed in there.
    Q_INVOKABLE QStringList signedInSites() const;
    // Removes a site's cookie file and clears the browser's cookies of that site.
    Q_INVOKABLE bool signOutOf(const QString &site);
    // The user name and password of the proxy in force when it is `host` (the engine asks for
    // them: it is given the proxy's address alone); empty otherwise.
    Q_INVOKABLE QStringList proxyLogin(const QString &host) const;
    // The sign-in window closed, signed in or not.
    void endSignIn(bool signedIn);
    SiteCookieJar &siteCookies() { return m_siteCookies; }

signals:
    void currentUrlChanged();
    void isLoadingChanged();
    void isVideoUrlChanged();
    void animationChanged();
    void refusedSchemeChanged();
    void externalAddressChanged();
    void signInChanged();
    void runningDownloadsChanged();
    // The page handed over a web view (or dropped it).
    void webViewChanged();
    // The address box takes the address (at every history update, not at load start).
    void historyUpdated(const QString &url);
    // An address to download (the library page's onDowload).
    void downloadRequested(const QString &url);
    // The sign-in window is to open on `url`.
    void signInWindowRequested(const QString &url);
    // The sign-in window found a sign-in to `site` ("" for the video site); the login-success
    // notice follows, and its dismissal calls reloadPage.
    void loginSucceeded(const QString &site);
    // The sites that keep a sign-in changed (a sign-in to another site, or a sign-out).
    void signedInSitesChanged();
    // A download from the video site failed in a way a sign-in may cure (the login-required
    // notice opens).
    void signInRequired();

private:
    void setCurrentUrl(const QString &url);
    void setIsLoading(bool loading);
    void setRefusedScheme(const QString &scheme);
    void askExternal(const QString &address);
    void scheduleCookieExport();
    void performDownload();

    StorageService *m_settings;
    QueueDownloadServices *m_queue;
    QPointer<QObject> m_view;
    QString m_currentUrl;
    bool m_isLoading = false;
    bool m_isVideoUrl = false;
    QString m_thumbnailUrl;
    bool m_showDownloadAnimation = false;
    QPointF m_animationStart;
    QPointF m_animationEnd;
    QString m_animatedUrl; // downloaded when the animation ends
    QString m_refusedScheme;
    QString m_externalAddress;
    CookieMirror m_mirror;
    CookieExporter m_exporter{&m_mirror};
    SiteCookieJar m_siteCookies;
    bool m_cookiesWatched = false;
    std::unique_ptr<SignInSession> m_signIn;
    std::unique_ptr<PageDownloads> m_pageDownloads;
};
