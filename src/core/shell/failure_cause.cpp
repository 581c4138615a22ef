/*
 * Turns a download tool's error text into a Cause by trying an ordered list of case-insensitive
 * regular expressions, the first match winning. A Cause then maps to a Remedy (sign in, settings,
 * tools or none) and to a translation id; sentence() looks that id up with qtTrId, and
 * plainWords() puts the translated sentence in front of the raw text. folderNotWritableText()
 * builds a message that the folderNotWritable rule itself matches.
 */
#include "shell/failure_cause.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace failure_cause {
namespace {

// One entry of the table: the cause reported when `pattern` finds a match anywhere in the text.
struct Rule {
    Cause cause;
    const char *pattern; // case-insensitive
};

// The first rule that matches decides, so the narrower causes come first: "ffmpeg not found"
// is a missing tool, not a missing video; "Private video. Sign in if you've been granted
// access" is private, not a sign-in; "not available in your country" is no removed video.
const std::array kRules{
    Rule{
        Cause::toolMissing,
        R"(Cannot start .*(yt-dlp|ffmpeg|ffprobe|deno)|\b(ffmpeg|ffprobe)( and ffmpeg)? not found|)"
        R"(\b(yt-dlp|ffmpeg) was not found)"},
    Rule{Cause::diskFull, R"(No space left on device|\[Errno 28\]|Disk quota exceeded)"},
    Rule{
        Cause::folderNotWritable,
        R"(The download folder .* (cannot be written to|does not exist)|Permission denied|\[Errno 13\]|)"
        R"(Read-only file system|\[Errno 30\])"},
    Rule{Cause::tooManyRequests, R"(HTTP Error 429|Too Many Requests)"},
    Rule{Cause::noNetwork,
         R"(Connection refused|\[Errno 111\]|Name or service not known|)"
         R"(Temporary failure in name resolution|\[Errno -[23]\]|Network is unreachable|)"
         R"(\[Errno 101\]|No route to host|\[Errno 113\]|getaddrinfo failed|)"
         R"(Failed to resolve|timed out)"},
    Rule{Cause::geoBlocked,
         R"(geo[- ]?restrict|not available from your location|)"
         R"(not made this video available in your country|not available in your country|)"
         R"(blocked in your country)"},
    Rule{Cause::privateMedia, R"(\bPrivate video\b|\b(video|content|media|account) is private\b)"},
    Rule{Cause::signInRequired,
         R"(confirm your age|age[- ]restricted|inappropriate for some users|age[_ ]verification|)"
         R"(only available for registered users|Login details are needed|login required|)"
         R"(log ?in to|sign in to|--cookies|requires authentication|members[- ]only)"},
    Rule{Cause::unsupportedSite, R"(Unsupported URL|is not a valid URL|no suitable InfoExtractor)"},
    Rule{Cause::notFound, R"(HTTP Error 404|HTTP Error 410|Video unavailable|has been removed|)"
                          R"(no longer available|does not exist|This video is not available|)"
                          R"(This video is unavailable|\bnot found\b)"},
};

} // namespace

Cause classify(const QString &text) {
    // The expressions are compiled once on first use; a function-local static is initialised only
    // once even with several threads calling.
    static const auto compiled = [] {
        std::array<QRegularExpression, kRules.size()> expressions;
        for (std::size_t i = 0; i < kRules.size(); ++i)
            expressions[i] = QRegularExpression(QString::fromUtf8(kRules[i].pattern),
                                                QRegularExpression::CaseInsensitiveOption);
        return expressions;
    }();
    // Blank or whitespace-only text is unknown rather than tried against the rules.
    if (text.trimmed().isEmpty())
        return Cause::unknown;
    // For "ERROR: ffmpeg not found" the first rule already matches, so the result is toolMissing
    // and the later notFound pattern "\bnot found\b" is never reached.
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (compiled[i].match(text).hasMatch())
            return kRules[i].cause;
    }
    return Cause::unknown;
}

// Causes the user cannot act on (not found, geo block, rate limit, network, unsupported site,
// unknown) fall to the default and get no remedy.
Remedy remedyFor(Cause cause) {
    switch (cause) {
    case Cause::privateMedia:
    case Cause::signInRequired:
        return Remedy::signIn;
    case Cause::diskFull:
    case Cause::folderNotWritable:
        return Remedy::settings;
    case Cause::toolMissing:
        return Remedy::tools;
    default:
        return Remedy::none;
    }
}

// The ids are translation ids for qtTrId; unknown has none, which makes sentence() empty.
QString sentenceKey(Cause cause) {
    switch (cause) {
    case Cause::unknown:
        return {};
    case Cause::notFound:
        return QStringLiteral("failureNotFound");
    case Cause::privateMedia:
        return QStringLiteral("failurePrivate");
    case Cause::signInRequired:
        return QStringLiteral("failureSignIn");
    case Cause::geoBlocked:
        return QStringLiteral("failureGeoBlocked");
    case Cause::unsupportedSite:
        return QStringLiteral("failureUnsupported");
    case Cause::tooManyRequests:
        return QStringLiteral("failureTooManyRequests");
    case Cause::noNetwork:
        return QStringLiteral("failureNoNetwork");
    case Cause::diskFull:
        return QStringLiteral("failureDiskFull");
    case Cause::folderNotWritable:
        return QStringLiteral("failureFolderNotWritable");
    case Cause::toolMissing:
        return QStringLiteral("failureToolMissing");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return {};
}

QString sentence(Cause cause) {
    const QString key = sentenceKey(cause);
    return key.isEmpty() ? QString() : qtTrId(key.toLatin1().constData());
}

// With no known cause the tool text comes back unchanged; otherwise it follows the sentence in
// brackets, e.g. "<disk full sentence> (No space left on device)".
QString plainWords(const QString &toolText) {
    const QString said = sentence(classify(toolText));
    return said.isEmpty() ? toolText : said + QStringLiteral(" (") + toolText + QLatin1Char(')');
}

// The wording matches the folderNotWritable rule's first alternative, so classify() of this text
// gives folderNotWritable.
QString folderNotWritableText(const QString &folder, const QString &why) {
    return QStringLiteral("The download folder %1 cannot be written to: %2").arg(folder, why);
}

} // namespace failure_cause
