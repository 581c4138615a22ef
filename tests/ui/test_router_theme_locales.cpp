// The router, the theme and the language rules, without a display.
#include "data/storage_services.h"
#include "l10n/app_localizations.h"
#include "l10n/translation_manager.h"
#include "router.h"
#include "theme/app_theme.h"
#include "theme/system_color_scheme.h"
#include "utils/resource_paths.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Qt Test fixture whose private slots each run as a test function; a slot paired with a _data slot
// runs once per row that the _data slot adds, reading that row's columns with QFETCH.
class TestRouterThemeLocales : public QObject {
    Q_OBJECT
private slots:
    void init();
    void routes_data();
    void routes();
    void goReplacesAndPushStacks();
    void theme_modes_data();
    void theme_modes();
    void theme_changeIsStoredBeforeItIsAnnounced();
    void appColor_interpolates();
    void lookup_data();
    void lookup();
    void unsupportedLocale_givesTheErrorText();
    void resolve_data();
    void resolve();
    void rootFolderTitles_followTheLanguage();
    void themeButtons_actOnlyAgainstTheOtherMode_data();
    void themeButtons_actOnlyAgainstTheOtherMode();
    void casing_followsTheLanguage_data();
    void casing_followsTheLanguage();
    void casing_ofATableText();
    void dataSize_followsTheLanguage_data();
    void dataSize_followsTheLanguage();
    void qtOwnTexts_andDirection_followTheLanguage_data();
    void qtOwnTexts_andDirection_followTheLanguage();

private:
    // A fresh temporary directory for each test function. It is declared before m_settings, so it
    // is destroyed after the settings object that uses it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The settings store under test. The theme reads and writes through it, and the tests inspect
    // it directly to see what was persisted.
    std::unique_ptr<StorageService> m_settings;
};

// Qt Test calls init before every test function and every data row, so each one starts with an
// empty store and no stored theme or locale left by an earlier test.
void TestRouterThemeLocales::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Both resource paths point into the temporary directory, so the StorageService created next
    // works there and not in a shared location.
    setResourcePaths(m_dir->path(), m_dir->path());
    m_settings = std::make_unique<StorageService>();
    // A failed QVERIFY here aborts the current test function, because nothing after it would have
    // a usable store.
    QVERIFY(m_settings->init());
}

// Each row gives a location, the page it should match and the parameters it should carry. An empty
// map expects no parameters at all.
void TestRouterThemeLocales::routes_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("params");
    QTest::newRow("sidebar") << "/zir/sidebar/6"
                             << "explorer" << QVariantMap{{"id", 6}, {"route", "sidebar"}};
    QTest::newRow("list") << "/zir/list/12"
                          << "explorer" << QVariantMap{{"id", 12}, {"route", "list"}};
    QTest::newRow("settings") << "/zir/settings"
                              << "settings" << QVariantMap{};
    QTest::newRow("about") << "/zir/about"
                           << "about" << QVariantMap{};
    QTest::newRow("video") << "/zir/video/3/9"
                           << "video" << QVariantMap{{"folderId", 3}, {"fileId", 9}};
    // Zero ids are accepted as numbers and are not treated as missing.
    QTest::newRow("video without a file") << "/zir/video/0/0"
                                          << "video" << QVariantMap{{"folderId", 0}, {"fileId", 0}};
    // A video route with no ids still matches the video page, with both ids defaulting to 0.
    QTest::newRow("video missing ids") << "/zir/video"
                                       << "video" << QVariantMap{{"folderId", 0}, {"fileId", 0}};
    // Rows from here on expect the "empty" page: ids that are not plain non-negative decimals,
    // unknown or over-long paths, foreign URLs and the empty string.
    QTest::newRow("id not decimal") << "/zir/sidebar/abc"
                                    << "empty" << QVariantMap{};
    QTest::newRow("negative id") << "/zir/sidebar/-1"
                                 << "empty" << QVariantMap{};
    QTest::newRow("unknown route") << "/zir/nowhere"
                                   << "empty" << QVariantMap{};
    QTest::newRow("too deep") << "/zir/settings/extra"
                              << "empty" << QVariantMap{};
    QTest::newRow("not ours") << "https://example.org/"
                              << "empty" << QVariantMap{};
    QTest::newRow("empty") << ""
                           << "empty" << QVariantMap{};
}

