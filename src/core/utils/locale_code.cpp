/*
 * Converts between a locale text and its parts: "zh_TW" splits in two, while "en" or "a_b_c" keeps
 * only "en" or "a".
 */
#include "utils/locale_code.h"

#include <QStringList>

LocaleCode LocaleCode::parse(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('_'));
    if (parts.size() == 2)
        return {parts[0], parts[1]};
    return {parts.value(0), {}};
}

QString LocaleCode::toString() const {
    return country.isEmpty() ? language : language + QLatin1Char('_') + country;
}
