#pragma once

#include <QString>

// A language with an optional country, in the text form the settings keep: "en", "zh_TW".
struct LocaleCode {
    QString language;
    QString country; // empty when absent

    // Splits at "_": two parts give language and country, otherwise the first part is the language.
    static LocaleCode parse(const QString &text);
    QString toString() const;
    bool operator==(const LocaleCode &) const = default;
};
