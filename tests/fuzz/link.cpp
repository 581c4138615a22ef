// The link tests and the encoded form in which an accepted link reaches yt-dlp. Whatever the
// text, the tests end; a link that validateUrl accepts reaches the tool as one http(s) address
// of plain ASCII with no blank, quote or control character (so it can be neither an option nor
// more than one argument), for the same host the test saw, and is accepted again as it is.
#include "domain/model/download_setting_mapper.h"
#include "fuzz_support.h"
#include "shell/download_commands.h"
#include "utils/validate_link.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtMessages();
    return 0;
}

namespace {
bool plainAscii(const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || c == QLatin1Char('"'))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));

    // The site tests only look for texts; they must simply end.
    volatile bool site =
        isYouTubeVideoLink(text) || isFacebookVideoLink(text) || isVideoSiteLink(text);
    (void)site;

    if (!validateUrl(text))
        return 0;
    const QString encoded = DownloadCommands(1, SettingDownloadMapper(), text).encodedUrl();
    fuzz::require(encoded.startsWith(QLatin1String("http://")) ||
                      encoded.startsWith(QLatin1String("https://")),
                  "an accepted link reaches the tool as an http(s) address", encoded);
    fuzz::require(plainAscii(encoded),
                  "the encoded link is plain ASCII without blanks, quotes or control characters",
                  encoded);
    fuzz::require(QUrl(encoded).host() == QUrl(text.trimmed(), QUrl::TolerantMode).host(),
                  "the encoded link names the host that was checked", encoded);
    fuzz::require(validateUrl(encoded), "the encoded link is accepted as it is", encoded);
    return 0;
}
