#pragma once

#include <QString>

// The library's search: a text is kept when, in lower case, it holds the search text in lower
// case. The search text is lowered once (`searchKey`) and then matched against many texts.
QString searchKey(const QString &search);
bool matchesSearchKey(const QString &text, const QString &key);
