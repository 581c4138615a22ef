// The media extras' defaults in the settings store and the CLI's flags for them.
#include "cli_options.h"
#include "data/media_extras_settings.h"
#include "data/storage_services.h"
#include "test_support.h"

#include <QFile>
#include <QTest>

// Checks how the media extras options are read, stored and overridden. A fresh StorageService
// gives a default-built MediaExtras. Raw keys written into settings.ini are parsed, or dropped in
// favour of the defaults. The media_extras_settings setters refuse bad input and store good input
// in a normalised form. CliOptions::parse followed by applyTo lays download flags over extras
// taken from the settings. Each test creates a TempResourceDirs before StorageService::init, so
// the store reads from a throwaway resource folder. Registering MediaExtras as a metatype lets it
// sit in QTest data columns.
Q_DECLARE_METATYPE(MediaExtras)

class TestExtrasOptions : public QObject {
    Q_OBJECT
private slots:
    void freshSettings_giveTheDefaults();
    void storedValues_readOrFallBack_data();
    void storedValues_readOrFallBack();
    void setters_refuseWhatIsNotValid();
    void cliFlags_changeTheSettingsDefaults_data();
    void cliFlags_changeTheSettingsDefaults();
    void cliFlags_badValuesSayWhy_data();
    void cliFlags_badValuesSayWhy();
};

// The first QCOMPARE pins the whole struct to its default constructor. The checks after it name
// the defaults that matter, so a changed default fails on a named field.
void TestExtrasOptions::freshSettings_giveTheDefaults() {
    TempResourceDirs dirs;
    StorageService s;
    QVERIFY_OK(s.init());
    const MediaExtras e = media_extras_settings::read(s);
    QCOMPARE(e, MediaExtras());
    // Cover art, metadata and chapters on; no subtitles, no SponsorBlock, no limit.
    QVERIFY(e.cover && e.metadata && e.chapters);
    QVERIFY(e.subtitleLanguages.isEmpty());
    QCOMPARE(e.sponsorBlock, MediaExtras::SponsorBlock::off);
    // The codec default of compatible matters: the CLI test's base uses best, so a flag that sets
    // compatible again is visible.
    QCOMPARE(e.codec, MediaExtras::Codec::compatible);
    QVERIFY(e.speedLimit.isEmpty() && e.sponsorBlockApi.isEmpty());
}

// Each row is raw INI text and the MediaExtras expected back from it.
void TestExtrasOptions::storedValues_readOrFallBack_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<MediaExtras>("expected");
    MediaExtras set;
    set.subtitleLanguages = {"en", "de"};
    set.autoSubtitles = true;
    set.subtitlesBeside = true;
    set.subtitleFileFormat = QStringLiteral("vtt");
    set.cover = set.metadata = set.chapters = false;
    set.sponsorBlock = MediaExtras::SponsorBlock::remove;
    set.sponsorCategories = {"sponsor", "intro"};
    set.sponsorBlockApi = QStringLiteral("http://127.0.0.1:8080/sb");
    set.codec = MediaExtras::Codec::best;
    set.speedLimit = QStringLiteral("2M");
    // Shows the reader's rules. A quoted comma list is split and trimmed ("en, de" gives en and
    // de), booleans are the words true and false, and the speed 2m comes back upper-cased as 2M.
    QTest::newRow("every key") << QByteArray(
                                      "subtitleLanguages=\"en, de\"\nautoSubtitles=true\n"
                                      "subtitlesBeside=true\nsubtitleFileFormat=vtt\n"
                                      "embedCover=false\nembedMetadata=false\nembedChapters=false\n"
                                      "sponsorBlockMode=remove\nsponsorBlockCategories=\"sponsor,"
                                      "intro\"\nsponsorBlockApi=http://127.0.0.1:8080/sb\n"
                                      "codecPreference=best\nspeedLimit=2m")
                               << set;
    // Each value breaks a rule: a language list split by a blank, an unknown subtitle format, a
    // non-boolean, an unknown mode, category or codec, an ftp address, and a speed without a
    // number. Since each falls back, the whole result equals MediaExtras().
    QTest::newRow("not valid: the defaults")
        << QByteArray("subtitleLanguages=\"en de\"\nsubtitleFileFormat=ass\nembedCover=maybe\n"
                      "sponsorBlockMode=skip\nsponsorBlockCategories=ads\n"
                      "sponsorBlockApi=ftp://x\ncodecPreference=av1\nspeedLimit=fast")
        << MediaExtras();
}

