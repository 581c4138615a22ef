/*
 * Builds a made-up video-information JSON text from a seed. A generator seeded from `seed` draws,
 * in a fixed order, the id, host, description, page-wide session values and then each format's own
 * values. The formats and the outer object are then filled into JSON templates with QString::arg.
 * The same seed, format count and description length always give the same text, but changing the
 * order of the draws changes the output for every seed.
 */
#include "info_file_generator.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {
// Returns `length` characters, each drawn uniformly from the 64-character alphabet; a length of 0
// gives an empty string.
QString randomToken(QRandomGenerator &random, int length) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    QString out(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        out[i] = QLatin1Char(alphabet[random.bounded(64)]);
    return out;
}
} // namespace

// A formatCount of 0 gives an empty formats array, and a descriptionLength of 0 or less gives an
// empty description.
QString generateInformationFile(int seed, int formatCount, int descriptionLength) {
    // Seeding QRandomGenerator with a value made only from `seed` keeps the output reproducible;
    // for example, seed 0 seeds it with 1.
    QRandomGenerator random(quint32(seed) * 2654435761u + 1);
    const QString videoId = randomToken(random, 11);
    const QString host = QStringLiteral("rr%1---sn-%2.googlevideo.com")
                             .arg(random.bounded(1, 6))
                             .arg(randomToken(random, 8).toLower());
    QStringList words{"music",   "live",  "official", "video", "tour",
                      "session", "remix", "acoustic", "night", "city"};
    QString description;
    // Whole words are appended until the length is reached, so the description can overshoot by up
    // to one word and always ends with a space.
    while (description.size() < descriptionLength)
        description += words[random.bounded(words.size())] + QLatin1Char(' ');

    // As on a real page, the addresses of one page share their session parameters; each
    // format has its own tag, length, modification time and signature.
    const int expire = random.bounded(10000000, 99999999);
    // These are drawn once, before the format loop, so every format's address repeats them.
    const QString ei = randomToken(random, 22), session = randomToken(random, 44),
                  spc = randomToken(random, 40), mh = randomToken(random, 2),
                  node = randomToken(random, 8).toLower(), lsig = randomToken(random, 70);
    const int ipPart = random.bounded(1, 254), bandwidth = random.bounded(100000, 9999999);

    QStringList formats;
    const int heights[] = {144, 240, 360, 480, 720, 1080, 1440, 2160};
    // The format tags count up from 133 and the heights cycle through the eight entries; for
    // example, i = 9 gives tag 142 and height 240.
    for (int i = 0; i < formatCount; ++i) {
        const int itag = 133 + i;
        const int height = heights[i % 8];
        // The size, modification value and signature are drawn here, inside the loop, so each
        // format gets its own.
        const QString url =
            QStringLiteral(
                "https://%1/videoplayback?expire=17%2&ei=%3&ip=203.0.113.%4&id=o-%5&itag=%6"
                "&aitags=133%2C134%2C135%2C136%2C137%2C160&source=youtube&requiressl=yes"
                "&mh=%7&mm=31%2C29&mn=sn-%8&ms=au%2Crdu&mv=m&mvi=3&pl=24&initcwndbps=%9"
                "&spc=%10&vprv=1&svpuc=1&mime=video%2Fmp4&gir=yes&clen=%11&dur=212.040"
                "&lmt=16%12&mt=17%2&fvip=4&keepalive=yes&fexp=24007246&c=IOS&txp=5535434"
                "&sparams=expire%2Cei%2Cip%2Cid%2Caitags%2Csource%2Crequiressl%2Cspc"
                "%2Cvprv%2Csvpuc%2Cmime%2Cgir%2Cclen%2Cdur%2Clmt&sig=%13&lsparams=mh"
                "%2Cmm%2Cmn%2Cms%2Cmv%2Cmvi%2Cpl%2Cinitcwndbps&lsig=%14")
                .arg(host)
                .arg(expire)
                .arg(ei)
                .arg(ipPart)
                .arg(session)
                .arg(itag)
                .arg(mh)
                .arg(node)
                .arg(bandwidth)
                .arg(spc)
                .arg(random.bounded(100000, 99999999))
                .arg(random.bounded(10000000, 99999999))
                .arg(randomToken(random, 90))
                .arg(lsig);
        // The width is height * 16 / 9 in integer division, so 240 gives 426 and 1080 gives 1920.
        // The bitrate is two random integers joined by a dot.
        formats.append(
            QStringLiteral(
                "{\"format_id\": \"%1\", \"format_note\": \"%2p\", \"ext\": \"mp4\", "
                "\"protocol\": \"https\", \"acodec\": \"none\", \"vcodec\": \"avc1.4d401f\", "
                "\"url\": \"%3\", \"width\": %4, \"height\": %2, \"fps\": 30, "
                "\"aspect_ratio\": 1.78, \"filesize\": %5, \"tbr\": %6.%7, "
                "\"resolution\": \"%4x%2\", \"dynamic_range\": \"SDR\", "
                "\"http_headers\": {\"User-Agent\": \"Mozilla/5.0 (X11; Linux x86_64)\", "
                "\"Accept\": \"text/html,application/xhtml+xml\", \"Accept-Language\": "
                "\"en-us,en;q=0.5\", \"Sec-Fetch-Mode\": \"navigate\"}, \"format\": "
                "\"%1 - %4x%2 (%2p)\"}")
                .arg(itag)
                .arg(height)
                .arg(url)
                .arg(height * 16 / 9)
                .arg(random.bounded(100000, 99999999))
                .arg(random.bounded(50, 9000))
                .arg(random.bounded(100, 999)));
    }
    // The view count is drawn after every format, so it depends on formatCount as well as on the
    // seed.
    return QStringLiteral(
               "{\"id\": \"%1\", \"title\": \"Generated clip %2\", \"description\": \"%3\", "
               "\"duration\": 212, \"timestamp\": 1700000000, \"channel\": \"Channel %2\", "
               "\"uploader\": \"Uploader %2\", \"view_count\": %4, \"webpage_url\": "
               "\"https://www.youtube.com/watch?v=%1\", \"thumbnail\": "
               "\"https://i.ytimg.com/vi/%1/maxresdefault.jpg\", "
               "\"thumbnails\": [{\"url\": \"https://i.ytimg.com/vi/%1/hqdefault.jpg\", \"id\": "
               "\"0\"}], "
               "\"formats\": [%5]}")
        .arg(videoId)
        .arg(seed)
        .arg(description)
        .arg(random.bounded(1000, 99999999))
        .arg(formats.join(QStringLiteral(", ")));
}
