// The built-in browser's state without a web view: addresses, navigation, the download
// animation and hand-over, cookie exports, the sign-in session, the questions a page asks,
// the files pages offer and the download popup's options.
#include "config/site_config.h"
#include "data/storage_services.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "domain/services/queue_download_services.h"
#include "screens/browser_page/browser_page_controller.h"
#include "screens/browser_page/download_settings_state.h"
#include "screens/browser_page/sign_in_session.h"
#include "screens/browser_page/web_view_requests.h"
#include "test_support.h"
#include "ui_fixture.h"
#include "utils/cookie_utils.h"
#include "utils/resource_paths.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The expiry is a year ahead, so the cookie is persistent and unexpired when the mirror and
// exporter see it. The path "/" covers the whole domain.
QNetworkCookie cookie(const QString &domain, const QString &name, const QString &value) {
    QNetworkCookie c(name.toUtf8(), value.toUtf8());
    c.setDomain(domain);
    c.setPath(QStringLiteral("/"));
    c.setExpirationDate(QDateTime::currentDateTime().addYears(1));
    return c;
}

// A file that cannot be opened reads as empty bytes, so a missing cookie file compares as empty
// and contains no line.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaves a cookie file holding SID and HSID for .youtube.com with the value "old", as an earlier
// sign-in would have left it. A failing QVERIFY returns only from this helper.
void writeSignedInFile() {
    QVERIFY(CookieUtils::writeCookieFile({{.name = QStringLiteral("SID"),
                                           .value = QStringLiteral("old"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/")},
                                          {.name = QStringLiteral("HSID"),
                                           .value = QStringLiteral("old"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/")}}));
}

} // namespace

// Each test gets a fresh UiFixture with an opened library, a download queue and a controller built
// on the fixture's settings. The controller's state is driven and checked directly through its
// handle* methods, without a web view.
class TestBrowserController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void start_onTheVideoSitesHomePage();
    void loadUrl_withoutView_data();
    void loadUrl_withoutView();
    void searchOrLoadUrl_searchesWordsAndLoadsAddresses();
    void loadUrl_refusedAndExternalAddresses();
    void allowNavigation_data();
    void allowNavigation();
    void home_settingOrTheSitesHomePage();
    void viewEvents_setAddressLoadingAndVideo();
    void stopLoading_withoutViewClearsLoading();
    void animation_startsMidWindowAndEndsLeftOfTheIcon_data();
    void animation_startsMidWindowAndEndsLeftOfTheIcon();
    void download_usesTheAddressShownWhenPressed();
    void download_secondPressWhileFlyingHandsOverBoth();
    void cookies_exportedOnlyFromTheVideoSite();
    void signIn_succeedsWhenTheBrowserAnnouncesASignIn();
    void signIn_anOldFileAloneIsNoSignIn();
    void signIn_theAccountAlreadySignedInIsNoSignIn();
    void signIn_closingKeepsTheCookieFile();
    void signIn_showsHostAndWhetherSecure_data();
    void signIn_showsHostAndWhetherSecure();
    void pageQuestions_oneAtATimeDeniedUnlessAllowed();
    void pageQuestions_crashAndReload();
    void pageDownloads_unfinishedSavesClearedAtStart();
    void popup_opensOnTheSavedOptionsOrDefaults();
    void popup_timeFieldsAndTheirBoxes();
    void popup_formatsOfOneKindClearTheOther();
    void popup_downloadStoresCancelDoesNot();
    void popup_timePart_data();
    void popup_timePart();

private:
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<QueueDownloadServices> m_queue;
    std::unique_ptr<BrowserPageController> m_browser;
};

// The library opens before the controller is built, and a failed open stops the test there. The
// controller receives raw pointers to the fixture's settings and to the queue.
void TestBrowserController::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    m_queue = std::make_unique<QueueDownloadServices>();
    m_browser = std::make_unique<BrowserPageController>(m_ui->settings.get(), m_queue.get());
}

// Teardown runs in reverse order of creation. The controller holds pointers to the queue and the
// settings, so it must go before them.
void TestBrowserController::cleanup() {
    m_browser.reset();
    m_queue.reset();
    m_ui.reset();
}

// A new controller sits on the video site's home page. It is not loading, not on a video, shows no
// animation, has its start point at the origin, has no thumbnail and counts zero running
// downloads.
void TestBrowserController::start_onTheVideoSitesHomePage() {
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.youtube.com"));
    QVERIFY(!m_browser->isLoading());
    QVERIFY(!m_browser->isVideoUrl());
    QVERIFY(!m_browser->showDownloadAnimation());
    QCOMPARE(m_browser->animationStart(), QPointF(0, 0));
    QCOMPARE(m_browser->thumbnailUrl(), QString());
    QCOMPARE(m_browser->runningDownloads(), 0);
}

void TestBrowserController::loadUrl_withoutView_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("current");
    QTest::newRow("bare host") << "example.com"
                               << "https://example.com";
    QTest::newRow("http kept") << "http://example.com/a"
                               << "http://example.com/a";
    QTest::newRow("https kept") << "https://example.com/a"
                                << "https://example.com/a";
    QTest::newRow("scheme in capitals") << "HTTP://Example.com/A"
                                        << "http://Example.com/A";
    QTest::newRow("empty changes nothing") << ""
                                           << "https://www.youtube.com";
    QTest::newRow("blank changes nothing") << "   "
                                           << "https://www.youtube.com";
    const QString longPath =
        QStringLiteral("https://example.com/") + QString(10000, QLatin1Char('a'));
    QTest::newRow("10,000 characters") << longPath << longPath;
}

void TestBrowserController::loadUrl_withoutView() {
    QFETCH(QString, address);
    QFETCH(QString, current);
    QSignalSpy video(m_browser.get(), &BrowserPageController::isVideoUrlChanged);
    m_browser->loadUrl(address);
    QCOMPARE(m_browser->currentUrl(), current);
    QCOMPARE(video.count(), 0); // only the view's events decide that
}

// Words are trimmed and percent-encoded into a search: "  funny cats " becomes q=funny%20cats. A
// dotted host loads as https. An empty input still searches, with an empty q.
void TestBrowserController::searchOrLoadUrl_searchesWordsAndLoadsAddresses() {
    m_browser->searchOrLoadUrl(QStringLiteral("  funny cats "));
    QCOMPARE(m_browser->currentUrl(),
             QStringLiteral("https://www.google.com/search?q=funny%20cats"));
    m_browser->searchOrLoadUrl(QStringLiteral("www.example.org"));
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.example.org"));
    m_browser->searchOrLoadUrl(QString());
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.google.com/search?q="));
}

void TestBrowserController::loadUrl_refusedAndExternalAddresses() {
    QSignalSpy refused(m_browser.get(), &BrowserPageController::refusedSchemeChanged);
    for (const QString &address :
         {QStringLiteral("javascript:alert(document.cookie)"), QStringLiteral("FILE:///etc/passwd"),
          QStringLiteral("data:text/html,<script>x</script>")}) {
        m_browser->loadUrl(address);
        QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.youtube.com"));
        QCOMPARE(m_browser->refusedScheme(), address.section(QLatin1Char(':'), 0, 0).toLower());
    }
    QCOMPARE(refused.count(), 3);
    // A web address afterwards clears the note.
    m_browser->loadUrl(QStringLiteral("https://example.com"));
    QCOMPARE(m_browser->refusedScheme(), QString());

    // A mail link is offered as an external address with its scheme lowercased, and the page stays
    // put. Declining clears the offer.
    m_browser->searchOrLoadUrl(QStringLiteral("MAILTO:someone@example.com"));
    QCOMPARE(m_browser->externalAddress(), QStringLiteral("mailto:someone@example.com"));
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://example.com"));
    m_browser->answerExternal(false);
    QCOMPARE(m_browser->externalAddress(), QString());
}

// In the main frame, file, data and javascript are refused with a note, and mailto is offered as
// an external address. In a sub-frame, about:blank and data load, while file and an app link are
// refused without any note or offer.
void TestBrowserController::allowNavigation_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("external");
    QTest::newRow("web page") << "https://example.com/" << true << true << ""
                              << "";
    QTest::newRow("web frame") << "http://example.com/ad" << false << true << ""
                               << "";
    QTest::newRow("file page") << "file:///etc/passwd" << true << false << "file"
                               << "";
    QTest::newRow("data page") << "data:text/html,x" << true << false << "data"
                               << "";
    QTest::newRow("javascript page") << "javascript:alert(1)" << true << false << "javascript"
                                     << "";
    QTest::newRow("mail link") << "mailto:a@example.com" << true << false << ""
                               << "mailto:a@example.com";
    // Frames may hold blank or inline content; they never reach the user's files or desktop.
    QTest::newRow("blank frame") << "about:blank" << false << true << ""
                                 << "";
    QTest::newRow("data frame") << "data:text/html,x" << false << true << ""
                                << "";
    QTest::newRow("file frame") << "file:///etc/passwd" << false << false << ""
                                << "";
    QTest::newRow("app link in a frame") << "magnet:?xt=1" << false << false << ""
                                         << "";
}

// Every row runs on a fresh controller, so the refused scheme and the external address come only
// from this one call.
void TestBrowserController::allowNavigation() {
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, allowed);
    QFETCH(QString, refused);
    QFETCH(QString, external);
    QCOMPARE(m_browser->allowNavigation(QUrl(url), mainFrame), allowed);
    QCOMPARE(m_browser->refusedScheme(), refused);
    QCOMPARE(m_browser->externalAddress(), external);
}

// Without a saved home page, goHome lands on the site's home. Once homepageUrl is set, goBack has
// no history to use and lands on that setting instead.
void TestBrowserController::home_settingOrTheSitesHomePage() {
    m_browser->loadUrl(QStringLiteral("https://example.com"));
    m_browser->goHome();
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.youtube.com"));
    m_ui->settings->homepageUrl(QStringLiteral("https://home.example.org/"));
    m_browser->loadUrl(QStringLiteral("https://example.com"));
    m_browser->goBack(); // no view, so no history: home
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://home.example.org/"));
}

// A load start sets loading and judges the video page from its address at once. Only a history
// update emits historyUpdated, and it does so once, carrying the new address.
void TestBrowserController::viewEvents_setAddressLoadingAndVideo() {
    QSignalSpy history(m_browser.get(), &BrowserPageController::historyUpdated);
    m_browser->handleLoadStart(QUrl(QStringLiteral("https://www.youtube.com/watch?v=abc")));
    QVERIFY(m_browser->isLoading());
    QVERIFY(m_browser->isVideoUrl());
    QCOMPARE(history.count(), 0); // the address box waits for the history update
    m_browser->handleLoadStop();
    QVERIFY(!m_browser->isLoading());
    m_browser->handleUpdateVisitedHistory(QUrl(QStringLiteral("https://www.youtube.com/feed")));
    QVERIFY(!m_browser->isVideoUrl());
    QCOMPARE(history.count(), 1);
    QCOMPARE(history[0][0].toString(), QStringLiteral("https://www.youtube.com/feed"));
    // An empty address at load start neither starts loading nor replaces the shown address.
    m_browser->handleLoadStart(QUrl());
    QVERIFY(!m_browser->isLoading());
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("https://www.youtube.com/feed"));
    // The address as the page has it, so a download gets the same link.
    m_browser->handleUpdateVisitedHistory(
        QUrl(QStringLiteral("https://www.youtube.com/results?search_query=a%20b%E6%9D%B1")));
    QCOMPARE(m_browser->currentUrl(),
             QStringLiteral("https://www.youtube.com/results?search_query=a%20b%E6%9D%B1"));
}

