/*
 * Builds the list of tools to fetch from each tool's latest release description. `check` pairs
 * each name from `tools()` with the status in use, then `checkNext` walks them one at a time. For
 * each tool, `checkOne` reads the release, compares its version with the one in use, finds the
 * asset and checksum list, and reads the hash with `checksumFor`. The plan travels along the
 * chain, and the first failure ends the whole check.
 */
#include "shell/upstream_source.h"

#include "config/site_config.h"
#include "shell/tool_probe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

// `asset` and `checksums` are matched exactly against the names in the release's "assets" entries.
struct UpstreamSource::Source {
    QString tool;
    QString release; // the address of the latest release's description
    QString asset;
    QString checksums;
    ToolFetch::Packaging packaging;
};

namespace {

// These cap the bodies read: 4 MiB for a release description and 256 KiB for a checksum list.
const qint64 kReleaseBytes = 4 * 1024 * 1024;
const qint64 kChecksumBytes = 256 * 1024;

bool isSha256(const QString &text) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return hex.match(text).hasMatch();
}

} // namespace

// Every name that `tools()` returns has a Source here, which checkNext relies on when it
// dereferences the result. Any other name gives nullopt.
std::optional<UpstreamSource::Source> UpstreamSource::sourceFor(const QString &tool) {
    const SiteConfig &config = SiteConfig::instance();
    if (tool == QLatin1String("yt-dlp"))
        return Source{tool, config.ytDlpLatestRelease, QStringLiteral("yt-dlp"),
                      QStringLiteral("SHA2-256SUMS"), ToolFetch::Packaging::singleFile};
    if (tool == QLatin1String("deno")) {
        const QString zip = QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
        return Source{tool, config.denoLatestRelease, zip, zip + QStringLiteral(".sha256sum"),
                      ToolFetch::Packaging::zipArchive};
    }
    return std::nullopt;
}

bool UpstreamSource::isAvailable() {
#ifdef Q_OS_LINUX
    return true;
#else
    return false;
#endif
}

