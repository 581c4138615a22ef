// The built-in browser with the real web engine, under Xvfb: the video site's hosts are a
// fixture site on 127.0.0.1 (the fixture server is the browser's and yt-dlp's HTTP proxy and
// refuses every other host), the profile lives in the test's own home folder. Navigation, the
// download button leading to a finished download, the sign-in whose cookies yt-dlp then sends,
// refused addresses, a page's questions, a crash, and that the web engine reaches no other host.
// With TARNWICK_BROWSER_SHOTS=DIR set it also writes screenshots of the page, the download
// popup and the sign-in window there.
#include "config/site_config.h"
#include "data/store.h"
#include "domain/services/files_services.h"
#include "e2e_support.h"
#include "screens/browser_page/browser_page_controller.h"
#include "screens/browser_page/page_downloads.h"
#include "screens/browser_page/sign_in_alternatives.h"
#include "screens/browser_page/sign_in_session.h"
#include "tarnwick_app.h"
#include "utils/cookie_utils.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

#include <csignal>

namespace {

constexpr int kPageTimeout = 30000;

// The first object named `name` below `root`, looking through items and plain children.
QObject *findNamed(QObject *root, const QString &name) {
    QList<QObject *> queue{root};
    while (!queue.isEmpty()) {
        QObject *object = queue.takeFirst();
        if (object->objectName() == name)
            return object;
        queue.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                queue.append(child);
        }
    }
    return nullptr;
}

} // namespace

class TestBrowserPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void navigation_loadBackForwardAndSearch();
    void stop_endsAPageThatNeverFinishes();
    void refused_typedAndLinkedAddresses();
    void newWindows_openInThePage();
    void permission_askedAndDeniedUnlessAllowed();
    void crash_showsAMessageWithReload();
    void fileDownload_asksWhereToSave();
    void fullScreen_isHonoured();
    void downloadButton_downloadsTheShownAddress();
    void signIn_cancelKeepsTheCookieFile();
    void signIn_cookiesReachYtDlp();
    void signIn_switchesToAnotherAccount();
    void importedSignIn_keptWhileTheBrowserBrowses();
    void page_showsItsAddressAgainWhenMadeAgain();
    void webEngine_reachesNoOtherHost();

private:
    QQuickItem *item(const QString &name) const;
    void click(const QString &name);
    void clickInPage(const QString &elementId);
    void js(QObject *view, const QString &script);
    QString title(QObject *view) const { return view->property("title").toString(); }
    void load(const QString &url, const QString &expectedTitle);
    void typeAddress(const QString &text);
    QRectF elementRect(const QString &elementId);
    void shot(const QString &name);
    qint64 downloadOf(const QString &url);
    QString fileText(const QString &path) const;
    QHash<QString, QString> cookieFileValues() const;
    void signInThroughTheWindow();
    QStringList filesNamed(const QString &part) const;
    struct Question {
        QString name;             // the name asked about
        QStringList filesThen;    // filesNamed("report") while the question was open
        int takenUp = 0;          // downloads of this click the engine had accepted then
        bool dialogShown = false; // the save dialog was on screen with the question
    };
    Question offerFile(const QString &linkId, const QString &target);

    QTemporaryDir m_dir;
    std::unique_ptr<TarnwickApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_view = nullptr;
    BrowserPageController *m_browser = nullptr;
};

void TestBrowserPage::initTestCase() {
    FixtureServer &server = FixtureServer::instance();
    QVERIFY2(server.start(), "the fixture server did not start");
    // The browser and yt-dlp reach the fixture site's hosts through the server; 127.0.0.1 is
    // reached directly (no_proxy).
    qputenv("http_proxy", server.proxy().toUtf8());
    qputenv("HTTP_PROXY", server.proxy().toUtf8());
    const QString config = m_dir.filePath(QStringLiteral("config.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{
                                 {"videoSiteDomain", "example.com"},
                                 {"videoSiteName", "example"},
                                 {"videoSiteHome", "http://www.example.com"},
                                 {"shortLinkDomain", "short.example.net"},
                                 {"accountProviderDomain", "example.org"},
                                 {"thumbnailHost", "img.example.com"},
                                 {"searchEngine", "http://search.example.com/search?q="},
                             })
                   .toJson());
    file.close();
    qputenv("TARNWICK_CONFIG", config.toUtf8());
    SiteConfig::reload();

    m_app = std::make_unique<TarnwickApp>(TarnwickApp::Options{.webEngine = true});
    m_app->start();
    QVERIFY2(m_app->startupError().isEmpty(), qPrintable(m_app->startupError()));
    m_browser = m_app->browser();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_app->registerQmlTypes(*m_engine);
    m_engine->load(QUrl::fromLocalFile(QStringLiteral(BROWSER_HARNESS)));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view = item(QStringLiteral("browserView"));
    QVERIFY(m_view);
    QCOMPARE(m_browser->webViewController(), m_view);
    // The first page is the video site's home.
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Fixture Video Site"), kPageTimeout);
    // The title comes before the load ends; the tests start once it has.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->property("loading").toBool() && !m_browser->isLoading(),
                             kPageTimeout);
}

