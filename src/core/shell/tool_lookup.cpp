/*
 * Chooses which program to run for each tool and remembers what each program answered. `answer`
 * holds the shared, double-checked cache logic, and `folderCopy`, `choosePath` and
 * `runtimeArguments` build on it. With `Asking::fromMemory` these return an unasked answer instead
 * of starting a tool, which lets `engineAnswersKnown` stay quick. The look-ups that may start
 * tools run on a single worker thread and report through `lookedUp` or queued callbacks.
 */
#include "shell/tool_lookup.h"

#include "domain/services/files_services.h"
#include "platform/platform.h"
#include "shell/tool_probe.h"
#include "utils/log_categories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

// ffmpeg gets a package-manager hint, and any other tool points to the About page's fetch.
QString missingMessage(const QString &name) {
    if (name == QLatin1String("ffmpeg"))
        return QStringLiteral("ffmpeg was not found. Install it with the system's package manager "
                              "(for example: apt install ffmpeg).");
    return QStringLiteral("%1 was not found. Use \"Check update\" on the About page to fetch "
                          "it.")
        .arg(name);
}

// The answers live in the per-user cache folder, so losing them only costs asking the tools again.
QString answersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/tool-answers.json");
}

} // namespace

ToolLookup &ToolLookup::instance() {
    static ToolLookup lookup;
    return lookup;
}

// With one thread, queued look-ups run in order, and a hanging tool holds up only this pool.
ToolLookup::ToolLookup() : m_answers(answersFile()) {
    m_worker.setMaxThreadCount(1);
}

const QStringList &ToolLookup::toolNames() {
    static const QStringList names = {QStringLiteral("yt-dlp"), QStringLiteral("ffmpeg"),
                                      QStringLiteral("deno")};
    return names;
}

template <typename T>
ToolAnswer<T> ToolLookup::answer(const QString &path, ToolAnswer<T> ToolAnswers::Answers::*field,
                                 Asking asking, const std::function<std::optional<T>()> &question) {
    {
        QMutexLocker locker(&m_lock);
        const ToolAnswer<T> known = m_answers.of(path).*field;
        // Asking in memory-only mode returns the unasked entry as it is, so callers can tell "not
        // known yet" from "gave no answer".
        if (known.asked || asking == Asking::fromMemory)
            return known;
    }
    // The second lock sits outside `m_lock`, so readers keep answering from memory while one
    // thread waits for a tool.
    QMutexLocker oneAtATime(&m_askingLock);
    qint64 size = -1;
    QDateTime modified;
    {
        QMutexLocker locker(&m_lock);
        const ToolAnswers::Answers &answers = m_answers.of(path);
        if ((answers.*field).asked)
            return answers.*field; // asked by another thread while this one waited
        size = answers.size;
        modified = answers.modified;
    }
    // Runs for up to the tool's timeout. `m_lock` is free here, so other paths are not blocked.
    const ToolAnswer<T> asked{.asked = true, .value = question()}; // without the lock
    QMutexLocker locker(&m_lock);
    ToolAnswers::Answers &answers = m_answers.of(path);
    // When the program changed while it ran, the answer is still returned to this caller but not
    // kept, since it may belong to the old file.
    if (answers.size == size && answers.modified == modified) { // else replaced meanwhile
        answers.*field = asked;
        // The whole file is rewritten after each new answer, so an answer survives even if the run
        // ends soon after.
        m_answers.save();
    }
    return asked;
}

ToolAnswer<QString> ToolLookup::versionOf(const QString &path, const QString &name, Asking asking) {
    return answer<QString>(
        path, &ToolAnswers::Answers::version, asking, [&path, &name]() -> std::optional<QString> {
            const Result<QString> version = tool_probe::version(path, name);
            if (version)
                return *version;
            qCDebug(lcTools).noquote() << "Tool does not answer:" << version.error();
            return std::nullopt;
        });
}

// No executable copy is known without asking anything, so this gives `asked` with no value. A copy
// that gives no version is treated like a missing one.
ToolAnswer<QString> ToolLookup::folderCopy(const QString &name, Asking asking, QString *version) {
    const QString inFolder =
        FileService::toolDirectory() + platform::pathSeparator() + platform::executableName(name);
    if (!QFileInfo(inFolder).isExecutable())
        return {.asked = true};
    const ToolAnswer<QString> answer = versionOf(inFolder, name, asking);
    if (!answer.value)
        return {.asked = answer.asked};
    if (version)
        *version = *answer.value;
    return {.asked = true, .value = inFolder};
}

// This returns nullopt only in memory-only mode, while the folder copy's version is unknown. A
// program on PATH is taken without being asked.
std::optional<QString> ToolLookup::choosePath(const QString &name, Asking asking) {
    const ToolAnswer<QString> copy = folderCopy(name, asking);
    if (!copy.asked)
        return std::nullopt;
    if (copy.value)
        return *copy.value;
    const QString onPath = QStandardPaths::findExecutable(platform::executableName(name));
    // When neither the folder copy nor PATH has the program, the folder's path is returned anyway,
    // so the caller gets a path that fails to start.
    return !onPath.isEmpty() ? onPath
                             : FileService::toolDirectory() + platform::pathSeparator() +
                                   platform::executableName(name);
}

