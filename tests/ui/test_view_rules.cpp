// What the screens show without deciding it themselves, without a display: a file row's status
// (label, colour, buttons, progress line) and the window's way into and out of full screen.
#include "l10n/translation_manager.h"
#include "screens/explorer_page/row_status.h"
#include "theme/app_colors.h"
#include "widgets/full_screen_switch.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestViewRules : public QObject {
    Q_OBJECT
private slots:
    void rowStatus_data();
    void rowStatus();
    void rowStatus_labelFollowsTheLanguage();
    void fullScreen_restoresWhatItFound_data();
    void fullScreen_restoresWhatItFound();
    void fullScreen_leftByTheWindowIsNotForced();
};

void TestViewRules::rowStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("elsewhere"); // another Tarnwick runs it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("canPause");
    QTest::addColumn<bool>("canResume");
    QTest::addColumn<bool>("canRetry");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<QColor>("progressColor");
    const QColor orange(QRgb(0xf08c00)), blue(QRgb(0x1c7ed6)), green(QRgb(0x2f9e44)),
        red(QRgb(0xe03131)), muted(Qt::gray), accent = kAccentColor;
    QTest::newRow("preparing") << int(RowStatus::Preparing) << false << false << "Prepare" << orange
                               << true << false << false << true << accent;
    QTest::newRow("queued") << int(RowStatus::Preparing) << true << false << "Queued" << muted
                            << true << false << false << true << accent;
    QTest::newRow("downloading") << int(RowStatus::Downloading) << false << false << "Download"
                                 << blue << true << false << false << false << accent;
    QTest::newRow("downloading elsewhere")
        << int(RowStatus::Downloading) << false << true << "Download" << blue << false << false
        << false << false << accent;
    QTest::newRow("paused") << int(RowStatus::Paused) << false << false << "Paused" << orange
                            << false << true << true << false << orange;
    QTest::newRow("done") << int(RowStatus::Done) << false << false << "Done" << green << false
                          << false << false << false << accent;
    QTest::newRow("failed") << int(RowStatus::Failed) << false << false << "Failed" << red << false
                            << false << true << false << accent;
    QTest::newRow("processing") << int(RowStatus::Processing) << false << false << "Processing"
                                << blue << false << false << false << true << accent;
    QTest::newRow("unknown code") << 9 << false << false << "" << QColor(QRgb(0x868e96)) << false
                                  << false << false << false << accent;
}

void TestViewRules::rowStatus() {
    QFETCH(int, status);
    QFETCH(bool, queued);
    QFETCH(bool, elsewhere);
    TranslationManager english;
    RowStatus row;
    row.setMutedColor(Qt::gray);
    row.setStatus(status);
    row.setQueued(queued);
    row.setRunningElsewhere(elsewhere);
    QTEST(row.text(), "text");
    QTEST(row.color(), "color");
    QTEST(row.canPause(), "canPause");
    QTEST(row.canResume(), "canResume");
    QTEST(row.canRetry(), "canRetry");
    QTEST(row.progressMoving(), "moving");
    QTEST(row.progressColor(), "progressColor");
}

void TestViewRules::rowStatus_labelFollowsTheLanguage() {
    TranslationManager texts;
    RowStatus row;
    row.setStatus(RowStatus::Done);
    QCOMPARE(row.text(), "Done");
    QSignalSpy changed(&row, &RowStatus::changed);
    texts.apply({QStringLiteral("de"), {}});
    QVERIFY(changed.count() >= 1);
    QCOMPARE(row.text(), "Fertig");
    texts.apply({QStringLiteral("en"), {}});
    QCOMPARE(row.text(), "Done");
}

void TestViewRules::fullScreen_restoresWhatItFound_data() {
    QTest::addColumn<QWindow::Visibility>("before");
    QTest::addColumn<int>("enters"); // how often the page asks for full screen
    QTest::addColumn<QWindow::Visibility>("after");
    QTest::newRow("normal") << QWindow::Windowed << 1 << QWindow::Windowed;
    QTest::newRow("maximized") << QWindow::Maximized << 1 << QWindow::Maximized;
    QTest::newRow("asked twice") << QWindow::Maximized << 2 << QWindow::Maximized;
    QTest::newRow("full screen already") << QWindow::FullScreen << 1 << QWindow::Windowed;
}

void TestViewRules::fullScreen_restoresWhatItFound() {
    QFETCH(QWindow::Visibility, before);
    QFETCH(int, enters);
    QFETCH(QWindow::Visibility, after);
    QWindow window;
    window.resize(400, 300);
    window.setVisibility(before);
    QTRY_COMPARE(window.visibility(), before);

    FullScreenSwitch fullScreen;
    QSignalSpy changed(&fullScreen, &FullScreenSwitch::activeChanged);
    for (int i = 0; i < enters; ++i)
        fullScreen.enter(&window);
    QVERIFY(fullScreen.isActive());
    QCOMPARE(changed.count(), 1);
    QTRY_COMPARE(window.visibility(), QWindow::FullScreen);

    fullScreen.leave(&window);
    QVERIFY(!fullScreen.isActive());
    QCOMPARE(changed.count(), 2);
    QTRY_COMPARE(window.visibility(), after);
    fullScreen.leave(&window); // nothing more to undo
    QCOMPARE(changed.count(), 2);
    QCOMPARE(window.visibility(), after);
}

void TestViewRules::fullScreen_leftByTheWindowIsNotForced() {
    QWindow window;
    window.resize(400, 300);
    window.showMaximized();
    FullScreenSwitch fullScreen;
    fullScreen.enter(&window);
    QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
    // The window manager takes it out of full screen before the page leaves it.
    window.showNormal();
    QTRY_COMPARE(window.visibility(), QWindow::Windowed);
    fullScreen.leave(&window);
    QVERIFY(!fullScreen.isActive());
    QCOMPARE(window.visibility(), QWindow::Windowed);
    // Without a window there is nothing to show, and nothing is remembered.
    fullScreen.enter(nullptr);
    QVERIFY(!fullScreen.isActive());
}

QTEST_MAIN(TestViewRules)
#include "test_view_rules.moc"