// Without a view, stopLoading only has to clear the loading flag.
void TestBrowserController::stopLoading_withoutViewClearsLoading() {
    m_browser->handleLoadStart(QUrl(QStringLiteral("https://example.com/")));
    QVERIFY(m_browser->isLoading());
    m_browser->stopLoading();
    QVERIFY(!m_browser->isLoading());
}

// The icon rectangle (1100, 20, 16, 16) is shown. The rows pin the switch at a width of 1000:
// widths 900 and 999 end at (1000, 28), and 1000 ends at (850, 28). With the icon hidden, a window
// 1200 wide ends at (1160, 40).
void TestBrowserController::animation_startsMidWindowAndEndsLeftOfTheIcon_data() {
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<qreal>("windowWidth");
    QTest::addColumn<QPointF>("end");
    const QRectF icon(1100, 20, 16, 16);
    QTest::newRow("900 wide") << true << 900.0 << QPointF(1000, 28);
    QTest::newRow("999 wide") << true << 999.0 << QPointF(1000, 28);
    QTest::newRow("1000 wide") << true << 1000.0 << QPointF(850, 28);
    QTest::newRow("icon hidden") << false << 1200.0 << QPointF(1160, 40);
}

// The flight starts at the centre of the given window: 1200 by 800 gives (600, 400). The thumbnail
// comes from the video id, so v=abc gives i.ytimg.com/vi/abc/0.jpg.
void TestBrowserController::animation_startsMidWindowAndEndsLeftOfTheIcon() {
    QFETCH(bool, onScreen);
    QFETCH(qreal, windowWidth);
    QFETCH(QPointF, end);
    QCOMPARE(BrowserPageController::downloadAnimationEnd(onScreen, QRectF(1100, 20, 16, 16),
                                                         windowWidth),
             end);
    m_browser->startDownloadAnimation(end, 1200, 800,
                                      QStringLiteral("https://www.youtube.com/watch?v=abc"));
    QCOMPARE(m_browser->animationStart(), QPointF(600, 400));
    QCOMPARE(m_browser->animationEnd(), end);
    QCOMPARE(m_browser->thumbnailUrl(), QStringLiteral("https://i.ytimg.com/vi/abc/0.jpg"));
    QVERIFY(m_browser->showDownloadAnimation());
}

