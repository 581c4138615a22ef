// Records, enumerations, download options and the service registry.
#include "data/dto/file.h"
#include "domain/model/download_setting_mapper.h"
#include "utils/service_registry.h"

#include <QTest>

// Checks the enumerations' codes, values, labels and printed forms, and the file and folder
// records built on them. It also covers the download options with their set, toString and
// saved-record conversions, and the service registry. Each slot builds its own objects, so no
// state passes between slots or rows.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void integerEnumerations_haveTheirPositionAsCode();
    void textEnumerations_valuesLabelsAndPrintedForms_data();
    void textEnumerations_valuesLabelsAndPrintedForms();
    void lookupByValue_isExact();
    void unknownStoredCodes_giveNoMember();
    void newFile_hasEmptyInformation();
    void copyWith_changesOnlyGivenFieldsOfTheSameRecord();
    void defaultOptions();
    void set_formatsExcludeEachOther_data();
    void set_formatsExcludeEachOther();
    void set_returnsNewRecordAndKeepsCarriedFlags();
    void toString_printsTheLogForm();
    void toSettingMapper_fallbacks_data();
    void toSettingMapper_fallbacks();
    void savedRecord_roundTrips();
    void registry_registerFindReplaceRemove();
};

// An integer enumeration's code is the member's position: for DownloadStatus, fetching is 0,
// successful 3 and processing 5. A stored code keeps its meaning only while the member order stays
// as it is. The printed form is the type name, a dot and the member name.
void TestRecords::integerEnumerations_haveTheirPositionAsCode() {
    QCOMPARE(enumCode(DownloadStatus::fetching), 0);
    QCOMPARE(enumCode(DownloadStatus::successful), 3);
    QCOMPARE(enumCode(DownloadStatus::processing), 5);
    QCOMPARE(enumCode(ZirFolderType::download), 0);
    QCOMPARE(enumCode(ZirFolderType::all), 1);
    QCOMPARE(enumCode(ZirFolderType::defaultFolder), 6);
    QCOMPARE(enumCode(ZirFolderType::browserFolder), 7);
    QCOMPARE(enumPrinted(DownloadStatus::paused), QStringLiteral("DownloadStatus.paused"));
    QCOMPARE(enumPrinted(ZirFolderType::browserFolder),
             QStringLiteral("ZirFolderType.browserFolder"));
}

// Each row packs one member's value, label and printed form into a single list, so one comparison
// covers all three. The value is the text a saved record holds. The label adds a unit to sizes and
// bitrates, so 64k becomes 64kbps, while formats use their value as label.
void TestRecords::textEnumerations_valuesLabelsAndPrintedForms_data() {
    QTest::addColumn<QStringList>("actual"); // value, label, printed form
    QTest::addColumn<QStringList>("expected");
    auto forms = [](auto member) {
        return QStringList{enumValue(member), enumLabel(member), enumPrinted(member)};
    };
    QTest::newRow("144") << forms(VideoSize::v144p)
                         << QStringList{"144", "144p", "VideoSize.v144p"};
    QTest::newRow("2160") << forms(VideoSize::v2160p)
                          << QStringList{"2160", "2160p", "VideoSize.v2160p"};
    QTest::newRow("flv") << forms(VideoFormat::flv) << QStringList{"flv", "flv", "VideoFormat.flv"};
    QTest::newRow("m4a") << forms(AudioFormat::m4a) << QStringList{"m4a", "m4a", "AudioFormat.m4a"};
    QTest::newRow("64k") << forms(AudioBitrate::a64k)
                         << QStringList{"64k", "64kbps", "AudioBitrate.a64k"};
    QTest::newRow("320k") << forms(AudioBitrate::a320k)
                          << QStringList{"320k", "320kbps", "AudioBitrate.a320k"};
}

