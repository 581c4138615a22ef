/*
 * Turns the download tool's JSON description of a media item into Format, Thumbnail and VideoInfo
 * records and writes them back. Each fromJson reads every field through one JsonFieldReader and
 * checks r.ok() once at the end, so one wrongly typed field fails the whole record. The lists of
 * formats and thumbnails go through readObjectList, which reports element failures into the same
 * reader. Duration and timestamp skip the reader's typed getters and use lenient readers that fall
 * back to 0. Writing follows field order through putOptional and objectListJson.
 */
#include "domain/model/metadata.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whole seconds toward zero from a number, or from a text holding one; anything else gives 0.
qint64 readDuration(const Json &value) {
    // Null, a boolean, an object or an array is neither number nor text, so it leaves 0 here.
    double seconds = 0;
    if (value.is_number()) {
        seconds = value.get<double>();
    } else if (value.is_string()) {
        bool ok = false;
        // Surrounding spaces are trimmed first: " 12.7 " reads as 12.7, while "abc" fails the
        // conversion and gives 0.
        seconds = jsonText(value.get_ref<const std::string &>()).trimmed().toDouble(&ok);
        if (!ok)
            return 0;
    }
    // NaN or infinity gives 0 rather than going through the clamp and cast below.
    if (!std::isfinite(seconds))
        return 0;
    // Half of qint64's maximum as a double, so the truncated value always fits a qint64: 1e30
    // seconds ends at about 4.6e18.
    constexpr double limit = double(std::numeric_limits<qint64>::max() / 2);
    // trunc goes toward zero: 12.7 gives 12, -3.9 gives -3.
    return qint64(std::trunc(std::clamp(seconds, -limit, limit)));
}

// A whole number as written; a real number (1797406623.0), a non-numeric text or anything
// else gives 0.
qint64 readTimestamp(const Json &value) {
    // Only JSON integers pass here; an unsigned one above qint64's maximum (2^63, say) gives 0
    // instead of wrapping to a negative value.
    if (value.is_number_integer())
        return value.is_number_unsigned() &&
                       value.get<quint64>() > quint64(std::numeric_limits<qint64>::max())
                   ? 0
                   : value.get<qint64>();
    // Text is trimmed and read as a whole number: " 1700000000 " works, while "1.5e9" or "" fail
    // and give 0.
    if (value.is_string()) {
        bool ok = false;
        const qint64 whole =
            jsonText(value.get_ref<const std::string &>()).trimmed().toLongLong(&ok);
        return ok ? whole : 0;
    }
    return 0;
}

// Reads the array under `key` into T records through T::fromJson. A wrong shape or a failing
// element is reported through reader.fail and yields an empty list, so the caller's single r.ok()
// check catches it.
template <typename T> QList<T> readObjectList(JsonFieldReader &reader, const char *key) {
    const Json &v = reader.raw(key);
    // A null value is no error: the list is just empty.
    if (v.is_null())
        return {};
    // The key in quotes for messages, such as "formats".
    const QString name = QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"');
    if (!v.is_array()) {
        reader.fail(QStringLiteral("Invalid media information: %1 must be a list").arg(name));
        return {};
    }
    QList<T> out;
    out.reserve(qsizetype(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The position in messages, such as "formats"[2] for the third element.
        const QString where = name + QStringLiteral("[%1]").arg(i);
        if (!v[i].is_object()) {
            reader.fail(
                QStringLiteral("Invalid media information: %1 must be an object").arg(where));
            return {};
        }
        Result<T> element = T::fromJson(v[i]);
        if (!element) {
            // The element's own error gets the position appended: "<error> (in "thumbnails"[0])".
            reader.fail(QStringLiteral("%1 (in %2)").arg(element.error(), where));
            return {};
        }
        out.append(std::move(element).value());
    }
    return out;
}

// Each element's toJson in list order; an empty list is written as [] rather than null.
template <typename T> OrderedJson objectListJson(const QList<T> &list) {
    OrderedJson array = OrderedJson::array();
    for (const T &element : list)
        array.push_back(element.toJson());
    return array;
}

} // namespace

// Every field is read before the single failure check, so the error comes from the reader rather
// than from whichever read happened to fail.
Result<Format> Format::fromJson(const Json &json) {
    JsonFieldReader r(json);
    Format f;
    f.url = r.text("url");
    f.ext = r.text("ext");
    f.width = r.integer("width");
    f.height = r.integer("height");
    f.protocol = r.text("protocol");
    f.resolution = r.text("resolution");
    f.dynamic_range = r.text("dynamic_range");
    f.aspect_ratio = r.real("aspect_ratio");
    f.format_id = r.text("format_id");
    f.format = r.text("format");
    if (!r.ok())
        return Result<Format>::failure(r.error());
    return f;
}

// Keys are written in field order, one putOptional per field.
OrderedJson Format::toJson() const {
    OrderedJson o = OrderedJson::object();
    putOptional(o, "url", url);
    putOptional(o, "ext", ext);
    putOptional(o, "width", width);
    putOptional(o, "height", height);
    putOptional(o, "protocol", protocol);
    putOptional(o, "resolution", resolution);
    putOptional(o, "dynamic_range", dynamic_range);
    putOptional(o, "aspect_ratio", aspect_ratio);
    putOptional(o, "format_id", format_id);
    putOptional(o, "format", format);
    return o;
}

