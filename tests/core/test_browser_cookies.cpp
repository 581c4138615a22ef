// The built-in browser's addresses and the way its cookies reach the cookie file: the mirror
// of the browser's cookie store, the debounced export that never loses a sign-in, and the
// imports from the user's own browser (through the real yt-dlp) or from a cookie file, which
// the browser's exports leave alone. Also the files pages offer, which are saved beside their
// place and renamed over it when complete.
#include "config/site_config.h"
#include "shell/browser_cookie_import.h"
#include "test_support.h"
#include "utils/browser_address.h"
#include "utils/cookie_exporter.h"
#include "utils/cookie_mirror.h"
#include "utils/cookie_utils.h"
#include "utils/partial_save.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

// Lets AddressKind serve as a column type in QTest data tables and be compared with QCOMPARE.
Q_DECLARE_METATYPE(AddressKind)

namespace {

// Seconds since the epoch, far enough ahead that cookies given this expiry stay unexpired whenever
// the tests run.
const qint64 kFuture = 4102444800; // 2100

// Builds a cookie as the browser's store would announce it, always on path "/". An expiry of zero
// or less leaves it a session cookie with no expiration date.
QNetworkCookie networkCookie(const QString &domain, const QString &name, const QString &value,
                             qint64 expiry = kFuture) {
    QNetworkCookie cookie(name.toUtf8(), value.toUtf8());
    cookie.setDomain(domain);
    cookie.setPath(QStringLiteral("/"));
    if (expiry > 0)
        cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(expiry));
    return cookie;
}