// The address is taken when the button is pressed. The site moves to v=next while the picture
// flies, yet the download still asks for v=first. The hand-over happens once, at the end of the
// flight.
void TestBrowserController::download_usesTheAddressShownWhenPressed() {
    QSignalSpy downloads(m_browser.get(), &BrowserPageController::downloadRequested);
    const QString shown = QStringLiteral("https://www.youtube.com/watch?v=first");
    m_browser->handleLoadStart(QUrl(shown));
    m_browser->startDownloadAnimation({10, 10}, 1200, 800, shown);
    // The site moves on to the next video while the picture flies.
    m_browser->handleUpdateVisitedHistory(
        QUrl(QStringLiteral("https://www.youtube.com/watch?v=next")));
    m_browser->endDownloadAnimation();
    QVERIFY(!m_browser->showDownloadAnimation());
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(downloads[0][0].toString(), shown);
    m_browser->endDownloadAnimation(); // a second end hands over nothing
    QCOMPARE(downloads.count(), 1);
}

// A second press while flying hands the first address over at once, restarts the animation and
// leaves the second for the end. Two handovers arrive in press order.
void TestBrowserController::download_secondPressWhileFlyingHandsOverBoth() {
    QSignalSpy downloads(m_browser.get(), &BrowserPageController::downloadRequested);
    QSignalSpy animation(m_browser.get(), &BrowserPageController::animationChanged);
    m_browser->startDownloadAnimation({10, 10}, 1200, 800, QStringLiteral("https://a.example/1"));
    m_browser->startDownloadAnimation({10, 10}, 1200, 800, QStringLiteral("https://a.example/2"));
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(animation.count(), 3); // on, off (restart), on
    m_browser->endDownloadAnimation();
    QCOMPARE(downloads.count(), 2);
    QCOMPARE(downloads[1][0].toString(), QStringLiteral("https://a.example/2"));
}

