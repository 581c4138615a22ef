#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What a download shows beyond its stored record: whether it still waits for its turn in the
// queue, the tool's speed and time left, and the tool's own words when it failed. Kept in
// memory only; the store holds the status and the progress steps. One instance for the whole
// run, on the main thread.
class LiveProgress final : public QObject {
    Q_OBJECT
public:
    struct Figures {
        double percent = 0;
        QString speed;          // as the tool prints it, e.g. "3.46MiB/s"; empty when unknown
        QString timeLeft;       // "00:42"; empty when unknown
        QString reason;         // the tool's error line of a failed run
        bool queued = false;    // waiting in the download queue; its run has not begun
        bool elsewhere = false; // another Tarnwick runs it; this one only follows its record
        QStringList subtitles;  // the languages of the subtitles the run wrote, in order
    };

    static LiveProgress &instance();

    std::optional<Figures> figures(qint64 fileId) const;
    QString reason(qint64 fileId) const;
    bool isQueued(qint64 fileId) const;
    bool isRunningElsewhere(qint64 fileId) const;

    // Reads a "[download]" progress line of yt-dlp; false when it is none.
    bool readProgressLine(qint64 fileId, const QString &line);
    // A share done that came without speed or time left (a range that ffmpeg fetches).
    void setPercent(qint64 fileId, double percent);
    void setReason(qint64 fileId, const QString &reason);
    // A subtitle language the run wrote (embedded or beside); each language once.
    void addSubtitle(qint64 fileId, const QString &language);
    QStringList subtitles(qint64 fileId) const;
    void setQueued(qint64 fileId, bool queued);
    void setRunningElsewhere(qint64 fileId, bool elsewhere);
    // A run that starts again clears the figures of the last one.
    void forget(qint64 fileId);
    // The item's run leaves the queue now; the time since then is what its download took.
    void setStarted(qint64 fileId);
    // Milliseconds since the item's last run left the queue; none when none did in this process.
    std::optional<qint64> msecsSinceStart(qint64 fileId) const;
    // The bytes that run fetched, as the tool sums each stream up when it has it whole ("100%
    // of 12.44MiB in ..."), less what a resumed stream had before; 0 when it said nothing.
    qint64 fetchedBytes(qint64 fileId) const;

signals:
    void changed(qint64 fileId);

private:
    LiveProgress() = default;
    // Sets one yes/no figure; an item's figures are made only to hold a yes.
    void setFlag(qint64 fileId, bool Figures::*flag, bool value);
    void countFetched(qint64 fileId, const QString &line);
    QHash<qint64, Figures> m_figures;
    QHash<qint64, QElapsedTimer> m_started; // kept apart: a run's start clears its figures
    QHash<qint64, qint64> m_fetched;        // since the same start
};
