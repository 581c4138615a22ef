// Link tests and the video site's cookie file, down to whether the real yt-dlp reads it.
#include "test_support.h"
#include "utils/cookie_utils.h"
#include "utils/validate_link.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace {

constexpr QFileDevice::Permissions kModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kMode0600 = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kMode0700 = kMode0600 | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kMode0644 =
    kMode0600 | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kMode0755 = kMode0700 | QFileDevice::ReadGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther;

const QString kSignInLink = QStringLiteral("https://www.youtube.com/");

QFileDevice::Permissions mode(const QString &path) {
    return QFile::permissions(path) & kModeBits;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// A cookie line as the file holds it, for the sign-in checks.
QString line(const QString &name, const QString &value = QStringLiteral("v")) {
    return QStringLiteral(".youtube.com\tTRUE\t/\tTRUE\t0\t") + name + QLatin1Char('\t') + value +
           QLatin1Char('\n');
}

// Every message logged while it lives.
class MessageLog {
public:
    MessageLog() {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                               const QString &text) { s_messages.append(text); });
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// A web server on 127.0.0.1 that answers every request with a tiny "video/mp4" body, so that
// yt-dlp's generic extractor takes the link as a direct media link, and keeps what it was sent.
class DirectMediaServer : public QObject {
public:
    DirectMediaServer() {
        connect(&m_server, &QTcpServer::newConnection, this, &DirectMediaServer::accept);
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString link(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QStringList requests() const { return m_requests; }

private:
    void accept() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                QByteArray &received = m_pending[socket];
                received += socket->readAll();
                if (!received.contains("\r\n\r\n"))
                    return;
                m_requests.append(QString::fromLatin1(received));
                m_pending.remove(socket);
                const QByteArray body(64, '\0');
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                              body);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QStringList m_requests;
};

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
    QString described() const {
        return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(exitCode).arg(out, err);
    }
};

// Runs yt-dlp on `link` with the cookie file, keeping the event loop (and so the server) going.
ToolRun runYtDlp(const QString &program, const QString &cookieFile, const QString &link) {
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--ignore-config"), QStringLiteral("--no-cache-dir"),
                          QStringLiteral("--proxy"), QString(), QStringLiteral("--socket-timeout"),
                          QStringLiteral("10"), QStringLiteral("--cookies"), cookieFile,
                          QStringLiteral("--skip-download"), QStringLiteral("--print"),
                          QStringLiteral("%(title)s"), link});
    process.start();
    ToolRun run;
    run.finished = process.waitForStarted(10000) &&
                   QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

Q_DECLARE_METATYPE(BrowserCookie)

class TestLinksAndCookies : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void validateUrl_data();
    void validateUrl();
    void isYouTubeVideoLink_data();
    void isYouTubeVideoLink();
    void isFacebookVideoLink_data();
    void isFacebookVideoLink();

    void header_isExactlyFourLines();
    void cookieLine_data();
    void cookieLine();
    void cookieLines_oneEachInTheGivenOrder();
    void saveCookies_otherSitesWriteNothing_data();
    void saveCookies_otherSitesWriteNothing();
    void saveCookies_withoutCookiesWritesTheHeaderAlone();
    void saveCookies_siteAndItsSubdomainsWrite_data();
    void saveCookies_siteAndItsSubdomainsWrite();
    void siteCookies_byDomainSuffixAndUnexpired_data();
    void siteCookies_byDomainSuffixAndUnexpired();
    void parseCookieText_readsWhatWritersWrite();
    void saveCookies_replacesTheOlderFile();
    void saveCookies_fileIsPrivate();
    void saveCookies_unusableFolderIsFalse();
    void cookieValues_neverReachTheLog();
    void checkYouTubeLogin_data();
    void checkYouTubeLogin();
    void checkYouTubeLogin_withoutFileIsFalse();
    void deleteCookieFile();
    void getCookieContent();
    void copyCookieFileTo_withoutCookieFileWritesTheHeader();
    void copyCookieFileTo_copiesAndReplacesPrivately();

    void ytDlp_readsTheFileWeWrite();
    void ytDlp_subdomainFlagMustMatchTheDot_data();
    void ytDlp_subdomainFlagMustMatchTheDot();

