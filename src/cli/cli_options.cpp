#include "cli_options.h"

#include "data/storage_services.h"
#include "utils/convert_time.h"
#include "utils/proxy_address.h"

#include <algorithm>

namespace {

template <typename E>
Result<E> member(const QString &option, const QString &value, const QString &suffix = {}) {
    QString v = value;
    if (!suffix.isEmpty() && v.endsWith(suffix))
        v.chop(suffix.size());
    if (const std::optional<E> m = enumFromValue<E>(v))
        return *m;
    QStringList allowed;
    for (E e : enumMembers<E>())
        allowed.append(enumValue(e));
    return Result<E>::failure(QStringLiteral("%1: \"%2\" is not one of %3")
                                  .arg(option, value, allowed.join(QLatin1String(", "))));
}

Result<QString> time(const QString &option, const QString &value) {
    const Result<qint64> seconds = timeToSeconds(value);
    if (!seconds || value.count(QLatin1Char(':')) != 2)
        return Result<QString>::failure(
            QStringLiteral("%1: \"%2\" is not a time HH:MM:SS").arg(option, value));
    return secondsToHMS(*seconds);
}

Result<int> count(const QString &option, const QString &value, int lowest, int highest) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n < lowest || n > highest)
        return Result<int>::failure(QStringLiteral("%1: \"%2\" is not a whole number from %3 to %4")
                                        .arg(option, value)
                                        .arg(lowest)
                                        .arg(highest));
    return n;
}

} // namespace

QString CliOptions::usage() {
    return QStringLiteral(
        "Usage: tarnwick-cli [--data-dir DIR] [--download-dir DIR] [--verbose] COMMAND ...\n"
        "\n"
        "  download URL... [--video mp4|webm|mkv|avi|flv] [--audio mp3|m4a|wav]\n"
        "                  [--height 144|240|360|480|720|1080|1440|2160] [--bitrate "
        "64k|96k|128k|192k|256k|320k]\n"
        "                  [--start HH:MM:SS] [--end HH:MM:SS] [--jobs N] [--fragments N]\n"
        "                  [--batch FILE] [--again] [MEDIA EXTRAS]\n"
        "      Downloads the links, three at a time unless the settings or --jobs say otherwise.\n"
        "      A playlist link lists its entries.\n"
        "      --batch FILE also downloads the links of a text file, one a line (\"-\" reads\n"
        "      standard input; blank lines and lines starting with # are skipped). Lines that\n"
        "      are no link are reported with their numbers; the run fails only when no link at\n"
        "      all could be queued.\n"
        "      A link whose media is in the library already, finished in the same format, is\n"
        "      skipped with a line saying so; --again (or the setting \"downloadAgain\")\n"
        "      downloads it anyway.\n"
        "  playlist URL [--pick 1,3,...|--all] [--again] [--jobs N] [--fragments N]\n"
        "               [MEDIA EXTRAS]\n"
        "      Lists a playlist's entries; with --pick or --all downloads them into a new folder,\n"
        "      leaving out those already in the library unless --again is given.\n"
        "  list [FOLDER]      Lists a folder (id or name; Download when none is given).\n"
        "  resume ID [--jobs N] [--fragments N]\n"
        "                     Continues a paused or failed item.\n"
        "  delete ID          Removes an item and its files.\n"
        "\n"
        "Ctrl+C pauses the running items; 'resume ID' continues them.\n"
        "--data-dir DIR uses another data folder; --download-dir DIR saves this run's files "
        "there;\n"
        "--verbose shows the engine's log on standard error.\n"
        "--jobs N (1 to 10) runs N downloads at a time; --fragments N (1 to 16) fetches N\n"
        "fragments of an HLS/DASH stream at once. Both apply to this run only; without them the\n"
        "settings apply.\n"
        "\n"
        "Media extras (without them the settings apply; a resume keeps the item's own):\n"
        "  --subs LANGS          subtitles in these languages (\"en,de\") or \"all\"; embedded in\n"
        "                        mp4, mkv and webm, else saved beside the file\n"
        "  --auto-subs           the site's automatic captions too (with --subs)\n"
        "  --subs-beside         subtitle files next to the media instead of embedded (with "
        "--subs)\n"
        "  --no-cover            no thumbnail embedded as cover art\n"
        "  --no-metadata         no title, artist, date and description written into the file\n"
        "  --no-chapters         no chapters embedded\n"
        "  --sponsorblock remove|mark[:CATEGORIES]\n"
        "                        removes the SponsorBlock segments, or marks them as chapters\n"
        "                        (categories: sponsor,intro,outro,selfpromo,preview,filler,\n"
        "                        interaction,music_offtopic or all; sponsor when none is given)\n"
        "  --codec compatible|best|small\n"
        "                        H.264 and AAC first, AV1/VP9 first, or the smallest file first\n"
        "  --limit-rate RATE     at most RATE bytes a second, e.g. 500K or 2M\n"
        "\n"
        "--proxy URL sends every request of the tools through the proxy at URL (scheme http,\n"
        "https or socks5, e.g. socks5://user:password@host:1080); --proxy none goes direct,\n"
        "--proxy system uses the system's proxy. It applies to this run only; without it the\n"
        "settings apply. A password in URL is never shown or stored.\n"
        "\n"
        "The exit status is 0 only when every item ended successful.\n");
}

