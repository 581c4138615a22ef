// tarnwick-cli as a user runs it: exit statuses, output, Ctrl+C and resume, playlists, links
// that try to smuggle in arguments.
#include "e2e_support.h"

#include "provider/home_provider.h"
#include "shell/run_owner.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <csignal>

// Each test runs the command-line binary as a child process against the shared fixture server.
// Every test function, and every data row, gets fresh data and download folders, so no test sees
// another's library.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void download_succeedsAndListShowsIt();
    void failures_printTheErrorAndExitNonZero_data();
    void failures_printTheErrorAndExitNonZero();
    void hostileLink_neverAddsAnArgument();
    void jobs_runTheLinksInTurnAndTheEndLineTellsSizeAndSpeed_data();
    void jobs_runTheLinksInTurnAndTheEndLineTellsSizeAndSpeed();
    void interrupt_pausesAndResumeFinishes();
    void killedCli_leavesNoToolAndItsItemResumesFromWhereItStopped();
    void liveCliItem_isLeftAloneByOtherProcesses();
    void playlist_pickDownloadsIntoAFolder();
    void batch_downloadsTheListsLinksAndNamesTheBadLines();
    void batch_readsStandardInput();
    void batch_failsOnlyWhenNothingCouldBeQueued_data();
    void batch_failsOnlyWhenNothingCouldBeQueued();
    void alreadyDownloaded_isSkippedUnlessAnotherFormatOrAgain();
    void playlist_leavesOutEntriesAlreadyInTheLibrary();
    void delete_removesItemAndFile();
    void delete_keepsAnItemWhoseFileIsOutsideTheDownloadFolder();
    void options_arePerInvocationAndLeaveTheWindowsAlone();
    void resume_refusesWhatCannotBeResumed();
    void siteTexts_arePrintedWithoutControlCharacters();
    void failedDownload_printsTheToolsReason();
    void twoProcesses_shareOneLibrary();
    void newLibraryOpenedByManyAtOnce_isMadeOnce();
    void relativeFolders_work();
    void failedToolQuestion_isAskedAgainAtTheNextStart();

private:
    // Holds what one run of the binary left behind: its exit code and all of its standard output
    // and error as text.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Runs the binary with this test's folders placed before the given arguments, optionally
    // feeding input on standard input, and waits up to timeoutMs.
    Run cli(const QStringList &arguments, int timeoutMs = 120000, const QByteArray &input = {});
    QString writeList(const QByteArray &text);
    QStringList downloaded() const;
    QStringList common() const;
    // The directory is replaced in init before every test function and data row. Replacing it
    // destroys the previous QTemporaryDir, which deletes that test's library and downloads.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The server starts once for the whole program, and every later test relies on its port.
void TestCli::initTestCase() {
    QVERIFY2(FixtureServer::instance().start(), "the fixture server did not start");
}

void TestCli::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

namespace {
// The figures of an item's end line,
// "#1 successful 100.0% clip -> /path/clip.mp4, 2.3 MB in 3.1 s (742.1 kB/s)".
struct EndLine {
    QString path;
    double bytes = 0, seconds = 0, bytesPerSecond = 0;
};

// The tail of an end line is parsed into bytes, seconds and bytes per second, using decimal units.
// "2.3 MB" gives 2,300,000 bytes and "742.1 kB/s" gives 742,100. The greedy path capture stops at
// the last ", " before the size, so a path containing commas still parses. A line that does not
// end this way gives nullopt.
std::optional<EndLine> endLine(const QString &line) {
    static const QRegularExpression summary(
        QStringLiteral(" -> (.+), (\\d+(?:\\.\\d)?) (B|kB|MB|GB) in (\\d+\\.\\d) s "
                       "\\((\\d+(?:\\.\\d)?) (B|kB|MB|GB)/s\\)$"));
    static const QHash<QString, double> unit{{"B", 1}, {"kB", 1e3}, {"MB", 1e6}, {"GB", 1e9}};
    const QRegularExpressionMatch m = summary.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return EndLine{m.captured(1), m.captured(2).toDouble() * unit.value(m.captured(3)),
                   m.captured(4).toDouble(), m.captured(5).toDouble() * unit.value(m.captured(6))};
}
} // namespace

// These arguments come first on every command line cli() builds, so each run uses this test's
// folders. A test can still add its own --download-dir among its arguments, as the delete test
// does.
QStringList TestCli::common() const {
    return {QStringLiteral("--data-dir"), m_dir->filePath(QStringLiteral("data")),
            QStringLiteral("--download-dir"), m_dir->filePath(QStringLiteral("downloads"))};
}

