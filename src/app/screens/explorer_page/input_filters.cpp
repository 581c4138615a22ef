/*
 * Filters for the banner's text boxes: link text is rebuilt from its whitespace-separated pieces,
 * and time boxes are clamped to two digits from 00 to 59.
 */
#include "screens/explorer_page/input_filters.h"

#include <QRegularExpression>

namespace {
bool startsLink(const QString &piece) {
    return piece.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           piece.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}
} // namespace

QString linkBoxText(const QString &text) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QString out;
    for (const QString &piece : text.split(whitespace, Qt::SkipEmptyParts)) {
        if (!out.isEmpty() && startsLink(piece))
            out += QLatin1Char(' ');
        out += piece;
    }
    return out;
}

QStringList linksIn(const QString &text) {
    // Splitting on the single blanks that linkBoxText inserts gives one string per link; text
    // before the first link comes out as a piece of its own.
    return linkBoxText(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString timeBoxText(const QString &text) {
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    if (digits.isEmpty())
        return QStringLiteral("00");
    if (digits.size() == 1)
        return QLatin1Char('0') + digits;
    // Example: "1234" keeps "34"; "987" keeps "87", which is over 59 and so becomes "59".
    const QString lastTwo = digits.right(2);
    return lastTwo.toInt() > 59 ? QStringLiteral("59") : lastTwo;
}

QStringList timeBoxesOf(const QString &time) {
    const QStringList parts = time.split(QLatin1Char(':'));
    QStringList boxes;
    for (int i = 0; i < 3; ++i)
        boxes.append(timeBoxText(i < parts.size() ? parts[i] : QString()));
    return boxes;
}
