// The download options without a display, where the two ways of keeping them differ: the
// options in force (the library page's, stored at once) and a copy of their own (the browser's
// download popup). What both pages do with them is tested with each page.
#include "data/store.h"
#include "domain/services/download_requests.h"
#include "domain/services/queue_download_services.h"
#include "screens/browser_page/download_settings_state.h"
#include "screens/explorer_page/download_options_state.h"
#include "test_support.h"
#include "ui_fixture.h"
#include "utils/service_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestDownloadOptions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cut_refusedOnlyByTheOptionsInForce_data();
    void cut_refusedOnlyByTheOptionsInForce();
    void inForce_aLaterStateStartsFromWhatIsStored();
    void inForce_showsOptionsThePopupSaved();
    void copy_startAndEndParts_data();
    void copy_startAndEndParts();

private:
    std::unique_ptr<UiFixture> m_ui;
    std::unique_ptr<DownloadRequests> m_requests;
};

void TestDownloadOptions::init() {
    m_ui = std::make_unique<UiFixture>();
    QVERIFY_OK(m_ui->openLibrary());
    QVERIFY_OK(m_ui->openStates(false));
    m_requests = std::make_unique<DownloadRequests>(m_ui->queue.get(), m_ui->settings.get());
}

void TestDownloadOptions::cleanup() {
    m_requests.reset();
    m_ui->queue.reset();
    ServiceRegistry::instance().clear();
    m_ui.reset();
}

// An end, then a start at or after it: the options in force keep the cut they had and say the
// change was refused; a copy takes the change as it is.
void TestDownloadOptions::cut_refusedOnlyByTheOptionsInForce_data() {
    QTest::addColumn<bool>("inForce");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("startKept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("in force: start at the end") << true << "00:01:00"
                                                << "00:00:00" << true;
    QTest::newRow("in force: start after the end") << true << "00:02:00"
                                                   << "00:00:00" << true;
    QTest::newRow("in force: start before the end") << true << "00:00:59"
                                                    << "00:00:59" << false;
    QTest::newRow("copy: start at the end") << false << "00:01:00"
                                            << "00:01:00" << false;
    QTest::newRow("copy: start after the end") << false << "00:02:00"
                                               << "00:02:00" << false;
}

void TestDownloadOptions::cut_refusedOnlyByTheOptionsInForce() {
    QFETCH(bool, inForce);
    QFETCH(QString, start);
    QFETCH(QString, startKept);
    QFETCH(bool, refused);
    auto options = inForce ? std::make_unique<DownloadOptionsState>(m_requests.get(), objectbox())
                           : std::make_unique<DownloadOptionsState>();
    options->reportEndTime(QStringLiteral("00:01:00"));
    QSignalSpy refusals(options.get(), &DownloadOptionsState::trimRefusedChanged);
    options->reportStartTime(start);
    QCOMPARE(options->trimRefused(), refused);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    QCOMPARE(options->startTime(), startKept);
    QCOMPARE(options->trimFrom(), startKept == "00:00:00" ? QString() : startKept);
    QCOMPARE(options->trimTo(), "00:01:00");
    // Only the options in force reach the store.
    const std::optional<SettingDownload> stored = objectbox()->getSettingDownload();
    QCOMPARE(stored.has_value(), inForce);
    if (inForce)
        QCOMPARE(stored->startTime, startKept);
}

void TestDownloadOptions::inForce_aLaterStateStartsFromWhatIsStored() {
    {
        DownloadOptionsState options(m_requests.get(), objectbox());
        options.setAudioFormat(QStringLiteral("m4a"));
        options.setAudioBitrate(QStringLiteral("256k"));
        options.reportStartTime(QStringLiteral("00:00:05"));
        options.reportEndTime(QStringLiteral("00:00:20"));
    }
    // After a restart.
    DownloadRequests later(m_ui->queue.get(), m_ui->settings.get());
    const DownloadOptionsState again(&later, objectbox());
    QVERIFY(!again.dlVideo());
    QCOMPARE(again.formatLabel(), "M4A");
    QCOMPARE(again.videoFormat(), "");
    QCOMPARE(again.audioBitrate(), "256k");
    QCOMPARE(again.qualityIndex(), 4);
    QVERIFY(again.trimInForce());
    QCOMPARE(again.trimFrom(), "00:00:05");
    QCOMPARE(again.trimTo(), "00:00:20");
    // The flyout's draft starts from the stored cut, before it is ever opened.
    QCOMPARE(again.trimDraft(), (TrimRange{"00:00:05", "00:00:20", false, false}));
}

void TestDownloadOptions::inForce_showsOptionsThePopupSaved() {
    DownloadOptionsState options(m_requests.get(), objectbox());
    options.reportEndTime(QStringLiteral("00:01:00"));
    options.reportStartTime(QStringLiteral("00:03:00"));
    QVERIFY(options.trimRefused());
    QSignalSpy shown(&options, &DownloadOptionsState::configChanged);

    DownloadSettingsState popup;
    popup.setUrl(QStringLiteral("https://www.youtube.com/watch?v=x"));
    popup.chooseAudio();
    popup.options()->setAudioFormat(QStringLiteral("m4a"));
    popup.options()->tickEndOfVideo(true);
    QCOMPARE(shown.count(), 0); // the popup's copy is its own until Download
    popup.saveSettings();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(options.formatLabel(), "M4A");
    QVERIFY(!options.dlVideo());
    QVERIFY(!options.trimInForce());
    // What was refused before is forgotten with it.
    QVERIFY(!options.trimRefused());
    QCOMPARE(options.trimDraft(), (TrimRange{"00:00:00", "00:00:00", true, true}));
}

void TestDownloadOptions::copy_startAndEndParts_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("three parts") << "01:02:03" << QStringList{"01", "02", "03"};
    QTest::newRow("one digit each") << "1:2:3" << QStringList{"01", "02", "03"};
    QTest::newRow("two parts") << "02:03" << QStringList{"00", "00", "00"};
    QTest::newRow("no time") << "" << QStringList{"00", "00", "00"};
}

// The time boxes show a stored time by its three parts; a time of another shape as 00:00:00.
void TestDownloadOptions::copy_startAndEndParts() {
    QFETCH(QString, time);
    QFETCH(QStringList, parts);
    DownloadOptionsState options;
    QSignalSpy shown(&options, &DownloadOptionsState::configChanged);
    options.load(SettingDownloadMapper().set({.startTime = time, .endTime = time}));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(options.startParts(), parts);
    QCOMPARE(options.endParts(), parts);
    QCOMPARE(options.startTime(), time); // shown, not changed
}

QTEST_MAIN(TestDownloadOptions)
#include "test_download_options.moc"
