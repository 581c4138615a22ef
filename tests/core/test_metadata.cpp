// Reading and writing the download tool's media information.
#include "domain/model/media_key.h"
#include "domain/model/metadata.h"
#include "domain/services/playlist_listing.h"

#include <QJsonDocument>
#include <QTest>

class TestMetadata : public QObject {
    Q_OBJECT
private slots:
    void emptyObject_givesDefaults();
    void duration_data();
    void duration();
    void timestamp_data();
    void timestamp();
    void typeErrors_failTheReading_data();
    void typeErrors_failTheReading();
    void notJson_isAnError_data();
    void notJson_isAnError();
    void realInformationFile_readsTitleDurationFormatsAndThumbnails();
    void toJson_keepsKeyOrderAndRoundTrips();
    void mediaKey_data();
    void mediaKey();
    void playlistDescription_namesTheMediaOfEntriesThatSayWhichTheyAre();
};

static Result<VideoInfo> read(const char *json) {
    return VideoInfo::fromJsonText(QByteArray(json));
}

void TestMetadata::emptyObject_givesDefaults() {
    const auto info = read("{}");
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QCOMPARE(info->duration, 0);
    QCOMPARE(info->timestamp, 0);
    QVERIFY(info->formats.isEmpty() && info->thumbnails.isEmpty());
    QVERIFY(info->creators.isEmpty() && info->artists.isEmpty());
    QCOMPARE(info->title, std::nullopt);
    QCOMPARE(info->view_count, std::nullopt);
    QCOMPARE(info->aspect_ratio, std::nullopt);
    const auto nulls =
        read(R"({"formats": null, "thumbnails": null, "creators": null, "title": null})");
    QVERIFY(nulls.ok());
    QVERIFY(nulls->formats.isEmpty() && nulls->creators.isEmpty());
}

void TestMetadata::duration_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("integer") << QByteArray(R"({"duration": 212})") << qint64(212);
    QTest::newRow("real cut toward zero") << QByteArray(R"({"duration": 212.5})") << qint64(212);
    QTest::newRow("59.99") << QByteArray(R"({"duration": 59.99})") << qint64(59);
    QTest::newRow("text number") << QByteArray(R"({"duration": "90"})") << qint64(90);
    QTest::newRow("text not a number") << QByteArray(R"({"duration": "long"})") << qint64(0);
    QTest::newRow("null") << QByteArray(R"({"duration": null})") << qint64(0);
    QTest::newRow("absent") << QByteArray(R"({})") << qint64(0);
    QTest::newRow("boolean") << QByteArray(R"({"duration": true})") << qint64(0);
    QTest::newRow("text NaN") << QByteArray(R"({"duration": "NaN"})") << qint64(0);
    QTest::newRow("text infinity") << QByteArray(R"({"duration": "Infinity"})") << qint64(0);
}

void TestMetadata::duration() {
    QFETCH(QByteArray, json);
    QFETCH(qint64, seconds);
    const auto info = VideoInfo::fromJsonText(json);
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QCOMPARE(info->duration, seconds);
}

void TestMetadata::timestamp_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("value");
    QTest::newRow("integer") << QByteArray(R"({"timestamp": 1797406623})") << qint64(1797406623);
    QTest::newRow("real with point") << QByteArray(R"({"timestamp": 1797406623.0})") << qint64(0);
    QTest::newRow("text whole") << QByteArray(R"({"timestamp": "17"})") << qint64(17);
    QTest::newRow("null") << QByteArray(R"({"timestamp": null})") << qint64(0);
}

void TestMetadata::timestamp() {
    QFETCH(QByteArray, json);
    QFETCH(qint64, value);
    const auto info = VideoInfo::fromJsonText(json);
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QCOMPARE(info->timestamp, value);
}

void TestMetadata::typeErrors_failTheReading_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("real count") << QByteArray(R"({"view_count": 12.0})") << "\"view_count\"";
    QTest::newRow("text count") << QByteArray(R"({"like_count": "5"})") << "\"like_count\"";
    QTest::newRow("number title") << QByteArray(R"({"title": 5})") << "\"title\"";
    QTest::newRow("integer aspect ratio")
        << QByteArray(R"({"aspect_ratio": 2})") << "\"aspect_ratio\"";
    QTest::newRow("creators not a list") << QByteArray(R"({"creators": "me"})") << "\"creators\"";
    QTest::newRow("artists with a number")
        << QByteArray(R"({"artists": ["a", 1]})") << "\"artists\"";
    QTest::newRow("formats not a list") << QByteArray(R"({"formats": {}})") << "\"formats\"";
    QTest::newRow("format not an object") << QByteArray(R"({"formats": [1]})") << "\"formats\"[0]";
    QTest::newRow("format real width")
        << QByteArray(R"({"formats": [{}, {"width": 640.5}]})") << "\"formats\"[1]";
    QTest::newRow("thumbnail text height")
        << QByteArray(R"({"thumbnails": [{"height": "9"}]})") << "\"thumbnails\"[0]";
}

void TestMetadata::typeErrors_failTheReading() {
    QFETCH(QByteArray, json);
    QFETCH(QString, mentions);
    const auto info = VideoInfo::fromJsonText(json);
    QVERIFY(!info.ok());
    QVERIFY2(info.error().contains(mentions), qPrintable(info.error()));
}

void TestMetadata::notJson_isAnError_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("not json at all");
    QTest::newRow("truncated") << QByteArray(R"({"title": "x")");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("empty") << QByteArray();
}

void TestMetadata::notJson_isAnError() {
    QFETCH(QByteArray, text);
    const auto info = VideoInfo::fromJsonText(text);
    QVERIFY(!info.ok());
    QVERIFY(info.error().startsWith(QLatin1String("Invalid media information")));
}

