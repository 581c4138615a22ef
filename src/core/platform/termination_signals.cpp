/*
 * Turns SIGINT, SIGTERM and SIGHUP into the received() signal on the main loop. The handler only
 * writes one byte into a socket pair, and a notifier on the other end emits received() where the
 * program may safely act. On Windows nothing is installed and received() never fires.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// File scope because a signal handler cannot reach the object; both stay -1 until socketpair
// succeeds.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}
} // namespace
#endif

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {
#ifndef Q_OS_WIN
    // When the pair cannot be made, no notifier or handler is set, so the three signals keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        // Takes the byte out again so the notifier is not left with unread data for a signal
        // already handled.
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupted resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals() {
#ifndef Q_OS_WIN
    // Back to the default action, so a signal after destruction ends the program instead of
    // writing a byte that no one reads.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::signal(signal, SIG_DFL);
#endif
}