void TestRouterThemeLocales::routes() {
    QFETCH(QString, location);
    QFETCH(QString, page);
    QFETCH(QVariantMap, params);
    const RouteMatch match = Router::match(location);
    QCOMPARE(match.page, page);
    // Comparing the key lists first makes an extra or missing parameter fail, which the value loop
    // below would not notice.
    QCOMPARE(match.params.keys(), params.keys());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        QCOMPARE(match.params.value(it.key()).toString(), it.value().toString());
}

// The router starts on the sidebar location. push adds to the stack, pop removes the top, and go
// replaces the whole stack with one entry.
void TestRouterThemeLocales::goReplacesAndPushStacks() {
    Router router(QStringLiteral("/zir/sidebar/6"));
    // The spy is created after construction, so the initial location is not counted. Changes are
    // counted as push, push, pop, push and go, which gives 5. The final pop fails on a one-entry
    // stack and must not emit.
    QSignalSpy changed(&router, &Router::changed);
    QCOMPARE(router.page(), QStringLiteral("explorer"));
    router.push(QStringLiteral("/zir/list/8"));
    router.push(QStringLiteral("/zir/video/8/3"));
    // The stack holds the initial sidebar location and the two pushed ones.
    QCOMPARE(router.stack().size(), 3);
    QVERIFY(router.canPop());
    QVERIFY(router.pop());
    QCOMPARE(router.location(), QStringLiteral("/zir/list/8"));
    router.push(QStringLiteral("/zir/video/8/3"));
    router.go(QStringLiteral("/zir/sidebar/1")); // replaces the whole stack
    QCOMPARE(router.stack(), QStringList{QStringLiteral("/zir/sidebar/1")});
    QVERIFY(!router.canPop());
    // With a single entry, pop returns false and leaves the stack as it is.
    QVERIFY(!router.pop());
    QCOMPARE(changed.count(), 5);
}

// Mode numbers as the tests use them: 0 follows the desktop, 1 is light and 2 is dark. An empty
// stored value means nothing is written.
void TestRouterThemeLocales::theme_modes_data() {
    QTest::addColumn<QString>("stored"); // "" = absent
    QTest::addColumn<bool>("desktopDark");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dark");
    // With no stored value the theme is light even on a dark desktop. The desktop only matters in
    // mode 0.
    QTest::newRow("absent is light") << "" << true << 1 << false;
    QTest::newRow("dark") << "2" << false << 2 << true;
    QTest::newRow("light") << "1" << true << 1 << false;
    QTest::newRow("system follows a dark desktop") << "0" << true << 0 << true;
    QTest::newRow("system follows a light desktop") << "0" << false << 0 << false;
    // Stored values that are out of range or not numeric fall back to light, mode 1, and not to
    // following the desktop.
    QTest::newRow("out of range is light") << "7" << true << 1 << false;
    QTest::newRow("not a number is light") << "dark" << true << 1 << false;
}

void TestRouterThemeLocales::theme_modes() {
    QFETCH(QString, stored);
    QFETCH(bool, desktopDark);
    QFETCH(int, mode);
    QFETCH(bool, dark);
    if (!stored.isEmpty())
        m_settings->_write(QStringLiteral("themeMode"), stored);
    SystemColorScheme desktop;
    desktop.setDark(desktopDark);
    AppTheme theme(m_settings.get(), &desktop);
    QCOMPARE(theme.mode(), mode);
    QCOMPARE(theme.isDark(), dark);
    // The colour set must be exactly the dark or the light preset that matches isDark.
    QCOMPARE(theme.colors(), dark ? AppColor::dark() : AppColor::light());
    // The accent colour is expected to be the same in every row, whatever the mode or the desktop
    // scheme.
    QCOMPARE(theme.accent(), QColor::fromRgba(0xFF8522FB));
}

