// Unpacking a program out of a downloaded tool archive. Whatever the archive holds, the
// extractor ends, and nothing is ever written but the one target file: no other file or folder
// appears, inside the tool folder or beside it. On success the target holds no more than the
// size cap; on failure it is gone.
#include "shell/zip_extract.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

namespace {

// Small, so that an archive that unpacks to more is stopped early and each run stays quick.
constexpr qint64 kMaxUnpackedBytes = 1024 * 1024;

// The run's folder: the archive beside the tool folder, which starts empty for each input.
// Removed when the run ends.
QTemporaryDir &root() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarnwick-fuzz-zip-XXXXXX"));
    return dir;
}

// The names in a folder, sorted; std::filesystem is much lighter than QDir per input.
QStringList everything(const QString &folder) {
    QStringList names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.toStdString()))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtMessages();
    QDir(root().path()).mkdir(QStringLiteral("tools"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString archive = root().filePath(QStringLiteral("download.zip"));
    const QString tools = root().filePath(QStringLiteral("tools"));
    const QString target = tools + QStringLiteral("/.yt-dlp.new");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }

    const Status status =
        extractZipEntry(archive, QStringLiteral("yt-dlp"), target, kMaxUnpackedBytes);

    fuzz::require(everything(root().path()) ==
                      QStringList{QStringLiteral("download.zip"), QStringLiteral("tools")},
                  "nothing appears beside the tool folder", everything(root().path()));
    const QStringList inTools = everything(tools);
    if (status) {
        fuzz::require(inTools == QStringList{QStringLiteral(".yt-dlp.new")},
                      "an unpacked archive leaves the target alone in the tool folder", inTools);
        const QFileInfo unpacked(target);
        fuzz::require(unpacked.isFile() && !unpacked.isSymLink() &&
                          unpacked.size() <= kMaxUnpackedBytes,
                      "the target is a plain file within the size cap", unpacked.size());
    } else {
        fuzz::require(!status.error().isEmpty(), "a refused archive says why");
        fuzz::require(inTools.isEmpty(), "a refused archive leaves the tool folder empty", inTools);
    }
    QFile::remove(target);
    return 0;
}
