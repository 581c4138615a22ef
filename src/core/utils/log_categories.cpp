#include "utils/log_categories.h"

// Every message is on by default, debug included; rules switch them off.
Q_LOGGING_CATEGORY(lcStore, "tarnwick.store")
Q_LOGGING_CATEGORY(lcEngine, "tarnwick.engine")
Q_LOGGING_CATEGORY(lcTools, "tarnwick.tools")
Q_LOGGING_CATEGORY(lcPlayer, "tarnwick.player")

void printMessagesWithoutCategory() {
    qSetMessagePattern(QStringLiteral("%{message}"));
}
