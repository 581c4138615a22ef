#pragma once

#include "utils/result.h"

#include <QString>
#include <QUrl>

// A proxy address the user gave: scheme http, https or socks5, a host, an optional port and
// optional credentials, nothing else. Its password is a secret: `shown()` is the form that may
// reach logs, error texts and stored command lines.
class ProxyAddress final {
public:
    // Reads `text` (blanks around it ignored); the error says what is wrong in the user's words.
    static Result<ProxyAddress> parse(const QString &text);

    // The whole address, password included: only for the process that uses it.
    QString full() const;
    // The address without its password ("socks5://ann@10.0.0.1:1080").
    QString shown() const;
    QString password() const { return m_url.password(); }
    bool hasPassword() const { return !m_url.password().isEmpty(); }
    QString scheme() const { return m_url.scheme(); }
    QString host() const { return m_url.host(); }
    QString userName() const { return m_url.userName(); }
    // The port given, else the scheme's usual one (http 80, https 443, socks5 1080).
    int port() const;

private:
    explicit ProxyAddress(QUrl url) : m_url(std::move(url)) {}
    QUrl m_url;
};
