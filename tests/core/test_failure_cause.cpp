// What a failed download's texts are read as: the messages yt-dlp 2023.03.04 prints for the
// common failures (as its extractors and downloader word them), ffmpeg's, and the runner's own.
#include "shell/failure_cause.h"

#include <QTest>

using failure_cause::Cause;
using failure_cause::Remedy;

// Drives failure_cause::classify with real failure texts and checks that each Cause maps to its
// translation key and Remedy. classify takes one message and returns one Cause. The rows cover
// HTTP errors, sign-in and region blocks, network and disk failures, missing tools and folder
// problems. They also include near misses that must stay Cause::unknown. The second test pairs
// every Cause with sentenceKey and remedyFor, so a new Cause needs a row there. Both enums are
// registered as metatypes so they can sit in QTest columns.
Q_DECLARE_METATYPE(failure_cause::Remedy)

Q_DECLARE_METATYPE(failure_cause::Cause)

class TestFailureCause : public QObject {
    Q_OBJECT
private slots:
    void classify_data();
    void classify();
    void everyCauseHasASentenceAndTheRightRemedy_data();
    void everyCauseHasASentenceAndTheRightRemedy();
};

namespace {
// The tail that some yt-dlp errors end with, double blanks kept as printed. Rows append it to show
// that the long tail does not change the cause found earlier in the line.
const QString kReport = QStringLiteral(
    "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out "
    "the appropriate issue template. Confirm you are on the latest version using  yt-dlp -U");
}

void TestFailureCause::classify_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Cause>("cause");
    // A 404 on the web page and a 404 on the media data both give notFound, whichever stage
    // failed.
    QTest::newRow("page 404") << QStringLiteral(
                                     "ERROR: [generic] None: Unable to download webpage: HTTP "
                                     "Error 404: Not Found (caused by <HTTPError 404: 'Not "
                                     "Found'>)") +
                                     kReport
                              << Cause::notFound;
    QTest::newRow("media 404") << "ERROR: unable to download video data: HTTP Error 404: Not Found"
                               << Cause::notFound;
    // 410 Gone counts as notFound too, as does a video removed by the uploader.
    QTest::newRow("gone") << "ERROR: [generic] None: Unable to download webpage: HTTP Error 410: "
                             "Gone (caused by <HTTPError 410: 'Gone'>)"
                          << Cause::notFound;
    QTest::newRow("removed") << "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video has "
                                "been removed by the uploader"
                             << Cause::notFound;
    // A private video gets its own cause, apart from the general sign-in case below.
    QTest::newRow("private") << "ERROR: [youtube] dQw4w9WgXcQ: Private video. Sign in if you've "
                                "been granted access to this video"
                             << Cause::privateMedia;
    // Age checks, registered-user pages, login prompts and the bot check all give signInRequired,
    // despite their different wording.
    QTest::newRow("age") << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm your age. This "
                            "video may be inappropriate for some users."
                         << Cause::signInRequired;
    QTest::newRow("registered users")
        << "ERROR: [dplay] 1234: This video is only available for registered users. Use "
           "--cookies, --cookies-from-browser, --username and --password, or --netrc (dplay) to "
           "provide account credentials"
        << Cause::signInRequired;
    QTest::newRow("login details") << "ERROR: [instagram] Cq1: Login details are needed to "
                                      "download this content. Use --cookies-from-browser or "
                                      "--cookies for the authentication."
                                   << Cause::signInRequired;
    QTest::newRow("not a bot") << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a "
                                  "bot. This helps protect our community."
                               << Cause::signInRequired;
    // Both the country wording and the geo restriction wording give geoBlocked.
    QTest::newRow("country") << "ERROR: [youtube] dQw4w9WgXcQ: The uploader has not made this "
                                "video available in your country."
                             << Cause::geoBlocked;
    QTest::newRow("geo restriction") << "ERROR: [arte] 1: This video is not available from your "
                                        "location due to geo restriction"
                                     << Cause::geoBlocked;
    QTest::newRow("unsupported") << "ERROR: Unsupported URL: http://127.0.0.1:8000/page.html"
                                 << Cause::unsupportedSite;
    // Same generic prefix as the page 404 row, but status 429 must give tooManyRequests.
    QTest::newRow("429") << QStringLiteral("ERROR: [generic] None: Unable to download webpage: "
                                           "HTTP Error 429: Too Many Requests (caused by "
                                           "<HTTPError 429: 'Too Many Requests'>)") +
                                kReport
                         << Cause::tooManyRequests;
    // Connection refused, a failed name lookup, an unreachable network and a read timeout all
    // count as noNetwork.
    QTest::newRow("refused") << "ERROR: [generic] None: Unable to download webpage: <urlopen "
                                "error [Errno 111] Connection refused> (caused by "
                                "URLError(ConnectionRefusedError(111, 'Connection refused')))"
                             << Cause::noNetwork;
    QTest::newRow("no name") << "ERROR: [generic] None: Unable to download webpage: <urlopen "
                                "error [Errno -2] Name or service not known>"
                             << Cause::noNetwork;
    QTest::newRow("unreachable") << "ERROR: unable to download video data: <urlopen error [Errno "
                                    "101] Network is unreachable>"
                                 << Cause::noNetwork;
    QTest::newRow("timed out") << "ERROR: unable to download video data: The read operation "
                                  "timed out"
                               << Cause::noNetwork;
    // A full disk is recognised both from yt-dlp's write error and from ffmpeg's trailer error,
    // which has no ERROR: prefix.
    QTest::newRow("disk full") << "ERROR: unable to write data: [Errno 28] No space left on device"
                               << Cause::diskFull;
    QTest::newRow("disk full, ffmpeg")
        << "/usr/bin/ffmpeg exited with code 1: Error writing trailer of /d/work/7/output.mp4: No "
           "space left on device"
        << Cause::diskFull;
    // The text is built by folderNotWritableText, so classify must recognise the wording its own
    // module produces.
    QTest::newRow("folder refuses")
        << failure_cause::folderNotWritableText(
               QStringLiteral("/home/u/Videos"),
               QStringLiteral("Cannot open /home/u/Videos/clip.mp4 for output: Permission denied"))
        << Cause::folderNotWritable;
    // A missing download folder and a refused .part file also give folderNotWritable.
    QTest::newRow("folder gone") << "The download folder /media/stick/Videos does not exist; "
                                    "choose one in the settings and try again"
                                 << Cause::folderNotWritable;
    QTest::newRow("part file refused") << "ERROR: unable to open for writing: [Errno 13] "
                                          "Permission denied: '/d/work/7/input.mp4.part'"
                                       << Cause::folderNotWritable;
    // A process that cannot start, a missing ffmpeg or ffprobe, and the tool lookup message all
    // give toolMissing.
    QTest::newRow("no yt-dlp") << "Cannot start /home/u/.local/share/Morvane/Tarnwick/executable/"
                                  "yt-dlp: execvp: No such file or directory"
                               << Cause::toolMissing;
    QTest::newRow("no ffmpeg") << "ERROR: Postprocessing: ffmpeg not found. Please install or "
                                  "provide the path using --ffmpeg-location"
                               << Cause::toolMissing;
    QTest::newRow("no ffprobe") << "ERROR: ffprobe and ffmpeg not found. Please install or "
                                   "provide the path using --ffmpeg-location"
                                << Cause::toolMissing;
    QTest::newRow("tool lookup") << "yt-dlp was not found. Use \"Check update\" on the About page "
                                    "to fetch it."
                                 << Cause::toolMissing;
    // 403 stays unknown: unlike 404, 410 and 429 it has no dedicated cause.
    QTest::newRow("forbidden") << "ERROR: unable to download video data: HTTP Error 403: Forbidden"
                               << Cause::unknown;
    QTest::newRow("format") << "ERROR: [generic] clip: Requested format is not available. Use "
                               "--list-formats for a list of available formats"
                            << Cause::unknown;
    // Generic or unrelated messages stay unknown, even when they contain the word error.
    QTest::newRow("general") << "Error! An error occurred. Please try again later"
                             << Cause::unknown;
    QTest::newRow("range") << "Download config start time >= duration!" << Cause::unknown;
    // Empty text classifies as unknown rather than failing.
    QTest::newRow("empty") << "" << Cause::unknown;
}