Result<CliOptions> CliOptions::parse(const QStringList &args) {
    using R = Result<CliOptions>;
    CliOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            if (o.command.isEmpty())
                o.command = a;
            else
                o.arguments.append(a);
            continue;
        }
        if (a == QLatin1String("--help")) {
            o.command = QStringLiteral("help");
            return o;
        }
        if (a == QLatin1String("--verbose")) {
            o.verbose = true;
            continue;
        }
        if (a == QLatin1String("--all")) {
            o.pickAll = true;
            continue;
        }
        const std::pair<const char *, bool CliOptions::*> switches[] = {
            {"--auto-subs", &CliOptions::autoSubtitles},
            {"--subs-beside", &CliOptions::subtitlesBeside},
            {"--no-cover", &CliOptions::noCover},
            {"--no-metadata", &CliOptions::noMetadata},
            {"--no-chapters", &CliOptions::noChapters},
            {"--again", &CliOptions::again}};
        if (const auto *sw =
                std::find_if(std::begin(switches), std::end(switches),
                             [&](const auto &s) { return a == QLatin1String(s.first); });
            sw != std::end(switches)) {
            o.*(sw->second) = true;
            continue;
        }
        const std::optional<QString> v = value();
        if (!v)
            return R::failure(a + QStringLiteral(" needs a value"));
        if (a == QLatin1String("--data-dir")) {
            o.dataDir = *v;
        } else if (a == QLatin1String("--download-dir")) {
            o.downloadDir = *v;
        } else if (a == QLatin1String("--batch")) {
            o.batchFiles.append(*v);
        } else if (a == QLatin1String("--video")) {
            const auto m = member<VideoFormat>(a, *v);
            if (!m)
                return R::failure(m.error());
            o.video = *m;
        } else if (a == QLatin1String("--audio")) {
            const auto m = member<AudioFormat>(a, *v);
            if (!m)
                return R::failure(m.error());
            o.audio = *m;
        } else if (a == QLatin1String("--height")) {
            const auto m = member<VideoSize>(a, *v, QStringLiteral("p"));
            if (!m)
                return R::failure(m.error());
            o.height = *m;
        } else if (a == QLatin1String("--bitrate")) {
            const auto m = member<AudioBitrate>(a, *v);
            if (!m)
                return R::failure(m.error());
            o.bitrate = *m;
        } else if (a == QLatin1String("--start") || a == QLatin1String("--end")) {
            const auto t = time(a, *v);
            if (!t)
                return R::failure(t.error());
            (a == QLatin1String("--start") ? o.start : o.end) = *t;
        } else if (a == QLatin1String("--jobs")) {
            const auto n = count(a, *v, StorageService::minDownloadsAtOnce,
                                 StorageService::maxDownloadsAtOnce);
            if (!n)
                return R::failure(n.error());
            o.jobs = *n;
        } else if (a == QLatin1String("--fragments")) {
            const auto n = count(a, *v, StorageService::minConcurrentFragments,
                                 StorageService::maxConcurrentFragments);
            if (!n)
                return R::failure(n.error());
            o.fragments = *n;
        } else if (a == QLatin1String("--subs")) {
            const auto languages = media_extras::parseLanguages(*v);
            if (!languages)
                return R::failure(QStringLiteral("--subs: ") + languages.error());
            o.subtitles = *languages;
        } else if (a == QLatin1String("--sponsorblock")) {
            const auto choice = media_extras::parseSponsorBlock(*v);
            if (!choice)
                return R::failure(QStringLiteral("--sponsorblock: ") + choice.error());
            o.sponsorBlock = *choice;
        } else if (a == QLatin1String("--codec")) {
            const auto codec = media_extras::parseCodec(*v);
            if (!codec)
                return R::failure(QStringLiteral("--codec: ") + codec.error());
            o.codec = *codec;
        } else if (a == QLatin1String("--limit-rate")) {
            const auto rate = media_extras::parseSpeedLimit(*v);
            if (!rate)
                return R::failure(QStringLiteral("--limit-rate: ") + rate.error());
            o.limitRate = *rate;
        } else if (a == QLatin1String("--proxy")) {
            const QString choice = v->trimmed();
            if (choice != QLatin1String("none") && choice != QLatin1String("system")) {
                const Result<ProxyAddress> address = ProxyAddress::parse(choice);
                if (!address)
                    return R::failure(QStringLiteral("--proxy: ") + address.error());
            }
            o.proxy = choice;
        } else if (a == QLatin1String("--pick")) {
            for (const QString &n : v->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int number = n.trimmed().toInt(&ok);
                if (!ok || number < 1)
                    return R::failure(
                        QStringLiteral("--pick: \"%1\" is not an entry number").arg(n));
                o.pick.append(number);
            }
        } else {
            return R::failure(QStringLiteral("Unknown option ") + a);
        }
    }
    if ((o.autoSubtitles || o.subtitlesBeside) && !o.subtitles)
        return R::failure(QStringLiteral("%1 needs --subs LANGS")
                              .arg(o.autoSubtitles ? QStringLiteral("--auto-subs")
                                                   : QStringLiteral("--subs-beside")));
    if (o.video && o.audio)
        return R::failure(QStringLiteral("Choose either --video or --audio, not both"));
    if (o.command.isEmpty())
        o.command = QStringLiteral("help");
    return o;
}

