/*
 * Chooses the proxy for the download tool and Qt's own connections while keeping any proxy
 * password out of the setting and command lines. current() prefers the override from setOverride,
 * else reads the registered StorageService through stored(), which adds the password from the
 * secret file when its passwordless form matches. store() writes that file before the setting.
 * ytDlpArguments and withCurrentProxy put only the passwordless address into arguments, and
 * moveSecretToEnvironment later swaps such a pair for environment variables and returns the forms
 * that masked() hides.
 */
#include "domain/services/proxy_setting.h"

#include "data/storage_services.h"
#include "utils/proxy_address.h"
#include "utils/resource_paths.h"
#include "utils/service_registry.h"

#include <QFile>
#include <QNetworkProxyFactory>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace proxy_setting {
namespace {

const QString kNone = QStringLiteral("none");
const QString kSystem = QStringLiteral("system");
const QString kProxyArgument = QStringLiteral("--proxy");

// Set only by setOverride and reset by clearOverride; while set, current() returns it instead of
// the stored setting.
std::optional<Choice> g_override;

Choice choiceOf(const ProxyAddress &address) {
    return {.mode = Mode::address, .shown = address.shown(), .full = address.full()};
}

// The whole address kept beside the settings, when it belongs to `shown`.
std::optional<QString> storedSecret(const QString &shown) {
    QFile file(secretFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Result<ProxyAddress> address = ProxyAddress::parse(QString::fromUtf8(file.readAll()));
    // A file kept for another address is ignored, so its password never joins a different address.
    if (!address || address->shown() != shown)
        return std::nullopt;
    return address->full();
}

Status writeSecret(const ProxyAddress &address) {
    const QString path = secretFilePath();
    if (!address.hasPassword()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return Status::failure(QStringLiteral("Cannot remove ") + path);
        return {};
    }
    // QSaveFile replaces the target only at commit, so a failed write leaves the previous file in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(address.full().toUtf8());
    if (!file.commit())
        return Status::failure(file.errorString());
    return {};
}

std::optional<Choice> parseChoice(const QString &text, Status *error) {
    const QString trimmed = text.trimmed();
    // Only "none" selects no proxy; empty text or "system" gives the default system Choice, and
    // anything else must parse, else its reason goes into *error.
    if (trimmed == kNone)
        return Choice{.mode = Mode::none};
    if (trimmed.isEmpty() || trimmed == kSystem)
        return Choice{};
    const Result<ProxyAddress> address = ProxyAddress::parse(trimmed);
    if (!address) {
        *error = Status::failure(address.error());
        return std::nullopt;
    }
    return choiceOf(*address);
}

// The whole address that belongs to `shown`, from this run's choices.
std::optional<QString> secretFor(const QString &shown) {
    // `full != shown` marks a choice with a password; one for the same address wins before the
    // file is read.
    if (g_override && g_override->shown == shown && g_override->full != shown)
        return g_override->full;
    const Choice choice = current();
    if (choice.mode == Mode::address && choice.shown == shown && choice.full != shown)
        return choice.full;
    return storedSecret(shown);
}

} // namespace

QString secretFilePath() {
    return pathResource() + QStringLiteral("/proxy.secret");
}

Choice stored(const StorageService &settings) {
    const QString value = settings.proxy();
    if (value == kNone)
        return {.mode = Mode::none};
    const Result<ProxyAddress> address = ProxyAddress::parse(value);
    // An empty or unparseable setting counts as the system's proxy.
    if (value.isEmpty() || !address)
        return {};
    Choice choice = choiceOf(*address);
    if (const std::optional<QString> full = storedSecret(choice.shown))
        choice.full = *full;
    return choice;
}

Choice current() {
    if (g_override)
        return *g_override;
    const auto settings = ServiceRegistry::instance().find<StorageService>();
    return settings ? stored(*settings) : Choice{};
}

Status store(StorageService &settings, Mode mode, const QString &text) {
    // For system and none the password file is left as it is.
    if (mode == Mode::system || mode == Mode::none) {
        settings.proxy(mode == Mode::none ? kNone : QString());
        return {};
    }
    const Result<ProxyAddress> address = ProxyAddress::parse(text);
    if (!address)
        return Status::failure(address.error());
    // The address as shown again (no password typed): the kept password still belongs to it.
    const Choice before = stored(settings);
    const bool keepsSecret = !address->hasPassword() && before.mode == Mode::address &&
                             before.shown == address->shown() && before.full != before.shown;
    if (!keepsSecret) {
        // The secret goes first, so a failed write returns with the old setting unchanged.
        if (Status s = writeSecret(*address); !s)
            return s;
    }
    settings.proxy(address->shown());
    return {};
}

Status setOverride(const QString &text) {
    Status error;
    const std::optional<Choice> choice = parseChoice(text, &error);
    if (!choice)
        return error;
    g_override = *choice;
    return {};
}

void clearOverride() {
    g_override.reset();
}

QStringList ytDlpArguments() {
    const Choice choice = current();
    switch (choice.mode) {
    case Mode::system:
        return {};
    case Mode::none:
        return {kProxyArgument, QString()};
    case Mode::address:
        return {kProxyArgument, choice.shown};
    }
    return {};
}

bool ffmpegFollowsIt() {
    const Choice choice = current();
    if (choice.mode != Mode::address)
        return true;
    const Result<ProxyAddress> address = ProxyAddress::parse(choice.full);
    return address && address->scheme() == QLatin1String("http");
}

QStringList withCurrentProxy(QStringList arguments) {
    qsizetype at = -1;
    // The index advances only when nothing was removed, so adjacent pairs are all caught, and `at`
    // keeps the first pair's place. Example: [-f, x, --proxy, old, url] with none chosen becomes
    // [-f, x, --proxy, "", url], and with the system's proxy [-f, x, url]; with no pair, the new
    // one goes at the front.
    for (qsizetype i = 0; i + 1 < arguments.size();) {
        if (arguments[i] == kProxyArgument) {
            arguments.remove(i, 2);
            at = at < 0 ? i : at;
        } else {
            ++i;
        }
    }
    const QStringList current = ytDlpArguments();
    for (qsizetype i = 0; i < current.size(); ++i)
        arguments.insert(std::max<qsizetype>(at, 0) + i, current[i]);
    return arguments;
}

QStringList moveSecretToEnvironment(QStringList &arguments, QProcessEnvironment &environment) {
    qsizetype at = -1;
    std::optional<QString> full;
    // Only the first --proxy whose value has a known password is moved; any other pair stays.
    for (qsizetype i = 0; i + 1 < arguments.size() && !full; ++i) {
        if (arguments[i] == kProxyArgument && (full = secretFor(arguments[i + 1])))
            at = i;
    }
    if (!full)
        return {};
    const Result<ProxyAddress> address = ProxyAddress::parse(*full);
    if (!address || !address->hasPassword())
        return {};
    arguments.remove(at, 2);
    // yt-dlp reads these when no --proxy is given (and hands them to ffmpeg); the lower-case
    // names win over the upper-case ones.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        environment.insert(QLatin1String(name), *full);
    // removeDuplicates leaves a single entry when both forms are the same.
    QStringList secrets{address->password(), QUrl(*full).password(QUrl::FullyEncoded)};
    secrets.removeDuplicates();
    return secrets;
}

// A password shows in an address between the user name's ':' and the host's '@'.
QString masked(QString text, const QStringList &secrets) {
    for (const QString &secret : secrets) {
        if (!secret.isEmpty())
            text.replace(QLatin1Char(':') + secret + QLatin1Char('@'), QStringLiteral(":***@"));
    }
    return text;
}

QNetworkProxy networkProxy(const Choice &choice) {
    if (choice.mode == Mode::none)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const Result<ProxyAddress> address = ProxyAddress::parse(choice.full);
    // An unparseable address gets Qt's default handling; socks5 maps to SOCKS5, and every other
    // scheme, https included, maps to an HTTP proxy.
    if (choice.mode == Mode::system || !address)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    const auto type = address->scheme() == QLatin1String("socks5") ? QNetworkProxy::Socks5Proxy
                                                                   : QNetworkProxy::HttpProxy;
    return QNetworkProxy(type, address->host(), quint16(address->port()), address->userName(),
                         address->password());
}

void applyToNetwork() {
    // The system's proxy is Qt's own state at start, untouched: the browser engine then takes
    // the system's settings (the environment's http_proxy and no_proxy included) as it always
    // did. Switching back to it at run time brings that state back.
    static const bool startedWithSystemConfiguration =
        QNetworkProxyFactory::usesSystemConfiguration();
    // Both statics are taken on the first call only, so that call must come before anything else
    // changes Qt's proxy state.
    static const QNetworkProxy startedWithProxy = QNetworkProxy::applicationProxy();
    const Choice choice = current();
    if (choice.mode == Mode::system) {
        QNetworkProxyFactory::setUseSystemConfiguration(startedWithSystemConfiguration);
        QNetworkProxy::setApplicationProxy(startedWithProxy);
        return;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(networkProxy(choice));
}

} // namespace proxy_setting