TestCli::Run TestCli::cli(const QStringList &arguments, int timeoutMs, const QByteArray &input) {
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI), common() + arguments);
    // A null input leaves standard input unwritten and open. A non-null input, even an empty one,
    // is written and the channel is then closed, so the binary sees end of file.
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    // The output is read whether or not the process finished in time, so a hang shows up as a
    // failed comparison instead of a stuck test.
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Two links are given with --audio mp3, so both the video and the audio file become mp3 files
// named after the links' files. Listing the Audio folder afterwards must count both items.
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

// The expected exit code tells where the input is refused. Code 2 means the command line rejected
// an option value before anything ran, and code 1 means the run itself failed. mentions is
// searched in standard output and error together.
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
    // These rows use values just outside the ranges their messages name (0 fragments, 11 jobs) and
    // a word in place of a number.
    QTest::newRow("no fragments") << QStringList{"download", "--fragments", "0", "http://a.b/c"}
                                  << 2 << "--fragments: \"0\" is not a whole number from 1 to 16";
    QTest::newRow("too many jobs") << QStringList{"download", "--jobs", "11", "http://a.b/c"} << 2
                                   << "--jobs: \"11\" is not a whole number from 1 to 10";
    QTest::newRow("jobs not a number") << QStringList{"resume", "1", "--jobs", "two"} << 2
                                       << "--jobs: \"two\" is not a whole number from 1 to 10";
    QTest::newRow("a playlist that cannot be listed")
        << QStringList{"playlist", FixtureServer::instance().url(QStringLiteral("/missing.xml"))}
        << 1 << "could not be downloaded";
}

void TestCli::failures_printTheErrorAndExitNonZero() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, mentions);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((run.out + run.err).contains(mentions), qPrintable(run.out + run.err));
}

// inTurn says whether the two items' runs may not overlap: true with one job, and false with two,
// where the runs must overlap.
void TestCli::jobs_runTheLinksInTurnAndTheEndLineTellsSizeAndSpeed_data() {
    QTest::addColumn<QString>("jobs");
    QTest::addColumn<bool>("inTurn");
    QTest::newRow("one at a time") << "1" << true;
    QTest::newRow("two at a time") << "2" << false;
}

// With --jobs 1 the second link starts downloading only once the first is done. Each item's
// last line tells the bytes it fetched (here the size of its file), the time its run took and
// the average speed.
void TestCli::jobs_runTheLinksInTurnAndTheEndLineTellsSizeAndSpeed() {
    QFETCH(QString, jobs);
    QFETCH(bool, inTurn);
    // The help text must name both options before their effect is measured.
    const QString help = cli({QStringLiteral("--help")}).out;
    QVERIFY(help.contains(QLatin1String("--jobs N")) &&
            help.contains(QLatin1String("--fragments N")));
    constexpr int rate = 1000000; // bytes per second the server sends at most
    // The two links differ only in n, so each is a distinct link served at the same throttled
    // rate.
    const Run run = cli(
        {QStringLiteral("download"), QStringLiteral("--jobs"), jobs, QStringLiteral("--fragments"),
         QStringLiteral("2"),
         FixtureServer::instance().url(QStringLiteral("/slow/clip.mp4?rate=%1&n=a").arg(rate)),
         FixtureServer::instance().url(QStringLiteral("/slow/clip.mp4?rate=%1&n=b").arg(rate))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));

    // Where each item's lines say downloading first and successful last.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression itemLine(QStringLiteral("^#(\\d+) (\\w+)"));
    // For each item id these maps hold line indexes: its first downloading line, its successful
    // line, and its last line of any state.
    QMap<qint64, qsizetype> firstDownloading, successful, last;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = itemLine.match(lines[i]);
        if (!m.hasMatch())
            continue;
        const qint64 id = m.captured(1).toLongLong();
        last[id] = i;
        if (m.captured(2) == QLatin1String("downloading") && !firstDownloading.contains(id))
            firstDownloading[id] = i;
        if (m.captured(2) == QLatin1String("successful"))
            successful[id] = i;
    }
    QCOMPARE(successful.size(), 2);
    QCOMPARE(firstDownloading.size(), 2);
    const qint64 a = successful.firstKey(), b = successful.lastKey();
    // Two runs are apart when one item's successful line comes before the other item's first
    // downloading line, in either order. With two jobs both items must already be downloading
    // before either one ends.
    const bool apart = successful[a] < firstDownloading[b] || successful[b] < firstDownloading[a];
    QVERIFY2(apart == inTurn, qPrintable(run.out));

    for (const qint64 id : {a, b}) {
        QCOMPARE(last[id], successful[id]); // the end line is the item's last
        const std::optional<EndLine> end = endLine(lines[successful[id]]);
        QVERIFY2(end, qPrintable(lines[successful[id]]));
        // The size is measured on disk at the path the end line names, so the printed figure is
        // checked against what was really written.
        const double size = double(QFileInfo(end->path).size());
        QVERIFY(size > 100000);
        // The checks below allow 3% between the printed size and the file size. A run at no more
        // than 1,000,000 bytes per second needs at least size/rate seconds, less 0.1 s for the
        // rounded time, so a 1.5 MB file takes at least 1.4 s. Speed times seconds must give back
        // the size within 5% of the speed plus 1% of the size: 742.1 kB/s over 3.1 s stands for
        // about 2.3 MB.
        const double bytes = end->bytes, seconds = end->seconds, speed = end->bytesPerSecond;
        QVERIFY2(qAbs(bytes - size) <= size * 0.03, qPrintable(lines[successful[id]]));
        // The server sends no faster than its rate, and a run takes longer than its transfer.
        QVERIFY2(seconds >= size / rate - 0.1, qPrintable(lines[successful[id]]));
        // The speed is the size over the time (the time is shown to a tenth of a second).
        QVERIFY2(qAbs(speed * seconds - size) <= speed * 0.05 + size * 0.01,
                 qPrintable(lines[successful[id]]));
    }
}

