// The reader of Netscape cookie files (a file the user imports, or the one Tarnwick exported
// before), and the file written from what it kept. Whatever the text, reading ends. The site's
// cookies it keeps are written to the cookie file, and yt-dlp must take every one of them:
// it rejects the whole file when one line breaks its rules, and skips a line it takes for a
// comment. The rules checked are yt-dlp's (its cookie jar, then Python's MozillaCookieJar).
#include "fuzz_support.h"
#include "utils/cookie_utils.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A fixed "now", so that a finding repeats.
constexpr qint64 kNow = 1'750'000'000;

// Python's str.strip(): its whitespace includes the separators U+001C to U+001F.
QString pythonStripped(const QString &text) {
    auto space = [](QChar c) {
        return c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f);
    };
    qsizetype begin = 0, end = text.size();
    while (begin < end && space(text.at(begin)))
        ++begin;
    while (end > begin && space(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool asciiDigits(const QString &text) {
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// How many lines of `file` yt-dlp loads as cookies; a line it would reject fails the check.
qsizetype cookiesYtDlpLoads(const QString &file) {
    qsizetype count = 0;
    // Python reads the file's lines with universal newlines.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (QString line : file.split(lineBreak)) {
        // yt-dlp: the HttpOnly prefix goes, then comments and blank lines are passed over.
        if (line.startsWith(QLatin1String("#HttpOnly_")))
            line.remove(0, 10);
        if (line.startsWith(QLatin1Char('#')) || pythonStripped(line).isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        fuzz::require(fields.size() == 7, "every cookie line has seven fields", line);
        fuzz::require(fields[4].isEmpty() || asciiDigits(fields[4]),
                      "every expiry is written in digits", line);
        // Python's cookie jar: a line starting with '#' or '$' once stripped is a comment, and
        // the sub-domain flag must match a leading dot or the whole file is refused.
        const QString stripped = pythonStripped(line);
        if (stripped.startsWith(QLatin1Char('#')) || stripped.startsWith(QLatin1Char('$')))
            continue;
        fuzz::require((fields[1] == QLatin1String("TRUE")) ==
                          fields[0].startsWith(QLatin1Char('.')),
                      "the sub-domain flag matches the domain's leading dot", line);
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    int damaged = -1;
    const QList<BrowserCookie> read = CookieUtils::parseCookieText(text, &damaged);
    fuzz::require(damaged >= 0 && read.size() + damaged <= text.count(QLatin1Char('\n')) + 1,
                  "each line is a cookie, damaged, or passed over");

    const QList<BrowserCookie> kept = CookieUtils::selectSiteCookies(read, kNow);
    const QString written = CookieUtils::cookieFileText(kept);
    fuzz::require(cookiesYtDlpLoads(written) == kept.size(),
                  "yt-dlp loads every cookie of the written file", written);

    int damagedAfter = -1;
    const QList<BrowserCookie> reread = CookieUtils::parseCookieText(written, &damagedAfter);
    fuzz::require(damagedAfter == 0 && reread.size() == kept.size(),
                  "the written file reads back whole", written);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // The writer drops carriage returns from the fields (yt-dlp would break the line there).
        const QString domain = QString(kept[i].domain).remove(QLatin1Char('\r'));
        fuzz::require(reread[i].domain == domain && reread[i].expiry == kept[i].expiry &&
                          reread[i].secure == kept[i].secure,
                      "each cookie reads back with its domain, expiry and secure flag", written);
    }
    return 0;
}
