// tarnwick-cli: Tarnwick's downloads and library from a terminal or a script.
#include "cli_app.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};

// The engine's debug log is for --verbose; warnings always reach standard error.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3.0"));

    const Result<CliOptions> options = CliOptions::parse(QCoreApplication::arguments().mid(1));
    if (!options) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options.error()),
                     qPrintable(CliOptions::usage()));
        return 2;
    }
    if (!options->verbose)
        qInstallMessageHandler(quietMessages);
    CliApp cli(*options);

    // Ctrl+C is turned into an event of the loop, where pausing is safe.
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe);
    QSocketNotifier notifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &cli, [&cli] {
        char byte;
        [[maybe_unused]] const auto read = ::read(g_signalPipe[1], &byte, 1);
        cli.interrupt();
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    const int status = cli.start();
    return status >= 0 ? status : app.exec();
}
