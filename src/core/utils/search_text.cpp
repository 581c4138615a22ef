/*
 * Case-insensitive substring search in which an empty key matches every text.
 */
#include "utils/search_text.h"

QString searchKey(const QString &search) {
    return search.toLower();
}

bool matchesSearchKey(const QString &text, const QString &key) {
    return key.isEmpty() || text.toLower().contains(key);
}