private:
    void writeCookieFile(const QByteArray &content);
    std::unique_ptr<TempResourceDirs> m_dirs;
};

void TestLinksAndCookies::init() {
    m_dirs = std::make_unique<TempResourceDirs>();
}

void TestLinksAndCookies::cleanup() {
    m_dirs.reset();
}

void TestLinksAndCookies::writeCookieFile(const QByteArray &content) {
    QVERIFY(CookieUtils::ensureCookiesDirectoryExists());
    QVERIFY(writeAll(CookieUtils::cookieFilePath(), content));
}

void TestLinksAndCookies::validateUrl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("null") << QString() << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("bare host") << "example.com" << false;
    QTest::newRow("scheme-relative") << "//example.com/a" << false;
    QTest::newRow("ftp") << "ftp://x" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:a@example.org" << false;
    QTest::newRow("http without host") << "http://" << false;
    QTest::newRow("https without host") << "https:///watch?v=1" << false;
    QTest::newRow("blank in host") << "https://exa mple.org/" << false;
    QTest::newRow("video link") << "https://www.youtube.com/watch?v=1" << true;
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.ORG/A" << true;
    QTest::newRow("port and address") << "http://127.0.0.1:8080/a" << true;
    QTest::newRow("blanks around") << "  https://example.org/a  " << true;
    QTest::newRow("blank in path") << "https://example.org/a b" << true;
    QTest::newRow("non-ASCII") << "https://example.org/vid\u00e9o" << true;
}

void TestLinksAndCookies::validateUrl() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(::validateUrl(text), valid);
}

void TestLinksAndCookies::isYouTubeVideoLink_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("video");
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc" << true;
    QTest::newRow("mobile watch") << "https://m.youtube.com/watch?v=abc" << true;
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/abc" << true;
    QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true;
    QTest::newRow("short link alone") << "https://youtu.be/abc" << false;
    QTest::newRow("short link with watch") << "https://youtu.be/watch?v=abc" << true;
    QTest::newRow("short link with shorts") << "https://youtu.be/shorts/abc" << true;
    QTest::newRow("home page") << "https://www.youtube.com/" << false;
    QTest::newRow("channel") << "https://www.youtube.com/@someone" << false;
    QTest::newRow("watch without /") << "https://www.youtube.com?watch?v=abc" << false;
    QTest::newRow("another site's watch") << "https://example.org/watch?v=abc" << false;
    QTest::newRow("another site's shorts") << "https://example.org/shorts/abc" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinksAndCookies::isYouTubeVideoLink() {
    QFETCH(QString, link);
    QFETCH(bool, video);
    QCOMPARE(::isYouTubeVideoLink(link), video);
}

void TestLinksAndCookies::isFacebookVideoLink_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("video");
    QTest::newRow("watch") << "https://www.facebook.com/watch?v=123" << true;
    QTest::newRow("stories") << "https://www.facebook.com/stories/123" << true;
    QTest::newRow("profile") << "https://www.facebook.com/someone" << false;
    QTest::newRow("host without www") << "https://facebook.com/watch?v=123" << false;
    QTest::newRow("mobile host") << "https://m.facebook.com/watch?v=123" << false;
    QTest::newRow("no / before the host") << "www.facebook.com/watch?v=123" << false;
    QTest::newRow("another site") << "https://example.org/watch?v=123" << false;
    QTest::newRow("video site") << "https://www.youtube.com/watch?v=123" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinksAndCookies::isFacebookVideoLink() {
    QFETCH(QString, link);
    QFETCH(bool, video);
    QCOMPARE(::isFacebookVideoLink(link), video);
}

