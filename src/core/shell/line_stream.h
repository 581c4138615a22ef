#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Lines of a runner's tool output. Lines that arrive before a listener is attached are kept
// and handed to it first, so the listener sees every line since the run began, in order.
// One listener at most.
class LineStream final {
public:
    void add(const QString &line);
    void listen(std::function<void(const QString &)> listener);
    void clearPending() { m_pending.clear(); }

private:
    QStringList m_pending;
    std::function<void(const QString &)> m_listener;
};