// Each link puts shell quoting or option-like text after the real address. If any part reached a
// tool as a separate argument or passed through a shell, the touch would create the marker file.
void TestCli::hostileLink_neverAddsAnArgument() {
    const QString marker = m_dir->filePath(QStringLiteral("pwned"));
    const QString base = FixtureServer::instance().url(QStringLiteral("/clip.mp4"));
    for (const QString &link :
         {base + QStringLiteral("\" --exec \"touch ") + marker,
          base + QStringLiteral("?a=1 --exec touch ") + marker,
          base + QStringLiteral("\"; touch ") + marker + QStringLiteral(";\"")}) {
        const Run run = cli({QStringLiteral("download"), link});
        QVERIFY(run.exitCode != 0 || !QFileInfo::exists(marker));
        // The check runs after each link, so a failure names the very link that created the file.
        QVERIFY2(!QFileInfo::exists(marker), qPrintable(link));
    }
}

// SIGINT is sent once the output shows a download under way. The binary must then exit with 130,
// leave no process naming this test's folder, and mark the item paused, so that a later resume
// finishes it.
void TestCli::interrupt_pausesAndResumeFinishes() {
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI),
                  common() + QStringList{QStringLiteral("download"),
                                         FixtureServer::instance().url(
                                             QStringLiteral("/slow/long.mp4?rate=500000"))});
    QByteArray out;
    // Output is gathered across polls, because each readAllStandardOutput call returns only what
    // arrived since the previous call.
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("downloading"),
                             60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(15000));
    QCOMPARE(process.exitCode(), 130);
    // Any process still naming this test's folder on its command line would be a tool left behind.
    QCOMPARE(processesMentioning(m_dir->path()), QStringList());

    const Run list = cli({QStringLiteral("list")});
    QVERIFY2(list.out.contains(QLatin1String("#1 paused")), qPrintable(list.out));
    const Run resumed = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.out.contains(QLatin1String("successful")), qPrintable(resumed.out));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("downloads/long.mp4"))));
}

