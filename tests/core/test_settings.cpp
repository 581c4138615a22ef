// The settings store: keys, defaults, wrong types and a damaged file; the download limits in
// force (this run's override, else the setting, else the default).
#include "data/storage_services.h"
#include "domain/services/download_limits.h"
#include "test_support.h"
#include "utils/service_registry.h"

#include <QScopeGuard>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Each test builds its own temporary folders and StorageService, so files and values never carry
// from one slot or row to the next. Only the limit test touches process-wide state, and it clears
// that on exit.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void freshStore_givesEveryDefault();
    void setters_writeUnderTheExactKeysAndPersist();
    void locale_textForms_data();
    void locale_textForms();
    void wrongTypes_giveTheDefault_data();
    void wrongTypes_giveTheDefault();
    void unreadableFile_isKeptAsideAndDefaultsApply();
    void failedSave_isReportedNotTakenAsSaved();
    void downloadLimits_storedValuesAreClamped_data();
    void downloadLimits_storedValuesAreClamped();
    void downloadLimits_writtenValuesAreClamped_data();
    void downloadLimits_writtenValuesAreClamped();
    void downloadLimits_overrideThenSettingThenDefault_data();
    void downloadLimits_overrideThenSettingThenDefault();
};

// Reads the whole file as UTF-8 text; the tests only search it for key=value lines.
static QString readFile(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Writes content in place of any file at path. A failing QVERIFY here ends only this helper, but
// the test is still marked failed.
static void writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A StorageService given no folder works on settings.ini in the resource folder that dirs
// provides, the file the later tests read, so dirs must exist first. With no file, every getter
// returns its default: theme 1, English with no country, empty path and homepage, versions 0.0.0,
// three downloads and four fragments.
void TestSettings::freshStore_givesEveryDefault() {
    TempResourceDirs dirs;
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(s.themeMode(), 1);
    QCOMPARE(s.locale(), (LocaleCode{QStringLiteral("en"), {}}));
    QCOMPARE(s.pathDonwload(), QString());
    QCOMPARE(s.isMinimizeToTray(), true);
    QCOMPARE(s.isUseExternalPlayer(), false);
    QCOMPARE(s.isShowPopup(), true);
    QCOMPARE(s.isCreateSubFolder(), true);
    QCOMPARE(s.homepageUrl(), QString());
    QCOMPARE(s.ytdlpVersion(), QStringLiteral("0.0.0"));
    QCOMPARE(s.ffmpegVersion(), QStringLiteral("0.0.0"));
    QCOMPARE(s.downloadsAtOnce(), 3);
    QCOMPARE(s.concurrentFragments(), 4);
}

// Nine setters are called and nine changed signals follow, one per call. This includes the
// homepage set to the empty string it already held, and the first signal carries the key
// themeMode.
void TestSettings::setters_writeUnderTheExactKeysAndPersist() {
    TempResourceDirs dirs;
    {
        StorageService s;
        QVERIFY_OK(s.init());
        QSignalSpy changed(&s, &StorageService::changed);
        s.themeMode(2);
        s.locale({QStringLiteral("zh"), QStringLiteral("TW")});
        s.pathDonwload(QStringLiteral("/media/a, b"));
        s.isMinimizeToTray(false);
        s.isUseExternalPlayer(true);
        s.isShowPopup(false);
        s.homepageUrl(QString());
        s.ytdlpVersion(QStringLiteral("2023.03.04"));
        s.ffmpegVersion(QStringLiteral("5.1"));
        QCOMPARE(changed.count(), 9);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("themeMode"));
    }
    const QString ini = readFile(dirs.resource() + QStringLiteral("/settings.ini"));
    // Keys are checked as substrings. pathDonwload is checked only up to the equals sign, since
    // the stored form of a value with a comma may differ from the plain text. The second service
    // reads the path back whole, not split at the comma.
    for (const char *key :
         {"themeMode=2", "locale=zh_TW", "pathDonwload=", "isMinimizeToTray=false",
          "isUseExternalPlayer=true", "isShowPopup=false", "ytdlpVersion=2023.03.04",
          "ffmpegVersion=5.1", "homepageUrl="})
        QVERIFY2(ini.contains(QLatin1String(key)), key);

    StorageService again;
    QVERIFY_OK(again.init());
    QCOMPARE(again.themeMode(), 2);
    QCOMPARE(again.locale(), (LocaleCode{QStringLiteral("zh"), QStringLiteral("TW")}));
    QCOMPARE(again.pathDonwload(), QStringLiteral("/media/a, b"));
    QCOMPARE(again.isMinimizeToTray(), false);
    QCOMPARE(again.isUseExternalPlayer(), true);
    QCOMPARE(again.isShowPopup(), false);
    QCOMPARE(again.ytdlpVersion(), QStringLiteral("2023.03.04"));
    QCOMPARE(again.homepageUrl(), QString());
}

