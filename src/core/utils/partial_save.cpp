/*
 * Tracks saves under way in a journal of partial-file paths. begin adds a path, complete renames
 * the partial over its target and drops it, and discard deletes it and drops it. removeLeftovers
 * clears every listed or swept partial at start-up. The journal is rewritten whole through
 * QSaveFile each time, and an empty list deletes the journal instead.
 */
#include "utils/partial_save.h"

#include "utils/log_categories.h"
#include "utils/resource_paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

const QString kSuffix = QStringLiteral(".tarnwick-partial");
const QString kEngineSuffix = QStringLiteral(".download");

QStringList readJournal() {
    QFile file(PartialSave::journalPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the blank after the trailing newline that writeJournal adds; a missing
    // journal reads as empty.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Status writeJournal(const QStringList &paths) {
    if (paths.isEmpty()) {
        QFile::remove(PartialSave::journalPath());
        return {};
    }
    QDir().mkpath(pathResource());
    QSaveFile file(PartialSave::journalPath());
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    file.write(paths.join(QLatin1Char('\n')).toUtf8() + '\n');
    if (!file.commit())
        return Status::failure(file.errorString());
    return {};
}

void forget(const QString &partial) {
    QStringList paths = readJournal();
    // The journal is rewritten only when the path was listed.
    if (paths.removeAll(partial) > 0)
        warnIfFailed(writeJournal(paths));
}

// Only names this class gives are ever removed, whatever the journal says.
void removePartial(const QString &partial) {
    if (!PartialSave::isPartialName(QFileInfo(partial).fileName()))
        return;
    // Both the partial and the engine's NAME.download beside it are tried; a missing file is
    // skipped without a warning.
    for (const QString &path : {partial, partial + kEngineSuffix}) {
        if (QFileInfo(path).isFile() && !QFile::remove(path))
            qCWarning(lcEngine).noquote() << "Cannot remove the unfinished file " + path;
    }
}

} // namespace

QString PartialSave::journalPath() {
    return pathResource() + QStringLiteral("/page-saves-under-way.txt");
}

QString PartialSave::partialPathFor(const QString &target) {
    const QFileInfo info(target);
    // For "/d/report.pdf" this gives "/d/.report.pdf.tarnwick-partial".
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + kSuffix);
}

bool PartialSave::isPartialName(const QString &fileName) {
    QString name = fileName;
    if (name.endsWith(kEngineSuffix))
        name.chop(kEngineSuffix.size());
    // The length check needs at least one character between the leading dot and the suffix, so the
    // bare suffix is no partial name.
    return name.startsWith(QLatin1Char('.')) && name.endsWith(kSuffix) &&
           name.size() > kSuffix.size() + 1;
}

Status PartialSave::begin(const QString &partial) {
    QStringList paths = readJournal();
    // A repeated begin for the same path leaves one entry.
    if (!paths.contains(partial))
        paths.append(partial);
    return writeJournal(paths);
}

Status PartialSave::complete(const QString &partial, const QString &target) {
    // rename() replaces the target in one step: it is the old file or the new one, never none.
    std::error_code error;
    std::filesystem::rename(QFileInfo(partial).filesystemFilePath(),
                            QFileInfo(target).filesystemFilePath(), error);
    if (error)
        return Status::failure(QString::fromStdString(error.message()));
    // When the rename fails the journal entry stays, so a later discard or the next start still
    // finds the partial.
    forget(partial);
    return {};
}

void PartialSave::discard(const QString &partial) {
    removePartial(partial);
    forget(partial);
}

void PartialSave::removeLeftovers(const QString &downloadFolder) {
    for (const QString &partial : readJournal())
        removePartial(partial);
    if (!downloadFolder.isEmpty()) {
        const QDir folder(downloadFolder);
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
            if (isPartialName(name))
                removePartial(folder.filePath(name).chopped(
                    name.endsWith(kEngineSuffix) ? kEngineSuffix.size() : 0));
        }
    }
    QFile::remove(journalPath());
}