QString ToolLookup::pathOf(const QString &name) {
    // With `mayAsk`, `answer` always returns an asked answer, so `choosePath` always has a value
    // here.
    return *choosePath(name, Asking::mayAsk);
}

ToolStatus ToolLookup::find(const QString &name) {
    ToolStatus status{.name = name};
    const QString executable = platform::executableName(name);
    const QString inFolder = FileService::toolDirectory() + platform::pathSeparator() + executable;
    // `status.version` is filled only when the folder copy answers. Otherwise PATH is looked at
    // and that program is asked too.
    if (std::optional<QString> copy = folderCopy(name, Asking::mayAsk, &status.version).value) {
        status.path = *copy;
        status.source = ToolSource::toolFolder;
        return status;
    }
    const QString onPath = QStandardPaths::findExecutable(executable);
    if (!onPath.isEmpty()) {
        status.path = onPath;
        status.version = versionOf(onPath, name, Asking::mayAsk).value.value_or(QString());
        status.source = ToolSource::systemPath;
        return status;
    }
    status.path = inFolder;
    status.message = missingMessage(name);
    return status;
}

std::optional<QStringList> ToolLookup::runtimeArguments(Asking asking) {
    const std::optional<QString> deno = choosePath(QStringLiteral("deno"), asking);
    const std::optional<QString> ytDlp = choosePath(QStringLiteral("yt-dlp"), asking);
    if (!deno || !ytDlp)
        return std::nullopt;
    // When either program is not executable, the answer is known without asking anything: no extra
    // arguments.
    if (!QFileInfo(*deno).isExecutable() || !QFileInfo(*ytDlp).isExecutable())
        return QStringList();
    const ToolAnswer<bool> knows = answer<bool>(
        *ytDlp, &ToolAnswers::Answers::knowsJsRuntimes, asking, [&ytDlp]() -> std::optional<bool> {
            const Result<QByteArray> help =
                tool_probe::run(*ytDlp, {QStringLiteral("--help")}, 30000);
            if (help)
                return help->contains("--js-runtimes");
            qCDebug(lcTools).noquote() << "Cannot read yt-dlp's options:" << help.error();
            return std::nullopt;
        });
    if (!knows.asked)
        return std::nullopt;
    // When the help could not be read, the option is treated as unknown, so no `--js-runtimes` is
    // passed.
    if (!knows.value.value_or(false))
        return QStringList();
    return QStringList{QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + *deno};
}

QStringList ToolLookup::ytDlpRuntimeArguments() {
    // With `mayAsk` both paths and the help answer are always asked, so the optional is never
    // empty here.
    return *runtimeArguments(Asking::mayAsk);
}

// All three paths must be known in memory first, and then the yt-dlp help answer, which
// `runtimeArguments` checks.
bool ToolLookup::engineAnswersKnown() {
    for (const QString &name : toolNames()) {
        if (!choosePath(name, Asking::fromMemory))
            return false;
    }
    return runtimeArguments(Asking::fromMemory).has_value();
}

void ToolLookup::lookUpLater() {
    {
        QMutexLocker locker(&m_lock);
        // Only one run waits in the queue at a time. Further requests rely on it, because it reads
        // the files when it starts.
        if (std::exchange(m_lookUpWaiting, true))
            return; // the waiting one will see the files as they are then
    }
    m_worker.start([this] {
        {
            QMutexLocker locker(&m_lock);
            // The flag is cleared before the tools are asked, so a request made during this run
            // queues another one that sees any newer files.
            m_lookUpWaiting = false;
        }
        for (const QString &name : toolNames())
            pathOf(name);
        ytDlpRuntimeArguments();
        emit lookedUp();
    });
}

// Calls itself again after each `lookedUp` until the answers are known. Each time it connects anew
// and requests one more look-up.
void ToolLookup::whenKnown(QObject *context, std::function<void()> then) {
    if (engineAnswersKnown()) {
        then();
        return;
    }
    // Asked again when the look-up ends: a tool may have been replaced while it ran.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        this, &ToolLookup::lookedUp, context,
        [this, context, connection, then = std::move(then)] {
            // `disconnect` succeeds only once, so a second `lookedUp` already queued does not run
            // `then` twice.
            if (!disconnect(*connection))
                return; // a call queued before the connection was cut
            whenKnown(context, then);
        },
        Qt::QueuedConnection);
    lookUpLater();
}

void ToolLookup::findLater(QObject *context, const QStringList &names,
                           std::function<void(const QList<ToolStatus> &)> done) {
    QPointer<QObject> target(context);
    // This shares the single worker thread with `lookUpLater`, so a `find` waits behind any
    // look-up already queued.
    m_worker.start([this, target, names, done = std::move(done)] {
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