// Export needs a cookie of the site and a page on the site's own host. Look-alike hosts and
// addresses that only mention the site in a query never schedule an export or write the file.
void TestBrowserController::cookies_exportedOnlyFromTheVideoSite() {
    CookieExporter &exporter = m_browser->cookieExporter();
    QSignalSpy written(&exporter, &CookieExporter::written);
    m_browser->handleLoadStart(QUrl(QStringLiteral("https://www.youtube.com/")));
    QVERIFY(!m_browser->saveYouTubeCookies()); // no cookie of the site yet
    m_browser->cookieMirror().add(cookie(QStringLiteral(".youtube.com"), "YSC", "1"));

    // Another site, even one whose address mentions the video site, never exports.
    for (const QString &other : {QStringLiteral("https://example.org/"),
                                 QStringLiteral("https://youtube.com.evil.example/"),
                                 QStringLiteral("https://evil.example/?u=www.youtube.com")}) {
        m_browser->handleLoadStart(QUrl(other));
        m_browser->handleLoadStop();
        m_browser->handleUpdateVisitedHistory(QUrl(other));
        QVERIFY(!exporter.isScheduled());
        QVERIFY(!m_browser->saveYouTubeCookies());
    }
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath()));

    // A history update on m.youtube.com schedules the export. QTRY_COMPARE waits for the delayed
    // write, and the file then holds YSC as a tab-separated line.
    m_browser->handleLoadStart(QUrl(QStringLiteral("https://m.youtube.com/")));
    m_browser->handleLoadStop();
    m_browser->handleUpdateVisitedHistory(QUrl(QStringLiteral("https://m.youtube.com/feed")));
    QVERIFY(exporter.isScheduled());
    QTRY_COMPARE(written.count(), 1);
    QVERIFY(readAll(CookieUtils::cookieFilePath()).contains("\tYSC\t1\n"));
    QVERIFY(m_browser->saveYouTubeCookies());
}