void TestMetadata::realInformationFile_readsTitleDurationFormatsAndThumbnails() {
    // Shaped like what yt-dlp writes: many unknown keys, nested formats with extra fields.
    const auto info = read(R"({
        "id": "abc", "title": "Clip: one?", "duration": 20.04, "timestamp": 1700000000,
        "uploader": "Me", "view_count": 10, "aspect_ratio": 1.78, "width": 1280, "height": 720,
        "formats": [{"format_id": "18", "ext": "mp4", "width": 640, "height": 360, "url": "http://h/a",
                     "aspect_ratio": 1.78, "filesize": 1234, "http_headers": {"A": "b"}},
                    {"format_id": "140", "ext": "m4a", "width": null, "resolution": "audio only"}],
        "thumbnails": [{"url": "http://h/t.jpg", "id": "0", "preference": -7}],
        "requested_formats": [{"format_id": "137"}], "_type": "video", "epoch": 1700000001
    })");
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QCOMPARE(info->title, QStringLiteral("Clip: one?"));
    QCOMPARE(info->duration, 20);
    QCOMPARE(info->formats.size(), 2);
    QCOMPARE(info->formats[0].height, 360);
    QCOMPARE(info->formats[1].width, std::nullopt);
    QCOMPARE(info->formats[1].resolution, QStringLiteral("audio only"));
    QCOMPARE(info->thumbnails.size(), 1);
    QCOMPARE(info->thumbnails[0].url, QStringLiteral("http://h/t.jpg"));
    QCOMPARE(info->aspect_ratio, 1.78);
}

void TestMetadata::toJson_keepsKeyOrderAndRoundTrips() {
    VideoInfo v;
    v.id = QStringLiteral("x");
    v.title = QStringLiteral("T \"quoted\" \u00e9\u6f22");
    v.duration = 61;
    v.creators = {QStringLiteral("a")};
    v.aspect_ratio = 1.0; // must stay a decimal number when written
    v.playlistFolderId = 5;
    Format f;
    f.width = 640;
    f.aspect_ratio = 2.0;
    v.formats = {f};
    v.thumbnails = {Thumbnail{.url = QStringLiteral("u")}};

    const QByteArray json = v.toJsonText();
    QVERIFY(json.startsWith(R"({"id":"x","title":)"));
    QVERIFY(json.indexOf("\"duration\":61") < json.indexOf("\"timestamp\":0"));
    QVERIFY(json.indexOf("\"formats\"") < json.indexOf("\"thumbnails\""));
    QVERIFY(json.endsWith(R"("thumbnail":null,"filename":null})"));
    QVERIFY(!json.contains("playlistFolderId"));
    QVERIFY(QJsonDocument::fromJson(json).isObject());

    auto back = VideoInfo::fromJsonText(json);
    QVERIFY2(back.ok(), qPrintable(back.error()));
    v.playlistFolderId.reset();
    QCOMPARE(*back, v);
}

void TestMetadata::mediaKey_data() {
    QTest::addColumn<QByteArray>("information");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("id");
    QTest::newRow("a site's own id")
        << QByteArray(R"({"extractor_key":"Youtube","id":"dQw4w9WgXcQ",)"
                      R"("webpage_url":"https://www.youtube.com/watch?v=dQw4w9WgXcQ"})")
        << "Youtube"
        << "dQw4w9WgXcQ";
    QTest::newRow("a plain file: its whole address")
        << QByteArray(R"({"extractor_key":"Generic","id":"clip",)"
                      R"("webpage_url":"http://127.0.0.1:8000/clip.mp4"})")
        << "Generic"
        << "http://127.0.0.1:8000/clip.mp4";
    QTest::newRow("no extractor") << QByteArray(R"({"id":"x"})") << ""
                                  << "";
    QTest::newRow("no id") << QByteArray(R"({"extractor_key":"Vimeo"})") << ""
                           << "";
    QTest::newRow("a plain file without its address")
        << QByteArray(R"({"extractor_key":"Generic","id":"clip"})") << ""
        << "";
}

void TestMetadata::mediaKey() {
    QFETCH(QByteArray, information);
    QFETCH(QString, site);
    QFETCH(QString, id);
    const std::optional<MediaKey> key =
        mediaKeyOfInformation(QJsonDocument::fromJson(information).object());
    QCOMPARE(key.has_value(), !site.isEmpty());
    if (key)
        QCOMPARE(*key, (MediaKey{site, id}));
}

// A flat listing of a site's playlist names each entry's extractor and id; a feed's entries
// are bare links, left to their own information.
void TestMetadata::playlistDescription_namesTheMediaOfEntriesThatSayWhichTheyAre() {
    const Result<PlaylistListing> listing = readPlaylistDescription(
        R"({"title":"P","entries":[)"
        R"({"_type":"url","ie_key":"Youtube","id":"a1","url":"https://www.youtube.com/watch?v=a1"},)"
        R"({"_type":"url_transparent","url":"http://127.0.0.1/entries/one.mp4","title":"One"}]})");
    QVERIFY(listing.ok());
    QCOMPARE(listing->entries.size(), 2);
    QVERIFY(listing->entries[0].listedMedia ==
            (MediaKey{QStringLiteral("Youtube"), QStringLiteral("a1")}));
    QVERIFY(!listing->entries[1].listedMedia);
    // It is no part of the entry's JSON.
    QVERIFY(!listing->entries[0].toJsonText().contains("Youtube"));
}

QTEST_GUILESS_MAIN(TestMetadata)
#include "test_metadata.moc"