void TestBrowserPage::cleanupTestCase() {
    m_engine.reset();
    m_app.reset();
}

QQuickItem *TestBrowserPage::item(const QString &name) const {
    return qobject_cast<QQuickItem *>(findNamed(m_window->contentItem(), name));
}

void TestBrowserPage::click(const QString &name) {
    // Where the item is once what just changed has been laid out.
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    QQuickItem *target = item(name);
    QVERIFY2(target && target->isVisible(), qPrintable(name));
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
}

void TestBrowserPage::js(QObject *view, const QString &script) {
    QVERIFY(QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script)));
}

// Loads `url` and waits until the page with `expectedTitle` is shown and nothing loads any
// more (the view's events of an earlier load may still be on their way).
void TestBrowserPage::load(const QString &url, const QString &expectedTitle) {
    m_browser->loadUrl(url);
    QTRY_VERIFY_WITH_TIMEOUT(title(m_view) == expectedTitle &&
                                 !m_view->property("loading").toBool() && !m_browser->isLoading(),
                             kPageTimeout);
    QCOMPARE(title(m_view), expectedTitle);
}

void TestBrowserPage::typeAddress(const QString &text) {
    auto *box = item(QStringLiteral("addressBox"));
    QVERIFY(box);
    box->forceActiveFocus();
    QVERIFY(QMetaObject::invokeMethod(box, "selectAll"));
    // As typed: one key event per character (Qt's test keys for windows are ASCII only).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(m_window, &press);
        QGuiApplication::sendEvent(m_window, &release);
    }
}

// Where an element of the page is, in the window.
QRectF TestBrowserPage::elementRect(const QString &elementId) {
    const QString before = title(m_view);
    js(m_view, QStringLiteral("document.title = JSON.stringify(document.getElementById('%1')"
                              ".getBoundingClientRect())")
                   .arg(elementId));
    if (!QTest::qWaitFor([&] { return title(m_view).startsWith(QLatin1Char('{')); }, 10000))
        return {};
    const QJsonObject rect = QJsonDocument::fromJson(title(m_view).toUtf8()).object();
    // The title goes back to what it was (as a JSON string, so any title is one).
    js(m_view, QStringLiteral("document.title = %1")
                   .arg(QString::fromUtf8(QJsonDocument(QJsonArray{before})
                                              .toJson(QJsonDocument::Compact)
                                              .chopped(1)
                                              .mid(1))));
    if (!QTest::qWaitFor([&] { return title(m_view) == before; }, 10000))
        return {};
    const QPointF origin = qobject_cast<QQuickItem *>(m_view)->mapToScene(QPointF(0, 0));
    return {origin.x() + rect.value("x").toDouble(), origin.y() + rect.value("y").toDouble(),
            rect.value("width").toDouble(), rect.value("height").toDouble()};
}

// A real click (a user's gesture) on an element of the page.
void TestBrowserPage::clickInPage(const QString &elementId) {
    const QRectF rect = elementRect(elementId);
    QVERIFY2(rect.isValid(), qPrintable(elementId));
    QTest::mouseMove(m_window, rect.center().toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, rect.center().toPoint());
}