void TestLinksAndCookies::header_isExactlyFourLines() {
    const QString text = CookieUtils::cookieFileText({});
    QVERIFY(text.endsWith(QLatin1String("\n\n")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5); // four lines, each ended by "\n"
    QCOMPARE(lines[0], QStringLiteral("# Netscape HTTP Cookie File"));
    QVERIFY(lines[1].startsWith(QLatin1String("# ")));
    const QUrl address(lines[1].mid(2), QUrl::StrictMode);
    QVERIFY2(address.isValid() && address.scheme().startsWith(QLatin1String("http")),
             qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("# This is a generated file! Do not edit."));
    QCOMPARE(lines[3], QString());
    QCOMPARE(lines[4], QString());
}

void TestLinksAndCookies::cookieLine_data() {
    QTest::addColumn<BrowserCookie>("cookie");
    QTest::addColumn<QString>("expected");
    auto cookie = [](const char *name, const char *value, const char *domain, const char *path,
                     bool secure, std::optional<qint64> expiry) {
        return BrowserCookie{QString::fromUtf8(name),
                             QString::fromUtf8(value),
                             QString::fromUtf8(domain),
                             QString::fromUtf8(path),
                             secure,
                             expiry};
    };
    QTest::newRow("domain cookie") << cookie("SID", "abc", ".youtube.com", "/", true, 1767225600)
                                   << ".youtube.com\tTRUE\t/\tTRUE\t1767225600\tSID\tabc";
    QTest::newRow("host-only cookie")
        << cookie("PREF", "f6=8", "www.youtube.com", "/feed", false, 1)
        << "www.youtube.com\tFALSE\t/feed\tFALSE\t1\tPREF\tf6=8";
    QTest::newRow("no domain: the video site, host-only")
        << cookie("YSC", "x", "", "/", true, 5) << "youtube.com\tFALSE\t/\tTRUE\t5\tYSC\tx";
    QTest::newRow("no path") << cookie("a", "b", ".youtube.com", "", false, 7)
                             << ".youtube.com\tTRUE\t/\tFALSE\t7\ta\tb";
    QTest::newRow("no expiry") << cookie("a", "b", ".youtube.com", "/", false, std::nullopt)
                               << ".youtube.com\tTRUE\t/\tFALSE\t0\ta\tb";
    QTest::newRow("address host") << cookie("local", "1", "127.0.0.1", "/", false, std::nullopt)
                                  << "127.0.0.1\tFALSE\t/\tFALSE\t0\tlocal\t1";
    QTest::newRow("empty value") << cookie("CONSENT", "", ".youtube.com", "/", true, std::nullopt)
                                 << ".youtube.com\tTRUE\t/\tTRUE\t0\tCONSENT\t";
    QTest::newRow("tab and line break in a value stay on the line")
        << cookie("n", "a\tb\nc", ".youtube.com", "/", false, std::nullopt)
        << ".youtube.com\tTRUE\t/\tFALSE\t0\tn\ta b c";
    QTest::newRow("the flag follows the domain as written")
        << cookie("a", "b", "\r.youtube.com", "/", false, std::nullopt)
        << ".youtube.com\tTRUE\t/\tFALSE\t0\ta\tb";
}

void TestLinksAndCookies::cookieLine() {
    QFETCH(BrowserCookie, cookie);
    QFETCH(QString, expected);
    const QString header = CookieUtils::cookieFileText({});
    const QString text = CookieUtils::cookieFileText({cookie});
    QVERIFY(text.startsWith(header));
    QCOMPARE(text.mid(header.size()), expected + QLatin1Char('\n'));
}

void TestLinksAndCookies::cookieLines_oneEachInTheGivenOrder() {
    QList<BrowserCookie> cookies;
    for (const char *name : {"Z", "A", "M", "A"})
        cookies.append({.name = QString::fromLatin1(name),
                        .value = QStringLiteral("v"),
                        .domain = QStringLiteral(".youtube.com")});
    const QString text = CookieUtils::cookieFileText(cookies);
    const QStringList lines =
        text.mid(CookieUtils::cookieFileText({}).size()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QString());
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 7);
        names.append(fields[5]);
    }
    QCOMPARE(names, (QStringList{"Z", "A", "M", "A"}));
}

