/*
 * Remembers, per program path, what the program answered, and keeps this in a JSON file. The file
 * is read lazily on the first `of`, and `of` forgets an entry once the program's size or
 * modification time differs. `save` writes back only the questions that got an answer.
 */
#include "shell/tool_answers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <utility>

// A path seen for the first time has the default size of -1. That never equals a file's size, so
// the path starts with a fresh entry where nothing has been asked.
ToolAnswers::Answers &ToolAnswers::of(const QString &path) {
    load();
    const QFileInfo info(path);
    Answers &answers = m_answers[path];
    if (answers.size != info.size() || answers.modified != info.lastModified())
        answers = {.size = info.size(), .modified = info.lastModified()};
    return answers;
}

// Only answers are read back; an entry without one (written by an older Tarnwick for a tool
// that did not answer) leaves the question open.
void ToolAnswers::load() {
    // `std::exchange` marks the file as loaded before it is opened, so a missing or unreadable
    // file is tried only once per run.
    if (std::exchange(m_loaded, true))
        return;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonObject a = it.value().toObject();
        // When the entry has no size, -1 is used. The entry then never matches the program, so its
        // answers are dropped at the first `of`.
        Answers answers{.size = qint64(a.value(QStringLiteral("size")).toDouble(-1)),
                        .modified = QDateTime::fromMSecsSinceEpoch(
                            qint64(a.value(QStringLiteral("modified")).toDouble()))};
        if (const QJsonValue v = a.value(QStringLiteral("version")); v.isString())
            answers.version = {.asked = true, .value = v.toString()};
        if (const QJsonValue v = a.value(QStringLiteral("jsRuntimes")); v.isBool())
            answers.knowsJsRuntimes = {.asked = true, .value = v.toBool()};
        m_answers.insert(it.key(), answers);
    }
}

void ToolAnswers::save() const {
    QJsonObject all;
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it) {
        QJsonObject a;
        if (it->version.value)
            a.insert(QStringLiteral("version"), *it->version.value);
        if (it->knowsJsRuntimes.value)
            a.insert(QStringLiteral("jsRuntimes"), *it->knowsJsRuntimes.value);
        // An entry with no answers is left out, so a question that got no answer is asked again at
        // the next start.
        if (a.isEmpty())
            continue; // nothing that outlives this run
        a.insert(QStringLiteral("size"), double(it->size));
        a.insert(QStringLiteral("modified"), double(it->modified.toMSecsSinceEpoch()));
        all.insert(it.key(), a);
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    // `QSaveFile` replaces the old file only on `commit`, so a write cut short leaves the previous
    // answers in place. A failure to open is ignored.
    QSaveFile file(m_file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
        file.commit();
    }
}