// Returns an empty array when the file cannot be opened, so comparing a missing file with an empty
// one passes.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written, so a short write fails the caller's QVERIFY.
bool writeAll(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Flattens cookies into "domain name=value" strings, in list order, so that QCOMPARE shows
// readable differences.
QStringList namesIn(const QList<BrowserCookie> &cookies) {
    QStringList names;
    for (const BrowserCookie &cookie : cookies)
        names.append(cookie.domain + QLatin1Char(' ') + cookie.name + QLatin1Char('=') +
                     cookie.value);
    return names;
}

// The main cookie file's cookies as such strings. A missing file reads as empty text and gives an
// empty list.
QStringList cookieFileNames() {
    return namesIn(
        CookieUtils::parseCookieText(CookieUtils::getCookieContent().value_or(QString())));
}

// The cookie file of a user who signed in earlier (or imported a working sign-in).
void writeSignedInFile() {
    // SID and HSID together: the mirror tests below rely on the mirror reading this file as signed
    // in.
    QVERIFY(CookieUtils::writeCookieFile({{.name = QStringLiteral("SID"),
                                           .value = QStringLiteral("old-sid"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/")},
                                          {.name = QStringLiteral("HSID"),
                                           .value = QStringLiteral("old-hsid"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/")}}));
}

// A Firefox profile whose cookie database holds these rows (host, name, value, expiry).
struct FirefoxCookie {
    QString host, name, value;
    // Seconds since the epoch, stored in the row's expiry column.
    qint64 expiry;
};
// Writes a cookies.sqlite database with a moz_cookies table; every row is on path "/" and is
// neither secure nor HTTP-only. Returns false if opening, creating the table or any insert fails.
bool makeFirefoxProfile(const QString &folder, const QList<FirefoxCookie> &cookies) {
    QDir().mkpath(folder);
    bool ok = true;
    {
        // The connection and query live inside this block so they are destroyed before
        // removeDatabase. Qt needs that before it can drop the connection without warning.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("firefox"));
        db.setDatabaseName(folder + QStringLiteral("/cookies.sqlite"));
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral(
                       "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT "
                       "NOT NULL DEFAULT '', name TEXT, value TEXT, host TEXT, path TEXT, expiry "
                       "INTEGER, lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, "
                       "isHttpOnly INTEGER)"));
        for (const FirefoxCookie &c : cookies) {
            query.prepare(QStringLiteral("INSERT INTO moz_cookies (name, value, host, path, "
                                         "expiry, isSecure, isHttpOnly) VALUES (?, ?, ?, '/', ?, "
                                         "0, 0)"));
            query.addBindValue(c.name);
            query.addBindValue(c.value);
            query.addBindValue(c.host);
            query.addBindValue(c.expiry);
            // Once one insert fails, ok stays false, but the remaining rows are still tried.
            ok = ok && query.exec();
        }
        db.close();
    }
    // Dropping the named connection lets the next call add a connection of the same name again.
    QSqlDatabase::removeDatabase(QStringLiteral("firefox"));
    return ok;
}

} // namespace

// Each test runs in fresh temporary resource folders made by init, so the cookie file and sites
// folder start absent.
class TestBrowserCookies : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void searchOrAddress_data();
    void searchOrAddress();
    void classifyAddress_data();
    void classifyAddress();
    void thumbnail_data();
    void thumbnail();

    void mirror_followsTheStoreByDomainPathAndName();
    void mirror_keepsOnlyTheSitesCookies();
    void mirror_seededFromTheFileAndOverriddenByTheBrowser();
    void mirror_damagedFileSeedsWhatIsReadable();
    void mirror_signInCountsOnlyCookiesNewSinceTheSnapshot();

    void exporter_quickRequestsBecomeOneWrite();
    void exporter_neverReplacesASignInWithoutOne();
    void exporter_holdsWhileASignInIsOpen();
    void exporter_leavesOutExpiredAndForeignCookies();
    void exporter_keepsAnImportedFileUntilTheNextSignIn();

    void importFile_keepsTheSitesValidCookies();
    void importFile_badFilesLeaveTheCookieFileAlone_data();
    void importFile_badFilesLeaveTheCookieFileAlone();
    void findBrowserProfiles_findsProfilesWithCookies();
    void importFromBrowser_readsAFirefoxProfileThroughYtDlp();
    void importFromBrowser_withoutSiteCookiesKeepsTheFile();

    void partialSave_replacesTheTargetOnlyWhenComplete();
    void partialSave_leftoversOfEarlierRunsAreRemoved();

private:
    // Replaced in init and released in cleanup, so each test function gets folders of its own.
    std::unique_ptr<TempResourceDirs> m_dirs;
};

void TestBrowserCookies::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
}

void TestBrowserCookies::cleanup() {
    m_dirs.reset();
}

void TestBrowserCookies::searchOrAddress_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address");
    // The rows show two outcomes. A search is the engine prefix plus the trimmed text,
    // percent-encoded: a space becomes %20, + becomes %2B, and non-Latin text becomes its UTF-8
    // bytes. An address passes through trimmed and unencoded.
    const QString search = SiteConfig::instance().searchEngine;
    QTest::newRow("one word") << "cats" << search + "cats";
    QTest::newRow("two words") << "funny cats" << search + "funny%20cats";
    QTest::newRow("blanks around") << "  example.com  "
                                   << "example.com";
    // Empty and blank texts give the bare search prefix, not an empty address.
    QTest::newRow("empty") << "" << search;
    QTest::newRow("blank") << "   " << search;
    QTest::newRow("kept characters") << "a-_!~*'()" << search + "a-_!~*'()";
    QTest::newRow("encoded characters") << "a+b&c=d/e" << search + "a%2Bb%26c%3Dd%2Fe";
    QTest::newRow("non-Latin") << "東京" << search + "%E6%9D%B1%E4%BA%AC";
    QTest::newRow("web address") << "https://www.youtube.com/x"
                                 << "https://www.youtube.com/x";
    QTest::newRow("host with a dot") << "www.example.org/path"
                                     << "www.example.org/path";
    QTest::newRow("other scheme") << "mailto:someone"
                                  << "mailto:someone";
    // A colon alone does not make an address. Without a dot this text is searched, and its colon
    // is encoded as %3A.
    QTest::newRow("host and port without a dot") << "localhost:8080" << search + "localhost%3A8080";
}

void TestBrowserCookies::searchOrAddress() {
    QFETCH(QString, typed);
    QFETCH(QString, address);
    QCOMPARE(::searchOrAddress(typed), address);
}

// The expected text is normalised. The scheme is lower-cased, surrounding blanks are dropped, and
// a missing scheme becomes https, while host and path keep their case.
void TestBrowserCookies::classifyAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<AddressKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("https") << "https://www.youtube.com/watch?v=A" << AddressKind::web
                           << "https://www.youtube.com/watch?v=A";
    QTest::newRow("upper-case scheme")
        << "HTTPS://Example.com/Path" << AddressKind::web << "https://Example.com/Path";
    QTest::newRow("mixed-case http")
        << "hTtP://example.com" << AddressKind::web << "http://example.com";
    QTest::newRow("no scheme") << "example.com/x" << AddressKind::web << "https://example.com/x";
    QTest::newRow("host and port")
        << "example.com:8080/x" << AddressKind::web << "https://example.com:8080/x";
    // Schemes that run code, or that open local files, inline data or browser pages, are refused
    // whatever their case.
    QTest::newRow("javascript") << "javascript:alert(1)" << AddressKind::refused
                                << "javascript:alert(1)";
    QTest::newRow("javascript in capitals")
        << "JavaScript:alert(1)" << AddressKind::refused << "javascript:alert(1)";
    QTest::newRow("javascript with blanks")
        << "  javascript:alert(1)" << AddressKind::refused << "javascript:alert(1)";
    QTest::newRow("file") << "file:///etc/passwd" << AddressKind::refused << "file:///etc/passwd";
    QTest::newRow("data") << "data:text/html,<b>x</b>" << AddressKind::refused
                          << "data:text/html,<b>x</b>";
    QTest::newRow("view-source") << "view-source:https://example.com" << AddressKind::refused
                                 << "view-source:https://example.com";
    QTest::newRow("browser page") << "chrome://settings" << AddressKind::refused
                                  << "chrome://settings";
    // mailto and magnet links are classed external rather than web or refused, with the scheme
    // lower-cased.
    QTest::newRow("mailto") << "mailto:someone@example.com" << AddressKind::external
                            << "mailto:someone@example.com";
    QTest::newRow("mailto in capitals")
        << "MAILTO:someone@example.com" << AddressKind::external << "mailto:someone@example.com";
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:abc" << AddressKind::external
                            << "magnet:?xt=urn:btih:abc";
}

void TestBrowserCookies::classifyAddress() {
    QFETCH(QString, address);
    QFETCH(AddressKind, kind);
    QFETCH(QString, text);
    const BrowserAddress result = ::classifyAddress(address);
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.text, text);
}

void TestBrowserCookies::thumbnail_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("thumbnail");
    // Every row that finds the id "abc" maps to this same image address. Rows without a usable id
    // expect an empty string.
    const QString abc = QStringLiteral("https://i.ytimg.com/vi/abc/0.jpg");
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc&list=x&t=1" << abc;
    QTest::newRow("watch, v not first") << "https://www.youtube.com/watch?t=1&v=abc" << abc;
    QTest::newRow("short link") << "https://youtu.be/abc?t=10" << abc;
    QTest::newRow("short link without query") << "https://youtu.be/abc" << abc;
    // Only watch links with a v parameter and short links give a thumbnail. Shorts, playlists and
    // other hosts do not.
    QTest::newRow("watch without v") << "https://www.youtube.com/watch?list=x"
                                     << "";
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/abc"
                            << "";
    QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=x"
                              << "";
    QTest::newRow("another site") << "https://example.org/watch?v=abc"
                                  << "";
    // The id is copied as it stands, still percent-encoded, so "%2F" and ".." never become path
    // separators in the image address.
    QTest::newRow("id that is not a name") << "https://www.youtube.com/watch?v=a%2F..%2Fb"
                                           << "https://i.ytimg.com/vi/a%2F..%2Fb/0.jpg";
}

