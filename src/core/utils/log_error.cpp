/*
 * Builds a per-day error log path in the resource folder and appends timestamped lines to it. Any
 * open, write or flush failure is reported as a warning and false.
 */
#include "utils/log_error.h"

#include "utils/format_date.h"
#include "utils/log_categories.h"
#include "utils/resource_paths.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

QString errorLogPath(const QDate &day) {
    return pathResource() + QStringLiteral("/log_error_") + dayMonthYear(day) +
           QStringLiteral(".txt");
}

bool logToErrorFile(const QString &message) {
    const QDateTime now = QDateTime::currentDateTime();
    QFile log(errorLogPath(now.date()));
    if (!log.open(QIODevice::Append | QIODevice::Text)) {
        qCWarning(lcEngine).noquote()
            << "Cannot write the error log" << log.fileName() << log.errorString();
        return false;
    }
    const QTime t = now.time();
    // Hour, minute and second carry no leading zeros, so 09:05:03 is written as "9:5:3: ".
    const QString line =
        QStringLiteral("%1:%2:%3: ").arg(t.hour()).arg(t.minute()).arg(t.second()) + message +
        QStringLiteral(" \n");
    // Flushing before success is reported makes a buffered write that fails count as a failure.
    if (log.write(line.toUtf8()) < 0 || !log.flush()) {
        qCWarning(lcEngine).noquote()
            << "Cannot write the error log" << log.fileName() << log.errorString();
        return false;
    }
    return true;
}