SettingDownloadMapper CliOptions::applyTo(SettingDownloadMapper base) const {
    // Choosing a format switches the mode, as the library page does.
    if (video)
        base = base.set({.vFormat = *video}).set({.dlVideo = true}).set({.dlAudio = false});
    if (audio)
        base = base.set({.aFormat = *audio}).set({.dlAudio = true}).set({.dlVideo = false});
    if (base.dlVideo && !base.vFormat)
        base = base.set({.vFormat = VideoFormat::mp4});
    if (!base.dlVideo && !base.aFormat)
        base = base.set({.aFormat = AudioFormat::mp3});
    if (height)
        base = base.set({.vSize = *height});
    if (bitrate)
        base = base.set({.aBitrate = *bitrate});
    base = base.set({.startTime = start.isEmpty() ? QStringLiteral("00:00:00") : start,
                     .useStartTime = start.isEmpty()});
    base = base.set(
        {.endTime = end.isEmpty() ? QStringLiteral("00:00:00") : end, .useEndTime = end.isEmpty()});
    MediaExtras &extras = base.extras;
    if (subtitles) {
        extras.subtitleLanguages = *subtitles;
        extras.autoSubtitles = autoSubtitles;
        extras.subtitlesBeside = subtitlesBeside;
    }
    extras.cover = extras.cover && !noCover;
    extras.metadata = extras.metadata && !noMetadata;
    extras.chapters = extras.chapters && !noChapters;
    if (sponsorBlock) {
        extras.sponsorBlock = sponsorBlock->mode;
        extras.sponsorCategories = sponsorBlock->categories;
    }
    if (codec)
        extras.codec = *codec;
    if (limitRate)
        extras.speedLimit = *limitRate;
    return base;
}