// startSignIn asks for a window whose address continues back to the site's home, and it starts the
// session's check timer. The account provider's SID alone does not count. After the site's SID and
// LOGIN_INFO appear, the timer finishes the session with true within one period plus a second.
void TestBrowserController::signIn_succeedsWhenTheBrowserAnnouncesASignIn() {
    QSignalSpy window(m_browser.get(), &BrowserPageController::signInWindowRequested);
    QSignalSpy succeeded(m_browser.get(), &BrowserPageController::loginSucceeded);
    m_browser->startSignIn();
    QCOMPARE(window.count(), 1);
    QCOMPARE(window[0][0].toString(),
             QStringLiteral("https://www.youtube.com/signin?continue=https://www.youtube.com/"));
    SignInSession *session = m_browser->signIn();
    QVERIFY(session);
    QVERIFY(session->isTimerRunning());
    QSignalSpy finished(session, &SignInSession::finished);

    // The account provider's page sets its cookies; the site's page sets its own.
    m_browser->cookieMirror().add(cookie(QStringLiteral(".google.com"), "SID", "g"));
    QVERIFY(!session->checkLogin());
    m_browser->cookieMirror().add(cookie(QStringLiteral(".youtube.com"), "SID", "s"));
    m_browser->cookieMirror().add(cookie(QStringLiteral("www.youtube.com"), "LOGIN_INFO", "l"));
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath())); // nothing before the check
    // The timer finds it within its period.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, SignInSession::kCheckIntervalMs + 1000);
    QCOMPARE(finished[0][0].toBool(), true);
    // A success emits loginSucceeded once, leaves a cookie file that checkYouTubeLogin accepts,
    // releases the exporter and drops the session.
    QCOMPARE(succeeded.count(), 1);
    QVERIFY(CookieUtils::checkYouTubeLogin());
    QVERIFY(!m_browser->cookieExporter().isHeld());
    QCOMPARE(m_browser->signIn(), nullptr);
}

// Cookies seeded from an existing file are the baseline, so the old SID and HSID prove nothing.
// New values for HSID and SSID count as a sign-in, and the file is rewritten with them.
void TestBrowserController::signIn_anOldFileAloneIsNoSignIn() {
    writeSignedInFile();
    m_browser->cookieMirror().seedFromCookieFile();
    m_browser->startSignIn();
    QVERIFY(!m_browser->signIn()->checkLogin());
    m_browser->cookieMirror().add(cookie(QStringLiteral(".youtube.com"), "HSID", "new"));
    m_browser->cookieMirror().add(cookie(QStringLiteral(".youtube.com"), "SSID", "new"));
    QVERIFY(m_browser->signIn() && m_browser->signIn()->checkLogin());
    QVERIFY(readAll(CookieUtils::cookieFilePath()).contains("\tHSID\tnew\n"));
}

// Cookies present when the window opens are the baseline. Removing SID and setting it again with
// the same value is no sign-in. New values for SID and HSID are, and the file then holds
// SID=second.
void TestBrowserController::signIn_theAccountAlreadySignedInIsNoSignIn() {
    // The browser was signed in to one account before the window opened.
    CookieMirror &mirror = m_browser->cookieMirror();
    mirror.add(cookie(QStringLiteral(".youtube.com"), "SID", "first"));
    mirror.add(cookie(QStringLiteral(".youtube.com"), "HSID", "first"));
    m_browser->startSignIn();
    QVERIFY(!m_browser->signIn()->checkLogin());
    // The site sets the same cookies again while the sign-in page loads.
    mirror.remove(cookie(QStringLiteral(".youtube.com"), "SID", "first"));
    mirror.add(cookie(QStringLiteral(".youtube.com"), "SID", "first"));
    QVERIFY(!m_browser->signIn()->checkLogin());
    // The user signs in to another account.
    mirror.add(cookie(QStringLiteral(".youtube.com"), "SID", "second"));
    mirror.add(cookie(QStringLiteral(".youtube.com"), "HSID", "second"));
    QVERIFY(m_browser->signIn()->checkLogin());
    QVERIFY(readAll(CookieUtils::cookieFilePath()).contains("\tSID\tsecond\n"));
}

