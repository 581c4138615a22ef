/*
 * Converts download options between the editable value record and the stored SettingDownload row,
 * and builds new records from partial changes. set copies the record and replaces only the fields
 * that are given. toSettingDownload stores the enums as their values and fixes the id at 1.
 * toSettingMapper goes the other way and fills in defaults for anything the row lacks or that is
 * not recognised.
 */
#include "domain/model/download_setting_mapper.h"

namespace {
QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

SettingDownloadMapper SettingDownloadMapper::set(const Changes &c) const {
    // dlThumbnail, sponsorBlock and extras have no entry in Changes, so they carry over from this
    // copy.
    SettingDownloadMapper next = *this;
    next.ytUrl = c.ytUrl.value_or(ytUrl);
    next.startTime = c.startTime.value_or(startTime);
    next.endTime = c.endTime.value_or(endTime);
    next.useStartTime = c.useStartTime.value_or(useStartTime);
    next.useEndTime = c.useEndTime.value_or(useEndTime);
    next.dlVideo = c.dlVideo.value_or(dlVideo);
    next.dlAudio = c.dlAudio.value_or(dlAudio);
    next.dlSubtitles = c.dlSubtitles.value_or(dlSubtitles);
    next.vSize = c.vSize.value_or(vSize);
    next.aBitrate = c.aBitrate.value_or(aBitrate);
    // Choosing one kind of format clears the other: with vFormat mp4 held, a change that gives
    // aFormat mp3 yields a null vFormat and aFormat mp3; when neither is given, both stay as they
    // are.
    next.vFormat = c.aFormat ? std::nullopt : (c.vFormat ? c.vFormat : vFormat);
    next.aFormat = c.vFormat ? std::nullopt : (c.aFormat ? c.aFormat : aFormat);
    return next;
}

SettingDownload SettingDownloadMapper::toSettingDownload(bool isDownloadZir) const {
    SettingDownload s;
    s.id = 1;
    s.startTime = startTime;
    s.endTime = endTime;
    s.useStartTime = useStartTime;
    s.useEndTime = useEndTime;
    s.dlVideo = dlVideo;
    s.dlAudio = dlAudio;
    s.dlThumbnail = dlThumbnail;
    s.dlSubtitles = dlSubtitles;
    s.sponsorBlock = sponsorBlock;
    s.vSize = enumValue(vSize);
    s.aBitrate = enumValue(aBitrate);
    // An absent format is not written, so that field keeps whatever a new SettingDownload holds.
    if (vFormat)
        s.vFormat = enumValue(*vFormat);
    if (aFormat)
        s.aFormat = enumValue(*aFormat);
    s.isDownloadZir = isDownloadZir;
    return s;
}

QString SettingDownloadMapper::toString() const {
    return QStringLiteral("YtDlpConfig{ytUrl: ") + ytUrl + QStringLiteral(", startTime: ") +
           startTime + QStringLiteral(", endTime: ") + endTime + QStringLiteral(", dlVideo: ") +
           flag(dlVideo) + QStringLiteral(", dlAudio: ") + flag(dlAudio) +
           QStringLiteral(", dlThumbnail: ") + flag(dlThumbnail) +
           QStringLiteral(", dlSubtitles: ") + flag(dlSubtitles) + QStringLiteral(", vSize: ") +
           enumPrinted(vSize) + QStringLiteral(", aBitrate: ") + enumPrinted(aBitrate) +
           QStringLiteral(", vFormat: ") + enumPrinted(vFormat) + QStringLiteral(", aFormat: ") +
           enumPrinted(aFormat) + QLatin1Char('}');
}

// extras is not read from the stored row, so it keeps the defaults of MediaExtras.
SettingDownloadMapper SettingDownload::toSettingMapper(const QString &ytUrl) const {
    SettingDownloadMapper m;
    m.ytUrl = ytUrl;
    m.startTime = startTime.value_or(QStringLiteral("00:00:00"));
    m.endTime = endTime.value_or(QStringLiteral("00:00:00"));
    // A flag the stored record lacks reads as false.
    m.useStartTime = useStartTime.value_or(false);
    m.useEndTime = useEndTime.value_or(false);
    m.dlVideo = dlVideo;
    m.dlAudio = dlAudio;
    m.dlThumbnail = dlThumbnail;
    m.dlSubtitles = dlSubtitles;
    m.sponsorBlock = sponsorBlock;
    // An unknown stored size reads as 1080p, not the record's own 720p default; an unknown stored
    // format reads as null, the same as no format.
    m.vSize = enumFromValue<VideoSize>(vSize).value_or(VideoSize::v1080p);
    m.aBitrate = enumFromValue<AudioBitrate>(aBitrate).value_or(AudioBitrate::a128k);
    m.vFormat = vFormat ? enumFromValue<VideoFormat>(*vFormat) : std::nullopt;
    m.aFormat = aFormat ? enumFromValue<AudioFormat>(*aFormat) : std::nullopt;
    return m;
}