void TestLinksAndCookies::saveCookies_otherSitesWriteNothing_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("another site") << "https://example.org/watch?v=1";
    QTest::newRow("short-link domain") << "https://youtu.be/abc";
    QTest::newRow("empty") << "";
    // The host decides, not a text search in the link.
    QTest::newRow("look-alike host") << "https://youtube.com.evil.example/watch?v=1";
    QTest::newRow("domain inside a longer name") << "https://notyoutube.com/";
    QTest::newRow("domain in the query") << "https://evil.example/?next=youtube.com";
    QTest::newRow("domain in the path") << "https://evil.example/www.youtube.com/";
}

void TestLinksAndCookies::saveCookies_otherSitesWriteNothing() {
    QFETCH(QString, link);
    const QList<BrowserCookie> cookies{{.name = QStringLiteral("SID"),
                                        .value = QStringLiteral("new"),
                                        .domain = QStringLiteral(".youtube.com")}};
    QVERIFY(!CookieUtils::saveCookies(cookies, link));
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath()));

    QVERIFY(CookieUtils::saveCookies({}, kSignInLink));
    const QByteArray before = readAll(CookieUtils::cookieFilePath());
    QVERIFY(!CookieUtils::saveCookies(cookies, link));
    QCOMPARE(readAll(CookieUtils::cookieFilePath()), before);
}

void TestLinksAndCookies::saveCookies_withoutCookiesWritesTheHeaderAlone() {
    QVERIFY(CookieUtils::saveCookies({}, QStringLiteral("https://accounts.youtube.com/signin")));
    const QByteArray content = readAll(CookieUtils::cookieFilePath());
    QCOMPARE(content, CookieUtils::cookieFileText({}).toUtf8());
    QCOMPARE(content.count('\n'), 4);
}

void TestLinksAndCookies::saveCookies_siteAndItsSubdomainsWrite_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("main host") << "https://www.youtube.com/watch?v=1";
    QTest::newRow("bare domain") << "https://youtube.com/";
    QTest::newRow("other sub-domain") << "https://m.youtube.com/feed";
    QTest::newRow("upper case") << "HTTPS://WWW.YOUTUBE.COM/";
    QTest::newRow("plain http") << "http://www.youtube.com/";
}

void TestLinksAndCookies::saveCookies_siteAndItsSubdomainsWrite() {
    QFETCH(QString, link);
    QVERIFY(CookieUtils::saveCookies({}, link));
    QVERIFY(QFile::exists(CookieUtils::cookieFilePath()));
}

void TestLinksAndCookies::siteCookies_byDomainSuffixAndUnexpired_data() {
    QTest::addColumn<QString>("domain");
    QTest::addColumn<qint64>("expiry"); // 0: a session cookie
    QTest::addColumn<bool>("kept");
    const qint64 future = 4102444800; // 2100
    QTest::newRow("site, domain cookie") << ".youtube.com" << future << true;
    QTest::newRow("site, host-only") << "www.youtube.com" << future << true;
    QTest::newRow("site, bare domain") << "youtube.com" << future << true;
    QTest::newRow("site, upper case") << ".YouTube.com" << future << true;
    QTest::newRow("account provider") << ".google.com" << future << true;
    QTest::newRow("account provider's host") << "accounts.google.com" << future << true;
    QTest::newRow("session cookie") << ".youtube.com" << qint64(0) << true;
    QTest::newRow("expired") << ".youtube.com" << qint64(1000) << false;
    QTest::newRow("look-alike host") << "youtube.com.evil.example" << future << false;
    QTest::newRow("look-alike domain") << ".youtube.com.evil.example" << future << false;
    QTest::newRow("longer name") << ".notyoutube.com" << future << false;
    QTest::newRow("provider look-alike") << "google.com.evil" << future << false;
    QTest::newRow("another site") << ".example.org" << future << false;
    QTest::newRow("no domain") << "" << future << false;
    // Domains that are no host name, read from an imported file: yt-dlp would take the first
    // two lines for comments, and the line break would move the domain's leading dot.
    QTest::newRow("comment mark") << "#x.youtube.com" << future << false;
    QTest::newRow("cookie jar's comment mark") << "$#HttpOnly_.youtube.com" << future << false;
    QTest::newRow("carriage return") << "\r.youtube.com" << future << false;
    QTest::newRow("blank") << " .youtube.com" << future << false;
}

