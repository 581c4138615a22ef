/*
 * Performs one guarded HTTPS GET at a time and reports its end once through the stored callback.
 * get() resets the state, refuses non-https addresses, starts the reply and arms the stall timer.
 * onReadyRead() checks the status and the size limit, then hashes each chunk and hands it to the
 * sink or to memory. onFinished() drains what is left and checks the status and the declared
 * length. Success and every error go through complete(), which stops the timer, aborts and drops
 * the reply, and queues the callback; a later completion finds m_done empty and calls nothing.
 */
#include "shell/https_fetch.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

// Shared by every fetch in the process; get() copies it into a TLS configuration only when it is
// non-empty.
QList<QSslCertificate> &extraAuthorities() {
    static QList<QSslCertificate> authorities;
    return authorities;
}

// A host is required as well, so a relative URL or one with an empty host is refused.
bool isHttps(const QUrl &url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Leaves out user info, query and fragment, so messages never repeat credentials or query contents
// from the address.
QString shown(const QUrl &url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Megabytes of 1024 × 1024 bytes with one decimal: the default limit of 1048576 bytes prints as
// "1.0".
QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

} // namespace

HttpsFetch::HttpsFetch(QObject *parent) : QObject(parent) {
    m_stall.setSingleShot(true);
    // Single-shot and restarted by get() and by every readyRead, so it fires only after
    // stallTimeoutMs without data; 30000 prints as "30" seconds.
    connect(&m_stall, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("The server at %1 sent nothing for %2 seconds")
                 .arg(shown(m_url))
                 .arg(m_options.stallTimeoutMs / 1000.0));
    });
}

HttpsFetch::~HttpsFetch() {
    // The callback is dropped and the reply's signals are cut before the abort, so the abort
    // reaches neither complete() nor a callback.
    m_done = nullptr;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpsFetch::addTrustedAuthorities(const QList<QSslCertificate> &authorities) {
    extraAuthorities().append(authorities);
}

void HttpsFetch::get(const QUrl &url, Options options, Done done) {
    // State left by an earlier fetch is reset here; a refused address still reports its failure
    // later, from the event loop.
    Q_ASSERT(!m_reply);
    m_url = url;
    m_options = options;
    m_done = std::move(done);
    m_hash.reset();
    m_body.clear();
    m_received = 0;
    if (!isHttps(url)) {
        fail(QStringLiteral("Refused to fetch \"%1\": only https addresses are allowed")
                 .arg(shown(url)));
        return;
    }
    QNetworkRequest request(url);
    // Each hop waits until the redirected handler emits redirectAllowed, so a non-https target is
    // never followed; 10 hops at most.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tarnwick/1.3.0"));
    if (!extraAuthorities().isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraAuthorities());
        request.setSslConfiguration(tls);
    }
    m_reply = m_network.get(request);
    // Bounded: the socket is not read further until this buffer has been emptied.
    m_reply->setReadBufferSize(256 * 1024);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (!isHttps(target)) {
            fail(QStringLiteral("Refused a redirect from %1 to \"%2\": only https addresses are "
                                "allowed")
                     .arg(shown(m_url), shown(target)));
            return;
        }
        emit m_reply->redirectAllowed();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsFetch::onFinished);
    m_stall.start(m_options.stallTimeoutMs);
}

void HttpsFetch::cancel() {
    if (m_reply)
        fail(QStringLiteral("Cancelled"));
}

// True for anything but 3xx; 0, meaning no headers yet, also counts as final, so callers test for
// it themselves.
bool HttpsFetch::statusIsFinal(int &status) const {
    status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status < 300 || status >= 400;
}

void HttpsFetch::onReadyRead() {
    if (!m_reply)
        return;
    m_stall.start(m_options.stallTimeoutMs);
    int status = 0;
    // Bodies of intermediate answers are read and thrown away, so they are neither hashed nor
    // counted.
    if (!statusIsFinal(status) || status == 0) { // a redirect being followed, or no answer yet
        m_reply->readAll();
        return;
    }
    if (status != 200) {
        fail(QStringLiteral("The server answered %1 %2 for %3")
                 .arg(status)
                 .arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                      shown(m_url)));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 total = length.isValid() ? length.toLongLong() : -1;
    // An early refusal on the declared size; without a Content-Length, total is -1 and the
    // per-chunk check below applies.
    if (total > m_options.maxBytes) {
        fail(QStringLiteral("The file at %1 is larger than the %2 MB allowed")
                 .arg(shown(m_url), megabytes(m_options.maxBytes)));
        return;
    }
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(64 * 1024);
        // With maxBytes 1048576, 1000000 received and a 65536-byte chunk, the sum 1065536 fails
        // before the chunk is hashed or written.
        if (m_received + chunk.size() > m_options.maxBytes) {
            fail(QStringLiteral("The file at %1 is larger than the %2 MB allowed")
                     .arg(shown(m_url), megabytes(m_options.maxBytes)));
            return;
        }
        m_hash.addData(chunk);
        if (m_options.sink) {
            if (m_options.sink->write(chunk) != chunk.size()) {
                fail(QStringLiteral("Cannot write the download from %1: %2")
                         .arg(shown(m_url), m_options.sink->errorString()));
                return;
            }
        } else {
            m_body.append(chunk);
        }
        m_received += chunk.size();
    }
    emit progress(m_received, total);
}

void HttpsFetch::onFinished() {
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("Cannot fetch %1: %2").arg(shown(m_url), m_reply->errorString()));
        return;
    }
    // Takes in bytes that came with finished but were not read yet; this may fail and clear
    // m_reply, hence the check after it.
    onReadyRead();
    if (!m_reply)
        return;
    int status = 0;
    statusIsFinal(status);
    // Catches a 3xx that was not followed, and an answer with no body, for which onReadyRead never
    // checked the status.
    if (status != 200) {
        fail(QStringLiteral("The server answered %1 for %2").arg(status).arg(shown(m_url)));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing Content-Length skips this check; a short body fails even with status 200.
    if (length.isValid() && length.toLongLong() != m_received) {
        fail(QStringLiteral("The download from %1 ended early (%2 of %3 bytes)")
                 .arg(shown(m_url))
                 .arg(m_received)
                 .arg(length.toLongLong()));
        return;
    }
    // The body is empty when a sink took the bytes; the hash covers them either way.
    complete(Reply{m_body, m_received, m_hash.hexResult()});
}

void HttpsFetch::fail(const QString &error) {
    complete(Result<Reply>::failure(error));
}

void HttpsFetch::complete(const Result<Reply> &result) {
    m_stall.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_body.clear();
    // The exchange means at most one callback per fetch, even when complete() is reached twice.
    if (Done done = std::exchange(m_done, nullptr)) {
        // Always from the event loop, so that `done` never runs inside get() or cancel().
        QMetaObject::invokeMethod(
            this, [done, result] { done(result); }, Qt::QueuedConnection);
    }
}
