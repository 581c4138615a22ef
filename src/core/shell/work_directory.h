#pragma once

#include "utils/result.h"

#include <QString>

// The folder "<pathResource>/work/<item id>" in which the runs of one item keep their
// intermediate files: the information file, the partial download that a resume continues, the
// cut result and the run's cookie copy. It belongs to Tarnwick alone (mode 0700, outside the
// user's download folder), so it is removed whole once the item is finished or deleted.
class WorkDirectory final {
public:
    explicit WorkDirectory(qint64 id);

    // "<pathResource>/work": the folder of all work folders, where the tools run.
    static QString root();

    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    Status create() const;
    void remove() const;

private:
    QString m_path;
};
