/*
 * Holds the built-in browser's state and acts on it. Typed addresses and navigations the page
 * starts go through classifyAddress, and each is loaded, refused or offered to another
 * application. The view's load and history events update the address, the loading flag and the
 * video flag, and schedule the cookie export. The download animation holds an address until it
 * ends and then emits downloadRequested. profile() sets up cookie watching once, feeding both
 * m_mirror and m_siteCookies. Sign-in sessions live in m_signIn, and for the video site the
 * exporter is held from startSignIn until endSignIn commits or releases it.
 */
#include "screens/browser_page/browser_page_controller.h"

#include "app_log_categories.h"
#include "config/site_config.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/queue_download_services.h"
#include "screens/browser_page/page_downloads.h"
#include "screens/browser_page/sign_in_session.h"
#include "utils/browser_address.h"
#include "utils/cookie_utils.h"
#include "utils/registrable_domain.h"
#include "utils/site_cookies.h"
#include "utils/validate_link.h"
#include "web_part.h"
#include "webview_manager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QNetworkCookie>
#include <QNetworkProxy>

// The shown address starts at the video site's home page before any view exists.
BrowserPageController::BrowserPageController(StorageService *settings, QueueDownloadServices *queue,
                                             QObject *parent)
    : QObject(parent), m_settings(settings), m_queue(queue),
      m_currentUrl(SiteConfig::instance().videoSiteHome),
      m_pageDownloads(std::make_unique<PageDownloads>()) {
    // Files a page offered that the last run did not finish saving.
    PageDownloads::removeLeftovers();
    // Without a queue, runningDownloads reports 0 and no change is forwarded.
    if (m_queue)
        connect(m_queue, &QueueDownloadServices::runningCountChanged, this,
                &BrowserPageController::runningDownloadsChanged);
}

int BrowserPageController::runningDownloads() const {
    return m_queue ? m_queue->runningCount() : 0;
}

BrowserPageController::~BrowserPageController() = default;

bool BrowserPageController::available() const {
    return !WebViewManager::instance().dataFolder().isEmpty();
}

// m_cookiesWatched makes the wiring happen once. If the manager has no profile yet, this returns
// null and tries again on the next read.
QObject *BrowserPageController::profile() {
    WebViewManager &web = WebViewManager::instance();
    QObject *profile = web.profile();
    if (profile && !m_cookiesWatched) {
        m_cookiesWatched = true;
        // Before the first page loads, so that no cookie change goes unseen.
        web.webPart()->watchCookies(
            profile, this,
            [this](const QNetworkCookie &cookie) {
                // Each cookie the engine reports goes to both the mirror and the per-site jar, and
                // removals below are applied to both the same way.
                m_mirror.add(cookie);
                m_siteCookies.add(cookie);
            },
            [this](const QNetworkCookie &cookie) {
                m_mirror.remove(cookie);
                m_siteCookies.remove(cookie);
            });
        m_mirror.seedFromCookieFile();
        web.webPart()->loadAllCookies(profile);
        m_pageDownloads->watch(web.webPart(), profile);
    }
    return profile;
}

void BrowserPageController::setWebView(QObject *view) {
    m_view = view;
    emit webViewChanged();
}

// Each of these setters returns early on an equal value, so its signal fires only on a real
// change.
void BrowserPageController::setCurrentUrl(const QString &url) {
    if (m_currentUrl == url)
        return;
    m_currentUrl = url;
    emit currentUrlChanged();
}

