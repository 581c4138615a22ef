#pragma once

#include "utils/result.h"

#include <QString>

// The folder "<download folder>/<item id>" in which one run keeps its intermediate files.
// Cleaning removes only the files a run writes there (the information file, the download,
// the cut result, the tool's temporaries, the run's cookie copy) and the folder only when that
// leaves it empty, so a folder of the user's that happens to carry the same name survives.
class WorkDirectory final {
public:
    WorkDirectory(const QString &baseDir, qint64 id);

    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    Status create() const;
    void clean() const;

    // Whether a file name is one that a run writes into its work folder.
    static bool isRunFile(const QString &fileName);

private:
    QString m_path;
};