// Anonymous cookies set during an abandoned sign-in must not replace a signed-in file. Waiting
// past the exporter's quiet period gives any scheduled write time to happen before the file is
// compared byte for byte.
void TestBrowserController::signIn_closingKeepsTheCookieFile() {
    writeSignedInFile();
    const QByteArray before = readAll(CookieUtils::cookieFilePath());
    QSignalSpy succeeded(m_browser.get(), &BrowserPageController::loginSucceeded);
    m_browser->startSignIn();
    SignInSession *session = m_browser->signIn();
    // Pages of the site load and set anonymous cookies; the user gives up.
    m_browser->cookieMirror().add(cookie(QStringLiteral(".youtube.com"), "YSC", "anon"));
    m_browser->handleLoadStart(QUrl(QStringLiteral("https://www.youtube.com/")));
    m_browser->handleLoadStop();
    QVERIFY(!m_browser->saveYouTubeCookies());
    session->close();
    QCOMPARE(m_browser->signIn(), nullptr);
    QTest::qWait(CookieExporter::kQuietMs + 200);
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);
    QCOMPARE(succeeded.count(), 0);
    // Browsing afterwards without a sign-in keeps it too.
    QVERIFY(!m_browser->saveYouTubeCookies());
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);
}

// The host shown is the loaded page's own host, a look-alike shown in full, and the secure flag
// follows the https scheme.
void TestBrowserController::signIn_showsHostAndWhetherSecure_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("secure");
    QTest::newRow("https") << "https://accounts.google.com/signin/v2"
                           << "accounts.google.com" << true;
    QTest::newRow("http") << "http://www.youtube.com/signin"
                          << "www.youtube.com" << false;
    QTest::newRow("look-alike host") << "https://accounts.google.com.evil.example/x"
                                     << "accounts.google.com.evil.example" << true;
}

void TestBrowserController::signIn_showsHostAndWhetherSecure() {
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(bool, secure);
    m_browser->startSignIn();
    SignInSession *session = m_browser->signIn();
    QVERIFY(session->host() == QStringLiteral("www.youtube.com") && session->isSecure());
    session->handleLoadStart(QUrl(url));
    QVERIFY(session->isLoading());
    QCOMPARE(session->host(), host);
    QCOMPARE(session->isSecure(), secure);
    session->handleLoadStop();
    QVERIFY(!session->isLoading());
    session->close();
}

// Questions are answered one at a time, in arrival order. A repeat of the same site and permission
// is not queued again, so two answers give two signals and a third finds nothing to answer. Each
// signal carries the address, the permission and whether it was granted.
void TestBrowserController::pageQuestions_oneAtATimeDeniedUnlessAllowed() {
    WebViewRequests requests;
    QSignalSpy answered(&requests, &WebViewRequests::permissionAnswered);
    const QUrl site(QStringLiteral("https://meet.example.com"));
    requests.onPermissionRequested(site, WebViewRequests::MediaAudioVideoCapture);
    requests.onPermissionRequested(site, WebViewRequests::MediaAudioVideoCapture); // again
    requests.onPermissionRequested(QUrl(QStringLiteral("https://map.example")),
                                   WebViewRequests::Geolocation);
    QCOMPARE(requests.permissionKey(), QStringLiteral("permissionCameraMicrophone"));
    QCOMPARE(requests.permissionHost(), QStringLiteral("meet.example.com"));
    requests.answerPermission(false);
    QCOMPARE(requests.permissionKey(), QStringLiteral("permissionLocation"));
    requests.answerPermission(true);
    QCOMPARE(requests.permissionKey(), QString());
    requests.answerPermission(true); // nothing asked: nothing answered
    QCOMPARE(answered.count(), 2);
    QCOMPARE(answered[0][2].toBool(), false);
    QCOMPARE(answered[0][1].toInt(), int(WebViewRequests::MediaAudioVideoCapture));
    QCOMPARE(answered[1][2].toBool(), true);
    QCOMPARE(answered[1][0].toUrl().host(), QStringLiteral("map.example"));
}

