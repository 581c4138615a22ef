/*
 * Keeps each item's in-memory figures, run start time and fetched byte sum, keyed by file id, and
 * emits changed whenever a figure that is shown changes. readProgressLine parses each line of the
 * tool's output into percent, speed and time left, and on every line also feeds the byte count.
 * Counting happens only for items whose run began with setStarted, which also restarts the timer
 * read by msecsSinceStart.
 */
#include "domain/services/live_progress.h"

#include <QRegularExpression>

LiveProgress &LiveProgress::instance() {
    static LiveProgress progress;
    return progress;
}

std::optional<LiveProgress::Figures> LiveProgress::figures(qint64 fileId) const {
    const auto it = m_figures.constFind(fileId);
    // Gives a copy of the figures, or none when the item has no entry.
    return it == m_figures.cend() ? std::nullopt : std::optional<Figures>(*it);
}

QString LiveProgress::reason(qint64 fileId) const {
    // value() hands back default figures for an unknown item without inserting one; isQueued and
    // isRunningElsewhere rely on the same.
    return m_figures.value(fileId).reason;
}

bool LiveProgress::isQueued(qint64 fileId) const {
    return m_figures.value(fileId).queued;
}

void LiveProgress::setQueued(qint64 fileId, bool queued) {
    setFlag(fileId, &Figures::queued, queued);
}

bool LiveProgress::isRunningElsewhere(qint64 fileId) const {
    return m_figures.value(fileId).elsewhere;
}

void LiveProgress::setRunningElsewhere(qint64 fileId, bool elsewhere) {
    setFlag(fileId, &Figures::elsewhere, elsewhere);
}

// Nothing is emitted when the flag already has the value, and a false never creates an entry,
// since a missing entry already reads as false.
void LiveProgress::setFlag(qint64 fileId, bool Figures::*flag, bool value) {
    if (m_figures.value(fileId).*flag == value)
        return;
    if (value)
        m_figures[fileId].*flag = true;
    else if (auto it = m_figures.find(fileId); it != m_figures.end())
        (*it).*flag = false;
    emit changed(fileId);
}

bool LiveProgress::readProgressLine(qint64 fileId, const QString &line) {
    // "[download]  42.0% of   12.44KiB at  3.46MiB/s ETA 00:03" while it runs,
    // "[download] 100% of 12.44KiB in 00:00:04 at 3.01MiB/s" at the end of a stream.
    static const QRegularExpression progress(QStringLiteral(
        "^\\[download\\]\\s+(\\d+(?:\\.\\d+)?)%(?:.*?\\sat\\s+(\\S+))?(?:\\s+ETA\\s+(\\S+))?"));
    // Every line is counted before matching, so the byte sum sees lines that carry no progress
    // too.
    countFetched(fileId, line);
    const QRegularExpressionMatch match = progress.match(line);
    if (!match.hasMatch())
        return false;
    // E.g. "[download]  42.0% of 12.44KiB at 3.46MiB/s ETA 00:03" gives 42.0, "3.46MiB/s" and
    // "00:03"; a final "100% ... in ... at 3.01MiB/s" line has no ETA, so the time left becomes
    // empty.
    Figures &figures = m_figures[fileId];
    figures.percent = match.captured(1).toDouble();
    const QString speed = match.captured(2);
    figures.speed = speed.startsWith(QLatin1String("Unknown")) ? QString() : speed;
    const QString eta = match.captured(3);
    figures.timeLeft = eta.startsWith(QLatin1String("Unknown")) ? QString() : eta;
    emit changed(fileId);
    return true;
}

// Speed and time left are cleared so that figures from an earlier progress line are not shown with
// this share.
void LiveProgress::setPercent(qint64 fileId, double percent) {
    Figures &figures = m_figures[fileId];
    figures.percent = percent;
    figures.speed.clear();
    figures.timeLeft.clear();
    emit changed(fileId);
}

void LiveProgress::setReason(qint64 fileId, const QString &reason) {
    Figures &figures = m_figures[fileId];
    figures.reason = reason;
    figures.speed.clear();
    figures.timeLeft.clear();
    emit changed(fileId);
}

void LiveProgress::addSubtitle(qint64 fileId, const QString &language) {
    Figures &figures = m_figures[fileId];
    if (figures.subtitles.contains(language))
        return;
    figures.subtitles.append(language);
    emit changed(fileId);
}

QStringList LiveProgress::subtitles(qint64 fileId) const {
    const auto it = m_figures.constFind(fileId);
    return it == m_figures.cend() ? QStringList() : it->subtitles;
}

// Only the figures go; the start timer and byte sum stay, and changed is emitted only when an
// entry was there.
void LiveProgress::forget(qint64 fileId) {
    if (m_figures.remove(fileId))
        emit changed(fileId);
}

// Restarting the timer and putting the sum to 0 also opens the entry that countFetched looks for.
void LiveProgress::setStarted(qint64 fileId) {
    m_started[fileId].start();
    m_fetched[fileId] = 0;
}

qint64 LiveProgress::fetchedBytes(qint64 fileId) const {
    return m_fetched.value(fileId);
}

void LiveProgress::countFetched(qint64 fileId, const QString &line) {
    // "[download] 100% of ~  95.37MiB in 00:00:12 at 7.51MiB/s (frag 49/49)": sizes in binary
    // units with two decimals, so the sum is good to a fraction of a percent.
    static const QRegularExpression finished(QStringLiteral(
        "^\\[download\\]\\s+100(?:\\.0+)?% of\\s+~?\\s*(\\d+(?:\\.\\d+)?)([KMGT]i)?B\\s+in\\s"));
    static const QRegularExpression resumed(
        QStringLiteral("^\\[download\\] Resuming download at byte (\\d+)"));
    // An item whose run never began in this process has no sum, and its lines are not counted.
    const auto it = m_fetched.find(fileId);
    if (it == m_fetched.end())
        return;
    // A resumed stream's starting byte is taken off, so adding its whole size when it reaches 100%
    // counts only what this run fetched.
    if (const QRegularExpressionMatch match = finished.match(line); match.hasMatch()) {
        static const QString units = QStringLiteral("KMGT");
        // A unit of K gives power 1, M power 2 and so on; "12.44KiB" adds 12.44 × 1024, truncated
        // to 12738 bytes.
        const qsizetype power =
            match.captured(2).isEmpty() ? 0 : units.indexOf(match.captured(2)[0]) + 1;
        *it += qint64(match.captured(1).toDouble() * double(qint64(1) << (10 * power)));
    } else if (const QRegularExpressionMatch match = resumed.match(line); match.hasMatch()) {
        *it -= match.captured(1).toLongLong();
    }
}

// Time since the last setStarted for the item, none when it never started here.
std::optional<qint64> LiveProgress::msecsSinceStart(qint64 fileId) const {
    const auto it = m_started.constFind(fileId);
    return it == m_started.cend() ? std::nullopt : std::optional<qint64>(it->elapsed());
}
