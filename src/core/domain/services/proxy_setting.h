#pragma once

#include "utils/result.h"

#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class StorageService;

// The proxy that every yt-dlp run (and the built-in browser) uses: the system's (the default:
// the tools find it in the environment as they always did), none, or an address. The choice in
// force is an override for this run (the CLI's --proxy; never stored) when there is one, else
// the stored setting of the registered StorageService.
//
// A password never reaches the settings file, a command line the library stores, a log or an
// error text: the setting and the commands hold the address without it, the whole address is
// kept in a file of its own (mode 0600) beside the settings, and it reaches yt-dlp only when a
// run starts, through the environment (http_proxy / https_proxy) instead of the argument list,
// which every user of the machine can read.
namespace proxy_setting {

enum class Mode { system, none, address };

struct Choice {
    Mode mode = Mode::system;
    QString shown; // the address without its password
    QString full;  // the whole address (equals `shown` when there is no password)
};

// The choice in force.
Choice current();

// Stores the user's choice; an address is checked first and refused with the reason in the
// user's words. Passing the address again without its password keeps the stored password.
Status store(StorageService &settings, Mode mode, const QString &address = {});
// The stored choice of `settings`, read as `current()` reads it.
Choice stored(const StorageService &settings);

// This run's choice: "none", "system" or an address.
Status setOverride(const QString &text);
void clearOverride();

// The arguments that make yt-dlp use the choice: none for the system's proxy, --proxy "" for
// none, --proxy and the address without its password otherwise.
QStringList ytDlpArguments();

// Whether ffmpeg, when yt-dlp hands it a download (a kept range), goes through the choice in
// force: it speaks only to plain http proxies and connects directly past any other.
bool ffmpegFollowsIt();

// A stored yt-dlp command made to use the choice in force now: its --proxy pairs (the choice
// when it was built) are replaced by ytDlpArguments(), so that a resumed run follows today's
// setting.
QStringList withCurrentProxy(QStringList arguments);

// At the start of a tool: when `arguments` hold --proxy with an address whose password is
// known, the pair is taken out and the whole address put into `environment` instead. The
// password (as typed and as encoded) is returned, to be masked in the tool's output.
QStringList moveSecretToEnvironment(QStringList &arguments, QProcessEnvironment &environment);
// `text` with every address that holds one of the `secrets` as its password shown as ":***@".
QString masked(QString text, const QStringList &secrets);

// Makes Qt's own connections (tool downloads, the version check, the built-in browser's
// engine) use the choice in force. An https proxy cannot be spoken to by Qt or the browser:
// they are pointed at it as a plain HTTP proxy, so that they fail instead of going around it.
void applyToNetwork();

QNetworkProxy networkProxy(const Choice &choice);

// The file that keeps the whole address (the resource folder's "proxy.secret").
QString secretFilePath();

} // namespace proxy_setting