void TestRecords::textEnumerations_valuesLabelsAndPrintedForms() {
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

// Lookup matches the value text exactly. The label 720p, a leading space, an empty string and
// another letter case each give no member rather than the nearest one.
void TestRecords::lookupByValue_isExact() {
    QCOMPARE(enumFromValue<VideoSize>(QStringLiteral("720")), VideoSize::v720p);
    QCOMPARE(enumFromValue<VideoSize>(QStringLiteral("720p")), std::nullopt);
    QCOMPARE(enumFromValue<VideoSize>(QStringLiteral(" 720")), std::nullopt);
    QCOMPARE(enumFromValue<VideoSize>(QString()), std::nullopt);
    QCOMPARE(enumFromValue<VideoFormat>(QStringLiteral("MP4")), std::nullopt);
    QCOMPARE(enumFromValue<AudioFormat>(QStringLiteral("wav")), AudioFormat::wav);
    QCOMPARE(enumFromValue<AudioBitrate>(QStringLiteral("192k")), AudioBitrate::a192k);
}

// Stored codes map back to members through their positions. Status 4 gives failed, while 6 (one
// past processing) and -1 give an empty optional. Folder type 7 is browserFolder, the last member,
// so 8 is the first code with no member.
void TestRecords::unknownStoredCodes_giveNoMember() {
    ZirFile file;
    file.status = 4;
    QCOMPARE(file.downloadStatus(), DownloadStatus::failed);
    file.status = 6;
    QCOMPARE(file.downloadStatus(), std::nullopt);
    file.status = -1;
    QCOMPARE(file.downloadStatus(), std::nullopt);
    ZirFolder folder;
    folder.type = 7;
    QCOMPARE(folder.folderType(), ZirFolderType::browserFolder);
    folder.type = 8;
    QCOMPARE(folder.folderType(), std::nullopt);
}

// A new file's metadata text is {}. metadata() must parse it into an ok result equal to a default
// VideoInfo; if it fails, the message from error() is shown.
void TestRecords::newFile_hasEmptyInformation() {
    const ZirFile file;
    QCOMPARE(file.metaData, QStringLiteral("{}"));
    QCOMPARE(file.error, QString());
    QCOMPARE(file.duration, 0);
    const auto info = file.metadata();
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QCOMPARE(*info, VideoInfo());
}

// copyWith changes the record in place and returns a reference to that same record, unlike set on
// the download options, which returns a new one. Only the fields named in the initialiser change;
// the rest keep their values, here id 9, title t and 42 percent.
void TestRecords::copyWith_changesOnlyGivenFieldsOfTheSameRecord() {
    ZirFile file;
    file.id = 9;
    file.title = QStringLiteral("t");
    file.url = QStringLiteral("https://example.org/v");
    file.percentDownloaded = 42;
    const ZirFile before = file;

    ZirFile &returned = file.copyWith({.status = 3});
    QCOMPARE(&returned, &file);
    QCOMPARE(file.status, 3);
    file.status = before.status;
    QCOMPARE(file.title, before.title);
    QCOMPARE(file.percentDownloaded, before.percentDownloaded);

    // Three fields are named at once. Path and command text take the new values, while title and
    // id, not named, stay as they were.
    file.copyWith({.path = QStringLiteral("/p"),
                   .error = QString(),
                   .commnadFormatAndCut = QStringLiteral("c")});
    QCOMPARE(file.path, QStringLiteral("/p"));
    QCOMPARE(file.commnadFormatAndCut, QStringLiteral("c"));
    QCOMPARE(file.title, QStringLiteral("t"));
    QCOMPARE(file.id, 9);
}

// New options have no URL and both times at 00:00:00 and in use. They download video only, at 720p
// in mp4 with bitrate 128k, and have no audio format.
void TestRecords::defaultOptions() {
    const SettingDownloadMapper m;
    QCOMPARE(m.ytUrl, QString());
    QCOMPARE(m.startTime, QStringLiteral("00:00:00"));
    QCOMPARE(m.endTime, QStringLiteral("00:00:00"));
    QVERIFY(m.useStartTime && m.useEndTime && m.dlVideo);
    QVERIFY(!m.dlAudio && !m.dlThumbnail && !m.dlSubtitles && !m.sponsorBlock);
    QCOMPARE(m.vSize, VideoSize::v720p);
    QCOMPARE(m.aBitrate, AudioBitrate::a128k);
    QCOMPARE(m.vFormat, VideoFormat::mp4);
    QCOMPARE(m.aFormat, std::nullopt);
}

using OptV = std::optional<VideoFormat>;
using OptA = std::optional<AudioFormat>;
// QTest columns need their types known to the meta-type system, so both optional format types are
// declared before the data function uses them.
Q_DECLARE_METATYPE(OptV)
Q_DECLARE_METATYPE(OptA)

void TestRecords::set_formatsExcludeEachOther_data() {
    // Each row gives the old formats, the formats passed to set, and the formats expected after. A
    // format given on one side clears the other, and giving neither keeps both, even a pair that
    // new options never hold.
    QTest::addColumn<OptV>("oldV");
    QTest::addColumn<OptA>("oldA");
    QTest::addColumn<OptV>("givenV");
    QTest::addColumn<OptA>("givenA");
    QTest::addColumn<OptV>("newV");
    QTest::addColumn<OptA>("newA");
    QTest::newRow("audio replaces video")
        << OptV(VideoFormat::mp4) << OptA() << OptV() << OptA(AudioFormat::mp3) << OptV()
        << OptA(AudioFormat::mp3);
    QTest::newRow("video replaces audio")
        << OptV() << OptA(AudioFormat::wav) << OptV(VideoFormat::mkv) << OptA()
        << OptV(VideoFormat::mkv) << OptA();
    // Two given formats cancel out rather than one winning: webm and wav are given over mp4, and
    // both come out empty.
    QTest::newRow("both given: both none")
        << OptV(VideoFormat::mp4) << OptA() << OptV(VideoFormat::webm) << OptA(AudioFormat::wav)
        << OptV() << OptA();
    QTest::newRow("neither given: both kept")
        << OptV(VideoFormat::avi) << OptA(AudioFormat::m4a) << OptV() << OptA()
        << OptV(VideoFormat::avi) << OptA(AudioFormat::m4a);
}

void TestRecords::set_formatsExcludeEachOther() {
    QFETCH(OptV, oldV);
    QFETCH(OptA, oldA);
    QFETCH(OptV, givenV);
    QFETCH(OptA, givenA);
    QFETCH(OptV, newV);
    QFETCH(OptA, newA);
    SettingDownloadMapper m;
    m.vFormat = oldV;
    m.aFormat = oldA;
    // Only the two formats are named in the call, so every other field keeps its value from m.
    const SettingDownloadMapper next = m.set({.vFormat = givenV, .aFormat = givenA});
    QCOMPARE(next.vFormat, newV);
    QCOMPARE(next.aFormat, newA);
}

// set leaves m untouched and returns a changed copy. The copy has the given URL, end-time flag,
// subtitles and size, keeps the thumbnail and sponsorBlock flags set earlier, and keeps mp4
// because no format was given.
void TestRecords::set_returnsNewRecordAndKeepsCarriedFlags() {
    SettingDownloadMapper m;
    m.dlThumbnail = true;
    m.sponsorBlock = true;
    const SettingDownloadMapper next = m.set({.ytUrl = QStringLiteral("u"),
                                              .useEndTime = false,
                                              .dlSubtitles = true,
                                              .vSize = VideoSize::v1440p});
    QCOMPARE(m.ytUrl, QString());
    QCOMPARE(m.vSize, VideoSize::v720p);
    QCOMPARE(next.ytUrl, QStringLiteral("u"));
    QCOMPARE(next.useEndTime, false);
    QCOMPARE(next.dlSubtitles, true);
    QCOMPARE(next.vSize, VideoSize::v1440p);
    QVERIFY(next.dlThumbnail && next.sponsorBlock);
    QCOMPARE(next.vFormat, VideoFormat::mp4);
}

// toString lists fields in a fixed order inside YtDlpConfig{...}, with enumerations in printed
// form and an absent audio format as null. The use-time flags and sponsorBlock are left out, so
// turning off useStartTime gives the same text as the defaults.
void TestRecords::toString_printsTheLogForm() {
    SettingDownloadMapper m;
    m.ytUrl = QStringLiteral("https://a.b/c");
    m.useStartTime = false; // not printed
    QCOMPARE(m.toString(),
             QStringLiteral(
                 "YtDlpConfig{ytUrl: https://a.b/c, startTime: 00:00:00, endTime: 00:00:00, "
                 "dlVideo: true, "
                 "dlAudio: false, dlThumbnail: false, dlSubtitles: false, vSize: VideoSize.v720p, "
                 "aBitrate: AudioBitrate.a128k, vFormat: VideoFormat.mp4, aFormat: null}"));
}

// Each row holds text as a saved record stores it, plus what the options must hold after
// toSettingMapper. An empty or unknown size becomes 1080p, not the 720p of new options. An unknown
// bitrate such as 1k becomes 128k, and an absent or unknown video format such as mov stays absent.
void TestRecords::toSettingMapper_fallbacks_data() {
    QTest::addColumn<QString>("vSize");
    QTest::addColumn<QString>("aBitrate");
    QTest::addColumn<QString>("vFormat"); // "-" for absent
    QTest::addColumn<int>("wantSize");
    QTest::addColumn<int>("wantBitrate");
    QTest::addColumn<bool>("wantVideoFormat");
    QTest::newRow("known values") << "480"
                                  << "256k"
                                  << "webm" << int(VideoSize::v480p) << int(AudioBitrate::a256k)
                                  << true;
    QTest::newRow("empty size is 1080")
        << ""
        << "128k"
        << "mp4" << int(VideoSize::v1080p) << int(AudioBitrate::a128k) << true;
    QTest::newRow("unknown size and bitrate")
        << "999"
        << "1k"
        << "mp4" << int(VideoSize::v1080p) << int(AudioBitrate::a128k) << true;
    QTest::newRow("absent video format")
        << "720"
        << "64k"
        << "-" << int(VideoSize::v720p) << int(AudioBitrate::a64k) << false;
    QTest::newRow("unknown video format")
        << "720"
        << "64k"
        << "mov" << int(VideoSize::v720p) << int(AudioBitrate::a64k) << false;
}

void TestRecords::toSettingMapper_fallbacks() {
    QFETCH(QString, vSize);
    QFETCH(QString, aBitrate);
    QFETCH(QString, vFormat);
    QFETCH(int, wantSize);
    QFETCH(int, wantBitrate);
    QFETCH(bool, wantVideoFormat);
    // Only dlVideo, size, bitrate and perhaps the video format are set. The URL comes in as the
    // argument, and the start time still comes out as 00:00:00.
    SettingDownload stored;
    stored.dlVideo = true;
    stored.vSize = vSize;
    stored.aBitrate = aBitrate;
    if (vFormat != QLatin1String("-"))
        stored.vFormat = vFormat;
    const SettingDownloadMapper m = stored.toSettingMapper(QStringLiteral("https://x.y/z"));
    QCOMPARE(m.ytUrl, QStringLiteral("https://x.y/z"));
    QCOMPARE(int(m.vSize), wantSize);
    QCOMPARE(int(m.aBitrate), wantBitrate);
    QCOMPARE(m.vFormat.has_value(), wantVideoFormat);
    QVERIFY(m.dlVideo);
    QCOMPARE(m.startTime, QStringLiteral("00:00:00"));
}

void TestRecords::savedRecord_roundTrips() {
    // These are audio-only options: giving m4a clears the default mp4. Start time 00:01:00 is kept
    // while its use flag is off.
    SettingDownloadMapper m = SettingDownloadMapper().set({.startTime = QStringLiteral("00:01:00"),
                                                           .useStartTime = false,
                                                           .dlVideo = false,
                                                           .dlAudio = true,
                                                           .aBitrate = AudioBitrate::a320k,
                                                           .aFormat = AudioFormat::m4a});
    // toSettingDownload writes id 1, enumerations as their values, the absent video format as
    // none, and its argument as isDownloadZir. Converting back with an empty URL must give options
    // equal to m, because m's own URL is empty; the unused start time also survives the trip.
    const SettingDownload saved = m.toSettingDownload(true);
    QCOMPARE(saved.id, 1);
    QCOMPARE(saved.vFormat, std::nullopt);
    QCOMPARE(saved.aFormat, QStringLiteral("m4a"));
    QCOMPARE(saved.aBitrate, QStringLiteral("320k"));
    QCOMPARE(saved.isDownloadZir, true);
    QCOMPARE(m.toSettingDownload(false).isDownloadZir, false);
    QCOMPARE(saved.toSettingMapper(QString()), m);
}

namespace {
// Two types used only as registry keys; Alpha carries a number so the test can tell its instances
// apart.
struct Alpha {
    int n = 0;
};
struct Beta {};
} // namespace

// The registry keys each instance by type and an optional name, so the unnamed Alpha and the Alpha
// named 7 are separate entries. Another name or another type finds nothing.
void TestRecords::registry_registerFindReplaceRemove() {
    ServiceRegistry registry;
    QVERIFY(!registry.find<Alpha>());
    auto first = std::make_shared<Alpha>(Alpha{1});
    registry.registerService(first);
    registry.registerService(std::make_shared<Alpha>(Alpha{7}), QStringLiteral("7"));
    QCOMPARE(registry.find<Alpha>()->n, 1);
    QCOMPARE(registry.find<Alpha>(QStringLiteral("7"))->n, 7);
    QVERIFY(!registry.find<Beta>());
    QVERIFY(!registry.find<Alpha>(QStringLiteral("8")));

    // A new unnamed Alpha takes the place of value 1 under that key; the entry named 7 is
    // unaffected.
    registry.registerService(std::make_shared<Alpha>(Alpha{2}));
    QCOMPARE(registry.find<Alpha>()->n, 2);
    QCOMPARE(first->n, 1); // the replaced instance lives on with its holders

    // remove hands back the instance it takes out and leaves the unnamed Alpha in place. Removing
    // a type that was never registered gives an empty pointer.
    QCOMPARE(registry.remove<Alpha>(QStringLiteral("7"))->n, 7);
    QVERIFY(!registry.find<Alpha>(QStringLiteral("7")));
    QVERIFY(registry.find<Alpha>());
    QVERIFY(!registry.remove<Beta>());
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
