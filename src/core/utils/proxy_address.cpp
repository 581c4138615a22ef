/*
 * Checks a proxy text and keeps it as a normalized URL: the scheme is lower-cased, the path
 * emptied, and a query, fragment or path other than "/" is refused. Error texts come from the
 * translation table when one is loaded, else they are in English.
 */
#include "utils/proxy_address.h"

#include <QCoreApplication>

namespace {
// The user's language where its table is loaded (the window), else English (the CLI).
QString inUserLanguage(const char *id, const char *english) {
    const QString translated = qtTrId(id);
    // qtTrId gives back the id itself when it has no translation, which is how a missing table is
    // detected.
    return translated == QLatin1String(id) ? QString::fromUtf8(english) : translated;
}
QString invalid() {
    return inUserLanguage(
        "proxyErrorInvalid",
        "This is not a proxy address. Write it as scheme://host:port, for example "
        "http://proxy.example:8080.");
}
} // namespace

Result<ProxyAddress> ProxyAddress::parse(const QString &text) {
    using R = Result<ProxyAddress>;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return R::failure(inUserLanguage("proxyErrorEmpty", "Enter the proxy's address."));
    // Blanks, quotes and control characters have no place in an address; refusing them keeps a
    // typing slip from becoming a different host.
    for (const QChar c : trimmed) {
        if (c.isSpace() || c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            return R::failure(invalid());
    }
    // StrictMode makes QUrl refuse invalid characters instead of correcting them, so isValid
    // reflects the text as typed.
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return R::failure(invalid());
    const QString scheme = url.scheme().toLower();
    // The error quotes the scheme as typed, or a dash when there is none.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("socks5"))
        return R::failure(
            inUserLanguage(
                "proxyErrorScheme",
                "A proxy address must start with http://, https:// or socks5:// (not %1).")
                .arg(url.scheme().isEmpty() ? QStringLiteral("\u2014") : url.scheme()));
    const QString path = url.path();
    if ((!path.isEmpty() && path != QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return R::failure(invalid());
    url.setScheme(scheme);
    url.setPath(QString());
    return ProxyAddress(url);
}

QString ProxyAddress::full() const {
    return QString::fromUtf8(m_url.toEncoded());
}

QString ProxyAddress::shown() const {
    return QString::fromUtf8(m_url.toEncoded(QUrl::RemovePassword));
}

int ProxyAddress::port() const {
    const QString scheme = m_url.scheme();
    // The usual port is only the fallback; QUrl's port returns the given one when the address
    // names it.
    const int fallback = scheme == QLatin1String("https")    ? 443
                         : scheme == QLatin1String("socks5") ? 1080
                                                             : 80;
    return m_url.port(fallback);
}
