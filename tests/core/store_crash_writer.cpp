// Keeps writing to a library store until it is killed. It prints "READY" once the root folders
// exist, then after every write that returned "<id> <percent>", so the test knows what the
// store must hold after the kill.
#include "data/root_folders.h"
#include "data/store.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto box = ObjectBox::open(QString::fromLocal8Bit(argv[1]));
    if (!box) {
        std::fprintf(stderr, "%s\n", qPrintable(box.error()));
        return 1;
    }
    ObjectBox &store = *box.value();
    if (!createRootFolder(store))
        return 1;
    // The library as start-up leaves it; the test kills only after this.
    std::printf("READY\n");
    std::fflush(stdout);
    const QList<ZirFolder> folders{*store.getFolderById(1), *store.getFolderById(6)};
    const QString information = QStringLiteral("{\"title\":\"crash\",\"formats\":[") +
                                QStringLiteral("{\"url\":\"https://h/v?x=1\"},").repeated(200) +
                                QStringLiteral("{}]}");
    for (int round = 0;; ++round) {
        ZirFile file;
        file.title = QStringLiteral("item %1").arg(round);
        file.url = QStringLiteral("https://example.org/%1").arg(round);
        file.format = QStringLiteral("mp4");
        file.metaData = information;
        if (!store.addFile(file, folders))
            return 1;
        std::printf("%lld 0\n", file.id);
        std::fflush(stdout);
        for (int percent = 10; percent <= 100; percent += 30) {
            file.copyWith({.percentDownloaded = double(percent), .status = 1});
            if (!store.updateFile(file))
                return 1;
            std::printf("%lld %d\n", file.id, percent);
            std::fflush(stdout);
        }
    }
}