void TestBrowserCookies::thumbnail() {
    QFETCH(QString, url);
    QFETCH(QString, thumbnail);
    QCOMPARE(thumbnailUrlFor(url), thumbnail);
}

void TestBrowserCookies::mirror_followsTheStoreByDomainPathAndName() {
    CookieMirror mirror;
    QSignalSpy changed(&mirror, &CookieMirror::changed);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "one"));
    // A host cookie and a domain cookie with the same name are kept apart, since their domain
    // strings differ.
    mirror.add(networkCookie(QStringLiteral("www.youtube.com"), QStringLiteral("SID"), "host"));
    // A changed cookie: removed, then added with its new value.
    mirror.remove(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "one"));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "two"));
    QCOMPARE(namesIn(mirror.cookies(QDateTime::currentSecsSinceEpoch())),
             (QStringList{".youtube.com SID=two", "www.youtube.com SID=host"}));
    // The same name on another path is another cookie.
    QNetworkCookie onPath = networkCookie(QStringLiteral(".youtube.com"), "SID", "path");
    onPath.setPath(QStringLiteral("/feed"));
    mirror.add(onPath);
    QCOMPARE(mirror.size(), 3);
    // Removal matches by domain, path and name only. The value "x" differs from the stored "host",
    // yet the cookie still goes.
    mirror.remove(networkCookie(QStringLiteral("www.youtube.com"), QStringLiteral("SID"), "x"));
    QCOMPARE(mirror.size(), 2);
    // Six signals: four adds and two removes, each emitting changed once.
    QCOMPARE(changed.count(), 6);
}

void TestBrowserCookies::mirror_keepsOnlyTheSitesCookies() {
    CookieMirror mirror;
    QSignalSpy changed(&mirror, &CookieMirror::changed);
    mirror.add(networkCookie(QStringLiteral(".example.org"), QStringLiteral("SID"), "other"));
    // The host begins with the video site's domain but belongs to another registrable domain, so
    // the mirror ignores it.
    mirror.add(networkCookie(QStringLiteral("youtube.com.evil.example"), "SID", "lookalike"));
    mirror.add(networkCookie(QStringLiteral(".google.com"), QStringLiteral("SID"), "account"));
    // Removing a cookie the mirror never kept changes nothing and emits no signal.
    mirror.remove(networkCookie(QStringLiteral(".example.org"), QStringLiteral("SID"), "other"));
    QCOMPARE(namesIn(mirror.cookies(QDateTime::currentSecsSinceEpoch())),
             QStringList{".google.com SID=account"});
    // Only the google.com add emitted a signal; the ignored cookies emit none.
    QCOMPARE(changed.count(), 1);
}

