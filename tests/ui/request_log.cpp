#include "request_log.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

namespace {
QByteArray onePixelPng() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return png.data();
}
} // namespace

bool RequestLog::start() {
    if (!m_server.listen(QHostAddress::LocalHost))
        return false;
    // Looping until nextPendingConnection returns null also serves connections that queued up
    // before this slot ran.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
    return true;
}

QString RequestLog::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void RequestLog::serve(QTcpSocket *socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // Waiting for a whole line avoids logging half a request line. The "logged" flag means
        // later readyRead calls for headers are neither logged nor answered again.
        if (!socket->canReadLine() || socket->property("logged").toBool())
            return;
        socket->setProperty("logged", true);
        m_lines.append(QString::fromLatin1(socket->readLine()).trimmed());
        // The static is built on the first request and then reused for every reply.
        static const QByteArray picture = onePixelPng();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n"
                      "Content-Length: " +
                      QByteArray::number(picture.size()) + "\r\n\r\n" + picture);
        socket->disconnectFromHost();
    });
}