// The stored locale splits at underscores. One part gives a language with an empty country, two
// give both, and three keep only the first part as language with no country.
void TestSettings::locale_textForms_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::newRow("language only") << "de"
                                   << "de"
                                   << "";
    QTest::newRow("language and country") << "zh_CN"
                                          << "zh"
                                          << "CN";
    QTest::newRow("three parts take the first") << "a_b_c"
                                                << "a"
                                                << "";
}

void TestSettings::locale_textForms() {
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, country);
    TempResourceDirs dirs;
    writeFile(dirs.resource() + QStringLiteral("/settings.ini"),
              "[General]\nlocale=" + stored.toUtf8() + "\n");
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(s.locale().language, language);
    QCOMPARE(s.locale().country, country);
}

void TestSettings::wrongTypes_giveTheDefault_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("theme not a number") << QByteArray("themeMode=dark");
    QTest::newRow("theme a flag") << QByteArray("themeMode=true");
    QTest::newRow("flag not a flag") << QByteArray("isMinimizeToTray=maybe");
    QTest::newRow("flag a number") << QByteArray("isShowPopup=7");
    QTest::newRow("text a list") << QByteArray("ytdlpVersion=1, 2");
}

// Each row breaks one key in a file that also holds a valid ffmpegVersion. Every typed getter is
// checked at its default, and 6.0 still reads, so a bad key costs only its own value. Wrong types
// include a number where a flag belongs, a flag where a number belongs, and a comma value, which
// reads as a list.
void TestSettings::wrongTypes_giveTheDefault() {
    QFETCH(QByteArray, line);
    TempResourceDirs dirs;
    writeFile(dirs.resource() + QStringLiteral("/settings.ini"),
              "[General]\n" + line + "\nffmpegVersion=6.0\n");
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(s.themeMode(), 1);
    QCOMPARE(s.isMinimizeToTray(), true);
    QCOMPARE(s.isShowPopup(), true);
    QCOMPARE(s.ytdlpVersion(), QStringLiteral("0.0.0"));
    QCOMPARE(s.ffmpegVersion(), QStringLiteral("6.0")); // the other keys still read
}