void TestLinksAndCookies::siteCookies_byDomainSuffixAndUnexpired() {
    QFETCH(QString, domain);
    QFETCH(qint64, expiry);
    QFETCH(bool, kept);
    const BrowserCookie cookie{.name = QStringLiteral("SID"),
                               .value = QStringLiteral("v"),
                               .domain = domain,
                               .expiry = expiry > 0 ? std::optional<qint64>(expiry) : std::nullopt};
    const qint64 now = 1'700'000'000;
    QCOMPARE(CookieUtils::selectSiteCookies({cookie}, now).size(), kept ? 1 : 0);
}

void TestLinksAndCookies::parseCookieText_readsWhatWritersWrite() {
    const QList<BrowserCookie> written{{.name = QStringLiteral("SID"),
                                        .value = QStringLiteral("a b\u00e9"),
                                        .domain = QStringLiteral(".youtube.com"),
                                        .path = QStringLiteral("/"),
                                        .secure = true,
                                        .expiry = 4102444800},
                                       {.name = QStringLiteral("LOGIN_INFO"),
                                        .value = QStringLiteral("x:y=z"),
                                        .domain = QStringLiteral("www.youtube.com"),
                                        .path = QStringLiteral("/")}};
    int damaged = -1;
    const QString text = CookieUtils::cookieFileText(written) +
                         // as yt-dlp writes them, with Windows line ends, then damaged lines
                         QStringLiteral("#HttpOnly_.youtube.com\tTRUE\t/\tFALSE\t\tHSID\th\r\n"
                                        "only\tfour\tfields\there\n"
                                        ".youtube.com\tTRUE\t/\tFALSE\tsoon\tBAD\tv\n"
                                        "\tTRUE\t/\tFALSE\t0\tNODOMAIN\tv\n");
    const QList<BrowserCookie> read = CookieUtils::parseCookieText(text, &damaged);
    QCOMPARE(damaged, 3);
    QCOMPARE(read.size(), 3);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read[i].name, written[i].name);
        QCOMPARE(read[i].value, written[i].value);
        QCOMPARE(read[i].domain, written[i].domain);
        QCOMPARE(read[i].path, written[i].path);
        QCOMPARE(read[i].secure, written[i].secure);
        QCOMPARE(read[i].expiry, written[i].expiry);
    }
    QCOMPARE(read[2].name, QStringLiteral("HSID"));
    QCOMPARE(read[2].value, QStringLiteral("h"));
    QCOMPARE(read[2].expiry, std::nullopt);
}

void TestLinksAndCookies::saveCookies_replacesTheOlderFile() {
    const BrowserCookie first{.name = QStringLiteral("first"), .value = QStringLiteral("1")};
    const BrowserCookie second{.name = QStringLiteral("second"),
                               .value = QStringLiteral("\u00e9\U0001F600")};
    QVERIFY(CookieUtils::saveCookies({first, first}, kSignInLink));
    QVERIFY(CookieUtils::saveCookies({second}, kSignInLink));
    QCOMPARE(readAll(CookieUtils::cookieFilePath()),
             (CookieUtils::cookieFileText({}) +
              QStringLiteral("youtube.com\tFALSE\t/\tFALSE\t0\tsecond\t\u00e9\U0001F600\n"))
                 .toUtf8());
}

