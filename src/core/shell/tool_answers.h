#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// One question put to a program: whether it was asked, and its answer (none: it gave none).
template <typename T> struct ToolAnswer {
    bool asked = false;
    std::optional<T> value;
};

// What each tool program answered, by its path, for as long as the file is unchanged (same
// size and modification time). The answers are kept in a file too, so that each start of
// tarnwick-cli does not ask the tools again (python's start alone takes half a second). A
// question the program did not answer is remembered for this run only: a tool that hung or
// failed once (a slow disk, a library installed since) is asked again at the next start.
// Not thread-safe; its owner holds a lock.
class ToolAnswers final {
public:
    struct Answers {
        qint64 size = -1;
        QDateTime modified;
        ToolAnswer<QString> version;
        ToolAnswer<bool> knowsJsRuntimes; // whether yt-dlp's help lists --js-runtimes
    };

    explicit ToolAnswers(QString file) : m_file(std::move(file)) {}

    // The answers of the program at `path` as the file is now: none asked when it changed.
    Answers &of(const QString &path);
    void save() const;

private:
    void load();

    QString m_file;
    QHash<QString, Answers> m_answers;
    bool m_loaded = false;
};