void TestBrowserPage::shot(const QString &name) {
    const QString folder = qEnvironmentVariable("TARNWICK_BROWSER_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(500); // let the page and animations settle
    QDir().mkpath(folder);
    QVERIFY(m_window->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// The id of the library's record for `url`, once it exists (0 when none appears).
qint64 TestBrowserPage::downloadOf(const QString &url) {
    qint64 id = 0;
    const bool appeared = QTest::qWaitFor(
        [&] {
            for (const ZirFile &file : objectbox()->getAllFiles()) {
                if (file.url == url)
                    id = file.id;
            }
            return id > 0;
        },
        10000);
    return appeared ? id : 0;
}

QString TestBrowserPage::fileText(const QString &path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestBrowserPage::navigation_loadBackForwardAndSearch() {
    load(QStringLiteral("http://www.example.com/"), QStringLiteral("Fixture Video Site"));
    auto *address = item(QStringLiteral("addressBox"));
    QTRY_COMPARE(address->property("text").toString(), QStringLiteral("http://www.example.com/"));
    QVERIFY(!m_browser->isVideoUrl());
    QVERIFY(!item(QStringLiteral("downloadThisContent")));

    // A click of the user's (a script's click right after a load may replace the history
    // entry). A click that arrives before the freshly loaded page takes input is given again.
    const auto onWatchPage = [this] {
        return title(m_view).startsWith(QLatin1String("Fixture watch first"));
    };
    for (int attempt = 0; attempt < 3 && !onWatchPage(); ++attempt) {
        if (title(m_view) == QLatin1String("Fixture Video Site"))
            clickInPage(QStringLiteral("watch"));
        if (QTest::qWaitFor(onWatchPage, 5000))
            break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(onWatchPage(), kPageTimeout);
    QCOMPARE(m_browser->currentUrl(), QStringLiteral("http://www.example.com/watch?v=first"));
    QTRY_COMPARE(address->property("text").toString(), m_browser->currentUrl());
    QVERIFY(m_browser->isVideoUrl());
    QTRY_VERIFY(item(QStringLiteral("downloadThisContent")));
    shot(QStringLiteral("browser-page"));

    click(QStringLiteral("backButton"));
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Fixture Video Site"), kPageTimeout);
    QTRY_VERIFY(!m_browser->isVideoUrl());
    QTRY_VERIFY(!item(QStringLiteral("downloadThisContent")));
    click(QStringLiteral("forwardButton"));
    QTRY_VERIFY_WITH_TIMEOUT(title(m_view).startsWith(QLatin1String("Fixture watch first")),
                             kPageTimeout);

    // Words become a search; Enter and the magnifier do the same.
    typeAddress(QStringLiteral("funny cats"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Results for funny cats"),
                              kPageTimeout);
    QCOMPARE(m_browser->currentUrl(),
             QStringLiteral("http://search.example.com/search?q=funny%20cats"));
    typeAddress(QStringLiteral("東京 night"));
    click(QStringLiteral("searchButton"));
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Results for 東京 night"),
                              kPageTimeout);

    // An address of 10,000 characters loads without holding up the window.
    const QString longAddress =
        QStringLiteral("http://search.example.com/search?q=") + QString(10000, QLatin1Char('x'));
    m_browser->loadUrl(longAddress);
    QTRY_VERIFY_WITH_TIMEOUT(title(m_view).startsWith(QLatin1String("Results for xxxx")),
                             kPageTimeout);
}

void TestBrowserPage::page_showsItsAddressAgainWhenMadeAgain() {
    const QString video = QStringLiteral("http://www.example.com/watch?v=second");
    load(video, QStringLiteral("Fixture watch second — 東京の夜"));
    // The user goes to another folder (the page goes) and comes back (a new page is made).
    QObject *loader = findNamed(m_window->contentItem(), QStringLiteral("pageLoader"));
    QVERIFY(loader);
    loader->setProperty("active", false);
    QTRY_VERIFY(!item(QStringLiteral("browserView")));
    QCOMPARE(m_browser->webViewController(), nullptr);
    QCOMPARE(m_browser->currentUrl(), video);
    loader->setProperty("active", true);
    QTRY_VERIFY(item(QStringLiteral("browserView")));
    m_view = item(QStringLiteral("browserView"));
    QCOMPARE(m_browser->webViewController(), m_view);
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Fixture watch second — 東京の夜"),
                              kPageTimeout);
    QCOMPARE(m_view->property("url").toUrl(), QUrl(video));
    QTRY_COMPARE(item(QStringLiteral("addressBox"))->property("text").toString(), video);
    QVERIFY(m_browser->isVideoUrl());
}

void TestBrowserPage::stop_endsAPageThatNeverFinishes() {
    m_browser->loadUrl(QStringLiteral("http://www.example.com/endless"));
    QTRY_VERIFY_WITH_TIMEOUT(m_browser->isLoading(), kPageTimeout);
    QTRY_VERIFY(item(QStringLiteral("loadingRing"))->isVisible());
    auto *reload = item(QStringLiteral("reloadButton"));
    QCOMPARE(reload->property("iconPath").toString(), QStringLiteral("assets/svg/ic_close.svg"));
    // The address box keeps what the user types while the page loads.
    typeAddress(QStringLiteral("half-typed"));
    QTest::qWait(1000);
    QCOMPARE(item(QStringLiteral("addressBox"))->property("text").toString(),
             QStringLiteral("half-typed"));
    click(QStringLiteral("reloadButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_browser->isLoading(), 5000);
    QCOMPARE(reload->property("iconPath").toString(), QStringLiteral("assets/svg/ic_retry.svg"));
    QVERIFY(!item(QStringLiteral("loadingRing"))->isVisible());
}

void TestBrowserPage::refused_typedAndLinkedAddresses() {
    load(QStringLiteral("http://www.example.com/links"), QStringLiteral("Links"));
    const QString links = m_browser->currentUrl();
    for (const QString &typed : {QStringLiteral("javascript:document.title='owned'"),
                                 QStringLiteral("FILE:///etc/hostname"),
                                 QStringLiteral("data:text/html,<title>owned</title>")}) {
        typeAddress(typed);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(m_browser->refusedScheme(), typed.section(QLatin1Char(':'), 0, 0).toLower());
        QTRY_VERIFY(item(QStringLiteral("refusedAddress"))->isVisible());
        QTest::qWait(500);
        QCOMPARE(title(m_view), QStringLiteral("Links"));
        QCOMPARE(m_browser->currentUrl(), links);
    }

    // Links of the page to local files and inline pages go nowhere.
    m_browser->clearRefused();
    clickInPage(QStringLiteral("data"));
    clickInPage(QStringLiteral("file"));
    QTest::qWait(1500);
    QCOMPARE(title(m_view), QStringLiteral("Links"));
    QCOMPARE(m_browser->currentUrl(), links);

    // A mail link is offered to another application, after asking.
    clickInPage(QStringLiteral("mail"));
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->externalAddress(),
                              QStringLiteral("mailto:someone@example.com"), 10000);
    QTRY_VERIFY(item(QStringLiteral("keepInTarnwick")));
    click(QStringLiteral("keepInTarnwick"));
    QTRY_COMPARE(m_browser->externalAddress(), QString());
    QCOMPARE(title(m_view), QStringLiteral("Links"));
}

void TestBrowserPage::newWindows_openInThePage() {
    load(QStringLiteral("http://www.example.com/links"), QStringLiteral("Links"));
    clickInPage(QStringLiteral("newwindow"));
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->currentUrl(),
                              QStringLiteral("http://www.example.com/watch?v=from-new-window"),
                              kPageTimeout);

    // A page that opens a hundred windows leaves one window, on one of them.
    m_browser->loadUrl(QStringLiteral("http://www.example.com/windows"));
    QTRY_VERIFY_WITH_TIMEOUT(title(m_view).startsWith(QLatin1String("Results for window")),
                             kPageTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!m_browser->isLoading(), kPageTimeout);
    QCOMPARE(QGuiApplication::topLevelWindows().size(), 1);
    load(QStringLiteral("http://www.example.com/"), QStringLiteral("Fixture Video Site"));
}

void TestBrowserPage::permission_askedAndDeniedUnlessAllowed() {
    // A secure context (a local address) is needed for a location question at all.
    const QString page = FixtureServer::instance().url(QStringLiteral("/site/permission"));
    m_browser->loadUrl(page);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("permissionPrompt"))->isVisible(), kPageTimeout);
    QTRY_VERIFY(item(QStringLiteral("permissionText"))
                    ->property("text")
                    .toString()
                    .contains(QLatin1String("127.0.0.1")));
    QCOMPARE(title(m_view), QStringLiteral("Permission"));
    click(QStringLiteral("denyPermission"));
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("denied"), 10000);
    QVERIFY(!item(QStringLiteral("permissionPrompt"))->isVisible());

    QString allowed = page;
    allowed.replace(QLatin1String("127.0.0.1"), QLatin1String("localhost"));
    m_browser->loadUrl(allowed);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("permissionPrompt"))->isVisible(), kPageTimeout);
    click(QStringLiteral("allowPermission"));
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("answered"), 10000);
}

