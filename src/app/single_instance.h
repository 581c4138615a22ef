#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running Tarnwick per library. The first start holds a lock in the library's folder and
// listens on a local socket that only its user can reach; a later start hands its link (or
// none) over through the socket and ends, and the running one brings its window up.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,      // this process runs the library
        HandedOver, // the running one took the link; this process ends
        NoAnswer,   // another process holds the library but did not answer in time
    };
    // The longest message taken: one link and its line break.
    static constexpr qsizetype maxMessageBytes = 64 * 1024;

    // `library` is the data folder the program works on.
    explicit SingleInstance(const QString &library, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance, or hands `link` to the one already running and waits up
    // to `waitMs` for its answer (it may still be starting).
    Role claim(const QString &link, int waitMs = 30000);
    QString serverName() const { return m_serverName; }

signals:
    // Another start handed over; `link` may be empty.
    void otherStart(const QString &link);

private:
    void listen();
    void accept();
    void read(QLocalSocket *socket);
    bool handOver(const QString &link, int waitMs);

    QString m_library;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
