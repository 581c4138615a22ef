// One running program per library: a later start hands its link to the running one and ends,
// also while the first one is still starting; a crashed run leaves nothing in the way.
#include "single_instance.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void secondStart_handsItsLinkOverAndEnds_data();
    void secondStart_handsItsLinkOverAndEnds();
    void crashedRun_leavesNothingInTheWay();
    void runningOneThatDoesNotAnswer_isReported();
    void oversizedMessage_isDropped();
    void signalToEnd_endsLikeQuit_data();
    void signalToEnd_endsLikeQuit();

private:
    // A `tarnwick` process with the test's home folder.
    static void prepare(QProcess &process, const QStringList &arguments) {
        process.setProgram(QStringLiteral(TARNWICK_APP));
        process.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    QString library() const {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestSingleInstance::initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
}

void TestSingleInstance::init() {
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", m_home->path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral(".local/share")).toUtf8());
}

void TestSingleInstance::secondStart_handsItsLinkOverAndEnds_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("firstIsBusy"); // the first one is still starting, its loop not yet run
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=ab-Ü_1&list=x y");
    QTest::newRow("with a link") << link << false;
    QTest::newRow("without a link") << QString() << false;
    QTest::newRow("while the first one is still starting") << link << true;
}

void TestSingleInstance::secondStart_handsItsLinkOverAndEnds() {
    QFETCH(QString, link);
    QFETCH(bool, firstIsBusy);
    SingleInstance first(library());
    QCOMPARE(first.claim(QString()), SingleInstance::Role::First);
    QSignalSpy handedOver(&first, &SingleInstance::otherStart);

    QProcess second;
    prepare(second, link.isEmpty() ? QStringList() : QStringList{link});
    second.start();
    QVERIFY(second.waitForStarted());
    if (firstIsBusy)
        QThread::sleep(3); // start-up work that does not return to the event loop
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 30000);
    QCOMPARE(handedOver[0][0].toString(), link);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

void TestSingleInstance::crashedRun_leavesNothingInTheWay() {
    // A real run takes the library and is killed without a chance to clean up.
    QProcess crashed;
    prepare(crashed, {});
    crashed.start();
    QVERIFY(crashed.waitForStarted());
    const QString socket = SingleInstance(library()).serverName();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);
    ::kill(pid_t(crashed.processId()), SIGKILL);
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFileInfo::exists(library() + QStringLiteral("/tarnwick.lock")));
    QVERIFY(QFileInfo::exists(socket));

    // The next start runs the library, and a later one reaches it.
    SingleInstance next(library());
    QCOMPARE(next.claim(QString()), SingleInstance::Role::First);
    QSignalSpy handedOver(&next, &SingleInstance::otherStart);
    QProcess later;
    prepare(later, {QStringLiteral("https://youtu.be/shorts/abc")});
    later.start();
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 30000);
    QCOMPARE(later.exitCode(), 0);
}

void TestSingleInstance::runningOneThatDoesNotAnswer_isReported() {
    // Another process holds the library's lock and never answers.
    QDir().mkpath(library());
    QLockFile held(library() + QStringLiteral("/tarnwick.lock"));
    QVERIFY(held.tryLock(0));
    SingleInstance second(library());
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(second.claim(QStringLiteral("https://www.youtube.com/watch?v=x"), 1500),
             SingleInstance::Role::NoAnswer);
    QVERIFY(waited.elapsed() >= 1400);
}

void TestSingleInstance::oversizedMessage_isDropped() {
    SingleInstance first(library());
    QCOMPARE(first.claim(QString()), SingleInstance::Role::First);
    QSignalSpy handedOver(&first, &SingleInstance::otherStart);

    QLocalSocket flood;
    flood.connectToServer(first.serverName());
    QVERIFY(flood.waitForConnected(5000));
    flood.write(QByteArray(SingleInstance::maxMessageBytes + 100, 'a'));
    QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(handedOver.count(), 0);

    // The server still serves a proper message afterwards.
    QLocalSocket proper;
    proper.connectToServer(first.serverName());
    QVERIFY(proper.waitForConnected(5000));
    proper.write("https://www.youtube.com/watch?v=ok\n");
    QTRY_COMPARE(handedOver.count(), 1);
    QCOMPARE(handedOver[0][0].toString(), QStringLiteral("https://www.youtube.com/watch?v=ok"));
    QTRY_VERIFY(proper.bytesAvailable() >= 3 || proper.state() == QLocalSocket::UnconnectedState);
    QCOMPARE(proper.readAll(), QByteArray("ok\n"));
}

void TestSingleInstance::signalToEnd_endsLikeQuit_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (a kill, a log-out)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C in its terminal)") << int(SIGINT);
    QTest::newRow("SIGHUP (its terminal closed)") << int(SIGHUP);
}

void TestSingleInstance::signalToEnd_endsLikeQuit() {
    QFETCH(int, signalNumber);
    QProcess running;
    prepare(running, {});
    running.start();
    QVERIFY(running.waitForStarted());
    // A later start is answered only once the first one's event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SingleInstance(library()).serverName()), 30000);
    QProcess later;
    prepare(later, {});
    later.start();
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 30000);
    QCOMPARE(later.exitCode(), 0);

    ::kill(pid_t(running.processId()), signalNumber);
    QVERIFY(running.waitForFinished(30000));
    // Quit's own way out (downloads paused, tools stopped), not a death by the signal.
    QCOMPARE(running.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.exitCode(), 0);
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
