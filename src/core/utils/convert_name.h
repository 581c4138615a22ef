#pragma once

#include <QString>

// Removes < > : / \ | ? * and the double quote, trims blanks at both ends and folds runs of
// blanks into one. Nothing else is changed.
QString sanitizeFilename(const QString &name);