void TestBrowserCookies::mirror_seededFromTheFileAndOverriddenByTheBrowser() {
    // The file holds a current SID, an OLD cookie that expired 1000 seconds after the epoch, and a
    // host cookie PREF.
    QVERIFY(CookieUtils::writeCookieFile({{.name = QStringLiteral("SID"),
                                           .value = QStringLiteral("from-file"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/")},
                                          {.name = QStringLiteral("OLD"),
                                           .value = QStringLiteral("expired"),
                                           .domain = QStringLiteral(".youtube.com"),
                                           .path = QStringLiteral("/"),
                                           .expiry = 1000},
                                          {.name = QStringLiteral("PREF"),
                                           .value = QStringLiteral("kept"),
                                           .domain = QStringLiteral("www.youtube.com"),
                                           .path = QStringLiteral("/")}}));
    CookieMirror mirror;
    // Announced before the file was read: newer than the file's copy.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "browser"));
    // Seeding after the add must not overwrite the browser's SID with the file's older value.
    mirror.seedFromCookieFile();
    // The expiry filter in cookies(now) leaves OLD out, and SID keeps the browser's value.
    QCOMPARE(namesIn(mirror.cookies(QDateTime::currentSecsSinceEpoch())),
             (QStringList{".youtube.com SID=browser", "www.youtube.com PREF=kept"}));
}

void TestBrowserCookies::mirror_damagedFileSeedsWhatIsReadable() {
    QVERIFY(CookieUtils::ensureCookiesDirectoryExists());
    // The file holds binary junk, one good line, a truncated line, a row of empty fields and JSON.
    // Only the complete tab-separated line should survive.
    QVERIFY(writeAll(CookieUtils::cookieFilePath(),
                     "garbage\x01\xff\xfe\n.youtube.com\tTRUE\t/\tFALSE\t0\tSID\tok\n"
                     ".youtube.com\tTRUE\n\t\t\t\t\t\t\n{\"json\": true}\n"));
    CookieMirror mirror;
    mirror.seedFromCookieFile();
    QCOMPARE(namesIn(mirror.cookies(QDateTime::currentSecsSinceEpoch())),
             QStringList{".youtube.com SID=ok"});
}

void TestBrowserCookies::mirror_signInCountsOnlyCookiesNewSinceTheSnapshot() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // An old file alone.
    writeSignedInFile();
    CookieMirror mirror;
    mirror.seedFromCookieFile();
    // The seeded file reads as signed in. Its cookies never count as a new sign-in, though,
    // whether compared with an empty snapshot or with one taken now.
    QVERIFY(mirror.showsSignIn(now));
    QVERIFY(!mirror.signInSince({}, now));
    QVERIFY(!mirror.signInSince(mirror.snapshot(), now));

    // The account the browser was signed in to when the snapshot was taken.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "first"));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("HSID"), "first"));
    // The snapshot records the SID and HSID values present now, and the later checks compare
    // against it.
    const CookieMirror::Snapshot opened = mirror.snapshot();
    QVERIFY(!mirror.signInSince(opened, now));
    // Announced again unchanged (a changed cookie comes as removed, then added).
    mirror.remove(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "first"));
    // Re-adding the same value leaves nothing new compared with the snapshot.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "first"));
    QVERIFY(!mirror.signInSince(opened, now));

    // Another account: one new sign-in cookie is not enough, two are.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "second"));
    QVERIFY(!mirror.signInSince(opened, now));
    mirror.add(networkCookie(QStringLiteral("www.youtube.com"), "LOGIN_INFO", "second"));
    QVERIFY(mirror.signInSince(opened, now));
    // An expired sign-in cookie does not count.
    mirror.add(networkCookie(QStringLiteral("www.youtube.com"), "LOGIN_INFO", "old", 1000));
    QVERIFY(!mirror.signInSince(opened, now));
}

void TestBrowserCookies::exporter_quickRequestsBecomeOneWrite() {
    CookieMirror mirror;
    CookieExporter exporter(&mirror);
    QSignalSpy written(&exporter, &CookieExporter::written);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("YSC"), "1"));
    // Twenty requests 10 ms apart, about 200 ms in all. The debounce keeps postponing the write,
    // so none has happened when the loop ends.
    for (int i = 0; i < 20; ++i) {
        exporter.schedule();
        QTest::qWait(10);
    }
    QCOMPARE(written.count(), 0);
    // Exactly one write follows within five seconds. Waiting two more quiet periods then shows no
    // second write.
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 5000);
    QTest::qWait(2 * CookieExporter::kQuietMs);
    QCOMPARE(written.count(), 1);
    QCOMPARE(cookieFileNames(), QStringList{".youtube.com YSC=1"});
}