// A render exit status of 0 is no crash, and 3 is one. A crash drops the pending question.
// reloadAfterCrash clears the crashed state and asks for one reload.
void TestBrowserController::pageQuestions_crashAndReload() {
    WebViewRequests requests;
    QSignalSpy reload(&requests, &WebViewRequests::reloadRequested);
    requests.onRenderProcessTerminated(0); // a normal end is no crash
    QVERIFY(!requests.crashed());
    requests.onPermissionRequested(QUrl(QStringLiteral("https://x.example")),
                                   WebViewRequests::Notifications);
    requests.onRenderProcessTerminated(3); // killed
    QVERIFY(requests.crashed());
    QCOMPARE(requests.permissionKey(), QString());
    requests.reloadAfterCrash();
    QVERIFY(!requests.crashed());
    QCOMPARE(reload.count(), 1);
}

// FileService is pointed at the folder first. Building a new controller then removes the two
// hidden files marked tarnwick-partial and keeps the ordinary file.
void TestBrowserController::pageDownloads_unfinishedSavesClearedAtStart() {
    const QString folder = m_ui->dir->filePath(QStringLiteral("downloads"));
    const Status opened = FileService::instance().init(folder);
    QVERIFY2(opened, qPrintable(opened.error()));
    const QStringList files = {QStringLiteral(".report.txt.tarnwick-partial"),
                               QStringLiteral(".movie.mkv.tarnwick-partial.download"),
                               QStringLiteral("report.txt")};
    for (const QString &name : files) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The next start.
    m_browser.reset();
    m_browser = std::make_unique<BrowserPageController>(m_ui->settings.get(), m_queue.get());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("report.txt")});
}

// Without saved settings the popup offers mp4 at 720 with 128k audio, both time boxes ticked and a
// start of 00:00:00. A youtu.be link gives a thumbnail, and a shorts link gives none.
void TestBrowserController::popup_opensOnTheSavedOptionsOrDefaults() {
    DownloadSettingsState popup;
    popup.setUrl(QStringLiteral("https://youtu.be/abc?t=3"));
    QVERIFY(popup.isVideo());
    QCOMPARE(popup.options()->videoFormat(), QStringLiteral("mp4"));
    QCOMPARE(popup.options()->videoSize(), QStringLiteral("720"));
    QCOMPARE(popup.options()->audioBitrate(), QStringLiteral("128k"));
    QVERIFY(popup.options()->useStartTime() && popup.options()->useEndTime());
    QCOMPARE(popup.options()->startParts(), (QStringList{"00", "00", "00"}));
    QCOMPARE(popup.thumbnailUrl(), QStringLiteral("https://i.ytimg.com/vi/abc/0.jpg"));
    popup.setUrl(QStringLiteral("https://www.youtube.com/shorts/abc"));
    QCOMPARE(popup.thumbnailUrl(), QString());

    // The options are stored after the popup exists. The next setUrl still picks them up: audio
    // only in m4a, video format cleared, start 00:01:30 and unticked.
    SettingDownloadMapper saved;
    saved = saved.set({.startTime = QStringLiteral("00:01:30"),
                       .useStartTime = false,
                       .aFormat = AudioFormat::m4a});
    saved.dlVideo = false;
    saved.dlAudio = true;
    QVERIFY(objectbox()->putSettingDownload(saved.toSettingDownload(true)));
    popup.setUrl(QStringLiteral("https://www.youtube.com/watch?v=x"));
    QVERIFY(!popup.isVideo());
    QCOMPARE(popup.options()->audioFormat(), QStringLiteral("m4a"));
    QCOMPARE(popup.options()->videoFormat(), QString());
    QCOMPARE(popup.options()->startParts(), (QStringList{"00", "01", "30"}));
    QVERIFY(!popup.options()->useStartTime());
}

// A typed time other than zero unticks its box, so 00:01:30 leaves "use start" off. Parts "0", ""
// and "00" normalise to 00:00:00 and tick it again. Ticking "end of video" resets the end parts to
// zeros.
void TestBrowserController::popup_timeFieldsAndTheirBoxes() {
    DownloadSettingsState popup;
    popup.options()->reportStartParts(QStringLiteral("00"), QStringLiteral("01"),
                                      QStringLiteral("30"));
    QVERIFY(!popup.options()->useStartTime());
    QCOMPARE(popup.config().startTime, QStringLiteral("00:01:30"));
    popup.options()->reportStartParts(QStringLiteral("0"), QString(), QStringLiteral("00"));
    QVERIFY(popup.options()->useStartTime());
    QCOMPARE(popup.config().startTime, QStringLiteral("00:00:00"));
    popup.options()->reportEndParts(QStringLiteral("01"), QStringLiteral("02"),
                                    QStringLiteral("03"));
    QVERIFY(!popup.options()->useEndTime());
    popup.options()->tickEndOfVideo(true);
    QCOMPARE(popup.options()->endParts(), (QStringList{"00", "00", "00"}));
    QCOMPARE(popup.config().endTime, QStringLiteral("00:00:00"));
    QVERIFY(popup.options()->useEndTime());
    // Unticking keeps the time as it is.
    popup.options()->tickStartOfVideo(false);
    QVERIFY(!popup.options()->useStartTime());
    QCOMPARE(popup.config().startTime, QStringLiteral("00:00:00"));
}