void BrowserPageController::setIsLoading(bool loading) {
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void BrowserPageController::setRefusedScheme(const QString &scheme) {
    if (m_refusedScheme == scheme)
        return;
    m_refusedScheme = scheme;
    emit refusedSchemeChanged();
}

void BrowserPageController::clearRefused() {
    setRefusedScheme({});
}

void BrowserPageController::askExternal(const QString &address) {
    m_externalAddress = address;
    emit externalAddressChanged();
}

void BrowserPageController::answerExternal(bool open) {
    // The pending address is taken and cleared before anything is opened, so the question closes
    // whatever the answer. A failed open is only logged, with the part before the first colon.
    const QString address = std::exchange(m_externalAddress, QString());
    emit externalAddressChanged();
    if (open && !address.isEmpty() && !QDesktopServices::openUrl(QUrl(address)))
        qCDebug(lcBrowser).noquote()
            << "No application opens " + address.section(QLatin1Char(':'), 0, 0);
}

void BrowserPageController::searchOrLoadUrl(const QString &text) {
    loadUrl(searchOrAddress(text));
}

// Blank or whitespace-only text does nothing. A refused address records its scheme and goes no
// further, and an external one waits for the user's answer.
void BrowserPageController::loadUrl(const QString &address) {
    if (address.trimmed().isEmpty())
        return;
    const BrowserAddress target = classifyAddress(address);
    switch (target.kind) {
    case AddressKind::refused:
        qCDebug(lcBrowser).noquote() << "Refused address with the scheme " + target.scheme;
        setRefusedScheme(target.scheme);
        return;
    case AddressKind::external:
        askExternal(target.text);
        return;
    case AddressKind::web:
        break;
    }
    setRefusedScheme({});
    // The address is recorded even when no view is attached, so a later view can still read it.
    setCurrentUrl(target.text);
    if (!m_view)
        return;
    const QUrl url(target.text, QUrl::TolerantMode);
    // The view takes its own address given again as no change; the page is asked for anew.
    if (m_view->property("url").toUrl() == url)
        reload();
    else
        m_view->setProperty("url", url);
}

// In a frame, a web address passes, an external scheme is blocked without asking, and a refused
// scheme passes unless it is file or javascript. In the main frame, a web address passes and every
// other address is blocked and reported.
bool BrowserPageController::allowNavigation(const QUrl &url, bool isMainFrame) {
    const BrowserAddress target = classifyAddress(url.toString(QUrl::FullyEncoded));
    if (target.kind == AddressKind::web)
        return true;
    // Frames inside a page may show about:blank or data: content; only what would replace
    // the page itself is the user's business.
    if (!isMainFrame)
        return target.kind == AddressKind::refused && target.scheme != QLatin1String("file") &&
               target.scheme != QLatin1String("javascript");
    if (target.kind == AddressKind::refused) {
        qCDebug(lcBrowser).noquote()
            << "Refused a page's navigation to the scheme " + target.scheme;
        setRefusedScheme(target.scheme);
    } else {
        askExternal(target.text);
    }
    return false;
}

void BrowserPageController::goHome() {
    // With no settings service, or an empty homepage, the video site's home is loaded.
    QString home = m_settings ? m_settings->homepageUrl() : QString();
    qCDebug(lcBrowser).noquote() << home;
    // The update service names the home page; without one, the video site's is home.
    if (home.isEmpty())
        home = SiteConfig::instance().videoSiteHome;
    loadUrl(home);
}

void BrowserPageController::goBack() {
    // Without back history, or without a view, Back goes home instead.
    if (m_view && m_view->property("canGoBack").toBool())
        QMetaObject::invokeMethod(m_view, "goBack");
    else
        goHome();
}

void BrowserPageController::goForward() {
    if (m_view)
        QMetaObject::invokeMethod(m_view, "goForward");
}

void BrowserPageController::reload() {
    if (m_view)
        QMetaObject::invokeMethod(m_view, "reload");
}

void BrowserPageController::reloadPage() {
    reload();
}

void BrowserPageController::stopLoading() {
    if (m_view)
        QMetaObject::invokeMethod(m_view, "stop");
    // The loading flag is cleared at once rather than waiting for the view's stop event.
    setLoading();
}

void BrowserPageController::setLoading() {
    setIsLoading(false);
}

// The address exactly as the page has it (a blank stays %20): it is the link a download gets.
static QString addressText(const QUrl &url) {
    return url.toString(QUrl::FullyEncoded);
}

void BrowserPageController::handleLoadStart(const QUrl &url) {
    if (url.isEmpty())
        return;
    setCurrentUrl(addressText(url));
    // currentUrl changes here, but historyUpdated is emitted only by handleUpdateVisitedHistory.
    setIsLoading(true);
    checkForSupportedVideoUrl(m_currentUrl);
}

void BrowserPageController::handleLoadStop() {
    setIsLoading(false);
    scheduleCookieExport();
}

void BrowserPageController::handleUpdateVisitedHistory(const QUrl &url) {
    if (url.isEmpty())
        return;
    setCurrentUrl(addressText(url));
    checkForSupportedVideoUrl(m_currentUrl);
    emit historyUpdated(m_currentUrl);
    scheduleCookieExport();
}

void BrowserPageController::checkForSupportedVideoUrl(const QString &url) {
    // The signal fires only when the result flips between video and non-video.
    const bool video = isYouTubeVideoLink(url);
    if (m_isVideoUrl == video)
        return;
    m_isVideoUrl = video;
    emit isVideoUrlChanged();
}

// Pages of other sites never export; the export waits for a quiet moment, so a burst of
// load events writes the file once.
void BrowserPageController::scheduleCookieExport() {
    if (CookieUtils::isVideoSiteAddress(m_currentUrl))
        m_exporter.schedule();
}

bool BrowserPageController::saveYouTubeCookies() {
    if (!CookieUtils::isVideoSiteAddress(m_currentUrl))
        return false;
    return m_exporter.exportNow();
}

QString BrowserPageController::getThumbnailUrl() const {
    return thumbnailFor(m_currentUrl);
}

QString BrowserPageController::thumbnailFor(const QString &url) {
    return thumbnailUrlFor(url);
}

// For example, an on-screen icon at x 1200, y 10, height 32 in a window 1200 wide ends at (950,
// 26). With the icon off screen, a window 800 wide ends at (760, 40).
QPointF BrowserPageController::downloadAnimationEnd(bool iconOnScreen, const QRectF &icon,
                                                    qreal windowWidth) {
    if (!iconOnScreen)
        return {windowWidth - 40, 40};
    const qreal left = windowWidth >= 1000 ? 250 : 100;
    return {icon.x() - left, icon.y() + icon.height() / 2};
}

void BrowserPageController::startDownloadAnimation(const QPointF &end, qreal windowWidth,
                                                   qreal windowHeight, const QString &url) {
    // A second download started while the first one still flies: the first is handed over at
    // once, and the animation starts again.
    if (m_showDownloadAnimation) {
        m_showDownloadAnimation = false;
        emit animationChanged();
        performDownload();
    }
    // The address shown when Download was pressed is kept here, so navigating during the flight
    // does not change what is downloaded.
    m_animatedUrl = url;
    m_animationStart = QPointF(windowWidth / 2, windowHeight / 2);
    m_animationEnd = end;
    m_thumbnailUrl = thumbnailFor(url);
    m_showDownloadAnimation = true;
    emit animationChanged();
}

// The guard stops a second call from handing the same download over twice.
void BrowserPageController::endDownloadAnimation() {
    if (!m_showDownloadAnimation)
        return;
    m_showDownloadAnimation = false;
    emit animationChanged();
    performDownload();
}

void BrowserPageController::performDownload() {
    // exchange empties m_animatedUrl, so each address is emitted at most once.
    const QString url = std::exchange(m_animatedUrl, QString());
    if (!url.isEmpty())
        emit downloadRequested(url);
}

// The video site's home, then "/signin?continue=", then the home again with a trailing slash.
QString BrowserPageController::signInUrl() const {
    const QString home = SiteConfig::instance().videoSiteHome;
    return home + QStringLiteral("/signin?continue=") + home + QLatin1Char('/');
}

void BrowserPageController::startSignIn() {
    // An existing session is reused, and the exporter is held only when a new session is made. The
    // window request is emitted either way.
    if (!m_signIn) {
        m_signIn = std::make_unique<SignInSession>(this, signInUrl());
        m_exporter.holdForSignIn(true);
        emit signInChanged();
    }
    emit signInWindowRequested(m_signIn->currentUrl());
}

bool BrowserPageController::startSignInFor(const QString &text) {
    QString address = text.trimmed();
    if (!address.contains(QLatin1String("://")))
        address.prepend(QStringLiteral("https://"));
    if (CookieUtils::isVideoSiteAddress(address) || isVideoSiteLink(text.trimmed())) {
        startSignIn();
        return true;
    }
    const QString site = site_cookies::siteOfLink(address);
    if (site.isEmpty())
        return false;
    // An existing session is kept even if it belongs to another site, and the window reopens on
    // it.
    if (!m_signIn) {
        // The site's own address as given, else its home page: the user finds its sign-in.
        const QUrl given(address);
        const QString start = given.path().length() > 1 ? address
                                                        : given.scheme() + QStringLiteral("://") +
                                                              given.host() + QLatin1Char('/');
        m_signIn = std::make_unique<SignInSession>(this, start, site);
        emit signInChanged();
    }
    emit signInWindowRequested(m_signIn->currentUrl());
    return true;
}

void BrowserPageController::startSignInForFile(qint64 fileId) {
    ObjectBox *box = objectbox();
    const std::optional<ZirFile> file = box ? box->getFileRow(fileId) : std::nullopt;
    // With no library, no such row, or a link that names no site, the video site's sign-in opens
    // instead.
    if (!file || !startSignInFor(file->url))
        startSignIn();
}

// The video site's domain comes first when its cookie file exists, and a site listed twice appears
// once.
QStringList BrowserPageController::signedInSites() const {
    QStringList sites;
    if (QFile::exists(CookieUtils::cookieFilePath()))
        sites.append(SiteConfig::instance().videoSiteDomain);
    for (const QString &site : site_cookies::signedInSites()) {
        if (!sites.contains(site))
            sites.append(site);
    }
    return sites;
}

bool BrowserPageController::signOutOf(const QString &site) {
    const bool videoSite = site == SiteConfig::instance().videoSiteDomain;
    // The cookie list is gathered before the sign-out below removes the stored sign-in, and the
    // jar's cookies for the registrable domain are added to it.
    QList<BrowserCookie> cookies = videoSite ? m_mirror.cookies(0) : site_cookies::load(site);
    cookies += m_siteCookies.cookiesOf(registrable_domain::of(site));
    // For the video site, success also counts when the cookie file was already gone.
    const bool removed =
        videoSite ? CookieUtils::deleteCookieFile() || !QFile::exists(CookieUtils::cookieFilePath())
                  : site_cookies::signOut(site);
    // The browser's own cookies of the site go too, so that it is signed out there as well.
    WebViewManager &web = WebViewManager::instance();
    // Browser cookies are deleted only when a profile exists. A cookie with no path is deleted at
    // "/".
    if (QObject *profile = web.profile()) {
        for (const BrowserCookie &cookie : cookies) {
            QNetworkCookie gone(cookie.name.toUtf8(), cookie.value.toUtf8());
            gone.setDomain(cookie.domain);
            gone.setPath(cookie.path.isEmpty() ? QStringLiteral("/") : cookie.path);
            web.webPart()->deleteCookie(profile, gone);
        }
    }
    qCDebug(lcBrowser).noquote() << "Signed out of" << site;
    emit signedInSitesChanged();
    return removed;
}

QStringList BrowserPageController::proxyLogin(const QString &host) const {
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    // The host is compared without regard to case. A proxy without a user name gives an empty
    // list.
    if (proxy.user().isEmpty() || proxy.hostName().compare(host, Qt::CaseInsensitive) != 0)
        return {};
    return {proxy.user(), proxy.password()};
}

// An empty site means a video-site session: success commits the held export and failure releases
// it. Other sites only announce a change on success.
void BrowserPageController::endSignIn(bool signedIn) {
    if (!m_signIn)
        return;
    const QString site = m_signIn->site();
    if (!site.isEmpty()) {
        if (signedIn)
            emit signedInSitesChanged();
    } else if (signedIn) {
        m_exporter.commitSignIn();
    } else {
        m_exporter.holdForSignIn(false);
    }
    // The session is deleted from the event loop: this runs inside one of its own calls.
    m_signIn.release()->deleteLater();
    emit signInChanged();
    // loginSucceeded follows signInChanged and carries "" for the video site.
    if (signedIn)
        emit loginSucceeded(site);
}