void TestBrowserPage::crash_showsAMessageWithReload() {
    load(QStringLiteral("http://www.example.com/"), QStringLiteral("Fixture Video Site"));
    const qint64 pid = m_view->property("renderProcessPid").toLongLong();
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("crashMessage"))->isVisible(), kPageTimeout);
    click(QStringLiteral("reloadAfterCrash"));
    QTRY_VERIFY(!item(QStringLiteral("crashMessage"))->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(title(m_view), QStringLiteral("Fixture Video Site"), kPageTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_view->property("renderProcessPid").toLongLong() > 0, kPageTimeout);
    QVERIFY(m_view->property("renderProcessPid").toLongLong() != pid);
}

// Every file under the test's folder and its home folder (where the program keeps its data and
// its download folder) whose name holds `part`, hidden ones too; home's marked with "~/".
QStringList TestBrowserPage::filesNamed(const QString &part) const {
    QStringList found;
    for (const QString &root : {m_dir.path(), QDir::homePath()}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName().contains(part))
                found.append((root == m_dir.path() ? QString() : QStringLiteral("~/")) +
                             QDir(root).relativeFilePath(path));
        }
    }
    found.sort();
    return found;
}

// Clicks a link of the page that offers a file and answers the question where to save it with
// `target` ("" declines). Returns what was on disk and which downloads the engine had taken up
// while the question was open.
TestBrowserPage::Question TestBrowserPage::offerFile(const QString &linkId, const QString &target) {
    PageDownloads *downloads = m_browser->pageDownloads();
    Question question;
    // The engine's download requests, children of the profile (this test, like the program, is
    // not linked with the web engine: they are QObjects here).
    const auto requests = [this] {
        QList<QObject *> found = m_browser->profile()->findChildren<QObject *>();
        found.removeIf(
            [](QObject *child) { return !child->inherits("QWebEngineDownloadRequest"); });
        return found;
    };
    const QList<QObject *> earlier = requests();
    // The engine waits inside the question, so the answer comes as the user's would: from the
    // event loop while the question is on screen.
    const QMetaObject::Connection answer =
        connect(downloads, &PageDownloads::changed, this,
                [&question, &earlier, &requests, downloads, target, this] {
                    if (downloads->askedName().isEmpty() || !question.name.isEmpty())
                        return;
                    question.name = downloads->askedName();
                    question.filesThen = filesNamed(QStringLiteral("report"));
                    const QObject *dialog =
                        m_window->findChild<QObject *>(QStringLiteral("saveFileDialog"));
                    question.dialogShown = dialog && dialog->property("visible").toBool();
                    // A state other than 0, DownloadRequested: taken up.
                    for (QObject *request : requests())
                        question.takenUp +=
                            !earlier.contains(request) && request->property("state").toInt() != 0;
                    QTimer::singleShot(0, downloads, [downloads, target] {
                        if (target.isEmpty())
                            downloads->decline();
                        else
                            downloads->saveTo(QUrl::fromLocalFile(target));
                    });
                });
    js(m_view, QStringLiteral("document.getElementById('%1').click()").arg(linkId));
    if (!QTest::qWaitFor(
            [&] { return !question.name.isEmpty() && downloads->askedName().isEmpty(); },
            kPageTimeout))
        qWarning().noquote() << "No question about the file of " + linkId;
    disconnect(answer);
    return question;
}