Result<Thumbnail> Thumbnail::fromJson(const Json &json) {
    JsonFieldReader r(json);
    Thumbnail t;
    t.url = r.text("url");
    t.width = r.integer("width");
    t.height = r.integer("height");
    t.id = r.text("id");
    t.resolution = r.text("resolution");
    if (!r.ok())
        return Result<Thumbnail>::failure(r.error());
    return t;
}

OrderedJson Thumbnail::toJson() const {
    OrderedJson o = OrderedJson::object();
    putOptional(o, "url", url);
    putOptional(o, "width", width);
    putOptional(o, "height", height);
    putOptional(o, "id", id);
    putOptional(o, "resolution", resolution);
    return o;
}

// duration and timestamp are read raw so a number or a numeric text is accepted and anything else
// becomes 0. playlistFolderId and listedMedia are never read here and stay empty.
Result<VideoInfo> VideoInfo::fromJson(const Json &json) {
    JsonFieldReader r(json);
    VideoInfo v;
    v.id = r.text("id");
    v.title = r.text("title");
    v.description = r.text("description");
    v.duration = readDuration(r.raw("duration"));
    v.timestamp = readTimestamp(r.raw("timestamp"));
    v.creators = r.textList("creators");
    v.channel = r.text("channel");
    v.uploader = r.text("uploader");
    v.uploader_id = r.text("uploader_id");
    v.view_count = r.integer("view_count");
    v.like_count = r.integer("like_count");
    v.repost_count = r.integer("repost_count");
    v.comment_count = r.integer("comment_count");
    v.track = r.text("track");
    v.artists = r.textList("artists");
    v.channel_id = r.text("channel_id");
    v.uploader_url = r.text("uploader_url");
    v.formats = readObjectList<Format>(r, "formats");
    v.thumbnails = readObjectList<Thumbnail>(r, "thumbnails");
    v.webpage_url = r.text("webpage_url");
    v.original_url = r.text("original_url");
    v.display_id = r.text("display_id");
    v.fulltitle = r.text("fulltitle");
    v.duration_string = r.text("duration_string");
    v.upload_date = r.text("upload_date");
    v.artist = r.text("artist");
    v.creator = r.text("creator");
    v.format_id = r.text("format_id");
    v.url = r.text("url");
    v.ext = r.text("ext");
    v.width = r.integer("width");
    v.height = r.integer("height");
    v.protocol = r.text("protocol");
    v.resolution = r.text("resolution");
    v.dynamic_range = r.text("dynamic_range");
    v.aspect_ratio = r.real("aspect_ratio");
    v.thumbnail = r.text("thumbnail");
    v.filename = r.text("filename");
    if (!r.ok())
        return Result<VideoInfo>::failure(r.error());
    return v;
}

Result<VideoInfo> VideoInfo::fromJsonText(const QByteArray &text) {
    const Json doc = parseJson(text);
    // A discarded document is text the parser could not read, such as truncated output.
    if (doc.is_discarded())
        return Result<VideoInfo>::failure(QStringLiteral("Invalid media information: not JSON"));
    // An array or a bare number is valid JSON but cannot be a record.
    if (!doc.is_object())
        return Result<VideoInfo>::failure(
            QStringLiteral("Invalid media information: not a JSON object"));
    return fromJson(doc);
}

QByteArray VideoInfo::toJsonText() const {
    // dump() without an indent gives compact, single-line text.
    return QByteArray::fromStdString(toJson().dump());
}

OrderedJson VideoInfo::toJson() const {
    OrderedJson o = OrderedJson::object();
    putOptional(o, "id", id);
    putOptional(o, "title", title);
    putOptional(o, "description", description);
    // Plain numbers rather than optionals, so both are always written, 0 included.
    o["duration"] = duration;
    o["timestamp"] = timestamp;
    // Text lists are written as arrays even when empty.
    o["creators"] = textListJson(creators);
    putOptional(o, "channel", channel);
    putOptional(o, "uploader", uploader);
    putOptional(o, "uploader_id", uploader_id);
    putOptional(o, "view_count", view_count);
    putOptional(o, "like_count", like_count);
    putOptional(o, "repost_count", repost_count);
    putOptional(o, "comment_count", comment_count);
    putOptional(o, "track", track);
    o["artists"] = textListJson(artists);
    putOptional(o, "channel_id", channel_id);
    putOptional(o, "uploader_url", uploader_url);
    o["formats"] = objectListJson(formats);
    o["thumbnails"] = objectListJson(thumbnails);
    putOptional(o, "webpage_url", webpage_url);
    putOptional(o, "original_url", original_url);
    putOptional(o, "display_id", display_id);
    putOptional(o, "fulltitle", fulltitle);
    putOptional(o, "duration_string", duration_string);
    putOptional(o, "upload_date", upload_date);
    putOptional(o, "artist", artist);
    putOptional(o, "creator", creator);
    putOptional(o, "format_id", format_id);
    putOptional(o, "url", url);
    putOptional(o, "ext", ext);
    putOptional(o, "width", width);
    putOptional(o, "height", height);
    putOptional(o, "protocol", protocol);
    putOptional(o, "resolution", resolution);
    putOptional(o, "dynamic_range", dynamic_range);
    putOptional(o, "aspect_ratio", aspect_ratio);
    putOptional(o, "thumbnail", thumbnail);
    putOptional(o, "filename", filename);
    return o;
}
