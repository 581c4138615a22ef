/*
 * Answers registrable-domain questions from a public suffix list file. The file is read once,
 * under a mutex, into three sets of ASCII names. `of` lower-cases the host, rejects IP addresses
 * and odd names, then checks the host's suffixes from longest to shortest for the first matching
 * rule.
 */
#include "utils/registrable_domain.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace registrable_domain {
namespace {

struct Rules {
    QSet<QString> exact;      // "co.uk"
    QSet<QString> wildcard;   // "ck" for "*.ck"
    QSet<QString> exceptions; // "www.ck" for "!www.ck"
    bool loaded = false;
};

// A change after the first question has no effect, since the rules are loaded only once.
QString g_listFile = QStringLiteral("/usr/share/publicsuffix/public_suffix_list.dat");
QMutex g_mutex;

// The list's names are in Unicode; hosts arrive as ASCII (punycode), so rules are kept in both.
QString ascii(const QString &name) {
    return QString::fromLatin1(QUrl::toAce(name));
}

const Rules &rules() {
    static Rules list;
    QMutexLocker lock(&g_mutex);
    if (list.loaded)
        return list;
    // The flag is set before reading, so a list that cannot be read is never retried and stays
    // empty.
    list.loaded = true;
    QFile file(g_listFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcEngine).noquote() << "Cannot read the public suffix list" << g_listFile << "-"
                                      << file.errorString() << "- no site keeps its own cookies";
        return list;
    }
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Only the text before the first blank counts as the rule.
        const QString line = QString::fromUtf8(raw).section(QLatin1Char(' '), 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        if (line.startsWith(QLatin1Char('!')))
            list.exceptions.insert(ascii(line.mid(1)));
        else if (line.startsWith(QLatin1String("*.")))
            list.wildcard.insert(ascii(line.mid(2)));
        else
            list.exact.insert(ascii(line));
    }
    return list;
}

bool isHostName(const QString &host) {
    if (host.isEmpty() || host.startsWith(QLatin1Char('.')) || host.contains(QLatin1String("..")))
        return false;
    for (const QChar c : host) {
        // Only lower-case letters pass; `of` lowers the host and converts it to ASCII before
        // calling this.
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
              c == QLatin1Char('.') || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

} // namespace

void setListFile(const QString &path) {
    QMutexLocker lock(&g_mutex);
    g_listFile = path;
}

// The public suffix list's algorithm: the longest matching rule wins, an exception rule beats
// the others, and a name no rule matches has its last label as its suffix.
QString of(const QString &rawHost) {
    QString host = ascii(rawHost.trimmed().toLower());
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    // A non-null QHostAddress means the host is an IPv4 or IPv6 literal, which has no registrable
    // domain.
    if (!isHostName(host) || !QHostAddress(host).isNull())
        return {};
    const Rules &list = rules();
    if (!list.loaded || (list.exact.isEmpty() && list.wildcard.isEmpty()))
        return {};
    const QStringList labels = host.split(QLatin1Char('.'));
    const qsizetype count = labels.size();
    qsizetype suffixLabels = 1; // the default rule "*"
    for (qsizetype i = 0; i < count; ++i) {
        const QString candidate = labels.mid(i).join(QLatin1Char('.'));
        if (list.exceptions.contains(candidate)) {
            suffixLabels = count - i - 1;
            break;
        }
        const QString parent = labels.mid(i + 1).join(QLatin1Char('.'));
        if (list.exact.contains(candidate) || (i + 1 < count && list.wildcard.contains(parent))) {
            suffixLabels = std::max(suffixLabels, count - i);
            break; // the first match from the left is the longest
        }
    }
    // A host no longer than its suffix, like "co.uk" itself, has no label before it.
    if (count <= suffixLabels)
        return {};
    return labels.mid(count - suffixLabels - 1).join(QLatin1Char('.'));
}

QString ofUrl(const QString &url) {
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return of(parsed.host(QUrl::FullyEncoded));
}

} // namespace registrable_domain