void TestBrowserCookies::exporter_neverReplacesASignInWithoutOne() {
    writeSignedInFile();
    // A byte-for-byte copy, used to show that the refused export left the file untouched.
    const QByteArray signedIn = readAll(CookieUtils::cookieFilePath());
    CookieMirror mirror; // the browser never signed in, and the file was not seeded
    CookieExporter exporter(&mirror);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("YSC"), "anon"));
    // The mirror holds only an anonymous YSC cookie. Exporting would drop the file's sign-in, so
    // the export is refused.
    QVERIFY(!exporter.exportNow());
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), signedIn);

    // Signed in in the browser: the browser's cookies replace the file.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "new-sid"));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("HSID"), "new-h"));
    // Now the browser has its own sign-in, so the export succeeds. The file takes the browser's
    // cookies, listed in name order, and the old values are gone.
    QVERIFY(exporter.exportNow());
    QCOMPARE(cookieFileNames(), (QStringList{".youtube.com HSID=new-h", ".youtube.com SID=new-sid",
                                             ".youtube.com YSC=anon"}));

    // A file without a sign-in is simply brought up to date.
    QVERIFY(CookieUtils::writeCookieFile({}));
    CookieMirror anonymous;
    CookieExporter anonymousExporter(&anonymous);
    anonymous.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("YSC"), "2"));
    QVERIFY(anonymousExporter.exportNow());
    QCOMPARE(cookieFileNames(), QStringList{".youtube.com YSC=2"});
}

void TestBrowserCookies::exporter_holdsWhileASignInIsOpen() {
    CookieMirror mirror;
    CookieExporter exporter(&mirror);
    // While held, neither a scheduled nor an immediate export writes, even with a complete sign-in
    // in the mirror.
    exporter.holdForSignIn(true);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "s"));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("HSID"), "h"));
    exporter.schedule();
    QVERIFY(!exporter.exportNow());
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath()));
    // commitSignIn releases the hold and writes the pending sign-in itself.
    QVERIFY(exporter.commitSignIn());
    QVERIFY(!exporter.isHeld());
    QCOMPARE(cookieFileNames(), (QStringList{".youtube.com HSID=h", ".youtube.com SID=s"}));
}

void TestBrowserCookies::exporter_leavesOutExpiredAndForeignCookies() {
    CookieMirror mirror;
    CookieExporter exporter(&mirror);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "s"));
    // An expiry of 1000 is long past, so GONE is left out.
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("GONE"), "x", 1000));
    // The lookalike host is dropped while accounts.google.com is kept, as the comparison below
    // shows.
    mirror.add(networkCookie(QStringLiteral("youtube.com.evil.example"), "HSID", "evil"));
    mirror.add(networkCookie(QStringLiteral("accounts.google.com"), "ACCOUNT", "a"));
    QVERIFY(exporter.exportNow());
    QCOMPARE(cookieFileNames(),
             (QStringList{".youtube.com SID=s", "accounts.google.com ACCOUNT=a"}));
    // Also checked on the raw bytes, so the foreign value appears nowhere in the file.
    QVERIFY(!readAll(CookieUtils::cookieFilePath()).contains("evil"));
}

