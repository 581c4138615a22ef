#pragma once

#include <QObject>
#include <QString>

#include <functional>

class StorageService;
struct ZirFile;

// The one way a finished library file is opened. With "Use External Player" on, or while no
// player of Tarnwick's own takes it, the system's default application opens it.
class FileOpener final : public QObject {
    Q_OBJECT
public:
    // `failed`: the system had no application for it.
    enum class Outcome { opened, missing, notFinished, unknown, failed };

    explicit FileOpener(StorageService *settings, QObject *parent = nullptr);

    // Opens the finished file of record `id`, shown in folder `folderId`.
    Outcome openFile(qint64 id, qint64 folderId);

    // The players, once they exist: each returns whether it took the file.
    std::function<bool(const ZirFile &file, qint64 folderId)> playAudio;
    std::function<bool(const ZirFile &file, qint64 folderId)> playVideo;
    // Hands a local file to the system's default application (tests replace it).
    std::function<bool(const QString &path)> openWithSystem;

private:
    StorageService *m_settings;
};
