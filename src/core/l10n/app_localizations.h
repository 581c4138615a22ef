#pragma once

#include "utils/locale_code.h"
#include "utils/result.h"

#include <QList>
#include <QString>

// The interface languages and the rules that turn a locale into one of the 22 text tables.
// The texts themselves live in translations/tarnwick_<table>.ts and are looked up by key with
// qtTrId / qsTrId.

// One entry of the language menu.
struct AppLocale {
    QString languageCode;
    QString displayName;
    QString countryCode; // empty when absent

    LocaleCode code() const { return {languageCode, countryCode}; }
    bool operator==(const AppLocale &) const = default;
};

// The 19 languages the user can choose, in menu order.
const QList<AppLocale> &supportedLocales();

// The 20 language codes that have a table of their own (my, tl and plain zh are not offered).
const QStringList &tableLanguages();

// Retired language and country codes replaced by their current ones ("in" -> "id", "BU" -> "MM").
LocaleCode canonicalize(const LocaleCode &locale);

// Whether a table serves the locale's language (the country plays no part).
bool isSupported(const LocaleCode &locale);

// The table for a locale: "zh_CN", "zh_TW", or the language code; an error for a language
// without a table.
Result<QString> lookupAppLocalizations(const LocaleCode &locale);

// The entry of the language list that the application uses for a stored locale: the same
// language and country, else the same language, else the first (English).
const AppLocale &resolveLocale(const LocaleCode &stored);

// The index in supportedLocales() whose codes equal the stored ones exactly (an absent
// country matches only an absent country), or -1.
int indexOfLocale(const LocaleCode &stored);

// The text key under which a root folder's fixed English title is shown ("Download" -> "home"),
// or an empty text for any other title.
QString rootFolderTitleKey(const QString &title);

// The label shown for a folder title in the language in force.
QString getNameL10n(const QString &title);