void TestLinksAndCookies::saveCookies_fileIsPrivate() {
    QVERIFY(!QFile::exists(CookieUtils::cookieDirectory()));
    QVERIFY(CookieUtils::saveCookies({}, kSignInLink));
    QCOMPARE(mode(CookieUtils::cookieFilePath()), kMode0600);
    QCOMPARE(mode(CookieUtils::cookieDirectory()), kMode0700);

    // A folder and file left readable by others, by an older version or by hand, are tightened.
    QVERIFY(QFile::setPermissions(CookieUtils::cookieDirectory(), kMode0755));
    QVERIFY(QFile::setPermissions(CookieUtils::cookieFilePath(), kMode0644));
    QVERIFY(CookieUtils::saveCookies({}, kSignInLink));
    QCOMPARE(mode(CookieUtils::cookieFilePath()), kMode0600);
    QCOMPARE(mode(CookieUtils::cookieDirectory()), kMode0700);
}

void TestLinksAndCookies::saveCookies_unusableFolderIsFalse() {
    const QString blocker = m_dirs->path(QStringLiteral("blocker"));
    QVERIFY(writeAll(blocker, "a file, not a folder"));
    setResourcePaths(blocker + QStringLiteral("/resource"), m_dirs->document());
    QVERIFY(!CookieUtils::ensureCookiesDirectoryExists());
    QVERIFY(!CookieUtils::saveCookies({}, kSignInLink));
    QVERIFY(!CookieUtils::getCookieContent());
    QVERIFY(!CookieUtils::deleteCookieFile());
}

void TestLinksAndCookies::cookieValues_neverReachTheLog() {
    const QString secret = QStringLiteral("s3cr3t-value-9f8e7d");
    const QList<BrowserCookie> cookies{
        {.name = QStringLiteral("SID"), .value = secret, .domain = QStringLiteral(".youtube.com")},
        {.name = QStringLiteral("HSID"),
         .value = secret,
         .domain = QStringLiteral(".youtube.com")}};
    MessageLog log;
    QVERIFY(CookieUtils::saveCookies(cookies, kSignInLink));
    QVERIFY(CookieUtils::checkYouTubeLogin());
    QVERIFY(CookieUtils::getCookieContent());
    QVERIFY(CookieUtils::copyCookieFileTo(m_dirs->path(QStringLiteral("copy.txt"))));
    QVERIFY(CookieUtils::deleteCookieFile());
    QVERIFY(!log.messages().isEmpty()); // something was logged, and none of it the value
    for (const QString &message : log.messages())
        QVERIFY2(!message.contains(secret), qPrintable(message));
}

void TestLinksAndCookies::checkYouTubeLogin_data() {
    QTest::addColumn<QString>("body"); // what follows the header
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("header only") << "" << false;
    QTest::newRow("one SID line") << line("SID") << false;
    QTest::newRow("SID and HSID") << line("SID") + line("HSID") << true;
    QTest::newRow("LOGIN_INFO and SAPISID") << line("LOGIN_INFO") + line("SAPISID") << true;
    QTest::newRow("__Secure-3PSID and SSID") << line("__Secure-3PSID") + line("SSID") << true;
    QTest::newRow("two SID lines") << line("SID") + line("SID") << true;
    QTest::newRow("other cookies")
        << line("PREF") + line("VISITOR_INFO1_LIVE") + line("YSC") << false;
    QTest::newRow("a line counts once") << line("SID", "HSID-SSID-APISID") << false;
    // Only the name column counts: a value or a longer name holding a sign-in name does not.
    QTest::newRow("a name in the value")
        << line("PREF", "after-LOGIN_INFO") + line("HSID") << false;
    QTest::newRow("a name inside a longer name") << line("SIDCC") + line("HSID") << false;
    QTest::newRow("a name in the domain")
        << "SID.youtube.com\tFALSE\t/\tFALSE\t0\tPREF\tv\n" + line("HSID") << false;
    QTest::newRow("yt-dlp's HttpOnly lines") << "#HttpOnly_" + line("SID") + line("HSID") << true;
    QTest::newRow("commented lines skipped")
        << "# " + line("SID") + "#" + line("HSID") + line("APISID") << false;
    QTest::newRow("blank lines skipped") << "\n   \n\t\n" + line("SID") + " \n\n" << false;
    QTest::newRow("no line break at the end") << line("SID") + line("HSID").chopped(1) << true;
}