void TestBrowserCookies::exporter_keepsAnImportedFileUntilTheNextSignIn() {
    // The browser is signed in to an account of its own.
    CookieMirror mirror;
    CookieExporter exporter(&mirror);
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "browser"));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("HSID"), "browser"));
    // The browser's own sign-in is written first, so the import below replaces a real file.
    QVERIFY(exporter.exportNow());

    // The user imports another sign-in: the browser's exports leave it alone.
    const QString chosen = m_dirs->path(QStringLiteral("chosen.txt"));
    // A hand-made file in the tab-separated cookie format; both cookies expire at kFuture.
    QVERIFY(writeAll(chosen, ".youtube.com\tTRUE\t/\tTRUE\t4102444800\tSID\tchosen\n"
                             ".youtube.com\tTRUE\t/\tTRUE\t4102444800\tHSID\tchosen\n"));
    QVERIFY_OK(BrowserCookieImport::importCookieFile(chosen));
    const QByteArray imported = readAll(CookieUtils::cookieFilePath());
    // The import leaves a mark saying the file came from outside. While the mark stands, exports
    // from the mirror are refused.
    QVERIFY(CookieUtils::isCookieFileImported());
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("YSC"), "later"));
    // A new cookie in the mirror would otherwise lead to a write. Here the export is refused and
    // the bytes stay as imported.
    QVERIFY(!exporter.exportNow());
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), imported);

    // In the next run too, where the mirror starts from the imported file.
    CookieMirror nextRun;
    CookieExporter nextExporter(&nextRun);
    // Seeding from the imported file does not clear the mark, so a fresh mirror and exporter are
    // refused too.
    nextRun.seedFromCookieFile();
    nextRun.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("SID"), "browser"));
    QVERIFY(!nextExporter.exportNow());
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), imported);

    // The next sign-in in the browser takes over, and exports follow the browser again.
    exporter.holdForSignIn(true);
    // A committed sign-in clears the mark and writes the browser's cookies, including YSC, which
    // was added while the import stood.
    QVERIFY(exporter.commitSignIn());
    QVERIFY(!CookieUtils::isCookieFileImported());
    QCOMPARE(cookieFileNames(),
             (QStringList{".youtube.com HSID=browser", ".youtube.com SID=browser",
                          ".youtube.com YSC=later"}));
    mirror.add(networkCookie(QStringLiteral(".youtube.com"), QStringLiteral("PREF"), "p"));
    // With the mark gone, an ordinary export succeeds again.
    QVERIFY(exporter.exportNow());

    // A deleted cookie file takes its mark with it.
    QVERIFY_OK(BrowserCookieImport::importCookieFile(chosen));
    QVERIFY(CookieUtils::deleteCookieFile());
    QVERIFY(!CookieUtils::isCookieFileImported());
    // With neither file nor mark, export is allowed again.
    QVERIFY(exporter.exportNow());
}

void TestBrowserCookies::partialSave_replacesTheTargetOnlyWhenComplete() {
    const QString target = m_dirs->path(QStringLiteral("saved/report.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(writeAll(target, "the older report"));
    // The partial file is the target's name hidden behind a leading dot with a .tarnwick-partial
    // suffix, in the same folder as the target.
    const QString partial = PartialSave::partialPathFor(target);
    QCOMPARE(partial, m_dirs->path(QStringLiteral("saved/.report.pdf.tarnwick-partial")));
    // begin records the partial path in a journal. The journal is gone once complete finishes, as
    // checked below.
    QVERIFY_OK(PartialSave::begin(partial));
    QVERIFY(writeAll(partial, "the new report"));
    // While the partial file is being written, the target keeps its old content.
    QCOMPARE(readAll(target), QByteArray("the older report"));
    QVERIFY_OK(PartialSave::complete(partial, target));
    QCOMPARE(readAll(target), QByteArray("the new report"));
    // Only the target is left in the folder, hidden files included, so no partial file remains.
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("report.pdf")});
    QVERIFY(!QFile::exists(PartialSave::journalPath()));

    // The partial file went missing (removed by someone else): the target stays.
    QVERIFY_OK(PartialSave::begin(partial));
    // complete fails when the partial file is missing and leaves the target's content in place.
    QVERIFY(!PartialSave::complete(partial, target));
    QCOMPARE(readAll(target), QByteArray("the new report"));
    // discard ends this save, so it leaves nothing behind for the journal check at the end.
    PartialSave::discard(partial);

    // A place that cannot take the file (a folder of that name): the folder stays whole, and
    // the partial file goes when discarded.
    const QString folder = m_dirs->path(QStringLiteral("saved/album"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + QStringLiteral("/track.mp3"), "music"));
    // The target path is an existing folder with a file in it, so the rename cannot replace it.
    const QString stuck = PartialSave::partialPathFor(folder);
    QVERIFY_OK(PartialSave::begin(stuck));
    QVERIFY(writeAll(stuck, "a page's file"));
    QVERIFY(!PartialSave::complete(stuck, folder));
    QCOMPARE(readAll(folder + QStringLiteral("/track.mp3")), QByteArray("music"));
    PartialSave::discard(stuck);
    QVERIFY(!QFile::exists(stuck));
    QVERIFY(!QFile::exists(PartialSave::journalPath()));
}

