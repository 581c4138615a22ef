/*
 * Turns a date-time text into the day-month-year form. It first changes a blank date-time
 * separator to "T", then tries ISO parsing with milliseconds, then without, then as a bare date.
 */
#include "utils/format_date.h"

QString dayMonthYear(const QDate &date) {
    return QStringLiteral("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

Result<QString> formatDateString(const QString &text) {
    QString iso = text.trimmed();
    // Index 10 follows the ten characters of YYYY-MM-DD, so "2025-03-05 14:00" becomes
    // "2025-03-05T14:00".
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(iso, Qt::ISODate);
    const QDate date = moment.isValid() ? moment.date() : QDate::fromString(iso, Qt::ISODate);
    if (!date.isValid())
        return Result<QString>::failure(QStringLiteral("Invalid date format: ") + text);
    return dayMonthYear(date);
}

QString localDateTimeText() {
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}