// The token tags every request of this item, so the server's log can be filtered down to it.
void TestCli::killedCli_leavesNoToolAndItsItemResumesFromWhereItStopped() {
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QProcess process;
    process.start(
        QStringLiteral(TARNWICK_CLI),
        common() + QStringList{QStringLiteral("download"),
                               FixtureServer::instance().url(
                                   QStringLiteral("/slow/long.mp4?rate=500000&token=") + token)});
    QByteArray out;
    // A good part of the file first, so that what a resumed run fetches differs from it all.
    static const QRegularExpression wellUnderway(
        QStringLiteral("downloading\\s+([3-9]\\d|100)\\.\\d%"));
    // The pattern asks for a downloading line between 30.0% and 100.0%, written as two digits from
    // 30 to 99 or as 100, followed by a tenth.
    QTRY_VERIFY_WITH_TIMEOUT(
        QString::fromUtf8(out += process.readAllStandardOutput()).contains(wellUnderway), 60000);
    // kill -9, the OOM killer, a power cut: no chance to pause or clean up.
    ::kill(pid_t(process.processId()), SIGKILL);
    QVERIFY(process.waitForFinished(15000));
    // Here the check is retried for up to two seconds instead of being made once.
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(m_dir->path()), QStringList(), 2000);

    // The item is not "downloading" for ever: it is paused, and resumes from its partial data.
    const Run list = cli({QStringLiteral("list")});
    QVERIFY2(list.out.contains(QLatin1String("#1 paused")), qPrintable(list.out));
    // The requests logged before the resume are counted, so only the resumed run's requests are
    // examined afterwards.
    const qsizetype before = FixtureServer::instance().requestsMatching(token).size();
    const Run resumed = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.out.contains(QLatin1String("successful")), qPrintable(resumed.out));
    const QStringList requests = FixtureServer::instance().requestsMatching(token).mid(before);
    QVERIFY2(lastRequestContinues(requests), qPrintable(requests.join(QLatin1Char('\n'))));
    // Its end line counts what this run fetched: the rest of the file, not all of it.
    const QString sourceFile = FixtureServer::instance().root() + QStringLiteral("/long.mp4");
    // The resumed run's last request starts at byte N of "bytes=N-", so the rest is the source
    // size minus N. A 10,000,000-byte file resumed at bytes=4000000- leaves 6,000,000.
    const double rest =
        double(QFileInfo(sourceFile).size()) -
        requests.last().section(QLatin1String("bytes="), 1).section('-', 0, 0).toDouble();
    const QString last = resumed.out.trimmed().section(QLatin1Char('\n'), -1);
    const std::optional<EndLine> end = endLine(last);
    QVERIFY2(end, qPrintable(resumed.out));
    // The end line shows sizes to one decimal, so "6.0 MB" may be up to 50,000 bytes off either
    // way. The 3% covers the remaining difference.
    QVERIFY2(qAbs(end->bytes - rest) <= rest * 0.03 + 50000, qPrintable(last));
    const Probe source = probe(sourceFile);
    const Probe result = probe(m_dir->filePath(QStringLiteral("downloads/long.mp4")));
    // A duration within a tenth of a second and the same codec in every stream show that the
    // joined file is whole, not just the right size.
    QVERIFY(qAbs(result.duration - source.duration) < 0.1);
    QCOMPARE(result.codecs, source.codecs);
}

// While one command-line process downloads item 1, neither a second command line nor a
// window-style start on the same library may touch it. SIGINT then ends the first process
// normally.
void TestCli::liveCliItem_isLeftAloneByOtherProcesses() {
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI),
                  common() + QStringList{QStringLiteral("download"),
                                         FixtureServer::instance().url(
                                             QStringLiteral("/slow/long.mp4?rate=300000"))});
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("downloading"),
                             60000);
    // Another command line neither takes it over nor calls it stale.
    const Run resume = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(resume.exitCode, 1);
    QVERIFY2(resume.err.contains(QLatin1String("another Tarnwick")), qPrintable(resume.err));
    QVERIFY(cli({QStringLiteral("list")}).out.contains(QLatin1String("#1 downloading")));
    // A window starting on the same library leaves it running.
    setResourcePaths(m_dir->filePath(QStringLiteral("data")), m_dir->path());
    {
        // This test process has been pointed at the same data folder, so ObjectBox::create opens
        // the library the running process uses. HomeProvider::init runs as a window does at start,
        // and the item must still be downloading afterwards.
        auto box = ObjectBox::create();
        QVERIFY2(box, qPrintable(box.error()));
        HomeProvider(box.value().get()).init();
        QCOMPARE(box.value()->getFileRow(1)->downloadStatus(), DownloadStatus::downloading);
    }
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(15000));
    QCOMPARE(process.exitCode(), 130);
}

// The first run only has to list the feed with numbered entries. The second run picks entries 2
// and 3, which download into a folder with the feed's title that holds two items.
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

