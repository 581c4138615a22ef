// tarnwick-cli: Tarnwick's downloads and library from a terminal or a script.
#include "cli_app.h"
#include "platform/termination_signals.h"
#include "utils/log_categories.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The engine's debug log is for --verbose; warnings always reach standard error.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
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
    printMessagesWithoutCategory();
    if (!options->verbose)
        qInstallMessageHandler(quietMessages);
    CliApp cli(*options);

    // Ctrl+C, a closed terminal or a kill pause the downloads, which resume later.
    TerminationSignals ending;
    QObject::connect(&ending, &TerminationSignals::received, &cli, &CliApp::interrupt);

    const int status = cli.start();
    return status >= 0 ? status : app.exec();
}