void TestRouterThemeLocales::theme_changeIsStoredBeforeItIsAnnounced() {
    SystemColorScheme desktop;
    desktop.setDark(false);
    AppTheme theme(m_settings.get(), &desktop);
    int storedWhenAnnounced = -1;
    QString localeWhenAnnounced;
    // The handler reads the store while the signal is being emitted. Its captured values therefore
    // show what had already been saved when the change was announced.
    connect(&theme, &AppTheme::changed, this, [&] {
        storedWhenAnnounced = m_settings->themeMode();
        localeWhenAnnounced = m_settings->locale().toString();
    });
    theme.setMode(AppTheme::Dark);
    // 2 is the stored value of AppTheme::Dark. Seeing it inside the handler proves the write
    // happened before the emit.
    QCOMPARE(storedWhenAnnounced, 2);
    QVERIFY(theme.isDark());
    QCOMPARE(theme.pageBackground(), QColor::fromRgba(0xFF131417));
    // A locale change also announces changed, and the locale must already be stored as "zh_TW" at
    // that moment.
    theme.setLocale({QStringLiteral("zh"), QStringLiteral("TW")});
    QCOMPARE(localeWhenAnnounced, QStringLiteral("zh_TW"));

    theme.setMode(AppTheme::System);
    // The spy starts after the switch to System mode, so it counts only the change that comes from
    // the desktop.
    QSignalSpy changed(&theme, &AppTheme::changed);
    desktop.setDark(
        true); // the desktop's scheme changes: announced while the system mode is in force
    // Exactly one announcement for one desktop flip while in System mode.
    QCOMPARE(changed.count(), 1);
    QVERIFY(theme.isDark());
    theme.setMode(9); // not a mode
    // The mode still reads 0, the System mode set just before. The test does not tell apart
    // ignoring 9 from mapping it to 0.
    QCOMPARE(theme.mode(), 0);
}

void TestRouterThemeLocales::appColor_interpolates() {
    const AppColor light = AppColor::light(), dark = AppColor::dark();
    // The factor runs from 0.0 to 1.0. The end points must give back exactly the two presets.
    QCOMPARE(light.lerp(dark, 0.0), light);
    QCOMPARE(light.lerp(dark, 1.0), dark);
    // With no target colour set, lerp returns the original unchanged, whatever the factor.
    QCOMPARE(light.lerp(std::nullopt, 0.5), light);
    const AppColor half = light.lerp(dark, 0.5);
    // Worked numbers for the halfway panel colour. Red is (245+41+1)/2 = 143, green is (246+46)/2
    // = 146 and blue is (248+55+1)/2 = 152. Only the odd sums get the +1, so halves are rounded
    // up.
    QCOMPARE(half.panelColor,
             QColor((0xF5 + 0x29 + 1) / 2, (0xF6 + 0x2E) / 2, (0xF8 + 0x37 + 1) / 2));
    // A colour that is equal in both presets stays equal at any factor.
    QCOMPARE(half.secondaryTextColor, light.secondaryTextColor); // the same in both
    QCOMPARE(dark.primaryTextColor, QColor(Qt::white));
}

// Each row gives a language and country and the table name that should be chosen. A country
// without its own table falls back to the language-only table.
void TestRouterThemeLocales::lookup_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("table");
    QTest::newRow("zh CN") << "zh"
                           << "CN"
                           << "zh_CN";
    QTest::newRow("zh TW") << "zh"
                           << "TW"
                           << "zh_TW";
    QTest::newRow("zh HK falls back to zh") << "zh"
                                            << "HK"
                                            << "zh";
    QTest::newRow("zh alone") << "zh"
                              << ""
                              << "zh";
    // The retired code "in" resolves to the "id" table, so old codes are canonicalized before the
    // lookup.
    QTest::newRow("retired in is id") << "in"
                                      << ""
                                      << "id";
    QTest::newRow("de with a country") << "de"
                                       << "AT"
                                       << "de";
    QTest::newRow("my has a table") << "my"
                                    << ""
                                    << "my";
    QTest::newRow("tl has a table") << "tl"
                                    << ""
                                    << "tl";
    QTest::newRow("en") << "en"
                        << "US"
                        << "en";
}

void TestRouterThemeLocales::lookup() {
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, table);
    const auto found = lookupAppLocalizations({language, country});
    // On failure the error text is printed, so a failing row shows why the lookup failed.
    QVERIFY2(found.ok(), qPrintable(found.error()));
    QCOMPARE(*found, table);
    // Any locale that lookup resolves must also be reported as supported, so the two functions
    // must agree.
    QVERIFY(isSupported({language, country}));
}

