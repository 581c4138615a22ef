#pragma once

#include <QString>

#include <memory>

class QSettings;

// What the players keep across restarts, in "player.ini" beside the settings: the volume of each
// player, the loop and shuffle modes, and where each file was left. The file is opened at the
// first use, so a start without playback never reads it.
class PlayerMemory final {
public:
    // The file lives in `directory` (pathResource when empty).
    explicit PlayerMemory(QString directory = {});
    ~PlayerMemory();

    double volume(const QString &player) const; // 0 to 100, 100 when never set
    void setVolume(const QString &player, double percent);
    int loopType(const QString &player, int fallback) const;
    void setLoopType(const QString &player, int loopType);
    bool shuffle() const;
    void setShuffle(bool shuffle);

    // Seconds where the file was left, 0 for its beginning.
    double position(qint64 fileId) const;
    // Keeps a position that is neither in the first nor in the last few seconds; otherwise the
    // file starts from its beginning next time.
    void rememberPosition(qint64 fileId, double seconds, double duration);
    void forgetPosition(qint64 fileId);

    static constexpr double edgeSeconds = 5;

private:
    QSettings &settings() const;
    QString m_directory;
    mutable std::unique_ptr<QSettings> m_settings;
};
