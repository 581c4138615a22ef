#pragma once

#include "shell/shell_runner.h"

// Restarts a paused or failed item: a fresh runner with the stored options (or the default
// ones) and the current download folder replaces any runner registered for the item, waits for
// its turn in the registered download queue like a new request (the item shows "fetching" and
// queued meanwhile, and pausing or deleting it there means it never starts), runs from the
// information step with the item's stored command lines, and is taken out of the registry when
// its run is over. Without a registered queue it starts at once. `onDone` (optional) hears the
// end, also of a run that never started. False, with nothing started, when another process runs
// the item now.
bool handleResume(const ZirFile &file, const ShellRunner::OnUpdate &onUpdate,
                  std::function<void()> onDone = {});

// The options in force: the stored record with the given link, else the default options.
SettingDownloadMapper storedOptions(const QString &ytUrl);

// The options a resume of `file` runs with: the stored record, with the media extras the
// item's own download command carries (today's defaults when it stored none yet).
SettingDownloadMapper itemOptions(const ZirFile &file);