void TestLinksAndCookies::checkYouTubeLogin() {
    QFETCH(QString, body);
    QFETCH(bool, signedIn);
    writeCookieFile((CookieUtils::cookieFileText({}) + body).toUtf8());
    QCOMPARE(CookieUtils::checkYouTubeLogin(), signedIn);
}

void TestLinksAndCookies::checkYouTubeLogin_withoutFileIsFalse() {
    QVERIFY(!CookieUtils::checkYouTubeLogin());
    writeCookieFile(line("SID").toUtf8() + line("HSID").toUtf8());
    QVERIFY(CookieUtils::checkYouTubeLogin());
    QVERIFY(CookieUtils::deleteCookieFile());
    QVERIFY(!CookieUtils::checkYouTubeLogin());
}

void TestLinksAndCookies::deleteCookieFile() {
    QVERIFY(!CookieUtils::deleteCookieFile());
    QVERIFY(CookieUtils::saveCookies({}, kSignInLink));
    QVERIFY(CookieUtils::deleteCookieFile());
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath()));
    QVERIFY(QFileInfo(CookieUtils::cookieDirectory()).isDir());
    QVERIFY(!CookieUtils::deleteCookieFile());
}

void TestLinksAndCookies::getCookieContent() {
    QVERIFY(!CookieUtils::getCookieContent());
    const QString content = QStringLiteral("any text \u00e9\U0001F600\nsecond line\n");
    writeCookieFile(content.toUtf8());
    QCOMPARE(CookieUtils::getCookieContent(), std::optional(content));
    writeCookieFile(QByteArray());
    QCOMPARE(CookieUtils::getCookieContent(), std::optional(QString()));
}

void TestLinksAndCookies::copyCookieFileTo_withoutCookieFileWritesTheHeader() {
    const QString target = m_dirs->path(QStringLiteral("cookies.youtube.txt"));
    QVERIFY(CookieUtils::copyCookieFileTo(target));
    QCOMPARE(readAll(target), CookieUtils::cookieFileText({}).toUtf8());
    QCOMPARE(mode(target), kMode0600);
    QVERIFY(!QFile::exists(CookieUtils::cookieFilePath())); // no cookie file is made

    QVERIFY(!CookieUtils::copyCookieFileTo(m_dirs->path(QStringLiteral("missing/folder/c.txt"))));
}

void TestLinksAndCookies::copyCookieFileTo_copiesAndReplacesPrivately() {
    const QString target = m_dirs->path(QStringLiteral("cookies.youtube.txt"));
    QVERIFY(writeAll(target, "older run's copy, much longer than the new one\n"));
    QVERIFY(QFile::setPermissions(target, kMode0644));
    QVERIFY(CookieUtils::saveCookies(
        {{.name = QStringLiteral("SID"), .value = QStringLiteral("1")}}, kSignInLink));
    QVERIFY(CookieUtils::copyCookieFileTo(target));
    QCOMPARE(readAll(target), readAll(CookieUtils::cookieFilePath()));
    QCOMPARE(mode(target), kMode0600);
}

