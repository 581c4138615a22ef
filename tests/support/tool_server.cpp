/*
 * Runs the Python tool server as a child process and hands out its URLs and file paths. start()
 * must succeed before any URL is built, since the ports stay 0 until the READY line is read. Tests
 * steer the server through files under the root: answers are written to answers/<name>.json and
 * requests are read from requests.log.
 */
#include "tool_server.h"

#include "shell/https_fetch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>

ToolServer::ToolServer(QString root, bool bench) : m_root(std::move(root)), m_bench(bench) {}

ToolServer::~ToolServer() {
    // The child is killed rather than asked to stop, then waited on for up to five seconds.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ToolServer::start() {
    QDir().mkpath(m_root);
    QStringList arguments = {QStringLiteral(TOOL_SERVER), QStringLiteral("--root"), m_root};
    if (m_bench)
        arguments.append(QStringLiteral("--bench"));
    // Only standard error is forwarded, so standard output stays readable for the READY line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("Cannot start the tool server: ") + m_process.errorString();
        return false;
    }
    // Waits for a whole line, up to two minutes per read. The line must be READY followed by three
    // ports separated by single spaces, for example "READY 40001 40002 40003".
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(120000)) {
            m_error = QStringLiteral("The tool server did not get ready");
            return false;
        }
    }
    const QList<QByteArray> ready = m_process.readLine().trimmed().split(' ');
    if (ready.size() != 4 || ready[0] != "READY") {
        m_error = QStringLiteral("Unexpected first line from the tool server");
        return false;
    }
    m_port = ready[1].toInt();
    m_untrustedPort = ready[2].toInt();
    m_plainPort = ready[3].toInt();
    // Trust is added only after a valid READY line, so a failed start adds no authority.
    HttpsFetch::addTrustedAuthorities(QSslCertificate::fromPath(caFile()));
    return true;
}

QString ToolServer::url(const QString &path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString ToolServer::untrustedUrl(const QString &path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_untrustedPort).arg(path);
}

QString ToolServer::plainUrl(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_plainPort).arg(path);
}

QString ToolServer::file(const QString &name) const {
    return m_root + QStringLiteral("/files/") + name;
}

QString ToolServer::sha256(const QString &name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

QString ToolServer::caFile() const {
    return m_root + QStringLiteral("/tls/ca.pem");
}

void ToolServer::answer(const QString &name, const QJsonObject &json) {
    answerText(name, QJsonDocument(json).toJson());
}

void ToolServer::answerText(const QString &name, const QByteArray &text) {
    // Each answer replaces the whole file; when the file cannot be opened, nothing is written and
    // nothing is reported.
    QFile f(m_root + QStringLiteral("/answers/") + name + QStringLiteral(".json"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}

QStringList ToolServer::requests() const {
    QFile f(m_root + QStringLiteral("/requests.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void ToolServer::clearRequests() {
    QFile::remove(m_root + QStringLiteral("/requests.log"));
}
