#pragma once

#include "shell/https_fetch.h"
#include "shell/tool_fetch.h"
#include "shell/tool_lookup.h"
#include "utils/result.h"

#include <QObject>

#include <functional>
#include <optional>

// The tools' own releases, for when no update service is configured (Linux): yt-dlp's
// single-file build that runs on the system's python3, checked against the release's
// SHA2-256SUMS, and deno's x86_64 Linux zip with its published sha256. ffmpeg comes from the
// system. Only release descriptions and checksum lists are read here; nothing is installed.
class UpstreamSource final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using Done = std::function<void(const Result<QList<ToolFetch>> &)>;

    // Whether this system can take tools from their releases.
    static bool isAvailable();
    // The tools taken from their releases here: yt-dlp, and deno where a build exists.
    static QStringList tools();
    // What to fetch so that the tools in use (`inUse`, found by ToolLookup) are the latest:
    // each tool that is missing or older than its latest release. `done` is called once.
    void check(const QList<ToolStatus> &inUse, Done done);

    // The hash for `fileName` in a checksum list of "<hex>  <name>" lines, or the hash of a
    // list that holds one bare hash; empty when the list names no such file.
    static QString checksumFor(const QByteArray &list, const QString &fileName);

private:
    struct Source;
    static std::optional<Source> sourceFor(const QString &tool);
    using Found = std::function<void(const Result<std::optional<ToolFetch>> &)>;
    void checkNext(QList<ToolStatus> inUse, QList<ToolFetch> plan, Done done);
    void checkOne(const Source &source, const ToolStatus &inUse, Found found);

    HttpsFetch m_fetch;
};
