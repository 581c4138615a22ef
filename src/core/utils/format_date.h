#pragma once

#include "utils/result.h"

#include <QDateTime>
#include <QString>

// Day, month and year of a date-time text joined by "-" without leading zeros ("5-3-2025").
// Accepts ISO 8601 with "T" or a blank between date and time, with or without fractions.
Result<QString> formatDateString(const QString &text);

// The same form for a date directly.
QString dayMonthYear(const QDate &date);

// The current local date-time in the text form formatDateString reads.
QString localDateTimeText();
