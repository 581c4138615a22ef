// tarnwick-cli as a user runs it: exit statuses, output, Ctrl+C and resume, playlists, links
// that try to smuggle in arguments.
#include "e2e_support.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void download_succeedsAndListShowsIt();
    void failures_printTheErrorAndExitNonZero_data();
    void failures_printTheErrorAndExitNonZero();
    void hostileLink_neverAddsAnArgument();
    void interrupt_pausesAndResumeFinishes();
    void playlist_pickDownloadsIntoAFolder();
    void delete_removesItemAndFile();

private:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Run cli(const QStringList &arguments, int timeoutMs = 120000);
    QStringList common() const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCli::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
}

void TestCli::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

QStringList TestCli::common() const {
    return {QStringLiteral("--data-dir"), m_dir->filePath(QStringLiteral("data")),
            QStringLiteral("--download-dir"), m_dir->filePath(QStringLiteral("downloads"))};
}

TestCli::Run TestCli::cli(const QStringList &arguments, int timeoutMs) {
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI), common() + arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestCli::download_succeedsAndListShowsIt() {
    const Run run =
        cli({QStringLiteral("download"), FixtureServer::instance().url(QStringLiteral("/clip.mp4")),
             FixtureServer::instance().url(QStringLiteral("/audio.m4a")), QStringLiteral("--audio"),
             QStringLiteral("mp3")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1String("successful")), qPrintable(run.out));
    const QString downloads = m_dir->filePath(QStringLiteral("downloads"));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/clip.mp3")));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/audio.mp3")));
    QVERIFY(run.err.isEmpty()); // the engine's log is for --verbose

    const Run list = cli({QStringLiteral("list"), QStringLiteral("Audio")});
    QCOMPARE(list.exitCode, 0);
    QVERIFY2(list.out.contains(QLatin1String("Audio (folder 2): 2 items")), qPrintable(list.out));
    QVERIFY(list.out.contains(downloads + QStringLiteral("/audio.mp3")));
}

void TestCli::failures_printTheErrorAndExitNonZero_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("404") << QStringList{"download", FixtureServer::instance().url(
                                                        QStringLiteral("/missing.mp4"))}
                         << 1 << "404";
    QTest::newRow("not a web link")
        << QStringList{"download", "ftp://example.org/x"} << 1 << "Not a web link";
    QTest::newRow("start past the end")
        << QStringList{"download", "--start",
                       "00:00:20", "--end",
                       "00:00:10", FixtureServer::instance().url(QStringLiteral("/clip.mp4"))}
        << 1 << "Download config start time >= duration!";
    QTest::newRow("bad option value")
        << QStringList{"download", "--video", "mov", "http://a.b/c"} << 2 << "mov";
    QTest::newRow("unknown item") << QStringList{"resume", "99"} << 1 << "no item";
}

void TestCli::failures_printTheErrorAndExitNonZero() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, mentions);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((run.out + run.err).contains(mentions), qPrintable(run.out + run.err));
}

void TestCli::hostileLink_neverAddsAnArgument() {
    const QString marker = m_dir->filePath(QStringLiteral("pwned"));
    const QString base = FixtureServer::instance().url(QStringLiteral("/clip.mp4"));
    for (const QString &link :
         {base + QStringLiteral("\" --exec \"touch ") + marker,
          base + QStringLiteral("?a=1 --exec touch ") + marker,
          base + QStringLiteral("\"; touch ") + marker + QStringLiteral(";\"")}) {
        const Run run = cli({QStringLiteral("download"), link});
        QVERIFY(run.exitCode != 0 || !QFileInfo::exists(marker));
        QVERIFY2(!QFileInfo::exists(marker), qPrintable(link));
    }
}

void TestCli::interrupt_pausesAndResumeFinishes() {
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI),
                  common() + QStringList{QStringLiteral("download"),
                                         FixtureServer::instance().url(
                                             QStringLiteral("/slow/long.mp4?rate=500000"))});
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("downloading"),
                             60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(15000));
    QCOMPARE(process.exitCode(), 130);
    QCOMPARE(processesMentioning(m_dir->path()), QStringList());

    const Run list = cli({QStringLiteral("list")});
    QVERIFY2(list.out.contains(QLatin1String("#1 paused")), qPrintable(list.out));
    const Run resumed = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.out.contains(QLatin1String("successful")), qPrintable(resumed.out));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("downloads/long.mp4"))));
}

void TestCli::playlist_pickDownloadsIntoAFolder() {
    const QString feed = FixtureServer::instance().url(QStringLiteral("/feed.xml"));
    const Run listing = cli({QStringLiteral("playlist"), feed});
    QCOMPARE(listing.exitCode, 0);
    QVERIFY2(listing.out.contains(QLatin1String("2. Entry Two")), qPrintable(listing.out));

    const Run picked =
        cli({QStringLiteral("playlist"), feed, QStringLiteral("--pick"), QStringLiteral("2,3")});
    QCOMPARE(picked.exitCode, 0);
    const Run list = cli({QStringLiteral("list"), QStringLiteral("Playlist")});
    QVERIFY2(list.out.contains(QLatin1String("Fixture Feed (2 items)")), qPrintable(list.out));
    const QString downloads = m_dir->filePath(QStringLiteral("downloads"));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/two.mp4")));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/three.mp4")));
}

void TestCli::delete_removesItemAndFile() {
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/nodur.mp4"))})
                 .exitCode,
             0);
    const QString file = m_dir->filePath(QStringLiteral("downloads/nodur.mp4"));
    QVERIFY(QFileInfo::exists(file));
    const Run removed = cli({QStringLiteral("delete"), QStringLiteral("1")});
    QCOMPARE(removed.exitCode, 0);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(cli({QStringLiteral("list")}).out.contains(QLatin1String("0 items")));
    QCOMPARE(cli({QStringLiteral("delete"), QStringLiteral("1")}).exitCode, 1);
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