void TestLinksAndCookies::ytDlp_readsTheFileWeWrite() {
    const QString ytDlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QVERIFY2(!ytDlp.isEmpty(), "yt-dlp is not installed (scripts/setup installs it)");
    const QList<BrowserCookie> cookies{
        {.name = QStringLiteral("SID"),
         .value = QStringLiteral("domain-wide"),
         .domain = QStringLiteral(".youtube.com"),
         .path = QStringLiteral("/"),
         .secure = true,
         .expiry = 4102444800},
        {.name = QStringLiteral("HSID"),
         .value = QStringLiteral("host-only"),
         .domain = QStringLiteral("www.youtube.com")},
        {.name = QStringLiteral("local"),
         .value = QStringLiteral("sent-to-us"),
         .domain = QStringLiteral("127.0.0.1")},
    };
    QVERIFY(CookieUtils::saveCookies(cookies, kSignInLink));
    // As a download does: the tool gets a copy, which it rewrites when it exits.
    const QString runCopy = m_dirs->path(QStringLiteral("cookies.youtube.txt"));
    QVERIFY(CookieUtils::copyCookieFileTo(runCopy));

    DirectMediaServer server;
    QVERIFY(server.listen());
    const ToolRun run = runYtDlp(ytDlp, runCopy, server.link(QStringLiteral("/clip.mp4")));
    QVERIFY2(run.finished, qPrintable(run.described()));
    QVERIFY2(!run.err.contains(QLatin1String("invalid Netscape format cookies file")),
             qPrintable(run.described()));
    QVERIFY2(run.exitCode == 0, qPrintable(run.described()));
    QCOMPARE(run.out.trimmed(), QStringLiteral("clip"));
    // The host-only cookie for the server's address was read and sent back to it.
    bool sent = false;
    for (const QString &request : server.requests())
        sent = sent || request.contains(QLatin1String("local=sent-to-us"));
    QVERIFY2(sent, qPrintable(server.requests().join(QLatin1String("\n---\n"))));
}

void TestLinksAndCookies::ytDlp_subdomainFlagMustMatchTheDot_data() {
    QTest::addColumn<QString>("cookieLine");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("host-only, FALSE") << "www.youtube.com\tFALSE\t/\tFALSE\t0\tHSID\tx" << true;
    QTest::newRow("domain, TRUE") << ".youtube.com\tTRUE\t/\tFALSE\t0\tSID\tx" << true;
    QTest::newRow("host-only, TRUE") << "www.youtube.com\tTRUE\t/\tFALSE\t0\tHSID\tx" << false;
    QTest::newRow("domain, FALSE") << ".youtube.com\tFALSE\t/\tFALSE\t0\tSID\tx" << false;
}

// The writer's rule is what yt-dlp demands: the same file with one mismatching line is refused.
void TestLinksAndCookies::ytDlp_subdomainFlagMustMatchTheDot() {
    QFETCH(QString, cookieLine);
    QFETCH(bool, accepted);
    const QString ytDlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QVERIFY2(!ytDlp.isEmpty(), "yt-dlp is not installed (scripts/setup installs it)");
    const QString file = m_dirs->path(QStringLiteral("cookies.txt"));
    QVERIFY(writeAll(file, (CookieUtils::cookieFileText({}) + cookieLine + "\n").toUtf8()));

    DirectMediaServer server;
    QVERIFY(server.listen());
    const ToolRun run = runYtDlp(ytDlp, file, server.link(QStringLiteral("/clip.mp4")));
    QVERIFY2(run.finished, qPrintable(run.described()));
    QVERIFY2(run.err.contains(QLatin1String("invalid Netscape format cookies file")) != accepted,
             qPrintable(run.described()));
    QVERIFY2((run.exitCode == 0) == accepted, qPrintable(run.described()));
}

QTEST_GUILESS_MAIN(TestLinksAndCookies)
#include "test_links_and_cookies.moc"
