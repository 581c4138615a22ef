// Owns one item the way a Tarnwick process running it does, and runs a tool for it, until it
// is killed: "run_owner_holder RESOURCE_DIR ITEM_ID PROGRAM ARGUMENTS...". It prints
// "READY" once it holds the item and the tool has started.
#include "shell/process_runner.h"
#include "shell/run_owner.h"
#include "utils/resource_paths.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    setResourcePaths(arguments[1], arguments[1]);
    const std::unique_ptr<RunOwner> owner = RunOwner::claim(arguments[2].toLongLong());
    if (!owner) {
        std::fprintf(stderr, "the item is owned elsewhere\n");
        return 1;
    }
    ProcessRunner tool({.workingDirectory = arguments[1]});
    tool.run(arguments[3], arguments.mid(4), [](const RunResult &) { QCoreApplication::exit(3); });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
