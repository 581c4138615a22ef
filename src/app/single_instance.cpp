#include "single_instance.h"

#include "app_log_categories.h"
#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

namespace {
// A client that connects and says nothing is dropped after this long.
constexpr int kReadTimeoutMs = 5000;
const QByteArray kAnswer = QByteArrayLiteral("ok\n");
} // namespace

SingleInstance::SingleInstance(const QString &library, QObject *parent)
    : QObject(parent), m_library(QDir(library).absolutePath()) {
    const QByteArray hash =
        QCryptographicHash::hash(m_library.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_serverName =
        platform::localServerName(QStringLiteral("tarnwick-") + QString::fromLatin1(hash));
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(const QString &link, int waitMs) {
    QDir().mkpath(m_library);
    m_lock = std::make_unique<QLockFile>(m_library + QStringLiteral("/tarnwick.lock"));
    m_lock->setStaleLockTime(0); // only a lock whose process is gone is stale, never an old one
    if (m_lock->tryLock(0)) {
        listen();
        return Role::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // The folder takes no lock (read-only, full): start anyway; start-up reports the folder.
        qCWarning(lcUi).noquote() << "Cannot lock the library folder" << m_library;
        return Role::First;
    }
    return handOver(link, waitMs) ? Role::HandedOver : Role::NoAnswer;
}

void SingleInstance::listen() {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    // The lock says no other instance runs, so a socket left behind belongs to a run that
    // ended without closing it.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        qCWarning(lcUi).noquote() << "Other starts cannot reach this one:"
                                  << m_server->errorString();
}

void SingleInstance::accept() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        read(socket); // what arrived before the connection was taken
    }
}

void SingleInstance::read(QLocalSocket *socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(maxMessageBytes + 1);
    if (!line.endsWith('\n')) {
        socket->abort();
        return;
    }
    socket->write(kAnswer);
    socket->disconnectFromServer();
    emit otherStart(QString::fromUtf8(line).trimmed());
}

bool SingleInstance::handOver(const QString &link, int waitMs) {
    QByteArray message = link.toUtf8();
    message.replace('\r', "").replace('\n', "");
    if (message.size() >= maxMessageBytes) {
        qCWarning(lcUi) << "The link is too long to hand over";
        message.clear();
    }
    message.append('\n');
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (!socket.waitForConnected(int(qMin<qint64>(1000, deadline.remainingTime())))) {
            // The running one may not listen yet.
            QThread::msleep(100);
            continue;
        }
        socket.write(message);
        socket.waitForBytesWritten(int(deadline.remainingTime()));
        QByteArray answer;
        while (!answer.endsWith('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
            answer += socket.readAll();
        return answer == kAnswer;
    }
    return false;
}
