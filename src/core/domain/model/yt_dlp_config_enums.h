#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

// The six enumerations of the library records. Integer enumerations are stored as their code
// (the member's position); text enumerations as their value text. Each enumeration lists its
// members in declaration order, which is also the order lookups search in.

enum class DownloadStatus { fetching, downloading, paused, successful, failed, processing };
enum class ZirFolderType {
    download,
    all,
    video,
    audio,
    playlists,
    collections,
    defaultFolder,
    browserFolder
};
enum class VideoSize { v144p, v240p, v360p, v480p, v720p, v1080p, v1440p, v2160p };
enum class VideoFormat { mp4, webm, mkv, avi, flv };
enum class AudioFormat { mp3, m4a, wav };
enum class AudioBitrate { a64k, a96k, a128k, a192k, a256k, a320k };

template <typename E> struct EnumMember {
    E member;
    std::string_view name;
    std::string_view value; // empty for the integer enumerations
};

template <typename E> struct EnumTraits;

template <> struct EnumTraits<DownloadStatus> {
    static constexpr std::string_view typeName = "DownloadStatus";
    static constexpr std::array<EnumMember<DownloadStatus>, 6> members{{
        {DownloadStatus::fetching, "fetching", {}},
        {DownloadStatus::downloading, "downloading", {}},
        {DownloadStatus::paused, "paused", {}},
        {DownloadStatus::successful, "successful", {}},
        {DownloadStatus::failed, "failed", {}},
        {DownloadStatus::processing, "processing", {}},
    }};
};

template <> struct EnumTraits<ZirFolderType> {
    static constexpr std::string_view typeName = "ZirFolderType";
    static constexpr std::array<EnumMember<ZirFolderType>, 8> members{{
        {ZirFolderType::download, "download", {}},
        {ZirFolderType::all, "all", {}},
        {ZirFolderType::video, "video", {}},
        {ZirFolderType::audio, "audio", {}},
        {ZirFolderType::playlists, "playlists", {}},
        {ZirFolderType::collections, "collections", {}},
        {ZirFolderType::defaultFolder, "defaultFolder", {}},
        {ZirFolderType::browserFolder, "browserFolder", {}},
    }};
};

template <> struct EnumTraits<VideoSize> {
    static constexpr std::string_view typeName = "VideoSize";
    static constexpr std::string_view labelSuffix = "p";
    static constexpr std::array<EnumMember<VideoSize>, 8> members{{
        {VideoSize::v144p, "v144p", "144"},
        {VideoSize::v240p, "v240p", "240"},
        {VideoSize::v360p, "v360p", "360"},
        {VideoSize::v480p, "v480p", "480"},
        {VideoSize::v720p, "v720p", "720"},
        {VideoSize::v1080p, "v1080p", "1080"},
        {VideoSize::v1440p, "v1440p", "1440"},
        {VideoSize::v2160p, "v2160p", "2160"},
    }};
};

template <> struct EnumTraits<VideoFormat> {
    static constexpr std::string_view typeName = "VideoFormat";
    static constexpr std::string_view labelSuffix = "";
    static constexpr std::array<EnumMember<VideoFormat>, 5> members{{
        {VideoFormat::mp4, "mp4", "mp4"},
        {VideoFormat::webm, "webm", "webm"},
        {VideoFormat::mkv, "mkv", "mkv"},
        {VideoFormat::avi, "avi", "avi"},
        {VideoFormat::flv, "flv", "flv"},
    }};
};

template <> struct EnumTraits<AudioFormat> {
    static constexpr std::string_view typeName = "AudioFormat";
    static constexpr std::string_view labelSuffix = "";
    static constexpr std::array<EnumMember<AudioFormat>, 3> members{{
        {AudioFormat::mp3, "mp3", "mp3"},
        {AudioFormat::m4a, "m4a", "m4a"},
        {AudioFormat::wav, "wav", "wav"},
    }};
};

template <> struct EnumTraits<AudioBitrate> {
    static constexpr std::string_view typeName = "AudioBitrate";
    static constexpr std::string_view labelSuffix = "bps";
    static constexpr std::array<EnumMember<AudioBitrate>, 6> members{{
        {AudioBitrate::a64k, "a64k", "64k"},
        {AudioBitrate::a96k, "a96k", "96k"},
        {AudioBitrate::a128k, "a128k", "128k"},
        {AudioBitrate::a192k, "a192k", "192k"},
        {AudioBitrate::a256k, "a256k", "256k"},
        {AudioBitrate::a320k, "a320k", "320k"},
    }};
};

namespace enum_detail {
inline QString text(std::string_view view) {
    return QString::fromLatin1(view.data(), qsizetype(view.size()));
}
template <typename E> constexpr const EnumMember<E> &entry(E member) {
    return EnumTraits<E>::members[std::size_t(member)];
}
} // namespace enum_detail

// The stored code of an integer enumeration member: its position.
template <typename E> constexpr qint64 enumCode(E member) {
    return qint64(member);
}

// The member with that code, or none for a code outside the enumeration.
template <typename E> constexpr std::optional<E> enumFromCode(qint64 code) {
    if (code < 0 || code >= qint64(EnumTraits<E>::members.size()))
        return std::nullopt;
    return EnumTraits<E>::members[std::size_t(code)].member;
}

template <typename E> QString enumName(E member) {
    return enum_detail::text(enum_detail::entry(member).name);
}

// The value text of a text enumeration member ("720", "mp4", "128k").
template <typename E> QString enumValue(E member) {
    return enum_detail::text(enum_detail::entry(member).value);
}

// The label shown to the user: the value followed by the enumeration's suffix ("720p", "128kbps").
template <typename E> QString enumLabel(E member) {
    return enumValue(member) + enum_detail::text(EnumTraits<E>::labelSuffix);
}

// The printed form used in logs: "DownloadStatus.paused".
template <typename E> QString enumPrinted(E member) {
    return enum_detail::text(EnumTraits<E>::typeName) + QLatin1Char('.') + enumName(member);
}

template <typename E> QString enumPrinted(const std::optional<E> &member) {
    return member ? enumPrinted(*member) : QStringLiteral("null");
}

// The first member, in declaration order, whose value text equals `value` exactly.
template <typename E> std::optional<E> enumFromValue(const QString &value) {
    for (const auto &m : EnumTraits<E>::members) {
        if (value == enum_detail::text(m.value))
            return m.member;
    }
    return std::nullopt;
}

template <typename E> constexpr auto enumMembers() {
    std::array<E, EnumTraits<E>::members.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = EnumTraits<E>::members[i].member;
    return out;
}

// The value texts of every member, in declaration order (the choices a menu offers).
template <typename E> QStringList enumValues() {
    QStringList values;
    for (E member : enumMembers<E>())
        values.append(enumValue(member));
    return values;
}
