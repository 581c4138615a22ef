/*
 * Logs a failed Status's error text as a warning; success logs nothing.
 */
#include "utils/result.h"
#include "utils/log_categories.h"

#include <QDebug>

void warnIfFailed(const Status &status) {
    if (!status)
        qCWarning(lcEngine).noquote() << status.error();
}