void TestRouterThemeLocales::unsupportedLocale_givesTheErrorText() {
    const auto missing = lookupAppLocalizations({QStringLiteral("xx"), QStringLiteral("YY")});
    QVERIFY(!missing.ok());
    // Only the beginning of the message is checked. The quoted code is the language and country
    // joined by an underscore.
    QVERIFY(missing.error().startsWith(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"xx_YY\". "
                       "This is likely an issue "
                       "with the localizations generation tool.")));
    // "he" is the canonical form of "iw" below, yet it is not supported. Canonicalizing a code
    // does not make it supported.
    QVERIFY(!isSupported({QStringLiteral("he"), {}}));
    // canonicalize replaces retired language and country codes independently: iw becomes he, BU
    // becomes MM, mo becomes ro, DD becomes DE and FX becomes FR.
    QCOMPARE(canonicalize({QStringLiteral("iw"), QStringLiteral("BU")}), (LocaleCode{"he", "MM"}));
    QCOMPARE(canonicalize({QStringLiteral("mo"), QStringLiteral("DD")}), (LocaleCode{"ro", "DE"}));
    QCOMPARE(canonicalize({QStringLiteral("fr"), QStringLiteral("FX")}), (LocaleCode{"fr", "FR"}));
}

void TestRouterThemeLocales::resolve_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("displayName");
    // exactIndex is the position in supportedLocales of an exact match, or -1 when the stored code
    // only resolves to a fallback entry or to the English default.
    QTest::addColumn<int>("exactIndex");
    QTest::newRow("english") << "en"
                             << "English" << 0;
    QTest::newRow("traditional chinese") << "zh_TW"
                                         << "繁體中文" << 16;
    // zh_HK has no exact entry but still resolves to a Chinese entry, the simplified one, and not
    // to English.
    QTest::newRow("hong kong resolves to simplified") << "zh_HK"
                                                      << "简体中文" << -1;
    // "my" has a translation table but is not in the offered list, so it resolves to English.
    QTest::newRow("my is not offered") << "my"
                                       << "English" << -1;
    // "in" is canonicalized first and then found exactly, at index 6.
    QTest::newRow("retired indonesian") << "in"
                                        << "Indonesian" << 6;
    QTest::newRow("garbage") << "??"
                             << "English" << -1;
}

void TestRouterThemeLocales::resolve() {
    QFETCH(QString, stored);
    QFETCH(QString, displayName);
    QFETCH(int, exactIndex);
    QCOMPARE(resolveLocale(LocaleCode::parse(stored)).displayName, displayName);
    QCOMPARE(indexOfLocale(LocaleCode::parse(stored)), exactIndex);
    // The offered list has 19 entries. The indexes expected above depend on its order.
    QCOMPARE(supportedLocales().size(), 19);
}

void TestRouterThemeLocales::rootFolderTitles_followTheLanguage() {
    TranslationManager translations;
    translations.apply({QStringLiteral("en"), {}});
    // Certain root folder names map to localized titles, and any other name is returned unchanged.
    QCOMPARE(getNameL10n(QStringLiteral("Download")), QStringLiteral("Home"));
    QCOMPARE(getNameL10n(QStringLiteral("All")), QStringLiteral("All Files"));
    QCOMPARE(getNameL10n(QStringLiteral("My holiday")), QStringLiteral("My holiday"));
    // qtTrId falls back to the id itself when no table has a text for it. Every comparison below
    // depends on that fallback.
    QCOMPARE(qtTrId("textConfirmCloseWindow"),
             QStringLiteral("Would you like to close this window?"));
    translations.apply({QStringLiteral("de"), {}});
    QCOMPARE(translations.table(), QStringLiteral("de"));
    // With German applied the text must change, which shows that the table was switched and not
    // merely kept as English.
    QVERIFY(getNameL10n(QStringLiteral("All")) != QStringLiteral("All Files"));
    translations.apply({QStringLiteral("zh"), QStringLiteral("TW")});
    QCOMPARE(translations.table(), QStringLiteral("zh_TW"));
    const QString traditional = qtTrId("video");
    translations.apply({QStringLiteral("zh"), QStringLiteral("CN")});
    // Traditional and simplified Chinese must give different texts for the same key, so the two
    // tables are really separate.
    QVERIFY(qtTrId("video") != traditional); // two different Chinese tables
    // Every table has a text for every key: none falls back to the key itself.
    const char *const keys[] = {"about",
                                "myFiles",
                                "system",
                                "downloadNow",
                                "minimizeToTrayOnClose",
                                "viewAll",
                                "fetchToolsQuestion",
                                "fetchTools",
                                "notNow",
                                "createFolder",
                                "notValidLink",
                                "queued",
                                "retry",
                                "startAfterEnd",
                                "timeLeft",
                                "startupSettingsUnreadable",
                                "startupSettingsDamaged",
                                "startupDownloadFolderUnusable",
                                "startupDownloadsGoToDefault",
                                "startupDefaultFolderUnusable",
                                "settingNotSaved"};
    // The two Chinese country tables are added to tableLanguages explicitly, so every table is
    // checked. A missing text shows up as qtTrId returning the key.
    for (const QString &table : tableLanguages() + QStringList{"zh_CN", "zh_TW"}) {
        translations.apply(LocaleCode::parse(table));
        for (const char *key : keys)
            QVERIFY2(qtTrId(key) != QLatin1String(key),
                     qPrintable(table + QLatin1Char(' ') + QLatin1String(key)));
    }
}