// Only the returned Cause is compared, not which part of the text matched.
void TestFailureCause::classify() {
    QFETCH(QString, text);
    QFETCH(Cause, cause);
    QCOMPARE(failure_cause::classify(text), cause);
}

// One row per Cause value. unknown has an empty key and no remedy.
void TestFailureCause::everyCauseHasASentenceAndTheRightRemedy_data() {
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Remedy>("remedy");
    QTest::newRow("unknown") << Cause::unknown << "" << Remedy::none;
    QTest::newRow("not found") << Cause::notFound << "failureNotFound" << Remedy::none;
    // privateMedia shares the signIn remedy with signInRequired but keeps its own sentence key.
    QTest::newRow("private") << Cause::privateMedia << "failurePrivate" << Remedy::signIn;
    QTest::newRow("sign in") << Cause::signInRequired << "failureSignIn" << Remedy::signIn;
    QTest::newRow("geo") << Cause::geoBlocked << "failureGeoBlocked" << Remedy::none;
    QTest::newRow("unsupported") << Cause::unsupportedSite << "failureUnsupported" << Remedy::none;
    QTest::newRow("429") << Cause::tooManyRequests << "failureTooManyRequests" << Remedy::none;
    QTest::newRow("network") << Cause::noNetwork << "failureNoNetwork" << Remedy::none;
    // Disk and folder problems point to settings and tool problems to tools. Every other cause
    // offers none.
    QTest::newRow("disk") << Cause::diskFull << "failureDiskFull" << Remedy::settings;
    QTest::newRow("folder") << Cause::folderNotWritable << "failureFolderNotWritable"
                            << Remedy::settings;
    QTest::newRow("tool") << Cause::toolMissing << "failureToolMissing" << Remedy::tools;
}

// The key is compared as a string, so a renamed translation key fails here.
void TestFailureCause::everyCauseHasASentenceAndTheRightRemedy() {
    QFETCH(Cause, cause);
    QFETCH(QString, key);
    QFETCH(Remedy, remedy);
    QCOMPARE(failure_cause::sentenceKey(cause), key);
    QCOMPARE(failure_cause::remedyFor(cause), remedy);
}

QTEST_GUILESS_MAIN(TestFailureCause)
#include "test_failure_cause.moc"