// The list is written as links.txt in the test folder, replacing any earlier one. An empty result
// means the write failed, and callers check for it.
QString TestCli::writeList(const QByteArray &text) {
    const QString path = m_dir->filePath(QStringLiteral("links.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// The media files in the download folder, by name.
QStringList TestCli::downloaded() const {
    return QDir(m_dir->filePath(QStringLiteral("downloads"))).entryList(QDir::Files, QDir::Name);
}

void TestCli::batch_downloadsTheListsLinksAndNamesTheBadLines() {
    const FixtureServer &server = FixtureServer::instance();
    const QString list = writeList("# fixture links\r\n\r\n" + server.url("/clip.mp4").toUtf8() +
                                   "\r\nnot a link\r\n  " + server.url("/audio.m4a").toUtf8() +
                                   "  \r\n" + server.url("/clip.mp4").toUtf8() + "\r\n");
    QVERIFY(!list.isEmpty());
    // A link on the command line joins those of the list; one given in both is fetched once.
    const Run run =
        cli({QStringLiteral("download"), QStringLiteral("--batch"), list,
             server.url(QStringLiteral("/nodur.mp4")), server.url(QStringLiteral("/audio.m4a")),
             QStringLiteral("--audio"), QStringLiteral("mp3")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(list + QStringLiteral(":4: not a web link, skipped: not a link")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(list + QStringLiteral(":6: the same link as line 3")),
             qPrintable(run.err));
    // Three files remain. clip and audio come from the list, nodur comes from the command line,
    // and audio, given in both places, is fetched once. --audio mp3 makes all three mp3 files.
    QCOMPARE(downloaded(), (QStringList{"audio.mp3", "clip.mp3", "nodur.mp3"}));
}

void TestCli::batch_readsStandardInput() {
    const Run run =
        cli({QStringLiteral("download"), QStringLiteral("--batch"), QStringLiteral("-")}, 120000,
            "\xEF\xBB\xBF" + FixtureServer::instance().url("/clip.mp4").toUtf8() + "\nhttps://\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QLatin1String("stdin:2: not a web link, skipped: https://")),
             qPrintable(run.err));
    // Without --audio the clip keeps its mp4 format.
    QCOMPARE(downloaded(), QStringList{"clip.mp4"});
}

// A list that was read but yielded nothing to queue exits with 1. A list that cannot be read at
// all exits with 2, as other bad option values do.
void TestCli::batch_failsOnlyWhenNothingCouldBeQueued_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("listExists");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("only bad lines") << QByteArray("# nothing\nnot a link\nftp://a.example/x\n")
                                    << true << 1 << "links.txt:3: not a web link";
    QTest::newRow("empty list") << QByteArray() << true << 1 << "nothing to download";
    QTest::newRow("no such file") << QByteArray() << false << 2 << "--batch: Cannot read";
}

void TestCli::batch_failsOnlyWhenNothingCouldBeQueued() {
    QFETCH(QByteArray, list);
    QFETCH(bool, listExists);
    QFETCH(int, exitCode);
    QFETCH(QString, mentions);
    // When listExists is false, the path names a file that was never written.
    const QString path =
        listExists ? writeList(list) : m_dir->filePath(QStringLiteral("missing.txt"));
    const Run run = cli({QStringLiteral("download"), QStringLiteral("--batch"), path});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
    // No row may download anything.
    QVERIFY(downloaded().isEmpty());
}

// The library is the record of what was downloaded: the same media in the same format is not
// fetched again, another format is, and --again (or the settings' default of it) fetches it
// anyway.
void TestCli::alreadyDownloaded_isSkippedUnlessAnotherFormatOrAgain() {
    const QString clip = FixtureServer::instance().url(QStringLiteral("/clip.mp4"));
    const QStringList mp4{QStringLiteral("download"), clip, QStringLiteral("--video"),
                          QStringLiteral("mp4")};
    QCOMPARE(cli(mp4).exitCode, 0);
    QCOMPARE(downloaded(), QStringList{"clip.mp4"});

    // The same link in the same format again is skipped with exit 0, and the library still holds
    // one item.
    const Run repeat = cli(mp4);
    QCOMPARE(repeat.exitCode, 0);
    QVERIFY2(repeat.out.contains(QLatin1String("Already in the library as #1, skipped")),
             qPrintable(repeat.out));
    QVERIFY2(repeat.out.contains(clip), qPrintable(repeat.out));
    QCOMPARE(downloaded(), QStringList{"clip.mp4"});
    const Run list = cli({QStringLiteral("list"), QStringLiteral("All")});
    QVERIFY2(list.out.contains(QLatin1String("1 items")), qPrintable(list.out));

    // Another format of the same link counts as a new download.
    QCOMPARE(
        cli({QStringLiteral("download"), clip, QStringLiteral("--audio"), QStringLiteral("mp3")})
            .exitCode,
        0);
    QCOMPARE(downloaded().size(), 2);
    QCOMPARE(downloaded().filter(QRegularExpression(QStringLiteral("\\.mp3$"))).size(), 1);

    // --again fetches a third copy, and the new file gets a _number suffix instead of replacing
    // clip.mp4.
    const Run again = cli(mp4 + QStringList{QStringLiteral("--again")});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(!again.out.contains(QLatin1String("Already in the library")), qPrintable(again.out));
    QCOMPARE(downloaded().size(), 3);
    QVERIFY2(downloaded().filter(QRegularExpression(QStringLiteral("^clip_\\d+\\.mp4$"))).size() ==
                 1,
             qPrintable(downloaded().join(' ')));

    // The settings' "download again" is the default of --again.
    QSettings(m_dir->filePath(QStringLiteral("data/settings.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("downloadAgain"), true);
    // The settings file was changed before this run, so its downloadAgain value now acts as
    // --again without the flag.
    const Run byDefault = cli(mp4);
    QCOMPARE(byDefault.exitCode, 0);
    QVERIFY2(!byDefault.out.contains(QLatin1String("Already in the library")),
             qPrintable(byDefault.out));
    QCOMPARE(downloaded().size(), 4);
}

// Entry 2 is downloaded first, and then entries 1 and 2 are picked. Entry 2 is reported as already
// in the library and only one.mp4 is new, while the playlist folder still lists both. With
// --again, entry 2 is downloaded a second time.
void TestCli::playlist_leavesOutEntriesAlreadyInTheLibrary() {
    const QString feed = FixtureServer::instance().url(QStringLiteral("/feed.xml"));
    QCOMPARE(cli({QStringLiteral("playlist"), feed, QStringLiteral("--pick"), QStringLiteral("2")})
                 .exitCode,
             0);
    const Run picked =
        cli({QStringLiteral("playlist"), feed, QStringLiteral("--pick"), QStringLiteral("1,2")});
    QCOMPARE(picked.exitCode, 0);
    QVERIFY2(picked.out.contains(QLatin1String("Already in the library as #")) &&
                 picked.out.contains(QLatin1String("two.mp4")),
             qPrintable(picked.out));
    QCOMPARE(downloaded(), (QStringList{"one.mp4", "two.mp4"}));
    // The new playlist folder holds both entries: the one it downloaded and the one it had.
    const Run list = cli({QStringLiteral("list"), QStringLiteral("Playlist")});
    QVERIFY2(list.out.contains(QLatin1String("Fixture Feed (2 items)")), qPrintable(list.out));

    QCOMPARE(cli({QStringLiteral("playlist"), feed, QStringLiteral("--pick"), QStringLiteral("2"),
                  QStringLiteral("--again")})
                 .exitCode,
             0);
    QCOMPARE(downloaded().size(), 3);
}

// Delete sends the file to the trash and removes the item. A second delete of the same id exits
// with 1 because the item is gone.
void TestCli::delete_removesItemAndFile() {
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/nodur.mp4"))})
                 .exitCode,
             0);
    const QString file = m_dir->filePath(QStringLiteral("downloads/nodur.mp4"));
    QVERIFY(QFileInfo::exists(file));
    const Run removed = cli({QStringLiteral("delete"), QStringLiteral("1")});
    QCOMPARE(removed.exitCode, 0);
    QCOMPARE(removed.out,
             QStringLiteral("Deleted item 1; its file went to the trash: %1\n").arg(file));
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(cli({QStringLiteral("list")}).out.contains(QLatin1String("0 items")));
    QCOMPARE(cli({QStringLiteral("delete"), QStringLiteral("1")}).exitCode, 1);
}

// The download folder moved on since: the item's file is no longer in it, so neither the file
// nor the item is removed, and the command says so and fails.
void TestCli::delete_keepsAnItemWhoseFileIsOutsideTheDownloadFolder() {
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/nodur.mp4"))})
                 .exitCode,
             0);
    const QString file = m_dir->filePath(QStringLiteral("downloads/nodur.mp4"));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    // The --download-dir given after the common arguments points this one run at another folder,
    // so the stored file lies outside the folder in force.
    const Run refused = cli({QStringLiteral("--download-dir"), elsewhere, QStringLiteral("delete"),
                             QStringLiteral("1")});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(!refused.out.contains(QLatin1String("Deleted")), qPrintable(refused.out));
    const QString said = QStringLiteral("delete: kept item 1 and its file %1: the file is not in "
                                        "the download folder %2\n")
                             .arg(file, elsewhere);
    QVERIFY2(refused.err.contains(said), qPrintable(refused.err));
    QVERIFY(QFileInfo::exists(file));
    // Still in the library: with its folder in force again, it goes with its file.
    QCOMPARE(cli({QStringLiteral("delete"), QStringLiteral("1")}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(file));
}

// A plain download is video, mp4, 720p whatever an earlier --audio run or the window chose,
// and the options the window saved stay as they were.
void TestCli::options_arePerInvocationAndLeaveTheWindowsAlone() {
    // The window's options are stored in the library first, as audio-only wav. After two
    // command-line runs they must still compare equal, which shows that neither run stored its own
    // options.
    setResourcePaths(m_dir->filePath(QStringLiteral("data")), m_dir->path());
    SettingDownload windows =
        SettingDownloadMapper()
            .set({.dlVideo = false, .dlAudio = true, .aFormat = AudioFormat::wav})
            .toSettingDownload(true);
    {
        auto box = ObjectBox::create();
        QVERIFY(box.ok());
        QVERIFY(box.value()->putSettingDownload(windows).ok());
    }
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/audio.m4a")),
                  QStringLiteral("--audio"), QStringLiteral("m4a")})
                 .exitCode,
             0);
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/nodur.mp4"))})
                 .exitCode,
             0);
    const QString downloads = m_dir->filePath(QStringLiteral("downloads"));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/audio.m4a")));
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/nodur.mp4")));
    QCOMPARE(probe(downloads + QStringLiteral("/nodur.mp4")).height, 720);
    auto box = ObjectBox::create();
    QVERIFY(box.ok());
    QCOMPARE(*box.value()->getSettingDownload(), windows);
}

// Two cases are refused: an item that has finished, and an item marked downloading whose owner
// lock this test process holds.
void TestCli::resume_refusesWhatCannotBeResumed() {
    QCOMPARE(cli({QStringLiteral("download"),
                  FixtureServer::instance().url(QStringLiteral("/nodur.mp4"))})
                 .exitCode,
             0);
    const Run done = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(done.exitCode, 1);
    QVERIFY2(done.err.contains(QLatin1String("already downloaded")), qPrintable(done.err));

    // An item another Tarnwick runs right now: this test process holds its owner lock.
    setResourcePaths(m_dir->filePath(QStringLiteral("data")), m_dir->path());
    {
        auto box = ObjectBox::create();
        QVERIFY(box.ok());
        ZirFile running = *box.value()->getFile(1);
        running.copyWith({.status = enumCode(DownloadStatus::downloading)});
        QVERIFY(box.value()->updateFile(running).ok());
    }
    // owner stays alive until the test returns, so it is held across the resume below.
    const std::unique_ptr<RunOwner> owner = RunOwner::claim(1);
    QVERIFY(owner);
    const Run busy = cli({QStringLiteral("resume"), QStringLiteral("1")});
    QCOMPARE(busy.exitCode, 1);
    QVERIFY2(busy.err.contains(QLatin1String("only a paused or failed item")),
             qPrintable(busy.err));
}

// No printed text, whether output, error or the listing, may contain ESC (0x1b) or U+202E. The
// title's ESC shows up as U+FFFD, followed by the visible "[31m".
void TestCli::siteTexts_arePrintedWithoutControlCharacters() {
    const Run run = cli({QStringLiteral("download"),
                         FixtureServer::instance().url(QStringLiteral("/titled/escape.html"))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("Red \uFFFD[31mALERT")), qPrintable(run.out));
    const QString list = cli({QStringLiteral("list")}).out;
    for (const QString &printed : {run.out, run.err, list}) {
        QVERIFY(!printed.contains(QChar(0x1b)));
        QVERIFY(!printed.contains(QChar(0x202e)));
    }
}

void TestCli::failedDownload_printsTheToolsReason() {
    const QString tools = m_dir->filePath(QStringLiteral("data/executable"));
    QVERIFY(QDir().mkpath(tools));
    // A fake yt-dlp is copied into the data folder's executable directory, and FAKE_YTDLP_MODE in
    // the child's environment sets it to fail. The last line must carry the tool's HTTP 403
    // message.
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp"), tools + QStringLiteral("/yt-dlp")));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FAKE_YTDLP_MODE"), QStringLiteral("download-error"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNWICK_CLI),
                  common() +
                      QStringList{QStringLiteral("download"),
                                  FixtureServer::instance().url(QStringLiteral("/clip.mp4"))});
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 1);
    // How the item ended, said last, names the tool's reason.
    const QString last = out.trimmed().section(QLatin1Char('\n'), -1);
    QVERIFY2(last.contains(QLatin1String("failed")) &&
                 last.contains(QLatin1String("HTTP Error 403: Forbidden")),
             qPrintable(out));
}