QStringList UpstreamSource::tools() {
    if (!isAvailable())
        return {};
    if (QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64"))
        return {QStringLiteral("yt-dlp"), QStringLiteral("deno")};
    return {QStringLiteral("yt-dlp")};
}

QString UpstreamSource::checksumFor(const QByteArray &list, const QString &fileName) {
    QStringList lone;
    bool named = false;
    // Each line is split on runs of whitespace. Example: "<64 hex>  *yt-dlp" gives two words. The
    // star is dropped, the name "yt-dlp" matches, and the hash is returned in lowercase.
    for (const QByteArray &raw : list.split('\n')) {
        const QStringList words = QString::fromUtf8(raw).split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A bare hash is kept aside. It is used only when the list has no named line and exactly
        // one bare hash, so two bare hashes give an empty result.
        if (words.size() == 1 && isSha256(words[0]))
            lone.append(words[0].toLower());
        if (words.size() != 2 || !isSha256(words[0]))
            continue;
        named = true;
        QString name = words[1];
        if (name.startsWith(QLatin1Char('*'))) // written in binary mode
            name.remove(0, 1);
        if (name == fileName)
            return words[0].toLower();
    }
    // A list of one bare hash is the hash of the one file it was published with.
    return !named && lone.size() == 1 ? lone.first() : QString();
}

void UpstreamSource::check(const QList<ToolStatus> &inUse, Done done) {
    if (!isAvailable()) {
        // Even the failure is delivered through the event loop, so `done` never runs inside
        // `check`.
        QMetaObject::invokeMethod(
            this,
            [done] {
                done(Result<QList<ToolFetch>>::failure(
                    QStringLiteral("No update service is configured")));
            },
            Qt::QueuedConnection);
        return;
    }
    QList<ToolStatus> wanted;
    // The plan follows the order of `tools()`. A tool that ToolLookup did not report gets a status
    // that holds only its name.
    for (const QString &tool : tools()) {
        auto it = std::find_if(inUse.cbegin(), inUse.cend(),
                               [&tool](const ToolStatus &s) { return s.name == tool; });
        wanted.append(it != inUse.cend() ? *it : ToolStatus{.name = tool});
    }
    checkNext(wanted, {}, std::move(done));
}

void UpstreamSource::checkNext(QList<ToolStatus> inUse, QList<ToolFetch> plan, Done done) {
    // The chain ends here with the gathered plan. Each failure returns earlier, so `done` runs
    // once.
    if (inUse.isEmpty()) {
        done(plan);
        return;
    }
    const ToolStatus tool = inUse.takeFirst();
    checkOne(*sourceFor(tool.name), tool,
             [this, inUse, plan, done](const Result<std::optional<ToolFetch>> &found) mutable {
                 if (!found) {
                     done(Result<QList<ToolFetch>>::failure(found.error()));
                     return;
                 }
                 if (*found)
                     plan.append(**found);
                 checkNext(inUse, plan, done);
             });
}

void UpstreamSource::checkOne(const Source &source, const ToolStatus &inUse, Found found) {
    using R = Result<std::optional<ToolFetch>>;
    // `[=, this]` copies `source`, `inUse` and `found`, so the callback does not depend on the
    // caller's objects after this call returns.
    m_fetch.get(QUrl(source.release), {.maxBytes = kReleaseBytes}, [=, this](const auto &reply) {
        if (!reply) {
            found(R::failure(reply.error()));
            return;
        }
        const QJsonObject release = QJsonDocument::fromJson(reply->body).object();
        const QString version = release.value(QStringLiteral("tag_name")).toString();
        // The tag must be one digit, optionally after "v", followed by at most 40 letters, digits,
        // dots, plus or minus signs.
        static const QRegularExpression plausible(QStringLiteral("^v?\\d[0-9A-Za-z.+-]{0,40}$"));
        if (!plausible.match(version).hasMatch()) {
            found(R::failure(
                QStringLiteral("The release description of %1 names no version").arg(source.tool)));
            return;
        }
        const QString latest = tool_probe::versionFromLine(version);
        // Nothing is fetched when the tool is in use with a known version at least as new.
        // Example: "2025.10.22" in use against the tag "2025.10.22" compares as 0, so no entry is
        // made. An empty version always gets an entry.
        if (inUse.found() && !inUse.version.isEmpty() &&
            tool_probe::compareVersions(inUse.version, latest) >= 0) {
            found(std::optional<ToolFetch>());
            return;
        }
        QUrl asset, checksums;
        for (const QJsonValue &entry : release.value(QStringLiteral("assets")).toArray()) {
            const QString name = entry.toObject().value(QStringLiteral("name")).toString();
            const QUrl url(
                entry.toObject().value(QStringLiteral("browser_download_url")).toString());
            if (name == source.asset)
                asset = url;
            else if (name == source.checksums)
                checksums = url;
        }
        // A release that lacks either the asset or its checksum list fails the whole check, not
        // only this tool.
        if (asset.isEmpty() || checksums.isEmpty()) {
            found(R::failure(QStringLiteral("The release %1 of %2 has no %3 with its checksum")
                                 .arg(latest, source.tool, source.asset)));
            return;
        }
        m_fetch.get(checksums, {.maxBytes = kChecksumBytes}, [=](const auto &list) {
            if (!list) {
                found(R::failure(list.error()));
                return;
            }
            // The hash is looked up by the asset's name. A deno ".sha256sum" list that holds one
            // bare hash also gives it.
            const QString sha256 = checksumFor(list->body, source.asset);
            if (sha256.isEmpty()) {
                found(R::failure(QStringLiteral("The checksum list of %1 %2 has no entry for %3")
                                     .arg(source.tool, latest, source.asset)));
                return;
            }
            found(std::optional<ToolFetch>(ToolFetch{.tool = source.tool,
                                                     .url = asset,
                                                     .sha256 = sha256,
                                                     .version = latest,
                                                     .packaging = source.packaging}));
        });
    });
}
