/*
 * Drops each forbidden character, then trims the ends and collapses double spaces. For example "a:
 * b?" loses ':' and '?' and becomes "a b".
 */
#include "utils/convert_name.h"

QString sanitizeFilename(const QString &name) {
    QString out;
    out.reserve(name.size());
    static const QString forbidden = QStringLiteral("<>:/\\|?*\"");
    for (const QChar c : name) {
        if (!forbidden.contains(c))
            out.append(c);
    }
    out = out.trimmed();
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    return out;
}