// A file that cannot be parsed is copied byte for byte to settings.ini.broken. init still succeeds
// and defaults apply. The next setter writes a fresh settings.ini holding its value.
void TestSettings::unreadableFile_isKeptAsideAndDefaultsApply() {
    TempResourceDirs dirs;
    const QString file = dirs.resource() + QStringLiteral("/settings.ini");
    // The size is given, so the array keeps every byte of the literal rather than ending at its
    // first zero byte.
    const QByteArray damaged("[General\n\xff\xfe\x00garbage=\n[[[", 21);
    writeFile(file, damaged);
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(s.brokenCopy(), file + QStringLiteral(".broken"));
    QCOMPARE(s.themeMode(), 1);
    s.themeMode(2);
    QCOMPARE(s.themeMode(), 2);
    QFile aside(file + QStringLiteral(".broken"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QVERIFY(readFile(file).contains(QLatin1String("themeMode=2")));
}

// The service gets its own folder, and writeStatus reports the latest save. With the folder
// replaced by a plain file, a setter still changes the value in memory but its save fails.
// writeFailed is then emitted once with the key and a message naming the settings file.
void TestSettings::failedSave_isReportedNotTakenAsSaved() {
    TempResourceDirs dirs;
    const QString folder = dirs.path(QStringLiteral("conf"));
    StorageService s(folder);
    QVERIFY_OK(s.init());
    s.isShowPopup(false);
    QVERIFY_OK(s.writeStatus());

    // The settings folder vanishes and a file takes its name: nothing can be saved there.
    QVERIFY(QDir(folder).removeRecursively());
    writeFile(folder, "x");
    QSignalSpy failed(&s, &StorageService::writeFailed);
    s.isMinimizeToTray(false);
    QVERIFY(!s.writeStatus().ok());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed[0][0].toString(), QStringLiteral("isMinimizeToTray"));
    QCOMPARE(failed[0][1].toString(), QStringLiteral("Cannot save the settings file ") + folder +
                                          QStringLiteral("/settings.ini"));
    QCOMPARE(s.isMinimizeToTray(), false); // in force until the program ends

    // Once the folder is back, the next write saves everything and reports no failure.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // Any later setter saves everything, so setting isShowPopup also writes the earlier
    // isMinimizeToTray change. No new failure is signalled, so the count stays at 1.
    s.isShowPopup(true);
    QVERIFY_OK(s.writeStatus());
    QCOMPARE(failed.count(), 1);
    const QString ini = readFile(folder + QStringLiteral("/settings.ini"));
    QVERIFY2(ini.contains(QLatin1String("isShowPopup=true")), qPrintable(ini));
    QVERIFY2(ini.contains(QLatin1String("isMinimizeToTray=false")), qPrintable(ini));
}

// Stored limits are clamped on read: downloads at once to 1 through 10, fragments to 1 through 16.
// A missing key or a value that is not a number gives 3 and 4. So 0 becomes 1, 170 becomes 16, and
// true for fragments counts as not a number.
void TestSettings::downloadLimits_storedValuesAreClamped_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("downloadsAtOnce");
    QTest::addColumn<int>("concurrentFragments");
    QTest::newRow("missing") << QByteArray() << 3 << 4;
    QTest::newRow("in range") << QByteArray("downloadsAtOnce=7\nconcurrentFragments=12") << 7 << 12;
    QTest::newRow("the bounds") << QByteArray("downloadsAtOnce=10\nconcurrentFragments=1") << 10
                                << 1;
    QTest::newRow("below") << QByteArray("downloadsAtOnce=0\nconcurrentFragments=-3") << 1 << 1;
    QTest::newRow("above") << QByteArray("downloadsAtOnce=11\nconcurrentFragments=170") << 10 << 16;
    QTest::newRow("not numbers") << QByteArray("downloadsAtOnce=many\nconcurrentFragments=true")
                                 << 3 << 4;
}

void TestSettings::downloadLimits_storedValuesAreClamped() {
    QFETCH(QByteArray, lines);
    QFETCH(int, downloadsAtOnce);
    QFETCH(int, concurrentFragments);
    TempResourceDirs dirs;
    writeFile(dirs.resource() + QStringLiteral("/settings.ini"), "[General]\n" + lines + "\n");
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(s.downloadsAtOnce(), downloadsAtOnce);
    QCOMPARE(s.concurrentFragments(), concurrentFragments);
}

void TestSettings::downloadLimits_writtenValuesAreClamped_data() {
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("fragments");
    QTest::addColumn<int>("storedJobs");
    QTest::addColumn<int>("storedFragments");
    QTest::newRow("in range") << 5 << 8 << 5 << 8;
    QTest::newRow("the bounds") << 1 << 16 << 1 << 16;
    QTest::newRow("zero") << 0 << 0 << 1 << 1;
    QTest::newRow("negative") << -4 << -1 << 1 << 1;
    QTest::newRow("too many") << 11 << 17 << 10 << 16;
}

