#pragma once

#include "utils/result.h"
#include "utils/sha256.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

#include <functional>

class QIODevice;

// One GET of something the tools depend on (the version answer, a release description, a
// checksum list, a tool archive), with the rules that keep a bad answer from becoming an
// executable: https only, for the address and every redirect; status 200 only; a time limit on
// silence; a size limit. The body goes into a sink as it arrives, or into memory for small
// answers, while its SHA-256 is computed. Certificate errors always fail the fetch.
class HttpsFetch final : public QObject {
    Q_OBJECT
public:
    struct Options {
        qint64 maxBytes = 1024 * 1024;
        int stallTimeoutMs = 30000; // no byte for this long fails the fetch
        QIODevice *sink = nullptr;  // none: the body is kept in memory
    };
    struct Reply {
        QByteArray body; // empty when a sink took the bytes
        qint64 size = 0;
        QByteArray sha256; // lower-case hex
    };
    using Done = std::function<void(const Result<Reply> &)>;

    explicit HttpsFetch(QObject *parent = nullptr);
    ~HttpsFetch() override;

    // Starts the fetch; `done` is called once, from the event loop.
    void get(const QUrl &url, Options options, Done done);
    // Stops the fetch; `done` hears "Cancelled".
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

    // For tests only: trusts certificates signed by these authorities as well as the system's.
    static void addTrustedAuthorities(const QList<QSslCertificate> &authorities);

signals:
    // `total` is -1 while the size is unknown.
    void progress(qint64 received, qint64 total);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &error);
    void complete(const Result<Reply> &result);
    bool statusIsFinal(int &status) const;

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    Options m_options;
    Done m_done;
    Sha256 m_hash;
    QByteArray m_body;
    qint64 m_received = 0;
    QTimer m_stall;
};
