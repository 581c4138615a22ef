#pragma once

#include <QDate>
#include <QString>

// Appends "H:M:S: <message> \n" to the error log of the current local day
// (pathResource/log_error_D-M-YYYY.txt), making the file when it is missing. False, with a
// warning on the debug output, when the log cannot be written.
bool logToErrorFile(const QString &message);

// The error log file of the given day.
QString errorLogPath(const QDate &day);