// Choosing audio clears the video format, so going back to video picks mp4 again rather than webm.
// Setting an audio format clears the video format and switches the config to audio only. A size
// that is not in the list, such as 721, is ignored.
void TestBrowserController::popup_formatsOfOneKindClearTheOther() {
    DownloadSettingsState popup;
    popup.options()->setVideoFormat(QStringLiteral("webm"));
    QCOMPARE(popup.options()->videoFormat(), QStringLiteral("webm"));
    popup.chooseAudio();
    QVERIFY(!popup.isVideo());
    QCOMPARE(popup.options()->audioFormat(), QStringLiteral("mp3"));
    popup.chooseVideo();
    // WEBM was cleared by the audio format: back on video, MP4 is chosen again.
    QCOMPARE(popup.options()->videoFormat(), QStringLiteral("mp4"));
    QCOMPARE(popup.options()->audioFormat(), QString());
    popup.options()->setAudioFormat(QStringLiteral("wav"));
    QCOMPARE(popup.options()->videoFormat(), QString());
    QVERIFY(popup.config().dlAudio && !popup.config().dlVideo);
    popup.options()->setVideoSize(QStringLiteral("1080"));
    popup.options()->setAudioBitrate(QStringLiteral("320k"));
    popup.options()->setVideoSize(QStringLiteral("721")); // not a height: ignored
    QCOMPARE(popup.options()->videoSize(), QStringLiteral("1080"));
    QCOMPARE(popup.options()->audioBitrate(), QStringLiteral("320k"));
}

// Nothing is stored until saveSettings, which writes row 1 with audio mp3, subtitles, no video
// format and isDownloadZir false. Changes in a later popup without saving leave that row equal.
void TestBrowserController::popup_downloadStoresCancelDoesNot() {
    DownloadSettingsState popup;
    popup.setUrl(QStringLiteral("https://www.youtube.com/watch?v=x"));
    popup.chooseAudio();
    popup.setSubtitles(true);
    // Cancel: the popup goes away unsaved.
    QVERIFY(!objectbox()->getSettingDownload(1));
    popup.saveSettings();
    const std::optional<SettingDownload> saved = objectbox()->getSettingDownload(1);
    QVERIFY(saved);
    QVERIFY(!saved->dlVideo && saved->dlAudio && saved->dlSubtitles);
    QCOMPARE(saved->aFormat, std::optional<QString>(QStringLiteral("mp3")));
    QCOMPARE(saved->vFormat, std::nullopt);
    QCOMPARE(saved->isDownloadZir, std::optional<bool>(false));

    DownloadSettingsState again;
    again.setUrl(QStringLiteral("https://www.youtube.com/watch?v=y"));
    again.chooseVideo();
    again.options()->setVideoFormat(QStringLiteral("mkv")); // then Cancel
    QCOMPARE(objectbox()->getSettingDownload(1), saved);
}

// The rows require every non-digit to be dropped, the last two digits to be kept, one digit to be
// padded and values above 59 to be clamped. So "045" gives 45, "123" gives 23, "0a5" gives 05, "7"
// gives 07 and "99" gives 59.
void TestBrowserController::popup_timePart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << ""
                           << "00";
    QTest::newRow("one digit") << "7"
                               << "07";
    QTest::newRow("two digits") << "45"
                                << "45";
    QTest::newRow("above 59") << "75"
                              << "59";
    QTest::newRow("digit pushed in") << "045"
                                     << "45";
    QTest::newRow("pasted 123") << "123"
                                << "23";
    QTest::newRow("pasted 99") << "99"
                               << "59";
    QTest::newRow("letters") << "ab"
                             << "00";
    QTest::newRow("letters between") << "0a5"
                                     << "05";
}

void TestBrowserController::popup_timePart() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(DownloadOptionsState::filterTimeBox(text), kept);
}

QTEST_MAIN(TestBrowserController)
#include "test_browser_controller.moc"
