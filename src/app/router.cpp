/*
 * Maps location strings to a page name and its parameters, and keeps a stack of locations whose
 * top entry is the one shown. The constructor seeds the stack with one location. go, push and pop
 * change the stack and then call show, which matches the new top again and emits changed. match is
 * static and keeps no state, so the same location always gives the same RouteMatch.
 */
#include "router.h"

#include <QRegularExpression>

namespace {

// Accepts one to 18 digits and nothing else, so toLongLong cannot overflow qint64; leading zeros
// are kept, so "007" gives 7, and an empty segment gives nullopt.
std::optional<qint64> decimalId(const QString &text) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

Router::Router(const QString &initialLocation, QObject *parent)
    : QObject(parent), m_stack{initialLocation} {
    m_current = match(initialLocation);
}

// Only one trailing slash is dropped, and "/" is left as it is. For example, "/zir/list/42/"
// splits into "", "zir", "list", "42", which gives explorer with id 42 and route "list". A path
// without a leading slash has a non-empty first part and shows empty.
RouteMatch Router::match(const QString &location) {
    const RouteMatch empty{QStringLiteral("empty"), {}};
    QString path = location;
    if (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 3 || !parts[0].isEmpty() || parts[1] != QLatin1String("zir"))
        return empty;
    const QString &name = parts[2];
    if ((name == QLatin1String("sidebar") || name == QLatin1String("list")) && parts.size() == 4) {
        const auto id = decimalId(parts[3]);
        if (!id)
            return empty;
        return {QStringLiteral("explorer"),
                {{QStringLiteral("id"), *id}, {QStringLiteral("route"), name}}};
    }
    if ((name == QLatin1String("settings") || name == QLatin1String("about")) && parts.size() == 3)
        return {name, {}};
    // "/zir/video" gives folderId 0 and fileId 0, "/zir/video/5" gives folderId 5 and fileId 0,
    // and more than two ids give empty.
    if (name == QLatin1String("video") && parts.size() <= 5) {
        const auto folderId = parts.size() > 3 ? decimalId(parts[3]) : std::optional<qint64>(0);
        const auto fileId = parts.size() > 4 ? decimalId(parts[4]) : std::optional<qint64>(0);
        if (!folderId || !fileId)
            return empty;
        return {QStringLiteral("video"),
                {{QStringLiteral("folderId"), *folderId}, {QStringLiteral("fileId"), *fileId}}};
    }
    return empty;
}

// Runs on every change, even when the location is unchanged, so changed is always emitted.
void Router::show() {
    m_current = match(m_stack.last());
    emit changed();
}

void Router::go(const QString &location) {
    m_stack = {location};
    show();
}

void Router::push(const QString &location) {
    m_stack.append(location);
    show();
}

// The last entry is never removed, so m_stack always has a top for location() and show() to read.
bool Router::pop() {
    if (m_stack.size() < 2)
        return false;
    m_stack.removeLast();
    show();
    return true;
}
