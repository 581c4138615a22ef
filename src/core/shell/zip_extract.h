#pragma once

#include "utils/result.h"

#include <QString>

// Takes one program out of a tool archive. The whole archive is checked first: an entry with an
// absolute name, a drive letter, a backslash or a ".." step, a symbolic link, a device or any
// other special file refuses the archive, and so does a second entry of the wanted name. Only
// the top-level entry `entryName` is unpacked, to `target` (which must not exist yet), and it
// may not unpack to more than `maxUnpackedBytes`: the bytes are counted as they come, so an
// entry that claims to be small and is not stops there too. On any failure `target` is gone.
Status extractZipEntry(const QString &archive, const QString &entryName, const QString &target,
                       qint64 maxUnpackedBytes);
