#include "progress_view.h"

namespace {
QString statusText(const ZirFile &file) {
    const auto status = file.downloadStatus();
    return status ? enumName(*status) : QStringLiteral("unknown");
}

QString name(const ZirFile &file) {
    return file.title.isEmpty() ? file.url : file.title;
}
} // namespace

QString ProgressView::describe(const ZirFile &file) {
    QString text = QStringLiteral("#%1 %2 %3% %4")
                       .arg(file.id)
                       .arg(statusText(file), -11)
                       .arg(file.percentDownloaded, 5, 'f', 1)
                       .arg(name(file));
    if (file.downloadStatus() == DownloadStatus::failed && !file.error.isEmpty())
        text += QStringLiteral(" - ") + file.error;
    if (file.downloadStatus() == DownloadStatus::successful && !file.path.isEmpty())
        text += QStringLiteral(" -> ") + file.path;
    return text;
}

QString ProgressView::bar(const ZirFile &file) const {
    constexpr int width = 24;
    const int filled = qBound(0, int(file.percentDownloaded * width / 100.0), width);
    QString title = name(file);
    if (title.size() > 40)
        title = title.left(39) + QChar(0x2026);
    return QStringLiteral("#%1 [%2%3] %4% %5 %6")
        .arg(file.id, -4)
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(file.percentDownloaded, 5, 'f', 1)
        .arg(statusText(file), -11)
        .arg(title);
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
    const QString line = describe(file);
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

void ProgressView::message(const QString &text) {
    clear();
    std::fprintf(m_out, "%s\n", qPrintable(text));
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
