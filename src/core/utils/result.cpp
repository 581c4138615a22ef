#include "utils/result.h"

#include <QDebug>

void warnIfFailed(const Status &status) {
    if (!status)
        qWarning().noquote() << status.error();
}
