/*
 * Converts between colon-separated time text and whole seconds. timeParts splits and checks the
 * text once, and both timeToSeconds and shortenTimeFormat build on its numbers. secondsToHMS goes
 * the other way, with twoDigits padding each part.
 */
#include "utils/convert_time.h"

#include <QStringList>

namespace {

QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Each part must be a plain decimal integer; returns the parts or the error.
Result<QList<qint64>> timeParts(const QString &text) {
    // An empty text splits into one empty part, which fails toLongLong, so "" is invalid.
    const QStringList parts = text.split(QLatin1Char(':'));
    const auto invalid =
        Result<QList<qint64>>::failure(QStringLiteral("Invalid time format: ") + text);
    QList<qint64> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        // Each part is trimmed and may carry a sign, so " 1: 02" reads as 1 and 2 and "-5" is
        // accepted.
        const qint64 n = part.trimmed().toLongLong(&ok);
        if (!ok || qAbs(n) > 1'000'000'000) // far beyond any media; keeps the sums exact
            return invalid;
        numbers.append(n);
    }
    return numbers;
}

} // namespace

Result<qint64> timeToSeconds(const QString &text) {
    const auto parts = timeParts(text);
    if (!parts)
        return Result<qint64>::failure(parts.error());
    const QList<qint64> &p = *parts;
    switch (p.size()) {
    case 1:
        return p[0];
    case 2:
        // The parts are not checked against 60, so "1:75" gives 135.
        return p[0] * 60 + p[1];
    case 3:
        return p[0] * 3600 + p[1] * 60 + p[2];
    default:
        return Result<qint64>::failure(QStringLiteral("Invalid time format: ") + text);
    }
}

QString secondsToHMS(qint64 seconds) {
    // A negative input prints as 00:00:00. For 3725 seconds the hours are 1, 125 % 3600 / 60 gives
    // 2 minutes, and 5 seconds remain, so the result is "01:02:05".
    seconds = std::max<qint64>(seconds, 0);
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

Result<QString> shortenTimeFormat(const QString &text) {
    const auto parts = timeParts(text);
    // Only the three-part form is accepted here, so "3:05" fails even though timeToSeconds takes
    // it.
    if (!parts || parts->size() != 3)
        return Result<QString>::failure(QStringLiteral("Invalid time format: ") + text);
    const QList<qint64> &p = *parts;
    const QString minutesAndSeconds = twoDigits(p[1]) + QLatin1Char(':') + twoDigits(p[2]);
    return p[0] == 0 ? minutesAndSeconds : twoDigits(p[0]) + QLatin1Char(':') + minutesAndSeconds;
}
