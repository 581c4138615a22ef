/*
 * Defines the two logging categories that the window's code writes to.
 */
#include "app_log_categories.h"

Q_LOGGING_CATEGORY(lcBrowser, "tarnwick.browser")
Q_LOGGING_CATEGORY(lcUi, "tarnwick.ui")