// Rows give the mode before the click, the clicked value and the expected mode after. Only
// clicking the mode that is not in force changes anything. In System mode, and for the value 0,
// nothing happens.
void TestRouterThemeLocales::themeButtons_actOnlyAgainstTheOtherMode_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("after");
    QTest::newRow("dark while light") << 1 << 2 << 2;
    QTest::newRow("light while dark") << 2 << 1 << 1;
    QTest::newRow("light while light") << 1 << 1 << 1;
    QTest::newRow("dark while dark") << 2 << 2 << 2;
    QTest::newRow("dark while the desktop is followed") << 0 << 2 << 0;
    QTest::newRow("light while the desktop is followed") << 0 << 1 << 0;
    QTest::newRow("not a button") << 1 << 0 << 1;
}

void TestRouterThemeLocales::themeButtons_actOnlyAgainstTheOtherMode() {
    QFETCH(int, before);
    QFETCH(int, clicked);
    QFETCH(int, after);
    SystemColorScheme desktop;
    AppTheme theme(m_settings.get(), &desktop);
    theme.setMode(before);
    // The spy starts after the setup setMode, so only a change caused by the click is counted.
    QSignalSpy changed(&theme, &AppTheme::changed);
    // The click returns true only when the mode changed, and the mode, the stored value and the
    // signal count must all agree with that.
    QCOMPARE(theme.onThemeButtonClicked(clicked), before != after);
    QCOMPARE(theme.mode(), after);
    QCOMPARE(m_settings->themeMode(), after);
    QCOMPARE(changed.count(), before != after ? 1 : 0);
}

void TestRouterThemeLocales::casing_followsTheLanguage_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("capitalized");
    // Turkish maps a dotless-looking i to the dotted capital İ, so upper- and title-casing depend
    // on the table in force.
    QTest::newRow("Turkish dotted i") << "tr"
                                      << "İndirme konumu"
                                      << "İNDİRME KONUMU"
                                      << "İndirme konumu";
    QTest::newRow("Turkish first letter i") << "tr"
                                            << "istiyor musunuz?"
                                            << "İSTİYOR MUSUNUZ?"
                                            << "İstiyor musunuz?";
    QTest::newRow("English") << "en"
                             << "would you like to close this window?"
                             << "WOULD YOU LIKE TO CLOSE THIS WINDOW?"
                             << "Would you like to close this window?";
    // Upper-casing ß gives the two letters SS, so the result can be longer than the input.
    // capitalizeFirst leaves the ß alone.
    QTest::newRow("German sharp s") << "de"
                                    << "straße"
                                    << "STRASSE"
                                    << "Straße";
    // The first letter is a surrogate pair in UTF-16. capitalizeFirst must case the whole pair and
    // not just its first unit.
    QTest::newRow("letter outside the basic plane") << "en"
                                                    << "𐐨x"
                                                    << "𐐀X"
                                                    << "𐐀x";
    // Arabic has no letter case, so both results equal the input.
    QTest::newRow("script without case") << "ar"
                                         << "تأكيد"
                                         << "تأكيد"
                                         << "تأكيد";
    // The empty string must come back empty, with no out-of-range access to a first letter.
    QTest::newRow("empty") << "en"
                           << ""
                           << ""
                           << "";
}

void TestRouterThemeLocales::casing_followsTheLanguage() {
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, capitalized);
    TranslationManager translations;
    translations.apply(LocaleCode::parse(table));
    QCOMPARE(translations.upper(text), upper);
    QCOMPARE(translations.capitalizeFirst(text), capitalized);
    // English is restored because the applied language affects the whole application, and a
    // leftover table would leak into later tests.
    translations.apply({QStringLiteral("en"), {}});
}

