#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The HTTPS tool server (tests/fixtures/tool_server.py) on 127.0.0.1, with a certificate
// authority made for this run. Starting it makes this process trust that authority, through
// the fetch's test-only list of extra authorities; its second port has a certificate nobody
// trusts, its third serves the same over plain HTTP.
class ToolServer {
public:
    // Fixtures, certificates, answers and the request log live in `root`.
    explicit ToolServer(QString root, bool bench = false);
    ~ToolServer();

    bool start();
    QString error() const { return m_error; }

    QString url(const QString &path) const;          // https://127.0.0.1:<port><path>
    QString untrustedUrl(const QString &path) const; // the port with the untrusted certificate
    QString plainUrl(const QString &path) const;     // http://127.0.0.1:<plain port><path>
    QString file(const QString &name) const;         // a fixture file on disk
    QString sha256(const QString &name) const;       // of a fixture file, lower-case hex
    QString caFile() const;

    // The answer of "/version.php" ("version") or of "/releases/<name>".
    void answer(const QString &name, const QJsonObject &json);
    void answerText(const QString &name, const QByteArray &text);

    // The paths asked for since the last clear, in order.
    QStringList requests() const;
    void clearRequests();

private:
    QString m_root;
    bool m_bench;
    QProcess m_process;
    int m_port = 0;
    int m_untrustedPort = 0;
    int m_plainPort = 0;
    QString m_error;
};
