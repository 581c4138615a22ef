#pragma once

#include <QString>

// Text from sites (titles, errors, links) made safe to print on a terminal: control characters
// (escape sequences among them) and the marks that reorder text are replaced by U+FFFD.
QString terminalText(const QString &text);
