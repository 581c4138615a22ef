// Tarnwick: downloads video and audio and keeps them in a small library.
#include "platform/memory.h"
#include "platform/termination_signals.h"
#include "single_instance.h"
#include "tarnwick_app.h"
#include "utils/log_categories.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char **argv) {
    platform::limitAllocatorPools(); // before any other thread exists
    printMessagesWithoutCategory();
    TarnwickApp::prepareGraphics();
    QApplication app(argc, argv); // the tray's menu needs widgets
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral("1.3.0"));
    QApplication::setDesktopFileName(QStringLiteral("tarnwick"));
    QApplication::setQuitOnLastWindowClosed(false); // closing may only hide the window

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Downloads video and audio."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("link"),
                                    QStringLiteral("A video link to put into the link box."),
                                    QStringLiteral("[link]"));
    arguments.process(app);
    const QString link = arguments.positionalArguments().value(0);

    // A second start on the same library hands its link to the running one and ends.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    switch (instance.claim(link)) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::NoAnswer:
        std::fprintf(stderr, "Tarnwick is already running on this library but does not answer.\n");
        return 1;
    case SingleInstance::Role::First:
        break;
    }

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TarnwickApp tarnwick({});
    QObject::connect(&tarnwick, &TarnwickApp::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::otherStart, &tarnwick, &TarnwickApp::openLink);
    // A log-out, a closed terminal or a kill end Tarnwick as Quit does: downloads stop paused.
    TerminationSignals ending;
    QObject::connect(&ending, &TerminationSignals::received, &tarnwick, &TarnwickApp::quit);
    tarnwick.start();
    QQmlApplicationEngine engine;
    if (!tarnwick.load(engine))
        return 1;
    if (!link.isEmpty())
        tarnwick.openLink(link);
    return app.exec();
}
