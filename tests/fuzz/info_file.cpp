// The information file that yt-dlp writes, read the way a download reads it: the file's bytes
// become the record's text, and ZirFile::metadata() parses that text. Whatever the bytes, the
// reading ends with a record or an error. A record that was read:
// - written with toJsonText and read again, is unchanged;
// - gives the finished file a name that stays one plain file name inside the download folder.
#include "data/dto/file.h"
#include "fuzz_support.h"
#include "shell/result_name.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// Removed when the run ends.
QTemporaryDir &downloadFolder() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarnwick-fuzz-info-XXXXXX"));
    return dir;
}

bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name.toUtf8().size() <= 255;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ZirFile file;
    file.copyWith({.metaData = QString::fromUtf8(fuzz::bytes(data, size))});
    const Result<VideoInfo> info = file.metadata();
    if (!info) {
        fuzz::require(!info.error().isEmpty(), "a reading that fails says why");
        return 0;
    }

    const QByteArray written = info->toJsonText();
    const Result<VideoInfo> again = VideoInfo::fromJsonText(written);
    fuzz::require(again.ok(), "a record that was read can be read again once written",
                  again.error() + QLatin1Char(' ') + QString::fromUtf8(written));
    fuzz::require(*again == *info, "a record written and read again is unchanged",
                  QString::fromUtf8(written));

    const ResultName name =
        chooseResultName(*info, downloadFolder().path(), 1, QStringLiteral("mp4"));
    fuzz::require(isPlainFileName(name.fileName),
                  "the finished file's name is one plain file name of at most 255 bytes",
                  name.fileName);
    return 0;
}
