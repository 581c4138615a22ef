#include "shell/tool_lookup.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/tool_probe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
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

QString answersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/tool-answers.json");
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

void ToolLookup::loadAnswers() {
    if (std::exchange(m_loaded, true))
        return;
    QFile file(answersFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonObject a = it.value().toObject();
        Answers answers{.size = qint64(a.value(QStringLiteral("size")).toDouble(-1)),
                        .modified = QDateTime::fromMSecsSinceEpoch(
                            qint64(a.value(QStringLiteral("modified")).toDouble())),
                        .asked = true};
        if (a.value(QStringLiteral("version")).isString())
            answers.version = a.value(QStringLiteral("version")).toString();
        if (a.value(QStringLiteral("jsRuntimes")).isBool())
            answers.knowsJsRuntimes = a.value(QStringLiteral("jsRuntimes")).toBool();
        m_answers.insert(it.key(), answers);
    }
}

void ToolLookup::saveAnswers() const {
    QJsonObject all;
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it) {
        if (!it->asked)
            continue;
        QJsonObject a{{QStringLiteral("size"), double(it->size)},
                      {QStringLiteral("modified"), double(it->modified.toMSecsSinceEpoch())}};
        if (it->version)
            a.insert(QStringLiteral("version"), *it->version);
        if (it->knowsJsRuntimes)
            a.insert(QStringLiteral("jsRuntimes"), *it->knowsJsRuntimes);
        all.insert(it.key(), a);
    }
    QDir().mkpath(QFileInfo(answersFile()).absolutePath());
    QSaveFile file(answersFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

ToolLookup::Answers &ToolLookup::answersFor(const QString &path) {
    loadAnswers();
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
        saveAnswers();
    }
    return answers.version;
}

std::optional<QString> ToolLookup::folderCopy(const QString &name, QString *version) {
    const QString inFolder =
        FileService::toolDirectory() + platform::pathSeparator() + platform::executableName(name);
    if (!QFileInfo(inFolder).isExecutable())
        return std::nullopt;
    const std::optional<QString> answer = versionOf(inFolder, name);
    if (!answer)
        return std::nullopt;
    if (version)
        *version = *answer;
    return inFolder;
}

QString ToolLookup::pathOf(const QString &name) {
    if (std::optional<QString> inFolder = folderCopy(name))
        return *inFolder;
    const QString onPath = QStandardPaths::findExecutable(platform::executableName(name));
    return !onPath.isEmpty() ? onPath
                             : FileService::toolDirectory() + platform::pathSeparator() +
                                   platform::executableName(name);
}

ToolStatus ToolLookup::find(const QString &name) {
    ToolStatus status{.name = name};
    const QString executable = platform::executableName(name);
    const QString inFolder = FileService::toolDirectory() + platform::pathSeparator() + executable;
    if (std::optional<QString> copy = folderCopy(name, &status.version)) {
        status.path = *copy;
        status.source = ToolSource::toolFolder;
        return status;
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
    const QString deno = pathOf(QStringLiteral("deno"));
    const QString ytDlp = pathOf(QStringLiteral("yt-dlp"));
    if (!QFileInfo(deno).isExecutable() || !QFileInfo(ytDlp).isExecutable())
        return {};
    QMutexLocker locker(&m_lock);
    Answers &answers = answersFor(ytDlp);
    if (!answers.knowsJsRuntimes) {
        const Result<QByteArray> help = tool_probe::run(ytDlp, {QStringLiteral("--help")}, 30000);
        if (!help) {
            qDebug().noquote() << "Cannot read yt-dlp's options:" << help.error();
            return {};
        }
        answers.knowsJsRuntimes = help->contains("--js-runtimes");
        saveAnswers();
    }
    if (!*answers.knowsJsRuntimes)
        return {};
    return {QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + deno};
}
