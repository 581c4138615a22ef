#include "shell/command_line.h"

namespace command_line {

namespace {
bool needsQuotes(const QString &text) {
    if (text.isEmpty())
        return true;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('"') ||
            c == QLatin1Char('\n'))
            return true;
    }
    return false;
}
} // namespace

QString argument(const QString &text, bool quoted) {
    if (!quoted && !needsQuotes(text))
        return QLatin1Char(' ') + text;
    QString out = QStringLiteral(" \"");
    qsizetype backslashes = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) // backslashes before a quote are doubled, and the quote escaped
            out += QString(backslashes * 2 + 1, QLatin1Char('\\')) + c;
        else
            out += QString(backslashes, QLatin1Char('\\')) + c;
        backslashes = 0;
    }
    out += QString(backslashes * 2, QLatin1Char('\\')) + QLatin1Char('"');
    return out;
}

QString joinArguments(const QStringList &arguments) {
    QString out;
    for (const QString &a : arguments)
        out += argument(a, false);
    return out;
}

QStringList splitCommandLine(const QString &text) {
    QStringList out;
    QString current;
    bool inArgument = false, inQuotes = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            qsizetype end = i;
            while (end < text.size() && text.at(end) == QLatin1Char('\\'))
                ++end;
            const qsizetype n = end - i;
            const bool beforeQuote = end < text.size() && text.at(end) == QLatin1Char('"');
            // Before a quote, pairs of backslashes stand for one each and an odd one escapes
            // the quote; anywhere else backslashes are plain characters.
            current += QString(beforeQuote ? n / 2 : n, QLatin1Char('\\'));
            if (beforeQuote && n % 2 == 1) {
                current += QLatin1Char('"');
                ++end;
            }
            inArgument = true;
            i = end;
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            inArgument = true;
        } else if ((c == QLatin1Char(' ') || c == QLatin1Char('\t')) && !inQuotes) {
            if (inArgument)
                out.append(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
        ++i;
    }
    if (inArgument)
        out.append(current);
    return out;
}

} // namespace command_line
