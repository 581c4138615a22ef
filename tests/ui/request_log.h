#pragma once

#include <QStringList>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 that answers every request with a one-pixel picture and keeps
// its request line ("GET /path HTTP/1.1"), for tests that check which addresses a screen asks
// for.
class RequestLog final : public QObject {
    Q_OBJECT
public:
    bool start();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const;
    QStringList lines() const { return m_lines; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QStringList m_lines;
};
