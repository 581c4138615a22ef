#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where a tool is taken from.
enum class ToolSource { toolFolder, systemPath, missing };

struct ToolStatus {
    QString name;    // "yt-dlp", "ffmpeg", "deno"
    QString path;    // the program to start (the tool folder's path when the tool is missing)
    QString version; // as the tool reports it; empty when it gave none
    ToolSource source = ToolSource::missing;
    QString message; // a plain explanation when the tool is missing

    bool found() const { return source != ToolSource::missing; }
};

// Finds the tools Tarnwick runs: the copy in the tool folder when it is executable and answers
// its version question, else the one on PATH, else none (with a plain message). The answers
// of a program are remembered for as long as the file is unchanged, so the question is asked
// once per tool version. Safe to call from any thread; a first answer may take a second (the
// tool is run), so the window asks through `findLater` or after `warmUp`.
class ToolLookup final {
public:
    static ToolLookup &instance();
    static const QStringList &toolNames(); // yt-dlp, ffmpeg, deno

    ToolStatus find(const QString &name);
    // The program to start for `name`, as `find` chooses it, without asking a tool on PATH its
    // version: what the engine needs before every run.
    QString pathOf(const QString &name);
    // Runs `find` for each name on a worker thread; `done` runs on `context`'s thread.
    void findLater(QObject *context, const QStringList &names,
                   std::function<void(const QList<ToolStatus> &)> done);
    // Looks up every tool on a worker thread so that later calls are answered from memory.
    void warmUp();

    // What yt-dlp needs to use the JavaScript runtime: "--js-runtimes deno:<path>" when deno is
    // there and the yt-dlp in use knows the option (asked once per yt-dlp version).
    QStringList ytDlpRuntimeArguments();

private:
    ToolLookup() = default;
    struct Answers {
        qint64 size = -1;
        QDateTime modified;
        bool asked = false;
        std::optional<QString> version; // none: the program did not answer
        std::optional<bool> knowsJsRuntimes;
    };
    Answers &answersFor(const QString &path); // called with m_lock held
    std::optional<QString> versionOf(const QString &path, const QString &name);
    std::optional<QString> folderCopy(const QString &name, QString *version = nullptr);
    // The answers are kept in the user's cache folder too, so that each start of tarnwick-cli
    // does not ask the tools again (python's start alone takes half a second).
    void loadAnswers();
    void saveAnswers() const;

    QMutex m_lock;
    QHash<QString, Answers> m_answers;
    bool m_loaded = false;
};
