/*
 * Hands each line straight to the listener, or keeps it until listen() replays the kept lines in
 * arrival order.
 */
#include "shell/line_stream.h"

void LineStream::add(const QString &line) {
    if (m_listener)
        m_listener(line);
    else
        m_pending.append(line);
}

void LineStream::listen(std::function<void(const QString &)> listener) {
    m_listener = std::move(listener);
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString &line : pending)
        m_listener(line);
}
