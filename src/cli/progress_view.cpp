#include "progress_view.h"

#include "domain/services/live_progress.h"
#include "shell/failure_cause.h"
#include "terminal_text.h"

#include <QFileInfo>

namespace {
QString statusText(const ZirFile &file) {
    const auto status = file.downloadStatus();
    return status ? enumName(*status) : QStringLiteral("unknown");
}

QString name(const ZirFile &file) {
    return terminalText(file.title.isEmpty() ? file.url : file.title);
}

// Decimal units, as download sizes are usually given: "512 B", "12.4 kB", "23.5 MB".
QString bytesText(double bytes) {
    static const char *const units[] = {"B", "kB", "MB", "GB", "TB"};
    int unit = 0;
    while (bytes >= 1000 && unit < 4) {
        bytes /= 1000;
        ++unit;
    }
    return unit == 0
               ? QStringLiteral("%1 B").arg(qint64(bytes))
               : QStringLiteral("%1 %2").arg(bytes, 0, 'f', 1).arg(QLatin1String(units[unit]));
}
} // namespace

QString ProgressView::transferSummary(qint64 bytes, qint64 msecs) {
    const double seconds = double(std::max<qint64>(msecs, 1)) / 1000;
    return QStringLiteral("%1 in %2 s (%3/s)")
        .arg(bytesText(double(bytes)))
        .arg(seconds, 0, 'f', 1)
        .arg(bytesText(double(bytes) / seconds));
}

// The bytes are what the tool fetched for the item's run as it counted them, or the size of
// the file the item ended with when it counted nothing. The time runs from the item's leaving
// the queue to now, its end.
QString ProgressView::finishedSummary(const ZirFile &file) const {
    const std::optional<qint64> msecs = LiveProgress::instance().msecsSinceStart(file.id);
    const QFileInfo result(file.path);
    if (!msecs || file.path.isEmpty() || !result.isFile())
        return {};
    const qint64 fetched = LiveProgress::instance().fetchedBytes(file.id);
    return transferSummary(fetched > 0 ? fetched : result.size(), *msecs);
}

QString ProgressView::describe(const ZirFile &file) {
    QString text = QStringLiteral("#%1 %2 %3% %4")
                       .arg(file.id)
                       .arg(statusText(file), -11)
                       .arg(file.percentDownloaded, 5, 'f', 1)
                       .arg(name(file));
    if (file.downloadStatus() == DownloadStatus::failed && !file.error.isEmpty()) {
        // What happened in plain words, with the tool's own words.
        const QString reason = LiveProgress::instance().reason(file.id);
        const QString said = !reason.isEmpty() && !file.error.contains(reason)
                                 ? file.error + QStringLiteral(" (") + reason + QLatin1Char(')')
                                 : file.error;
        text += QStringLiteral(" - ") + terminalText(failure_cause::plainWords(said));
    }
    if (file.downloadStatus() == DownloadStatus::successful && !file.path.isEmpty())
        text += QStringLiteral(" -> ") + terminalText(file.path);
    return text;
}

// "#3  [######..........] 27.4%  1.52MiB/s  00:42 left  downloading Title": the figures of
// the running tool when there are any, the stored ones otherwise.
QString ProgressView::bar(const ZirFile &file) const {
    constexpr int width = 20;
    const auto live = LiveProgress::instance().figures(file.id);
    const bool running = file.downloadStatus() == DownloadStatus::downloading;
    const double percent = running && live ? live->percent : file.percentDownloaded;
    const int filled = qBound(0, int(percent * width / 100.0), width);
    QString figures;
    if (running && live && !live->speed.isEmpty())
        figures += QStringLiteral(" %1").arg(live->speed, 11);
    if (running && live && !live->timeLeft.isEmpty())
        figures += QStringLiteral(" %1 left").arg(live->timeLeft, 8);
    QString title = name(file);
    if (title.size() > 40)
        title = title.left(39) + QChar(0x2026);
    return QStringLiteral("#%1 [%2%3] %4%%5 %6 %7")
        .arg(file.id, -4)
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(percent, 5, 'f', 1)
        .arg(figures)
        .arg(statusText(file), -11)
        .arg(title);
}

void ProgressView::liveChanged(qint64 fileId) {
    if (!m_terminal)
        return;
    for (const Entry &e : m_entries) {
        if (e.file.id == fileId) {
            redraw();
            return;
        }
    }
}

void ProgressView::update(const ZirFile &file) {
    Entry *entry = nullptr;
    for (Entry &e : m_entries) {
        if (e.file.id == file.id)
            entry = &e;
    }
    if (!entry) {
        m_entries.append({file, {}});
        entry = &m_entries.last();
    }
    entry->file = file;
    // How the run went is measured once, when the item is first seen finished.
    if (file.downloadStatus() == DownloadStatus::successful && entry->summary.isEmpty())
        entry->summary = finishedSummary(file);
    QString line = describe(file);
    if (file.downloadStatus() == DownloadStatus::successful && !entry->summary.isEmpty())
        line += QStringLiteral(", ") + entry->summary;
    if (line == entry->lastPlain) {
        if (m_terminal)
            redraw();
        return;
    }
    entry->lastPlain = line;
    if (!m_terminal) { // plain output: one line per change worth telling
        std::fprintf(m_out, "%s\n", qPrintable(line));
        std::fflush(m_out);
        return;
    }
    // On a terminal the bars move in place; how an item ended is said in a line of its own.
    const auto status = file.downloadStatus();
    if (status == DownloadStatus::failed || status == DownloadStatus::successful)
        message(line);
    else
        redraw();
}

void ProgressView::forget(qint64 fileId) {
    clear();
    m_entries.removeIf([fileId](const Entry &e) { return e.file.id == fileId; });
    if (m_terminal)
        redraw();
    std::fflush(m_out);
}

void ProgressView::message(const QString &text) {
    clear();
    std::fprintf(m_out, "%s\n", qPrintable(terminalText(text)));
    if (m_terminal)
        redraw();
    std::fflush(m_out);
}

void ProgressView::clear() {
    if (!m_terminal || m_drawn == 0)
        return;
    std::fprintf(m_out, "\x1b[%dA", m_drawn);
    for (int i = 0; i < m_drawn; ++i)
        std::fprintf(m_out, "\x1b[2K\n");
    std::fprintf(m_out, "\x1b[%dA", m_drawn);
    m_drawn = 0;
}

void ProgressView::redraw() {
    if (m_drawn > 0)
        std::fprintf(m_out, "\x1b[%dA", m_drawn);
    for (const Entry &e : m_entries)
        std::fprintf(m_out, "\x1b[2K%s\n", qPrintable(bar(e.file)));
    m_drawn = int(m_entries.size());
    std::fflush(m_out);
}
