/*
 * Keeps the fixed language lists and maps a locale to a menu entry, a menu index or a translation
 * table name. Every locale lookup runs canonicalize first, so retired codes such as "iw" or "ZR"
 * match as their current ones. Root-folder titles go through a fixed key table to qtTrId, and
 * titles without a key come back unchanged.
 */
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QHash>

const QList<AppLocale> &supportedLocales() {
    // Built once, on the first call. English must stay first, because resolveLocale falls back to
    // locales.first(). The two zh entries differ only by country.
    static const QList<AppLocale> locales = {
        {QStringLiteral("en"), QStringLiteral("English"), {}},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), {}},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), {}},
        {QStringLiteral("es"), QStringLiteral("Español"), {}},
        {QStringLiteral("fr"), QStringLiteral("Français"), {}},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी / Hindī"), {}},
        {QStringLiteral("id"), QStringLiteral("Indonesian"), {}},
        {QStringLiteral("it"), QStringLiteral("Italiano"), {}},
        {QStringLiteral("ja"), QStringLiteral("日本語"), {}},
        {QStringLiteral("ko"), QStringLiteral("한국어"), {}},
        {QStringLiteral("ms"), QStringLiteral("Malay"), {}},
        {QStringLiteral("pt"), QStringLiteral("Português"), {}},
        {QStringLiteral("ru"), QStringLiteral("Русский"), {}},
        {QStringLiteral("th"), QStringLiteral("ไทย"), {}},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), {}},
        {QStringLiteral("zh"), QStringLiteral("简体中文"), QStringLiteral("CN")},
        {QStringLiteral("zh"), QStringLiteral("繁體中文"), QStringLiteral("TW")},
        {QStringLiteral("ar"), QStringLiteral("العربية"), {}},
        {QStringLiteral("bn"), QStringLiteral("বাঙালি"), {}},
    };
    return locales;
}

const QStringList &tableLanguages() {
    // Lookups accept any code here, even one without a menu entry: "my" gets its own table from
    // lookupAppLocalizations, yet resolveLocale shows English for it.
    static const QStringList languages = {"ar", "bn", "de", "en", "es", "fr", "hi",
                                          "id", "it", "ja", "ko", "ms", "my", "pt",
                                          "ru", "th", "tl", "tr", "vi", "zh"};
    return languages;
}

LocaleCode canonicalize(const LocaleCode &locale) {
    static const QHash<QString, QString> languages = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    static const QHash<QString, QString> countries = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    // Unmapped codes pass through unchanged. Example: {"iw","IL"} becomes {"he","IL"}, which is
    // still unsupported because "he" has no table.
    return {languages.value(locale.language, locale.language),
            countries.value(locale.country, locale.country)};
}

bool isSupported(const LocaleCode &locale) {
    return tableLanguages().contains(canonicalize(locale).language);
}

Result<QString> lookupAppLocalizations(const LocaleCode &requested) {
    const LocaleCode locale = canonicalize(requested);
    // Only CN and TW pick a Chinese variant table; zh with any other country, or none, falls
    // through to the plain "zh" table.
    if (locale.language == QLatin1String("zh")) {
        if (locale.country == QLatin1String("CN"))
            return QStringLiteral("zh_CN");
        if (locale.country == QLatin1String("TW"))
            return QStringLiteral("zh_TW");
    }
    if (tableLanguages().contains(locale.language))
        return locale.language;
    // The message names the locale as requested, before canonicalize.
    return Result<QString>::failure(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This "
                       "is likely an issue "
                       "with the localizations generation tool. Please file an issue on GitHub "
                       "with a reproducible "
                       "sample app and the gen-l10n configuration that was used.")
            .arg(requested.toString()));
}

const AppLocale &resolveLocale(const LocaleCode &stored) {
    const LocaleCode wanted = canonicalize(stored);
    const QList<AppLocale> &locales = supportedLocales();
    // An exact match comes first, then the first entry with the same language. Example:
    // {"zh","TW"} gives 繁體中文, {"zh",""} and {"zh","HK"} give 简体中文, and {"de","AT"} gives Deutsch.
    for (const AppLocale &l : locales) {
        if (l.languageCode == wanted.language && l.countryCode == wanted.country)
            return l;
    }
    for (const AppLocale &l : locales) {
        if (l.languageCode == wanted.language)
            return l;
    }
    return locales.first();
}

int indexOfLocale(const LocaleCode &stored) {
    const LocaleCode wanted = canonicalize(stored);
    const QList<AppLocale> &locales = supportedLocales();
    for (int i = 0; i < locales.size(); ++i) {
        // Unlike resolveLocale, there is no language-only fallback here: {"de","AT"} gives -1.
        const LocaleCode entry = canonicalize(locales[i].code());
        if (entry.language == wanted.language && entry.country == wanted.country)
            return i;
    }
    return -1;
}

QString rootFolderTitleKey(const QString &title) {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("All"), QStringLiteral("allFiles")},
        {QStringLiteral("Audio"), QStringLiteral("audio")},
        {QStringLiteral("Video"), QStringLiteral("video")},
        {QStringLiteral("Playlist"), QStringLiteral("playlist")},
        {QStringLiteral("Collections"), QStringLiteral("collections")},
        {QStringLiteral("Download"), QStringLiteral("home")},
        {QStringLiteral("Browser"), QStringLiteral("browser")},
    };
    // Matching is exact and case-sensitive: "all" gives an empty key.
    return keys.value(title);
}

QString getNameL10n(const QString &title) {
    const QString key = rootFolderTitleKey(title);
    // Example: "Download" shows qtTrId("home"), while "Music" is returned as it is.
    return key.isEmpty() ? title : qtTrId(key.toUtf8().constData());
}