void TestBrowserCookies::partialSave_leftoversOfEarlierRunsAreRemoved() {
    const QString downloads = m_dirs->path(QStringLiteral("downloads"));
    const QString elsewhere = m_dirs->path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(downloads) && QDir().mkpath(elsewhere));
    // A save the last run had under way in a folder the user chose (the engine's own
    // temporary included), and stray partial files in the download folder.
    const QString underWay = PartialSave::partialPathFor(elsewhere + QStringLiteral("/a.zip"));
    QVERIFY_OK(PartialSave::begin(underWay));
    QVERIFY(writeAll(underWay + QStringLiteral(".download"), "half"));
    // Leftovers match the hidden ".name.tarnwick-partial" pattern, with or without .download after
    // it.
    const QStringList leftovers = {downloads + QStringLiteral("/.b.txt.tarnwick-partial"),
                                   downloads + QStringLiteral("/.c.txt.tarnwick-partial.download")};
    // Files that merely look alike are kept, and so is anything the journal names that is not
    // a partial file.
    const QStringList kept = {
        downloads + QStringLiteral("/b.txt"), downloads + QStringLiteral("/b.txt.tarnwick-partial"),
        downloads + QStringLiteral("/.hidden"), elsewhere + QStringLiteral("/a.zip"),
        elsewhere + QStringLiteral("/notes.txt")};
    for (const QString &path : leftovers + kept)
        QVERIFY(writeAll(path, "x"));
    // The journal also names notes.txt, which is not a partial file, so removeLeftovers must keep
    // it.
    QVERIFY_OK(PartialSave::begin(elsewhere + QStringLiteral("/notes.txt")));

    PartialSave::removeLeftovers(downloads);
    // The journaled save's .download temporary is removed, even though it lies outside the
    // download folder.
    for (const QString &path : leftovers + QStringList{underWay + QStringLiteral(".download")})
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(!QFile::exists(PartialSave::journalPath()));
}

void TestBrowserCookies::importFile_keepsTheSitesValidCookies() {
    const QString exported = m_dirs->path(QStringLiteral("exported.txt"));
    // The file mixes an HttpOnly-prefixed line, CRLF line endings, an expired cookie, a foreign
    // domain, a lookalike host and a damaged line.
    QVERIFY(writeAll(exported, "# Netscape HTTP Cookie File\n"
                               "#HttpOnly_.youtube.com\tTRUE\t/\tTRUE\t4102444800\tSID\ts\r\n"
                               ".youtube.com\tTRUE\t/\tTRUE\t4102444800\tHSID\th\r\n"
                               ".youtube.com\tTRUE\t/\tTRUE\t1000\tEXPIRED\tx\n"
                               ".example.org\tTRUE\t/\tFALSE\t0\tOTHER\to\n"
                               "youtube.com.evil.example\tFALSE\t/\tFALSE\t0\tSID\tevil\n"
                               "a damaged line\n"));
    QVERIFY_OK(BrowserCookieImport::importCookieFile(exported));
    // Only SID and HSID survive, in file order, and the HttpOnly prefix is stripped from SID's
    // domain.
    QCOMPARE(cookieFileNames(), (QStringList{".youtube.com SID=s", ".youtube.com HSID=h"}));
    // These two cookies are enough for the login check to see a sign-in.
    QVERIFY(CookieUtils::checkYouTubeLogin());
}

void TestBrowserCookies::importFile_badFilesLeaveTheCookieFileAlone_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << QByteArray() << "Cannot read";
    QTest::newRow("JSON export") << QByteArray(
                                        "[{\"domain\": \".youtube.com\", \"name\": \"SID\"}]")
                                 << "not a cookie file";
    QTest::newRow("other sites only")
        << QByteArray(".example.org\tTRUE\t/\tFALSE\t0\tSID\tx\n") << "no YouTube cookies";
    QTest::newRow("only expired") << QByteArray(".youtube.com\tTRUE\t/\tFALSE\t1000\tSID\tx\n")
                                  << "no YouTube cookies";
    // One byte over the import limit.
    QTest::newRow("too large") << QByteArray(BrowserCookieImport::kMaxFileSize + 1, 'x')
                               << "too large";
}

void TestBrowserCookies::importFile_badFilesLeaveTheCookieFileAlone() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    writeSignedInFile();
    const QByteArray before = readAll(CookieUtils::cookieFilePath());
    const QString path = m_dirs->path(QStringLiteral("chosen.txt"));
    // Empty content leaves chosen.txt unwritten, which gives the missing-file row.
    if (!content.isEmpty())
        QVERIFY(writeAll(path, content));
    const Status status = BrowserCookieImport::importCookieFile(path);
    // Each row must fail with its own reason and leave the signed-in file byte-for-byte as it was.
    QVERIFY(!status);
    QVERIFY2(status.error().contains(error), qPrintable(status.error()));
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);
}