// The window and a script can use one library at once: a listing while a download writes.
void TestCli::twoProcesses_shareOneLibrary() {
    QProcess download;
    download.start(QStringLiteral(TARNWICK_CLI),
                   common() + QStringList{QStringLiteral("download"),
                                          FixtureServer::instance().url(
                                              QStringLiteral("/slow/long.mp4?rate=3000000"))});
    QVERIFY(download.waitForStarted());
    // Ten listings run 200 ms apart while the download writes, and any error text from a listing
    // fails the test.
    for (int i = 0; i < 10; ++i) {
        const Run list = cli({QStringLiteral("list")});
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.err.isEmpty(), qPrintable(list.err));
        QTest::qWait(200);
    }
    // On a busy machine the download may end while the listings still run.
    const bool finished =
        download.state() == QProcess::NotRunning || download.waitForFinished(120000);
    QVERIFY2(finished && download.exitCode() == 0,
             qPrintable(download.readAllStandardOutput() + download.readAllStandardError()));
    QVERIFY(cli({QStringLiteral("list")}).out.contains(QLatin1String("successful")));
}

// Four processes start at once on an empty data folder. Afterwards the library must hold 7
// folders, the same count the store crash test expects, so the root folders were not made more
// than once.
void TestCli::newLibraryOpenedByManyAtOnce_isMadeOnce() {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < 4; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(TARNWICK_CLI), common() + QStringList{"list"});
    }
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(30000));
        QVERIFY2(process->exitCode() == 0, qPrintable(process->readAllStandardError()));
    }
    setResourcePaths(m_dir->filePath(QStringLiteral("data")), m_dir->path());
    auto box = ObjectBox::create();
    QVERIFY(box.ok());
    QCOMPARE(box.value()->getAllFolders().size(), 7);
}

