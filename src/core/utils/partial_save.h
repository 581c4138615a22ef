#pragma once

#include "utils/result.h"

#include <QString>

// A file saved from a web page is written under a hidden name beside the file it becomes
// (".report.pdf.tarnwick-partial" for "report.pdf") and renamed over that file only once it is
// complete, so a save that fails, is cancelled or is cut short by a crash never destroys the
// file it would replace. Saves under way are listed in a journal in the resource folder; the
// next start removes what they left, wherever they were, and sweeps the download folder too.
class PartialSave final {
public:
    static QString partialPathFor(const QString &target);
    // The hidden names of partial files, the web engine's own temporary name of one included
    // (it writes "NAME.download" and renames it to NAME when done).
    static bool isPartialName(const QString &fileName);

    // Lists a save in the journal; call it before anything is written.
    static Status begin(const QString &partial);
    // Renames the complete partial file over `target` in one step and forgets the save. On a
    // failure `target` is as it was, and the partial file stays for `discard`.
    static Status complete(const QString &partial, const QString &target);
    // Removes the partial file and the engine's temporary beside it, and forgets the save.
    static void discard(const QString &partial);

    // At start: removes the partial files of saves that earlier runs did not finish and the
    // partial files in `downloadFolder`, and empties the journal.
    static void removeLeftovers(const QString &downloadFolder);
    static QString journalPath();
};
