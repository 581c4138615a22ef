#pragma once

#include "data/dto/file.h"

#include <QList>

#include <cstdio>

// Shows each item's progress: on a terminal one live line per item, updated in place, with the
// tool's speed and time left; plain lines otherwise. Texts from sites are printed with their
// control characters replaced.
class ProgressView final {
public:
    explicit ProgressView(bool terminal, std::FILE *out = stdout)
        : m_terminal(terminal), m_out(out) {}

    void update(const ZirFile &file);
    // The running tool's figures of an item changed (speed, time left).
    void liveChanged(qint64 fileId);
    // The item left the library without a run of its own: its line goes.
    void forget(qint64 fileId);
    // A line printed above the bars.
    void message(const QString &text);

    static QString describe(const ZirFile &file);
    // "23.5 MB in 2.1 s (11.2 MB/s)" for a byte count and a time in milliseconds.
    static QString transferSummary(qint64 bytes, qint64 msecs);

private:
    struct Entry {
        ZirFile file;
        QString lastPlain;
        QString summary; // what the finished run fetched and how fast, once it is known
    };
    QString finishedSummary(const ZirFile &file) const;
    void redraw();
    void clear();
    QString bar(const ZirFile &file) const;

    bool m_terminal;
    std::FILE *m_out;
    QList<Entry> m_entries;
    int m_drawn = 0;
};