// Folders given relative to where the command runs (the tools run elsewhere).
void TestCli::relativeFolders_work() {
    QProcess process;
    // The relative data and dl folders resolve inside the test directory because it is the child's
    // working directory.
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(TARNWICK_CLI),
                  {QStringLiteral("--data-dir"), QStringLiteral("data"),
                   QStringLiteral("--download-dir"), QStringLiteral("dl"),
                   QStringLiteral("download"),
                   FixtureServer::instance().url(QStringLiteral("/audio.mp3"))});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, qPrintable(process.readAllStandardOutput()));
    // The link names audio.mp3, but a plain download saves mp4 video, so the file on disk is
    // audio.mp4.
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("dl/audio.mp4"))));
}

// A tool-folder copy that failed its version question at one start is not written off: the
// next start asks it again, though the file is the same, and uses it once it answers.
void TestCli::failedToolQuestion_isAskedAgainAtTheNextStart() {
    const QString tools = m_dir->filePath(QStringLiteral("data/executable"));
    QVERIFY(QDir().mkpath(tools));
    const QString tool = tools + QStringLiteral("/yt-dlp");
    // While the file named by RELAY_FAIL exists, the checks below expect the relay copy to answer
    // --version badly. RELAY_LOG receives one line of arguments for each relay run.
    QVERIFY(QFile::copy(QStringLiteral(FAKE_TOOLS "/yt-dlp-relay"), tool));
    // Only the owner may read, write and run the copy, and the execute bit lets the binary start
    // it.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString broken = m_dir->filePath(QStringLiteral("broken"));
    const QString log = m_dir->filePath(QStringLiteral("relay.log"));
    QVERIFY(QFile(broken).open(QIODevice::WriteOnly));
    qputenv("RELAY_FAIL", broken.toUtf8());
    qputenv("RELAY_LOG", log.toUtf8());
    // The variables are set in this process, so every cli() run inherits them. The guard removes
    // them when the test returns, even after a failed check.
    const auto unset = qScopeGuard([] {
        qunsetenv("RELAY_FAIL");
        qunsetenv("RELAY_LOG");
    });
    auto relayRuns = [&log] {
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };

    // The copy does not answer: the system's yt-dlp downloads instead.
    const Run first = cli(
        {QStringLiteral("download"), FixtureServer::instance().url(QStringLiteral("/clip.mp4"))});
    QVERIFY2(first.exitCode == 0, qPrintable(first.out + first.err));
    // At the first start, the copy was asked only the version question.
    QCOMPARE(relayRuns(), QStringList{QStringLiteral("--version")});

    QVERIFY(QFile::remove(broken)); // mended between the two starts; the file is unchanged
    const Run second = cli(
        {QStringLiteral("download"), FixtureServer::instance().url(QStringLiteral("/audio.m4a"))});
    QVERIFY2(second.exitCode == 0, qPrintable(second.out + second.err));
    const QStringList runs = relayRuns();
    // The log must show the first start's --version, then the second start's --version at index 1,
    // and at least one more run. Exactly one run with --write-info-json shows that the copy itself
    // downloaded.
    QVERIFY2(runs.size() > 2 && runs.at(1) == QLatin1String("--version"),
             qPrintable(runs.join(QLatin1Char('\n'))));
    QCOMPARE(runs.filter(QStringLiteral("--write-info-json")).size(), 1); // the copy downloaded
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("downloads/audio.mp4"))));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
