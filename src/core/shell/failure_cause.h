#pragma once

#include <QString>

// Why a download failed, read from what the tools and the runner said (the tool's "ERROR:"
// lines, how the run ended, the runner's own texts), and what the user can do about it.
namespace failure_cause {

enum class Cause {
    unknown,
    notFound,          // the link leads nowhere, or the media was removed
    privateMedia,      // only the uploader and whom they invited may watch it
    signInRequired,    // the site wants a signed-in account, or an age check
    geoBlocked,        // not offered in the user's country
    unsupportedSite,   // the download tool knows nothing to download there
    tooManyRequests,   // the site refuses for a while (HTTP 429)
    noNetwork,         // the site could not be reached at all
    diskFull,          // no room left to write the download
    folderNotWritable, // the download folder refuses the file
    toolMissing,       // yt-dlp or ffmpeg cannot be started
};

// Where the user can act on a cause from the row.
enum class Remedy {
    none,
    signIn,   // the sign-in window
    settings, // the settings page (another download folder)
    tools,    // the About page, which fetches the tools
};

// The cause that `text` (one or several lines) names; unknown when it names none of them.
Cause classify(const QString &text);
Remedy remedyFor(Cause cause);
// The text key of the sentence saying what happened and what to do; empty for unknown.
QString sentenceKey(Cause cause);
// That sentence in the language in force; empty when the cause is unknown.
QString sentence(Cause cause);

// For terminals and logs: the sentence, then the tool's own text in brackets; the text as it is
// when its cause is unknown.
QString plainWords(const QString &toolText);

// How the runner says that the download folder would not take the finished file.
QString folderNotWritableText(const QString &folder, const QString &why);

} // namespace failure_cause