// The file is written before init, so the store opens with these keys already present.
void TestExtrasOptions::storedValues_readOrFallBack() {
    QFETCH(QByteArray, lines);
    QFETCH(MediaExtras, expected);
    TempResourceDirs dirs;
    QFile f(dirs.resource() + QStringLiteral("/settings.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The [General] header is added here so each row can hold bare key=value lines.
    f.write("[General]\n" + lines + "\n");
    f.close();
    StorageService s;
    QVERIFY_OK(s.init());
    QCOMPARE(media_extras_settings::read(s), expected);
}

// A rejected call returns a failing status. The read-back at the end shows only accepted values,
// in normalised form.
void TestExtrasOptions::setters_refuseWhatIsNotValid() {
    TempResourceDirs dirs;
    StorageService s;
    QVERIFY_OK(s.init());
    using namespace media_extras_settings;
    // Blanks around each code are trimmed and the comma split gives en and pt-BR. A blank inside a
    // code, as in the next call, is refused.
    QVERIFY_OK(setSubtitleLanguages(s, QStringLiteral(" en , pt-BR ")));
    QVERIFY(!setSubtitleLanguages(s, QStringLiteral("en --exec")));
    // 500k is stored and read back as 500K. A negative rate is refused.
    QVERIFY_OK(setSpeedLimit(s, QStringLiteral("500k")));
    QVERIFY(!setSpeedLimit(s, QStringLiteral("-1M")));
    QVERIFY(!setCodec(s, QStringLiteral("h264")));
    // Codec names match case-insensitively: Small becomes Codec::small, while h264 is no known
    // name.
    QVERIFY_OK(setCodec(s, QStringLiteral("Small")));
    // The mode must be remove or mark. skip is refused, mark is kept.
    QVERIFY(!setSponsorBlock(s, QStringLiteral("skip")));
    QVERIFY_OK(setSponsorBlock(s, QStringLiteral("mark")));
    // One unknown category refuses the whole list, so the valid sponsor entry is not stored from
    // it either.
    QVERIFY(!setSponsorCategories(s, QStringLiteral("sponsor,ads")));
    // The file URL is refused and the https one is stored as given.
    QVERIFY(!setSponsorBlockApi(s, QStringLiteral("file:///etc/passwd")));
    QVERIFY_OK(setSponsorBlockApi(s, QStringLiteral("https://sb.example.org")));
    const MediaExtras e = read(s);
    QCOMPARE(e.subtitleLanguages, (QStringList{"en", "pt-BR"}));
    QCOMPARE(e.speedLimit, QStringLiteral("500K"));
    QCOMPARE(e.codec, MediaExtras::Codec::small);
    QCOMPARE(e.sponsorBlock, MediaExtras::SponsorBlock::mark);
    QCOMPARE(e.sponsorCategories, QStringList{"sponsor"});
    QCOMPARE(e.sponsorBlockApi, QStringLiteral("https://sb.example.org"));
    // An empty string clears the limit instead of failing validation.
    QVERIFY_OK(setSpeedLimit(s, QString())); // off again
    QVERIFY(read(s).speedLimit.isEmpty());
}

// Every expected value starts from base, whose codec best matches the settings the test body
// passes to applyTo. Each row changes only what its flags should change, so a field touched by
// accident fails the comparison.
void TestExtrasOptions::cliFlags_changeTheSettingsDefaults_data() {
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<MediaExtras>("expected");
    MediaExtras base;
    base.codec = MediaExtras::Codec::best; // as if the settings said so
    QTest::newRow("none: the settings") << QStringList{} << base;
    MediaExtras subs = base;
    subs.subtitleLanguages = {"en", "de"};
    subs.autoSubtitles = true;
    subs.subtitlesBeside = true;
    QTest::newRow("subtitles") << QStringList{"--subs", "en,de", "--auto-subs", "--subs-beside"}
                               << subs;
    MediaExtras off = base;
    off.cover = off.metadata = off.chapters = false;
    QTest::newRow("nothing embedded")
        << QStringList{"--no-cover", "--no-metadata", "--no-chapters"} << off;
    MediaExtras sponsor = base;
    sponsor.sponsorBlock = MediaExtras::SponsorBlock::mark;
    sponsor.sponsorCategories = {"intro", "outro"};
    // Setting compatible here shows that --codec overrides the settings' best, not only empty
    // fields.
    sponsor.codec = MediaExtras::Codec::compatible;
    // 1.5m comes back as 1.5M, so fractional speeds pass and the suffix is upper-cased.
    sponsor.speedLimit = QStringLiteral("1.5M");
    QTest::newRow("SponsorBlock, codec, speed")
        << QStringList{"--sponsorblock", "mark:intro,outro", "--codec",
                       "compatible",     "--limit-rate",     "1.5m"}
        << sponsor;
    MediaExtras removeDefault = base;
    removeDefault.sponsorBlock = MediaExtras::SponsorBlock::remove;
    // With remove and no categories, sponsorCategories keeps base's own value, which the row name
    // gives as sponsor.
    QTest::newRow("remove without categories: sponsor")
        << QStringList{"--sponsorblock", "remove"} << removeDefault;
}

// Parses a download command with a fixed URL plus the row's flags. It then applies them to a
// SettingDownloadMapper whose extras codec is best, matching base in the data function.
void TestExtrasOptions::cliFlags_changeTheSettingsDefaults() {
    QFETCH(QStringList, flags);
    QFETCH(MediaExtras, expected);
    const Result<CliOptions> o =
        CliOptions::parse(QStringList{"download", "http://127.0.0.1/x"} + flags);
    // QVERIFY2 prints the parse error, so a row that fails to parse says why.
    QVERIFY2(o.ok(), qPrintable(o.error()));
    SettingDownloadMapper settings;
    settings.extras.codec = MediaExtras::Codec::best;
    QCOMPARE(o->applyTo(settings).extras, expected);
}

// Each row pairs bad flags with the start of the expected message. The body matches it with
// startsWith, so text after it may vary.
void TestExtrasOptions::cliFlags_badValuesSayWhy_data() {
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("error");
    QTest::newRow("language with a blank")
        << QStringList{"--subs", "en de"} << "--subs: \"en de\" is not a language code";
    // A value beginning with -- is taken as the language and refused, not read as the next option.
    QTest::newRow("language as an option")
        << QStringList{"--subs", "--exec"} << "--subs: \"--exec\" is not a language code";
    // --auto-subs without --subs is refused with its own message.
    QTest::newRow("auto captions without languages")
        << QStringList{"--auto-subs"} << "--auto-subs needs --subs LANGS";
    QTest::newRow("SponsorBlock mode") << QStringList{"--sponsorblock", "skip"}
                                       << "--sponsorblock: \"skip\" is not remove or mark";
    QTest::newRow("SponsorBlock category")
        << QStringList{"--sponsorblock", "remove:ads"}
        << "--sponsorblock: \"ads\" is not a SponsorBlock category";
    QTest::newRow("codec") << QStringList{"--codec", "av1"}
                           << "--codec: \"av1\" is not one of compatible, best, small";
    QTest::newRow("rate") << QStringList{"--limit-rate", "fast"}
                          << "--limit-rate: \"fast\" is not a speed such as 500K or 2M";
    // A flag last in the list, with no value after it, gets a message of its own.
    QTest::newRow("rate missing") << QStringList{"--limit-rate"} << "--limit-rate needs a value";
}

// Uses the same command prefix as the success test, so only the flags differ.
void TestExtrasOptions::cliFlags_badValuesSayWhy() {
    QFETCH(QStringList, flags);
    QFETCH(QString, error);
    const Result<CliOptions> o =
        CliOptions::parse(QStringList{"download", "http://127.0.0.1/x"} + flags);
    QVERIFY(!o.ok());
    QVERIFY2(o.error().startsWith(error), qPrintable(o.error()));
}

QTEST_GUILESS_MAIN(TestExtrasOptions)
#include "test_extras_options.moc"