void TestBrowserCookies::findBrowserProfiles_findsProfilesWithCookies() {
    const QString home = m_dirs->path(QStringLiteral("home"));
    // This profile holds an empty cookie database, which still counts as a profile with cookies.
    QVERIFY(
        makeFirefoxProfile(home + QStringLiteral("/.mozilla/firefox/ab12.default-release"), {}));
    // A profile folder without a database, and the Crashpad folder with no Cookies file below,
    // must not be listed.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.mozilla/firefox/empty.profile")));
    // Two layouts are covered: a Cookies file under Network/, and a Cookies file directly in the
    // profile folder.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/chromium/Default/Network")));
    QVERIFY(writeAll(home + QStringLiteral("/.config/chromium/Default/Network/Cookies"), "x"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/google-chrome/Profile 1")));
    QVERIFY(writeAll(home + QStringLiteral("/.config/google-chrome/Profile 1/Cookies"), "x"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/google-chrome/Crashpad")));
    const QList<BrowserProfile> found = findBrowserProfiles(home);
    QStringList labels;
    for (const BrowserProfile &profile : found)
        labels.append(profile.label());
    // Each label is the browser's name with the profile folder in brackets, and the profiles are
    // listed in this order.
    QCOMPARE(labels, (QStringList{"Firefox (ab12.default-release)", "Chromium (Default)",
                                  "Google Chrome (Profile 1)"}));
    // The spec handed to the tool is the browser key, a colon and the full profile path.
    QCOMPARE(found[0].ytDlpSpec(),
             "firefox:" + home + QStringLiteral("/.mozilla/firefox/ab12.default-release"));
}

void TestBrowserCookies::importFromBrowser_readsAFirefoxProfileThroughYtDlp() {
    // The test needs the real yt-dlp executable on PATH, and fails rather than skips without it.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
             "yt-dlp is not installed (scripts/setup installs it)");
    const QString profile = m_dirs->path(QStringLiteral("home/.mozilla/firefox/x.default"));
    // Five rows: two live site cookies, a live google.com cookie, an expired cookie and a foreign
    // one. The last two must not reach the file.
    QVERIFY(makeFirefoxProfile(profile, {{".youtube.com", "SID", "ff-sid", kFuture},
                                         {"www.youtube.com", "LOGIN_INFO", "ff-login", kFuture},
                                         {".google.com", "HSID", "ff-google", kFuture},
                                         {".youtube.com", "OLD", "expired", 1000},
                                         {".example.org", "OTHER", "other-site", kFuture}}));
    BrowserCookieImport import;
    // Set by the callback. The import reports back later, hence the wait of up to 60 s below.
    std::optional<Status> outcome;
    import.importFromBrowser({QStringLiteral("firefox"), QStringLiteral("x.default"), profile},
                             [&outcome](const Status &status) { outcome = status;
});
QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60000);
QVERIFY_OK(*outcome);
QStringList names = cookieFileNames();
// Sorted so that the check does not depend on the order of lines in the file.
names.sort();
QCOMPARE(names, (QStringList{".google.com HSID=ff-google", ".youtube.com SID=ff-sid",
                             "www.youtube.com LOGIN_INFO=ff-login"}));
QVERIFY(CookieUtils::checkYouTubeLogin());
// An import from a browser sets the same mark as an import from a file.
QVERIFY(CookieUtils::isCookieFileImported());
// yt-dlp's own copy of every cookie it read is gone.
QCOMPARE(QDir(CookieUtils::cookieDirectory()).entryList(QDir::Files),
         (QStringList{QStringLiteral("youtube.imported"), QStringLiteral("youtube.txt")}));
}

void TestBrowserCookies::importFromBrowser_withoutSiteCookiesKeepsTheFile() {
    // The test starts from a signed-in file, so any overwrite would show in the byte comparison.
    writeSignedInFile();
    const QByteArray before = readAll(CookieUtils::cookieFilePath());
    const QString profile = m_dirs->path(QStringLiteral("home/.mozilla/firefox/y.default"));
    QVERIFY(makeFirefoxProfile(profile, {{".example.org", "SID", "other", kFuture}}));
    BrowserCookieImport import;
    std::optional<Status> outcome;
    import.importFromBrowser({QStringLiteral("firefox"), QStringLiteral("y.default"), profile},
                             [&outcome](const Status &status) { outcome = status;
});
QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60000);
// A profile with only a foreign cookie fails with the site's reason, and the file stays.
QVERIFY(!*outcome);
QVERIFY2(outcome->error().contains(QLatin1String("no YouTube cookies")),
         qPrintable(outcome->error()));
QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);

// A profile folder without a cookie database: yt-dlp's reason is passed on.
outcome.reset();
    import.importFromBrowser({QStringLiteral("firefox"), QStringLiteral("gone"),
                              m_dirs->path(QStringLiteral("home/none"))},
                             [&outcome](const Status &status) { outcome = status;
    });
    // For a missing profile folder, the tool's own error text reaches the status.
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60000);
    QVERIFY(!*outcome);
    QVERIFY2(outcome->error().contains(QLatin1String("could not find firefox cookies")),
             qPrintable(outcome->error()));
    // Nothing is written on this failure either.
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);
    }

    // Runs the tests under a QCoreApplication rather than a GUI application, since nothing here
    // opens a window.
    QTEST_GUILESS_MAIN(TestBrowserCookies)
#include "test_browser_cookies.moc"
