#include "shell/result_name.h"

#include "utils/convert_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype kMaxFileNameBytes = 255; // NAME_MAX on Linux; Windows allows 255 characters

// Cuts `text` to at most `maxBytes` bytes of UTF-8 without splitting a character.
QString truncateUtf8(const QString &text, qsizetype maxBytes) {
    QString out;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        const qsizetype size = character.toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        out += character;
        bytes += size;
        i += pair ? 1 : 0;
    }
    return out.trimmed();
}

// A site's title may hold control characters. No file name on any system can hold a NUL, and
// Windows refuses the others in a name: each becomes a blank.
QString withoutControlCharacters(QString text) {
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return text;
}

bool nameTaken(const QString &baseDir, const QString &name) {
    for (const QFileInfo &entry : QDir(baseDir).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (entry.completeBaseName() == name)
            return true;
    }
    return false;
}

} // namespace

ResultName chooseResultName(const VideoInfo &info, const QString &baseDir, qint64 fileId,
                            const QString &extension) {
    QString title = sanitizeFilename(withoutControlCharacters(info.title.value_or(QString())));
    if (title.isEmpty())
        title = sanitizeFilename(withoutControlCharacters(info.id.value_or(QString())));
    if (title.isEmpty())
        title = QStringLiteral("download");
    const QString suffix = QLatin1Char('_') + QString::number(fileId);
    const qsizetype room =
        kMaxFileNameBytes - suffix.toUtf8().size() - 1 - extension.toUtf8().size();
    title = truncateUtf8(title, room);
    if (nameTaken(baseDir, title))
        title += suffix;
    return {title, title + QLatin1Char('.') + extension};
}

Status moveFile(const QString &from, const QString &to) {
    if (QFileInfo::exists(to))
        return Status::failure(
            QStringLiteral("Cannot save the download as %1: a file with that name exists").arg(to));
    if (QFile::rename(from, to))
        return {};
    // Another file system: copied, checked, and only then removed from the work folder.
    QFile source(from);
    const qint64 size = source.size();
    if (source.copy(to) && QFileInfo(to).size() == size) {
        source.remove();
        return {};
    }
    const QString why = source.error() != QFile::NoError ? source.errorString()
                                                         : QStringLiteral("the copy is incomplete");
    QFile::remove(to);
    return Status::failure(QStringLiteral("Cannot save the download as %1: %2").arg(to, why));
}