// The sign-in notice's heading, as the Turkish table writes it: the dotted i keeps its dot.
void TestRouterThemeLocales::casing_ofATableText() {
    TranslationManager translations;
    translations.apply({QStringLiteral("tr"), {}});
    // The Turkish table text is lowercase after its first word. Upper-casing it must turn i into İ
    // and keep ş and ş-like letters in Turkish form.
    QCOMPARE(qtTrId("loginRequired"), "Giriş gerekli");
    QCOMPARE(translations.upper(qtTrId("loginRequired")), "GİRİŞ GEREKLİ");
    QCOMPARE(translations.capitalizeFirst(QStringLiteral("indir")), "İndir");
    translations.apply({QStringLiteral("en"), {}});
}

void TestRouterThemeLocales::dataSize_followsTheLanguage_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    // Sizes use 1024-based units with one decimal. 734003 / 1024 is about 716.8 kB, and 1572864 /
    // 1048576 is exactly 1.5 MB.
    QTest::newRow("English, below a megabyte") << "en" << qint64(734003) << "716.8 kB";
    QTest::newRow("English") << "en" << qint64(1572864) << "1.5 MB";
    QTest::newRow("German comma") << "de" << qint64(1572864) << "1,5 MB";
    // 58809665 / 1048576 is about 56.08, which is shown as 56,1 with the French decimal comma and
    // unit name.
    QTest::newRow("French units") << "fr" << qint64(58809665) << "56,1 Mo";
    QTest::newRow("Arabic digits") << "ar" << qint64(1572864) << "١٫٥ م.ب";
    // Below 1024 bytes the plain byte count is shown with the table's word for bytes and no
    // decimals.
    QTest::newRow("Turkish bytes") << "tr" << qint64(500) << "500 bayt";
}

void TestRouterThemeLocales::dataSize_followsTheLanguage() {
    QFETCH(QString, table);
    QFETCH(qint64, bytes);
    TranslationManager translations;
    translations.apply(LocaleCode::parse(table));
    // QTEST fetches the "shown" column itself and compares it, so that column is never fetched
    // with QFETCH.
    QTEST(translations.dataSize(bytes), "shown");
    translations.apply({QStringLiteral("en"), {}});
}

void TestRouterThemeLocales::qtOwnTexts_andDirection_followTheLanguage_data() {
    QTest::addColumn<QString>("table");
    // Rows give the table, Qt's own text for a standard button in that language, and whether the
    // layout should run right to left.
    QTest::addColumn<QString>("cancel"); // Qt's own text for a standard button
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("German") << "de"
                            << "Abbrechen" << false;
    QTest::newRow("Turkish") << "tr"
                             << "İptal" << false;
    QTest::newRow("Arabic") << "ar"
                            << "ألغِ" << true;
    QTest::newRow("traditional Chinese") << "zh_TW"
                                         << "取消" << false;
    QTest::newRow("Portuguese") << "pt"
                                << "Cancelar" << false;
    // Qt ships no Vietnamese table, so Qt's texts stay English even though the app's table is
    // Vietnamese.
    QTest::newRow("Vietnamese: Qt has no table") << "vi"
                                                 << "Cancel" << false;
    QTest::newRow("English") << "en"
                             << "Cancel" << false;
}

void TestRouterThemeLocales::qtOwnTexts_andDirection_followTheLanguage() {
    QFETCH(QString, table);
    QFETCH(QString, cancel);
    QFETCH(bool, rightToLeft);
    TranslationManager translations;
    // German is applied first so that each row checks that switching away removes Qt's German
    // texts and does not leave them behind.
    translations.apply({QStringLiteral("de"), {}}); // a table in force before
    translations.apply(LocaleCode::parse(table));
    // The QPlatformTheme context holds Qt's standard button texts, so this checks Qt's own
    // translator and not the app's table.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(translations.rightToLeft(), rightToLeft);
    // The application-wide layout direction must follow the table, not just the manager's own
    // flag.
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A list icon is mirrored with the layout; a playback control never is.
    QVERIFY(TranslationManager::isDirectionalIcon(QStringLiteral("assets/svg/ic_playlist.svg")));
    QVERIFY(!TranslationManager::isDirectionalIcon(QStringLiteral("assets/svg/ic_next.svg")));
    // Going back to English must drop Qt's translated texts as well, so later tests see plain
    // "Cancel".
    translations.apply({QStringLiteral("en"), {}});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// QTEST_MAIN creates the QGuiApplication that the direction and translator checks rely on, and
// then runs every slot.
QTEST_MAIN(TestRouterThemeLocales)
#include "test_router_theme_locales.moc"