void TestBrowserPage::fileDownload_asksWhereToSave() {
    PageDownloads *downloads = m_browser->pageDownloads();
    load(QStringLiteral("http://www.example.com/links"), QStringLiteral("Links"));
    // A file of that name is there already.
    const QString target = m_dir.filePath(QStringLiteral("saved/my report.txt"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile older(target);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("The older report\n");
    older.close();

    // Nothing is fetched before the user chose where the file goes; then it replaces the older.
    Question saved = offerFile(QStringLiteral("download"), target);
    QCOMPARE(saved.name, QStringLiteral("report.txt"));
    QCOMPARE(saved.filesThen, QStringList{QStringLiteral("saved/my report.txt")});
    QCOMPARE(saved.takenUp, 0);
    QVERIFY2(saved.dialogShown, "no save dialog with the question");
    QTRY_COMPARE_WITH_TIMEOUT(downloads->savedPath(), target, kPageTimeout);
    QCOMPARE(fileText(target), QStringLiteral("The contents of report.txt\n"));
    QCOMPARE(filesNamed(QStringLiteral("report")),
             QStringList{QStringLiteral("saved/my report.txt")});

    // Declined: nothing is fetched or kept.
    Question declined = offerFile(QStringLiteral("download"), QString());
    QCOMPARE(declined.name, QStringLiteral("report.txt"));
    QCOMPARE(declined.takenUp, 0);
    QCOMPARE(filesNamed(QStringLiteral("report")),
             QStringList{QStringLiteral("saved/my report.txt")});

    // A download that breaks off leaves the file it would replace as it was, and nothing else.
    Question cut = offerFile(QStringLiteral("cutdownload"), target);
    QCOMPARE(cut.name, QStringLiteral("report.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(downloads->failedName(), QStringLiteral("report.txt"), kPageTimeout);
    QCOMPARE(filesNamed(QStringLiteral("report")),
             QStringList{QStringLiteral("saved/my report.txt")});
    QCOMPARE(fileText(target), QStringLiteral("The contents of report.txt\n"));
    QCOMPARE(QDir(QFileInfo(target).absolutePath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("my report.txt")});
}

void TestBrowserPage::fullScreen_isHonoured() {
    load(QStringLiteral("http://www.example.com/fullscreen"), QStringLiteral("Full screen"));
    auto *requests = findNamed(m_window->contentItem(), QStringLiteral("browserRequests"));
    QVERIFY(requests);
    clickInPage(QStringLiteral("go"));
    QTRY_VERIFY_WITH_TIMEOUT(requests->property("fullScreen").toBool(), 10000);
    QTRY_COMPARE(m_window->visibility(), QWindow::FullScreen);
    QTRY_VERIFY(!item(QStringLiteral("browserBar"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!requests->property("fullScreen").toBool(), 10000);
    QTRY_VERIFY(m_window->visibility() != QWindow::FullScreen);
    QTRY_VERIFY(item(QStringLiteral("browserBar"))->isVisible());
}

void TestBrowserPage::downloadButton_downloadsTheShownAddress() {
    const QString video = QStringLiteral("http://www.example.com/watch?v=pagevideo");
    load(video, QStringLiteral("Fixture watch pagevideo — 東京の夜"));
    QTRY_VERIFY(item(QStringLiteral("downloadThisContent")));
    QTest::qWait(900); // the button's entrance
    click(QStringLiteral("downloadThisContent"));
    QTRY_VERIFY(item(QStringLiteral("popupDownload")) &&
                item(QStringLiteral("popupDownload"))->isVisible());
    QCOMPARE(item(QStringLiteral("popupUrl"))->property("text").toString(), video);
    shot(QStringLiteral("browser-download-popup"));
    click(QStringLiteral("chooseAudio"));
    QTRY_VERIFY(item(QStringLiteral("format:m4a")));
    click(QStringLiteral("format:m4a"));
    QTRY_VERIFY(item(QStringLiteral("format:m4a"))->property("chosen").toBool());
    click(QStringLiteral("popupDownload"));
    QTRY_VERIFY(item(QStringLiteral("downloadAnimation"))->isVisible());
    // The site moves on while the picture flies; the shown address is the one downloaded.
    m_browser->loadUrl(QStringLiteral("http://www.example.com/watch?v=moved-on"));
    const qint64 id = downloadOf(video);
    QVERIFY2(id > 0, "no download of the shown address");
    QTRY_VERIFY(!item(QStringLiteral("downloadAnimation"))->isVisible());
    QCOMPARE(downloadOf(QStringLiteral("http://www.example.com/watch?v=moved-on")), 0);
    const std::optional<SettingDownload> options = objectbox()->getSettingDownload(1);
    QVERIFY(options && options->aFormat == QStringLiteral("m4a") && !options->dlVideo);

    QTRY_VERIFY_WITH_TIMEOUT(
        objectbox()->getFileRow(id)->downloadStatus() == DownloadStatus::successful ||
            objectbox()->getFileRow(id)->downloadStatus() == DownloadStatus::failed,
        180000);
    const ZirFile file = *objectbox()->getFileRow(id);
    QVERIFY2(file.downloadStatus() == DownloadStatus::successful, qPrintable(file.error));
    QVERIFY2(QFileInfo(file.path).isFile(), qPrintable(file.path));
    QVERIFY(file.path.endsWith(QLatin1String(".m4a")));
    QCOMPARE(file.title, QStringLiteral("Fixture watch pagevideo — 東京の夜"));
}

void TestBrowserPage::signIn_cancelKeepsTheCookieFile() {
    // A sign-in that works, imported earlier; the browser itself is not signed in.
    QVERIFY(CookieUtils::writeCookieFile({{.name = QStringLiteral("SID"),
                                           .value = QStringLiteral("imported"),
                                           .domain = QStringLiteral(".example.com"),
                                           .path = QStringLiteral("/")},
                                          {.name = QStringLiteral("HSID"),
                                           .value = QStringLiteral("imported"),
                                           .domain = QStringLiteral(".example.com"),
                                           .path = QStringLiteral("/")}}));
    const QString before = fileText(CookieUtils::cookieFilePath());
    QSignalSpy succeeded(m_browser, &BrowserPageController::loginSucceeded);

    m_browser->startSignIn();
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("signInView")), 10000);
    QObject *signInView = item(QStringLiteral("signInView"));
    QTRY_COMPARE_WITH_TIMEOUT(title(signInView), QStringLiteral("Sign in"), kPageTimeout);
    // The site sets the cookies of an anonymous visit, and the user closes the window.
    signInView->setProperty("url", QUrl(QStringLiteral("http://www.example.com/visit")));
    QTRY_COMPARE_WITH_TIMEOUT(title(signInView), QStringLiteral("Welcome"), kPageTimeout);
    QTest::qWait(SignInSession::kCheckIntervalMs + 500);
    QVERIFY(m_browser->signIn());
    click(QStringLiteral("closeSignIn"));
    QTRY_VERIFY(!item(QStringLiteral("signInView")));
    QCOMPARE(m_browser->signIn(), nullptr);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(fileText(CookieUtils::cookieFilePath()), before);

    // Browsing the site without a sign-in afterwards keeps it too.
    load(QStringLiteral("http://www.example.com/visit"), QStringLiteral("Welcome"));
    QTest::qWait(CookieExporter::kQuietMs + 500);
    QCOMPARE(fileText(CookieUtils::cookieFilePath()), before);
}

void TestBrowserPage::signIn_cookiesReachYtDlp() {
    // A look-alike host sets sign-in cookies of its own first.
    load(QStringLiteral("http://www.example.com.evil.test/lookalike"),
         QStringLiteral("Look-alike"));
    QSignalSpy succeeded(m_browser, &BrowserPageController::loginSucceeded);

    m_browser->startSignIn();
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("signInView")), 10000);
    QObject *signInView = item(QStringLiteral("signInView"));
    QTRY_COMPARE_WITH_TIMEOUT(title(signInView), QStringLiteral("Sign in"), kPageTimeout);
    QCOMPARE(m_browser->signIn()->currentUrl(),
             QStringLiteral("http://www.example.com/signin?continue=http://www.example.com/"));
    // The window shows where it is, and that this connection is not secure.
    const QString host = item(QStringLiteral("signInHost"))->property("text").toString();
    QVERIFY2(host.startsWith(QLatin1String("www.example.com")) &&
                 host.contains(QLatin1String("Not secure")),
             qPrintable(host));
    shot(QStringLiteral("browser-sign-in"));

    // Signing in passes through the account provider and back to the site's home page.
    js(signInView, QStringLiteral("document.getElementById('signin').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, SignInSession::kCheckIntervalMs + kPageTimeout);
    QTRY_VERIFY(!item(QStringLiteral("signInView")));

    const QList<BrowserCookie> exported =
        CookieUtils::parseCookieText(fileText(CookieUtils::cookieFilePath()));
    QHash<QString, QString> values; // "domain name" -> value
    for (const BrowserCookie &c : exported)
        values.insert(c.domain + QLatin1Char(' ') + c.name, c.value);
    QVERIFY2(values.contains(QStringLiteral("www.example.com LOGIN_INFO")),
             qPrintable(values.keys().join(", ")));
    QVERIFY(values.contains(QStringLiteral(".example.com SID")));
    QVERIFY(values.contains(QStringLiteral(".example.com HSID")));
    QVERIFY(values.contains(QStringLiteral(".example.org SID")));
    QVERIFY(!values.contains(QStringLiteral(".example.com SID")) ||
            values.value(QStringLiteral(".example.com SID")) != QStringLiteral("imported"));
    for (const BrowserCookie &c : exported)
        QVERIFY2(!c.domain.contains(QLatin1String("evil")), qPrintable(c.domain));
    QVERIFY(CookieUtils::checkYouTubeLogin());

    // A download of the site sends these cookies: the host-only one and the domain ones.
    const QString link = QStringLiteral("http://www.example.com/watch?v=ytdlp-only");
    emit m_browser->downloadRequested(link);
    const qint64 id = downloadOf(link);
    QVERIFY(id > 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        objectbox()->getFileRow(id)->downloadStatus() == DownloadStatus::successful ||
            objectbox()->getFileRow(id)->downloadStatus() == DownloadStatus::failed,
        180000);
    QVERIFY2(objectbox()->getFileRow(id)->downloadStatus() == DownloadStatus::successful,
             qPrintable(objectbox()->getFileRow(id)->error));
    QString sent;
    for (const QJsonObject &request : FixtureServer::instance().siteRequests()) {
        if (request.value("query").toString() == QLatin1String("v=ytdlp-only"))
            sent = request.value("cookie").toString();
    }
    QVERIFY2(!sent.isEmpty(), "yt-dlp's request for the page was not seen");
    for (const QString &name :
         {QStringLiteral("LOGIN_INFO"), QStringLiteral("SID"), QStringLiteral("HSID")}) {
        const QString domain = name == QLatin1String("LOGIN_INFO")
                                   ? QStringLiteral("www.example.com")
                                   : QStringLiteral(".example.com");
        const QString pair =
            name + QLatin1Char('=') + values.value(domain + QLatin1Char(' ') + name);
        QVERIFY2(sent.contains(pair), qPrintable(pair + QStringLiteral(" not in ") + sent));
    }
    QVERIFY2(!sent.contains(QLatin1String("lookalike")), qPrintable(sent));
}

// The cookie file's values by "domain name".
QHash<QString, QString> TestBrowserPage::cookieFileValues() const {
    QHash<QString, QString> values;
    for (const BrowserCookie &c :
         CookieUtils::parseCookieText(fileText(CookieUtils::cookieFilePath())))
        values.insert(c.domain + QLatin1Char(' ') + c.name, c.value);
    return values;
}

// Opens the sign-in window, checks that what the browser holds already is no sign-in, and signs
// in (the fixture site gives new cookie values at every sign-in).
void TestBrowserPage::signInThroughTheWindow() {
    QSignalSpy succeeded(m_browser, &BrowserPageController::loginSucceeded);
    m_browser->startSignIn();
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("signInView")), 10000);
    QObject *signInView = item(QStringLiteral("signInView"));
    QTRY_COMPARE_WITH_TIMEOUT(title(signInView), QStringLiteral("Sign in"), kPageTimeout);
    QVERIFY(!m_browser->signIn()->checkLogin());
    QCOMPARE(succeeded.count(), 0);
    js(signInView, QStringLiteral("document.getElementById('signin').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, SignInSession::kCheckIntervalMs + kPageTimeout);
    QTRY_VERIFY(!item(QStringLiteral("signInView")));
}

void TestBrowserPage::signIn_switchesToAnotherAccount() {
    // The browser is signed in (the test before); the user signs in again, to another account.
    const QHash<QString, QString> first = cookieFileValues();
    QVERIFY(first.contains(QStringLiteral(".example.com SID")));
    signInThroughTheWindow();
    const QHash<QString, QString> second = cookieFileValues();
    for (const QString &key :
         {QStringLiteral(".example.com SID"), QStringLiteral(".example.com HSID"),
          QStringLiteral("www.example.com LOGIN_INFO")}) {
        QVERIFY2(second.contains(key), qPrintable(key));
        QVERIFY2(second.value(key) != first.value(key), qPrintable(key));
    }
}

void TestBrowserPage::importedSignIn_keptWhileTheBrowserBrowses() {
    // The user imports the sign-in of another browser; the built-in one stays signed in to its
    // own account.
    const QString chosen = m_dir.filePath(QStringLiteral("exported-cookies.txt"));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Netscape HTTP Cookie File\n"
               ".example.com\tTRUE\t/\tFALSE\t4102444800\tSID\timported-sid\n"
               ".example.com\tTRUE\t/\tFALSE\t4102444800\tHSID\timported-hsid\n"
               "www.example.com\tFALSE\t/\tFALSE\t4102444800\tLOGIN_INFO\timported-login\n");
    file.close();
    SignInAlternatives *alternatives = m_app->signInAlternatives();
    alternatives->importCookieFile(QUrl::fromLocalFile(chosen));
    QVERIFY2(alternatives->succeeded(), qPrintable(alternatives->error()));
    const QString imported = fileText(CookieUtils::cookieFilePath());
    QCOMPARE(cookieFileValues().value(QStringLiteral(".example.com SID")),
             QStringLiteral("imported-sid"));

    // Browsing the site, whose cookies change, leaves the imported file alone.
    load(QStringLiteral("http://www.example.com/visit"), QStringLiteral("Welcome"));
    QVERIFY(!m_browser->saveYouTubeCookies());
    QTRY_VERIFY(!m_browser->cookieExporter().isScheduled());
    QCOMPARE(fileText(CookieUtils::cookieFilePath()), imported);

    // The next sign-in in the built-in browser takes over.
    signInThroughTheWindow();
    const QString signedIn = cookieFileValues().value(QStringLiteral(".example.com SID"));
    QVERIFY(!signedIn.isEmpty() && signedIn != QLatin1String("imported-sid"));
    QVERIFY(!CookieUtils::isCookieFileImported());
}

void TestBrowserPage::webEngine_reachesNoOtherHost() {
    int engineRequests = 0;
    for (const QJsonObject &request : FixtureServer::instance().siteRequests()) {
        if (!request.value("agent").toString().contains(QLatin1String("QtWebEngine")))
            continue;
        ++engineRequests;
        const QString host = request.value("host").toString();
        const bool fixtureHost = host.endsWith(QLatin1String("example.com")) ||
                                 host.endsWith(QLatin1String("example.org")) ||
                                 host.endsWith(QLatin1String("evil.test")) ||
                                 host == QLatin1String("127.0.0.1");
        QVERIFY2(fixtureHost, qPrintable(QStringLiteral("the web engine asked for ") + host));
    }
    QVERIFY(engineRequests > 10);
}

int main(int argc, char **argv) {
    TarnwickApp::prepareGraphics(); // as the program does
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TestBrowserPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_browser_page.moc"
