#include "provider/player_memory.h"

#include "utils/resource_paths.h"

#include <QDir>
#include <QSettings>

namespace {
QString positionKey(qint64 fileId) {
    return QStringLiteral("positions/") + QString::number(fileId);
}
} // namespace

PlayerMemory::PlayerMemory(QString directory) : m_directory(std::move(directory)) {}

PlayerMemory::~PlayerMemory() = default;

// Although it is a const method, it creates the QSettings through the mutable member, so reads can
// open the file too.
QSettings &PlayerMemory::settings() const {
    if (!m_settings) {
        const QString directory = m_directory.isEmpty() ? pathResource() : m_directory;
        m_settings = std::make_unique<QSettings>(
            QDir(directory).filePath(QStringLiteral("player.ini")), QSettings::IniFormat);
    }
    return *m_settings;
}

double PlayerMemory::volume(const QString &player) const {
    bool ok = false;
    const double value = settings().value(player + QStringLiteral("Volume")).toDouble(&ok);
    // A missing or non-numeric value gives 100; stored values are clamped, so 140 reads as 100.
    return ok ? qBound(0.0, value, 100.0) : 100.0;
}

void PlayerMemory::setVolume(const QString &player, double percent) {
    settings().setValue(player + QStringLiteral("Volume"), qBound(0.0, percent, 100.0));
}

int PlayerMemory::loopType(const QString &player, int fallback) const {
    bool ok = false;
    const int value = settings().value(player + QStringLiteral("LoopType")).toInt(&ok);
    // Only 0, 1 and 2 are accepted; anything else, or a missing value, gives the caller's
    // fallback.
    return ok && value >= 0 && value <= 2 ? value : fallback;
}

void PlayerMemory::setLoopType(const QString &player, int loopType) {
    settings().setValue(player + QStringLiteral("LoopType"), loopType);
}

bool PlayerMemory::shuffle() const {
    return settings().value(QStringLiteral("shuffle")).toBool();
}

void PlayerMemory::setShuffle(bool shuffle) {
    settings().setValue(QStringLiteral("shuffle"), shuffle);
}

double PlayerMemory::position(qint64 fileId) const {
    bool ok = false;
    const double value = settings().value(positionKey(fileId)).toDouble(&ok);
    // A missing, non-numeric, zero or negative value gives 0, which means the beginning.
    return ok && value > 0 ? value : 0;
}

void PlayerMemory::rememberPosition(qint64 fileId, double seconds, double duration) {
    // Ids of 0 or less never get a key.
    if (fileId <= 0)
        return;
    // With a 600 s file: 3 s is forgotten, 597 s is forgotten (above 595), and 300 s is kept. With
    // an unknown duration of 0 or less, only the start edge applies.
    const bool nearEnd = duration > 0 && seconds > duration - edgeSeconds;
    if (seconds < edgeSeconds || nearEnd)
        forgetPosition(fileId);
    else
        settings().setValue(positionKey(fileId), seconds);
}

void PlayerMemory::forgetPosition(qint64 fileId) {
    settings().remove(positionKey(fileId));
}
