// The window's logging categories; the engine's own are in utils/log_categories.h.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBrowser) // tarnwick.browser: the built-in browser and its web views
Q_DECLARE_LOGGING_CATEGORY(lcUi)      // tarnwick.ui: the rest of the window
