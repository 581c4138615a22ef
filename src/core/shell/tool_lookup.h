#pragma once

#include "shell/tool_answers.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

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
// of a program are remembered while the file is unchanged (see ToolAnswers), so the questions
// are asked once per tool version.
//
// Asking a tool may take up to 30 seconds (one that hangs is given that long), so the window's
// thread never asks: it calls the asking methods (`find`, `pathOf`, `ytDlpRuntimeArguments`)
// only once `engineAnswersKnown()`, and else waits for `lookedUp` after `lookUpLater()` (or
// uses `whenKnown`, `findLater`). Every method is safe to call from any thread.
class ToolLookup final : public QObject {
    Q_OBJECT
public:
    static ToolLookup &instance();
    static const QStringList &toolNames(); // yt-dlp, ffmpeg, deno

    ToolStatus find(const QString &name);
    // The program to start for `name`, as `find` chooses it, without asking a tool on PATH its
    // version: what the engine needs before every run.
    QString pathOf(const QString &name);
    // What yt-dlp needs to use the JavaScript runtime: "--js-runtimes deno:<path>" when deno is
    // there and the yt-dlp in use knows the option (asked once per yt-dlp version).
    QStringList ytDlpRuntimeArguments();

    // Whether `pathOf` and `ytDlpRuntimeArguments` would answer from memory, without running a
    // tool. It only looks at the files, so the window may call it.
    bool engineAnswersKnown();
    // Asks, on a worker thread, what the engine needs; `lookedUp` follows. A request while
    // another waits to start adds nothing.
    void lookUpLater();
    // Runs `then` now when the engine's answers are known, else on `context`'s thread once a
    // look-up made them known (never when `context` is gone by then).
    void whenKnown(QObject *context, std::function<void()> then);
    // Runs `find` for each name on a worker thread; `done` runs on `context`'s thread.
    void findLater(QObject *context, const QStringList &names,
                   std::function<void(const QList<ToolStatus> &)> done);

signals:
    // A look-up on the worker thread has asked what the engine needs (emitted on that thread).
    void lookedUp();

private:
    ToolLookup();
    enum class Asking { mayAsk, fromMemory };
    // The answer to one question of the program at `path`: from memory, else by running
    // `question` when `asking` allows (an unasked answer otherwise).
    template <typename T>
    ToolAnswer<T> answer(const QString &path, ToolAnswer<T> ToolAnswers::Answers::*field,
                         Asking asking, const std::function<std::optional<T>()> &question);
    ToolAnswer<QString> versionOf(const QString &path, const QString &name, Asking asking);
    // The tool folder's copy when it answers its version; none when there is no such copy or
    // it does not answer, and an unasked answer when that is not known yet and must not be
    // asked now.
    ToolAnswer<QString> folderCopy(const QString &name, Asking asking, QString *version = nullptr);
    std::optional<QString> choosePath(const QString &name, Asking asking);
    std::optional<QStringList> runtimeArguments(Asking asking);

    QMutex m_lock;       // guards m_answers and m_lookUpWaiting; never held while a tool runs
    QMutex m_askingLock; // one question at a time, so that a second asker waits for the answer
    ToolAnswers m_answers;
    bool m_lookUpWaiting = false;
    QThreadPool m_worker; // one thread: a hanging tool holds up only the look-ups
};
