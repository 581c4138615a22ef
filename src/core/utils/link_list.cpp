#include "utils/link_list.h"

#include "utils/validate_link.h"

#include <QFile>
#include <QHash>

namespace {

// One link and nothing else: blanks inside the line mean two links or a sentence.
bool isOneLink(const QString &line) {
    for (QChar c : line) {
        if (c.isSpace())
            return false;
    }
    return validateUrl(line);
}

} // namespace

LinkList readLinkList(const QByteArray &text) {
    const QString all = QString::fromUtf8(text); // drops a byte order mark
    LinkList list;
    QHash<QString, int> firstLineOf;
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const QString line = lines[i].trimmed(); // also the '\r' of a CR LF line end
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!isOneLink(line)) {
            list.rejected.append({number, line});
            continue;
        }
        if (const auto first = firstLineOf.constFind(line); first != firstLineOf.cend()) {
            list.repeated.append({number, first.value()});
            continue;
        }
        firstLineOf.insert(line, number);
        list.links.append({number, line});
    }
    return list;
}

Result<LinkList> readLinkListFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<LinkList>::failure(
            QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return readLinkList(file.readAll());
}
