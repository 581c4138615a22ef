#pragma once

#include "shell/shell_runner.h"

// Restarts a paused or failed item at once, outside the queue: a fresh runner with the stored
// options (or the default ones) and the current download folder replaces any runner registered
// for the item, runs from the information step with the item's stored command lines, and is
// taken out of the registry when its run is over. `onDone` (optional) hears the end.
// False, with nothing started, when another process runs the item now.
bool handleResume(const ZirFile &file, const ShellRunner::OnUpdate &onUpdate,
                  std::function<void()> onDone = {});

// The options in force: the stored record with the given link, else the default options.
SettingDownloadMapper storedOptions(const QString &ytUrl);
