#include "shell/tool_lookup.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/tool_probe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

QString missingMessage(const QString &name) {
    if (name == QLatin1String("ffmpeg"))
        return QStringLiteral("ffmpeg was not found. Install it with the system's package manager "
                              "(for example: apt install ffmpeg).");
    return QStringLiteral("%1 was not found. Use \"Check update\" on the About page to fetch "
                          "it.")
        .arg(name);
}

} // namespace

ToolLookup &ToolLookup::instance() {
    static ToolLookup lookup;
    return lookup;
}

const QStringList &ToolLookup::toolNames() {
    static const QStringList names = {QStringLiteral("yt-dlp"), QStringLiteral("ffmpeg"),
                                      QStringLiteral("deno")};
    return names;
}

ToolLookup::Answers &ToolLookup::answersFor(const QString &path) {
    const QFileInfo info(path);
    Answers &answers = m_answers[path];
    if (answers.size != info.size() || answers.modified != info.lastModified())
        answers = {.size = info.size(), .modified = info.lastModified()};
    return answers;
}

std::optional<QString> ToolLookup::versionOf(const QString &path, const QString &name) {
    QMutexLocker locker(&m_lock);
    Answers &answers = answersFor(path);
    if (!answers.asked) {
        answers.asked = true;
        const Result<QString> version = tool_probe::version(path, name);
        if (version)
            answers.version = *version;
        else
            qDebug().noquote() << "Tool does not answer:" << version.error();
    }
    return answers.version;
}

ToolStatus ToolLookup::find(const QString &name) {
    ToolStatus status{.name = name};
    const QString executable = platform::executableName(name);
    const QString inFolder = FileService::toolDirectory() + platform::pathSeparator() + executable;
    if (QFileInfo(inFolder).isExecutable()) {
        if (std::optional<QString> version = versionOf(inFolder, name)) {
            status.path = inFolder;
            status.version = *version;
            status.source = ToolSource::toolFolder;
            return status;
        }
    }
    const QString onPath = QStandardPaths::findExecutable(executable);
    if (!onPath.isEmpty()) {
        status.path = onPath;
        status.version = versionOf(onPath, name).value_or(QString());
        status.source = ToolSource::systemPath;
        return status;
    }
    status.path = inFolder;
    status.message = missingMessage(name);
    return status;
}

void ToolLookup::findLater(QObject *context, const QStringList &names,
                           std::function<void(const QList<ToolStatus> &)> done) {
    QPointer<QObject> target(context);
    QThreadPool::globalInstance()->start([this, target, names, done = std::move(done)] {
        QList<ToolStatus> found;
        for (const QString &name : names)
            found.append(find(name));
        // The application object outlives every context; whether the context still exists is
        // asked on its own thread, where it would be deleted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, done, found] {
                if (target)
                    done(found);
            },
            Qt::QueuedConnection);
    });
}

void ToolLookup::warmUp() {
    QThreadPool::globalInstance()->start([this] {
        for (const QString &name : toolNames())
            find(name);
        ytDlpRuntimeArguments();
    });
}

QStringList ToolLookup::ytDlpRuntimeArguments() {
    const ToolStatus ytDlp = find(QStringLiteral("yt-dlp"));
    const ToolStatus deno = find(QStringLiteral("deno"));
    if (!ytDlp.found() || !deno.found())
        return {};
    QMutexLocker locker(&m_lock);
    Answers &answers = answersFor(ytDlp.path);
    if (!answers.knowsJsRuntimes) {
        const Result<QByteArray> help =
            tool_probe::run(ytDlp.path, {QStringLiteral("--help")}, 30000);
        if (!help) {
            qDebug().noquote() << "Cannot read yt-dlp's options:" << help.error();
            return {};
        }
        answers.knowsJsRuntimes = help->contains("--js-runtimes");
    }
    if (!*answers.knowsJsRuntimes)
        return {};
    return {QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + deno.path};
}
