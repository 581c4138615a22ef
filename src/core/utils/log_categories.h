// The engine's logging categories, one per subsystem, so a log can be narrowed with
// QT_LOGGING_RULES, e.g. "tarnwick.*=false;tarnwick.engine=true".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStore)  // tarnwick.store: the library database and its settings
Q_DECLARE_LOGGING_CATEGORY(lcEngine) // tarnwick.engine: downloads, the queue and the tool runs
Q_DECLARE_LOGGING_CATEGORY(lcTools)  // tarnwick.tools: finding, installing and updating tools
Q_DECLARE_LOGGING_CATEGORY(lcPlayer) // tarnwick.player: playback and its play lists

// Prints each message as it is, without its category in front, so the log reads as it did when
// everything went to one category; QT_MESSAGE_PATTERN still overrides it.
void printMessagesWithoutCategory();
