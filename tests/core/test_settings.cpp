// The settings store: keys, defaults, wrong types and a damaged file.
#include "data/storage_services.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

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
};

static QString readFile(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

static void writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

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
}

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

void TestSettings::unreadableFile_isKeptAsideAndDefaultsApply() {
    TempResourceDirs dirs;
    const QString file = dirs.resource() + QStringLiteral("/settings.ini");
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
    s.isShowPopup(true);
    QVERIFY_OK(s.writeStatus());
    QCOMPARE(failed.count(), 1);
    const QString ini = readFile(folder + QStringLiteral("/settings.ini"));
    QVERIFY2(ini.contains(QLatin1String("isShowPopup=true")), qPrintable(ini));
    QVERIFY2(ini.contains(QLatin1String("isMinimizeToTray=false")), qPrintable(ini));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
