#pragma once

#include <QString>

// Everything that differs between Windows and the other desktops lives behind these calls.
namespace platform {

// The separator the application writes into the paths it builds ("\" on Windows, "/" elsewhere).
QString pathSeparator();

// "yt-dlp" -> "yt-dlp.exe" on Windows, "yt-dlp" elsewhere.
QString executableName(const QString &baseName);

// Opens the system's file manager on the folder of `path` with that entry selected where the
// desktop supports it, else opens the folder. Returns false when nothing could be started.
bool showInFileManager(const QString &path);

// Called in a new child process before the program starts: puts it in a process group of its
// own, so that the whole tree it starts can be killed at once, and makes it die with this
// process (on Linux), however this one ends.
void prepareChildProcess();

// Starts a small guard beside a running tool: when this process ends, however it ends, the
// guard kills the tool's whole process group, with the helpers the tool started itself (which
// the tool's own death signal would not reach). Gives the guard's id, 0 when there is none.
qint64 guardProcessGroup(qint64 groupId);
// Ends the guard of a group whose run is over.
void releaseGuard(qint64 guardId);

// Forcefully ends the process and every process it started.
void killProcessTree(qint64 pid);

// The address a local server named `baseName` listens on: a socket in the user's own runtime
// folder (which only the user can enter), or a named pipe on Windows.
QString localServerName(const QString &baseName);

// Puts `from` in the place of `to` in one step: `to` is either the old file or the new one,
// never missing or half-written. Both must be in the same folder. On failure `error` (when
// given) tells why.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

// The address of `symbol` in one of the program's own libraries, loaded on first use and kept
// ("tarnwick_web": libtarnwick_web.so, found through the program's search path, which names
// the folder of its libraries; tarnwick_web.dll beside the program on Windows). Null when the
// library or the symbol cannot be found, with `error` telling why.
void *privateLibrarySymbol(const QString &baseName, const char *symbol, QString *error);

} // namespace platform