// Setters clamp with the same bounds before saving: 11 jobs are stored as 10, 17 fragments as 16,
// and zero or negatives as 1. Each setter still emits changed with its key, and both the file and
// a second service show the clamped number.
void TestSettings::downloadLimits_writtenValuesAreClamped() {
    QFETCH(int, jobs);
    QFETCH(int, fragments);
    QFETCH(int, storedJobs);
    QFETCH(int, storedFragments);
    TempResourceDirs dirs;
    {
        StorageService s;
        QVERIFY_OK(s.init());
        QSignalSpy changed(&s, &StorageService::changed);
        s.downloadsAtOnce(jobs);
        s.concurrentFragments(fragments);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[0][0].toString(), QStringLiteral("downloadsAtOnce"));
        QCOMPARE(changed[1][0].toString(), QStringLiteral("concurrentFragments"));
    }
    const QString ini = readFile(dirs.resource() + QStringLiteral("/settings.ini"));
    QVERIFY2(ini.contains(QStringLiteral("downloadsAtOnce=%1\n").arg(storedJobs)), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("concurrentFragments=%1\n").arg(storedFragments)),
             qPrintable(ini));
    StorageService again;
    QVERIFY_OK(again.init());
    QCOMPARE(again.downloadsAtOnce(), storedJobs);
    QCOMPARE(again.concurrentFragments(), storedFragments);
}

void TestSettings::downloadLimits_overrideThenSettingThenDefault_data() {
    // 0 in a stored or override column: none.
    QTest::addColumn<bool>("registered");
    QTest::addColumn<int>("storedJobs");
    QTest::addColumn<int>("storedFragments");
    QTest::addColumn<int>("overrideJobs");
    QTest::addColumn<int>("overrideFragments");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("fragments");
    // The limit in force is an override if set, else the registered StorageService's value, else
    // the default 3 or 4. Without registration, stored values are never seen. Overrides are
    // clamped too, so 50 jobs give 10 and -5 fragments give 1, and one override leaves the other
    // limit to the setting.
    QTest::newRow("no settings: the defaults") << false << 0 << 0 << 0 << 0 << 3 << 4;
    QTest::newRow("no settings, overrides") << false << 0 << 0 << 2 << 9 << 2 << 9;
    QTest::newRow("settings without values") << true << 0 << 0 << 0 << 0 << 3 << 4;
    QTest::newRow("stored values") << true << 6 << 10 << 0 << 0 << 6 << 10;
    QTest::newRow("overrides beat stored values") << true << 6 << 10 << 1 << 2 << 1 << 2;
    QTest::newRow("one override, one stored value") << true << 6 << 10 << 2 << 0 << 2 << 10;
    QTest::newRow("overrides clamped") << true << 6 << 10 << 50 << -5 << 10 << 1;
}

void TestSettings::downloadLimits_overrideThenSettingThenDefault() {
    QFETCH(bool, registered);
    QFETCH(int, storedJobs);
    QFETCH(int, storedFragments);
    QFETCH(int, overrideJobs);
    QFETCH(int, overrideFragments);
    QFETCH(int, jobs);
    QFETCH(int, fragments);
    TempResourceDirs dirs;
    // Overrides and the registry are process-wide, so they are cleared when each row ends, pass or
    // fail; otherwise they would carry into the next row.
    const auto cleanUp = qScopeGuard([] {
        download_limits::clearOverrides();
        ServiceRegistry::instance().clear();
    });
    auto settings = std::make_shared<StorageService>();
    QVERIFY_OK(settings->init());
    // Zero skips the setter, so that setting keeps its default.
    if (storedJobs)
        settings->downloadsAtOnce(storedJobs);
    if (storedFragments)
        settings->concurrentFragments(storedFragments);
    if (registered)
        ServiceRegistry::instance().registerService(settings);
    if (overrideJobs)
        download_limits::setDownloadsAtOnceOverride(overrideJobs);
    if (overrideFragments)
        download_limits::setConcurrentFragmentsOverride(overrideFragments);
    QCOMPARE(download_limits::downloadsAtOnce(), jobs);
    QCOMPARE(download_limits::concurrentFragments(), fragments);

    // The setting is read at each use: a change applies at once where no override stands.
    settings->downloadsAtOnce(8);
    settings->concurrentFragments(7);
    // With an override the earlier result stands. Otherwise a registered service's new 8 and 7
    // apply at once, while with no registered service the limits stay at 3 and 4.
    QCOMPARE(download_limits::downloadsAtOnce(), overrideJobs ? jobs : registered ? 8 : 3);
    QCOMPARE(download_limits::concurrentFragments(), overrideFragments ? fragments
                                                     : registered      ? 7
                                                                       : 4);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
