#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (Ctrl+C, a closed terminal, a log-out or a
// `kill`: SIGINT, SIGHUP, SIGTERM) into an event of the main loop, where pausing downloads
// is safe. One instance per program.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};
