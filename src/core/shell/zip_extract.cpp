/*
 * Copies one named entry out of a zip archive into a new file, using libzip. `extract` opens the
 * archive read-only with consistency checks, refuses it if any entry has an unsafe name or is a
 * special file, finds the single wanted entry and checks its stated size. `unpack` then streams
 * the entry out while counting bytes. `extractZipEntry` removes the partial target on failure,
 * unless the target existed before.
 */
#include "shell/zip_extract.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace {

// zip_discard closes and frees the archive without writing any changes back.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

QString libzipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Names that would land outside the folder they are unpacked into, on any system.
bool isUnsafeName(const QByteArray &name) {
    // Example: "bin/../x" splits into a ".." step and is refused. "C:x", "/etc" and a name holding
    // a backslash are refused before the split.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains('\0'))
        return true;
    if (name.size() >= 2 && name.at(1) == ':') // a drive letter
        return true;
    for (const QByteArray &step : name.split('/')) {
        if (step == "..")
            return true;
    }
    return false;
}

// Only plain files and folders; links, devices, pipes and sockets are refused.
bool isSpecialFile(zip_t *archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as special, so the entry is refused.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    // Only Unix attributes carry a file type here; entries made on other systems are accepted.
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // The mode sits in the upper 16 bits. Type 0 (no type recorded) passes, and a symbolic link
    // (S_IFLNK) is refused.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

Status unpack(zip_t *archive, zip_uint64_t index, qint64 declared, const QString &target,
              qint64 maxUnpackedBytes) {
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return Status::failure(QStringLiteral("Cannot read the archive: ") +
                               QString::fromUtf8(zip_strerror(archive)));
    QFile out(target);
    // NewOnly makes the open fail when the target already exists, so an existing file is never
    // overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Status::failure(
            QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            return Status::failure(QStringLiteral("The archive is damaged: ") +
                                   QString::fromUtf8(zip_file_strerror(entry.get())));
        if (n == 0)
            break;
        written += n;
        // Both the cap and the stated size bound the bytes written, so an entry cannot unpack past
        // what its header stated.
        if (written > maxUnpackedBytes || written > declared)
            return Status::failure(
                QStringLiteral("The archive unpacks to more than it may (%1 MB at most)")
                    .arg(maxUnpackedBytes / (1024 * 1024)));
        if (out.write(buffer.constData(), n) != n)
            return Status::failure(
                QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    }
    if (written != declared)
        return Status::failure(QStringLiteral("The archive is damaged: an entry is cut short"));
    // Flush and close errors are checked as well, because an error in the final write would
    // otherwise go unnoticed.
    if (!out.flush())
        return Status::failure(
            QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    out.close();
    if (out.error() != QFileDevice::NoError)
        return Status::failure(
            QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    return {};
}

Status extract(const QString &archivePath, const QByteArray &wanted, const QString &target,
               qint64 maxUnpackedBytes) {
    int code = 0;
    Archive archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return Status::failure(QStringLiteral("The download is not a usable zip archive: ") +
                               libzipError(code));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::optional<zip_uint64_t> found;
    // Every entry is checked, not only the wanted one, so a single unsafe entry refuses the whole
    // archive.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // A name that libzip cannot give becomes empty and so counts as unsafe.
        const QByteArray name = raw ? QByteArray(raw) : QByteArray();
        if (isUnsafeName(name))
            return Status::failure(
                QStringLiteral("The archive was refused: the entry \"%1\" would be placed outside "
                               "the tool folder")
                    .arg(QString::fromUtf8(name)));
        if (isSpecialFile(archive.get(), zip_uint64_t(i)))
            return Status::failure(
                QStringLiteral("The archive was refused: the entry \"%1\" is a link or a special "
                               "file")
                    .arg(QString::fromUtf8(name)));
        if (name == wanted) {
            // A second entry with the wanted name refuses the archive instead of picking one of
            // the two.
            if (found)
                return Status::failure(
                    QStringLiteral("The archive was refused: it holds \"%1\" twice")
                        .arg(QString::fromUtf8(name)));
            found = zip_uint64_t(i);
        }
    }
    if (!found)
        return Status::failure(QStringLiteral("The archive holds no file named \"%1\"")
                                   .arg(QString::fromUtf8(wanted)));
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known, and it is checked against the cap before any byte is written.
    if (zip_stat_index(archive.get(), *found, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return Status::failure(QStringLiteral("Cannot read the archive: ") +
                               QString::fromUtf8(zip_strerror(archive.get())));
    // The cap is reported in whole MB: 52428800 bytes gives "50 MB", and 1.5 MiB gives "1 MB".
    if (stat.size > zip_uint64_t(maxUnpackedBytes))
        return Status::failure(
            QStringLiteral("The archive unpacks to more than it may (%1 MB at most)")
                .arg(maxUnpackedBytes / (1024 * 1024)));
    return unpack(archive.get(), *found, qint64(stat.size), target, maxUnpackedBytes);
}

} // namespace

Status extractZipEntry(const QString &archive, const QString &entryName, const QString &target,
                       qint64 maxUnpackedBytes) {
    const bool existed = QFile::exists(target);
    const Status status = extract(archive, entryName.toUtf8(), target, maxUnpackedBytes);
    // Example: a new target left half-written by a failed unpack is removed. If the target already
    // existed, NewOnly refused to open it, and it is left as it was.
    if (!status && !existed)
        QFile::remove(target);
    return status;
}
