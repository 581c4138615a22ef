/*
 * Turns what the user types or clicks into a decision for the built-in browser. searchOrAddress
 * chooses between the typed text and a web search for it, and classifyAddress sorts an address
 * into web, refused or external by its scheme. thumbnailUrlFor builds a picture address from a
 * video-site link. All three read the shared SiteConfig instance, and schemeOf is the one scheme
 * test that the first two share, so they agree on what a scheme is.
 */
#include "utils/browser_address.h"

#include "config/site_config.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Schemes that would run code in the page's name, open the user's files or show the web
// engine's own pages.
const QStringList &refusedSchemes() {
    static const QStringList schemes = {
        QStringLiteral("javascript"),   QStringLiteral("file"),
        QStringLiteral("data"),         QStringLiteral("blob"),
        QStringLiteral("filesystem"),   QStringLiteral("about"),
        QStringLiteral("chrome"),       QStringLiteral("chrome-untrusted"),
        QStringLiteral("chrome-error"), QStringLiteral("chrome-extension"),
        QStringLiteral("devtools"),     QStringLiteral("view-source"),
        QStringLiteral("qrc"),          QStringLiteral("ws"),
        QStringLiteral("wss")};
    return schemes;
}

// The scheme the text starts with, or "" when it names none. "example.com:8080/x" is a host
// with a port, not the scheme "example.com".
QString schemeOf(const QString &text) {
    // A scheme is a letter, then letters, digits, '+', '.' or '-', then a colon; the dot option
    // lets the rest span line breaks.
    static const QRegularExpression withScheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):(.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // The text after the colon counts as a port when it is all digits, with an optional path,
    // query or fragment after them. For "localhost:8080/x" that text is "8080/x", which matches,
    // so no scheme is reported; for "mailto:a@b" it is "a@b", so the scheme is "mailto".
    static const QRegularExpression port(QStringLiteral("^\\d+([/?#].*)?$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = withScheme.match(text);
    if (!match.hasMatch() || port.match(match.captured(2)).hasMatch())
        return {};
    return match.captured(1).toLower();
}

} // namespace

QString searchOrAddress(const QString &typed) {
    const QString text = typed.trimmed();
    // Either test is enough: "example.com" holds a dot, and "mailto:x" has a scheme. A single word
    // such as "localhost" becomes a search, and "cats and dogs" is sent with "%20" for each blank.
    if (!schemeOf(text).isEmpty() || text.contains(QLatin1Char('.')))
        return text;
    // As encodeURIComponent: letters, digits and -_.!~*'() stay.
    return SiteConfig::instance().searchEngine +
           QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

BrowserAddress classifyAddress(const QString &address) {
    const QString text = address.trimmed();
    const QString scheme = schemeOf(text);
    if (scheme.isEmpty())
        return {AddressKind::web, QStringLiteral("https://") + text, QStringLiteral("https")};
    const QString normalized = scheme + text.mid(scheme.size());
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {AddressKind::web, normalized, scheme};
    // The list is matched exactly against the lower-cased scheme, and a scheme not on it falls
    // through to external.
    if (refusedSchemes().contains(scheme))
        return {AddressKind::refused, normalized, scheme};
    return {AddressKind::external, normalized, scheme};
}

QString thumbnailUrlFor(const QString &url) {
    const SiteConfig &site = SiteConfig::instance();
    QString id;
    // This is a plain substring test; ".../watch?v=abc&t=5" yields "abc" from the fully decoded
    // "v" item.
    if (url.contains(site.videoSiteDomain + QStringLiteral("/watch"))) {
        id = QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    } else {
        const QString shortPrefix = site.shortLinkDomain + QLatin1Char('/');
        const qsizetype at = url.indexOf(shortPrefix);
        // The id runs from after the short-link domain and its slash up to the first '?', so
        // "<short>/abc?t=5" gives "abc".
        if (at >= 0)
            id = url.mid(at + shortPrefix.size()).section(QLatin1Char('?'), 0, 0);
    }
    if (id.isEmpty())
        return {};
    // The id is percent-encoded again, so a '/' or '?' inside it stays within its one path
    // segment.
    return QStringLiteral("https://") + site.thumbnailHost + QStringLiteral("/vi/") +
           QString::fromLatin1(QUrl::toPercentEncoding(id)) + QStringLiteral("/0.jpg");
}
