// Paths, the file service, the error log and the name and time helpers.
#include "data/store.h"
#include "domain/services/files_services.h"
#include "shell/result_name.h"
#include "shell/work_directory.h"
#include "test_support.h"
#include "utils/convert_name.h"
#include "utils/convert_time.h"
#include "utils/format_date.h"
#include "utils/log_error.h"

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Exercises the path and file helpers: filename cleaning, result naming, time and date text
// conversion, the daily error log, resource path setup, and FileService's folder, listing,
// deletion and tool lookup. FileService is reached through instance(), so tests call init on it
// again inside a fresh TempResourceDirs. The tests rely on TempResourceDirs to redirect the
// resource and document folders. initTestCase turns on QStandardPaths test mode before any slot
// runs. The record-deletion test also installs an ObjectBox store and removes it again through a
// scope guard.
class TestFilesAndHelpers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sanitizeFilename_data();
    void sanitizeFilename();
    void chooseResultName_controlCharactersBecomeBlanks_data();
    void chooseResultName_controlCharactersBecomeBlanks();
    void timeToSeconds_data();
    void timeToSeconds();
    void secondsToHMS_data();
    void secondsToHMS();
    void shortenTimeFormat_data();
    void shortenTimeFormat();
    void formatDateString_data();
    void formatDateString();
    void errorLog_namesTheDayAndAppendsLines();
    void initResourcePath_usesThePlatformFolders();
    void fileService_downloadFolder();
    void fileService_unusableFolderIsRefused_data();
    void fileService_unusableFolderIsRefused();
    void fileService_listDeleteExist();
    void deleteFileWithId_removesOnlyTheRecordsOwnFile_data();
    void deleteFileWithId_removesOnlyTheRecordsOwnFile();
    void toolPaths_preferTheToolFolder();
};

// Creates or truncates the file with the given content. A QVERIFY2 inside this void helper returns
// only from touch, so a failed open is reported but the caller carries on.
static void touch(const QString &path, const QByteArray &content = "x") {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// The forbidden characters are dropped, blank runs fold to one and the ends are trimmed. So "  a:b
// /  c?  " loses its colon, slash and question mark, then folds and trims to "ab c". Tabs and
// non-ASCII letters pass through.
void TestFilesAndHelpers::sanitizeFilename_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("forbidden and blanks") << "  a:b  /  c?  "
                                          << "ab c";
    QTest::newRow("every forbidden char") << "<>:/\\|?*\"x"
                                          << "x";
    QTest::newRow("blank runs fold") << "a     b"
                                     << "a b";
    QTest::newRow("others kept") << "Ünïcode #1 & (x) [y] 漢字.mp4"
                                 << "Ünïcode #1 & (x) [y] 漢字.mp4";
    // A name made only of forbidden characters comes back empty.
    QTest::newRow("only forbidden") << "???"
                                    << "";
    QTest::newRow("tabs are not blanks") << "a\t\tb"
                                         << "a\t\tb";
}

void TestFilesAndHelpers::sanitizeFilename() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::sanitizeFilename(in), out);
}

// Unlike sanitizeFilename, chooseResultName turns control characters into blanks before folding.
// That is why tabs collapse here but are kept by sanitizeFilename.
void TestFilesAndHelpers::chooseResultName_controlCharactersBecomeBlanks_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fileName");
    // No file name on any system can hold a NUL; Windows refuses the other control characters.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "id"
                         << "a b.mp4";
    QTest::newRow("line break") << "Line one\nLine two"
                                << "id"
                                << "Line one Line two.mp4";
    QTest::newRow("tabs fold like blanks") << "a\t\tb"
                                           << "id"
                                           << "a b.mp4";
    // The escape character becomes a blank that trimming removes, leaving the printable rest.
    QTest::newRow("escape sequence") << "\x1b[31mred"
                                     << "id"
                                     << "[31mred.mp4";
    // A title with nothing printable falls back to the id, and the id is cleaned the same way, as
    // the last row shows.
    QTest::newRow("only control characters: the id") << "\x01\x02"
                                                     << "abc"
                                                     << "abc.mp4";
    QTest::newRow("the id too") << "" << QStringLiteral("x") + QChar(0) << "x.mp4";
}

void TestFilesAndHelpers::chooseResultName_controlCharactersBecomeBlanks() {
    QFETCH(QString, title);
    QFETCH(QString, id);
    QFETCH(QString, fileName);
    const QTemporaryDir downloads;
    VideoInfo info;
    info.title = title;
    info.id = id;
    // A fresh temporary folder and 7 are passed in, and only the file name of the result is
    // compared.
    QCOMPARE(chooseResultName(info, downloads.path(), 7, QStringLiteral("mp4")).fileName, fileName);
}

// One to three colon-separated integers, read from the right as seconds, minutes, hours, with no
// padding needed and no hour cap. 01:02:03 gives 3600 + 120 + 3 = 3723. Four parts, letters, empty
// text and fractional seconds are errors.
void TestFilesAndHelpers::timeToSeconds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: an error
    QTest::newRow("h:m:s") << "01:02:03" << qint64(3723);
    QTest::newRow("seconds only") << "90" << qint64(90);
    QTest::newRow("m:s") << "2:05" << qint64(125);
    QTest::newRow("unpadded") << "1:2:3" << qint64(3723);
    QTest::newRow("large hours") << "100:00:00" << qint64(360000);
    QTest::newRow("four parts") << "1:2:3:4" << qint64(-1);
    QTest::newRow("not a number") << "aa:bb" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("decimal part") << "00:00:01.5" << qint64(-1);
}

void TestFilesAndHelpers::timeToSeconds() {
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    const auto result = ::timeToSeconds(text);
    // Error rows also pin the message, which ends with the input as given.
    if (seconds < 0) {
        QVERIFY(!result.ok());
        QCOMPARE(result.error(), QStringLiteral("Invalid time format: ") + text);
    } else {
        QVERIFY_OK(result);
        QCOMPARE(*result, seconds);
    }
}

void TestFilesAndHelpers::secondsToHMS_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("3723") << qint64(3723) << "01:02:03";
    QTest::newRow("0") << qint64(0) << "00:00:00";
    QTest::newRow("59") << qint64(59) << "00:00:59";
    QTest::newRow("3600") << qint64(3600) << "01:00:00";
    QTest::newRow("360000") << qint64(360000) << "100:00:00";
}

// Each value is also parsed back through timeToSeconds, so both directions agree. Hours go past
// 99: 360000 gives 100:00:00.
void TestFilesAndHelpers::secondsToHMS() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(::secondsToHMS(seconds), text);
    QCOMPARE(*::timeToSeconds(text), seconds);
}

// Needs exactly three parts. Each is padded to two digits and a zero hour part is dropped, so
// 00:03:05 becomes 03:05 and 1:2:3 becomes 01:02:03.
void TestFilesAndHelpers::shortenTimeFormat_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out"); // "" for an error
    QTest::newRow("drops zero hours") << "00:03:05"
                                      << "03:05";
    QTest::newRow("pads all parts") << "1:2:3"
                                    << "01:02:03";
    QTest::newRow("zero") << "00:00:00"
                          << "00:00";
    QTest::newRow("two parts") << "03:05"
                               << "";
    QTest::newRow("letters") << "a:b:c"
                             << "";
}

void TestFilesAndHelpers::shortenTimeFormat() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    const auto result = ::shortenTimeFormat(in);
    // An empty expected text stands for an error, so ok() must match whether one is expected.
    QCOMPARE(result.ok(), !out.isEmpty());
    if (result)
        QCOMPARE(*result, out);
}

// Takes a date with an optional time, after a blank or a T, and gives day-month-year without zero
// padding, so 2025-03-05 becomes 5-3-2025.
void TestFilesAndHelpers::formatDateString_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out"); // "" for an error
    QTest::newRow("blank separator, micros") << "2025-03-05 14:03:09.123456"
                                             << "5-3-2025";
    QTest::newRow("iso with ms") << "2025-12-31T23:59:59.999"
                                 << "31-12-2025";
    QTest::newRow("date only") << "2024-02-29"
                               << "29-2-2024";
    QTest::newRow("not a date") << "yesterday"
                                << "";
    // The app's own date-time text must parse back to today in the same shape.
    QTest::newRow("own form") << localDateTimeText() << dayMonthYear(QDate::currentDate());
}

void TestFilesAndHelpers::formatDateString() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    const auto result = ::formatDateString(in);
    QCOMPARE(result.ok(), !out.isEmpty());
    if (result)
        QCOMPARE(*result, out);
}

// The log file name holds the unpadded day-month-year, the same shape formatDateString gives.
void TestFilesAndHelpers::errorLog_namesTheDayAndAppendsLines() {
    TempResourceDirs dirs;
    QCOMPARE(errorLogPath(QDate(2025, 3, 5)),
             dirs.resource() + QStringLiteral("/log_error_5-3-2025.txt"));
    // Both lines go to today's file. Splitting on the newline leaves a trailing empty item, hence
    // three pieces for two lines.
    QVERIFY(logToErrorFile(QStringLiteral("first")));
    QVERIFY(logToErrorFile(QStringLiteral("second \u00e9")));
    QFile log(errorLogPath(QDate::currentDate()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    // Each line holds a time whose parts have no leading zero, a colon and blank, the message, and
    // one trailing blank before the newline.
    static const QRegularExpression shape(
        QStringLiteral("^([1-9]?\\d):([1-9]?\\d):([1-9]?\\d): (.*) $"));
    QVERIFY2(shape.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(shape.match(lines[0]).captured(4), QStringLiteral("first"));
    QCOMPARE(shape.match(lines[1]).captured(4), QStringLiteral("second \u00e9"));
    QCOMPARE(lines[2], QString());

    // A resource path that runs through a plain file means the log folder cannot be made.
    // logToErrorFile must then return false, and ignoreMessage expects its warning.
    const QString blocker = dirs.path(QStringLiteral("blocker"));
    touch(blocker);
    setResourcePaths(blocker + QStringLiteral("/inside"), dirs.document());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Cannot write the error log")));
    QVERIFY(!logToErrorFile(QStringLiteral("nowhere")));
}

// Both debug lines are expected. With test mode on, the folders compared are the test locations,
// and the resource folder must exist afterwards.
void TestFilesAndHelpers::initResourcePath_usesThePlatformFolders() {
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^pathResource: .+")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^pathDocument: .+")));
    initResourcePath();
    QCOMPARE(pathResource(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(pathDocument(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(QFileInfo(pathResource()).isDir());
}

void TestFilesAndHelpers::fileService_downloadFolder() {
    TempResourceDirs dirs;
    FileService &files = FileService::instance();
    // The debug line is matched exactly, with nothing after the colon for the empty argument.
    QTest::ignoreMessage(QtDebugMsg, "FileService init path: ");
    QVERIFY_OK(files.init(QString()));
    QCOMPARE(files._baseDir(), dirs.document() + QStringLiteral("/Morvane"));
    QVERIFY(QFileInfo(files._baseDir()).isDir());

    const QString chosen = dirs.path(QStringLiteral("deep/new/folder"));
    QVERIFY_OK(files.init(chosen));
    QCOMPARE(files._baseDir(), chosen);
    QVERIFY(QFileInfo(chosen).isDir());
}

// "@" is replaced in both columns before use. Each error is matched as a prefix, so system detail
// after it may differ.
void TestFilesAndHelpers::fileService_unusableFolderIsRefused_data() {
    QTest::addColumn<QString>("folder"); // "@" stands for the test's temporary folder
    QTest::addColumn<QString>("error");
    QTest::newRow("below a file") << "@/a-file/below"
                                  << "Cannot create the folder @/a-file/below";
    QTest::newRow("a file") << "@/a-file"
                            << "Cannot create the folder @/a-file";
    // A folder that exists and takes no files, for root too.
    QTest::newRow("takes no files") << "/proc"
                                    << "Cannot write to the folder /proc: ";
    // A relative path is refused with a message of its own.
    QTest::newRow("relative") << "Videos"
                              << "The download folder must be a full path: Videos";
}

// The service is first set to previous, so the test can show that a refused init keeps the old
// folder.
void TestFilesAndHelpers::fileService_unusableFolderIsRefused() {
    QFETCH(QString, folder);
    QFETCH(QString, error);
    TempResourceDirs dirs;
    touch(dirs.path(QStringLiteral("a-file")));
    FileService &files = FileService::instance();
    const QString previous = dirs.path(QStringLiteral("previous"));
    QVERIFY_OK(files.init(previous));
    folder.replace(QLatin1Char('@'), dirs.root());
    error.replace(QLatin1Char('@'), dirs.root());

    const Status s = files.init(folder);
    QVERIFY(!s.ok());
    QVERIFY2(s.error().startsWith(error), qPrintable(s.error()));
    QCOMPARE(files._baseDir(), previous); // the refused folder is never taken
    // Hidden entries are listed too, so the folder must be entirely empty.
    QCOMPARE(QDir(previous).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList()); // the write test leaves nothing behind
}

// listFiles includes subfolders, while isExistFile and deleteFile act only on files. A missing
// file or a folder is left as it was.
void TestFilesAndHelpers::fileService_listDeleteExist() {
    TempResourceDirs dirs;
    FileService &files = FileService::instance();
    QVERIFY_OK(files.init(dirs.path(QStringLiteral("dl"))));
    QVERIFY(files.listFiles().isEmpty());
    touch(files._baseDir() + QStringLiteral("/a.mp4"));
    QVERIFY(QDir().mkpath(files._baseDir() + QStringLiteral("/7")));
    QCOMPARE(files.listFiles().size(), 2);
    QVERIFY(files.isExistFile(files._baseDir() + QStringLiteral("/a.mp4")));
    QVERIFY(!files.isExistFile(files._baseDir() + QStringLiteral("/7")));
    files.deleteFile(files._baseDir() + QStringLiteral("/a.mp4"));
    files.deleteFile(files._baseDir() + QStringLiteral("/missing.mp4"));
    files.deleteFile(files._baseDir() + QStringLiteral("/7")); // a folder is not a file
    QCOMPARE(files.listFiles(), QStringList{files._baseDir() + QStringLiteral("/7")});
    // The folder is removed from under the service, and listFiles then gives an empty list rather
    // than failing.
    QVERIFY_OK(files.init(dirs.path(QStringLiteral("dl2"))));
    QDir(dirs.path(QStringLiteral("dl2"))).removeRecursively();
    QVERIFY(files.listFiles().isEmpty());
}

// Deleting record 3 removes its own stored file and its work folder, and nothing else: never a
// file another record holds, never one outside the download folder, never a user's file whose
// name merely looks like a download of item 3.
void TestFilesAndHelpers::deleteFileWithId_removesOnlyTheRecordsOwnFile_data() {
    QTest::addColumn<QString>("path");      // record 3's path; {dl} is the download folder
    QTest::addColumn<QString>("otherPath"); // record 4's path
    QTest::addColumn<bool>("removed");
    QTest::newRow("its own file") << "{dl}/Clip.mp4"
                                  << "{dl}/Other.mp4" << true;
    QTest::newRow("another record holds it") << "{dl}/Clip.mp4"
                                             << "{dl}/Clip.mp4" << false;
    QTest::newRow("outside the download folder") << "{data}/Clip.mp4"
                                                 << "" << false;
    QTest::newRow("a way out through ..") << "{dl}/../Clip.mp4"
                                          << "" << false;
    QTest::newRow("a link inside that points out") << "{dl}/link.mp4"
                                                   << "" << false;
    // Gone.mp4 is never created, so the record points at nothing; the row expects no removal and a
    // clean finish.
    QTest::newRow("already removed by the user") << "{dl}/Gone.mp4"
                                                 << "" << false;
}

void TestFilesAndHelpers::deleteFileWithId_removesOnlyTheRecordsOwnFile() {
    QFETCH(QString, path);
    QFETCH(QString, otherPath);
    QFETCH(bool, removed);
    TempResourceDirs dirs;
    // The scope guard uninstalls the store even when a check leaves the test early.
    auto box = ObjectBox::create();
    QVERIFY_OK(box);
    installObjectBox(std::move(box).value());
    const auto uninstall = qScopeGuard([] { installObjectBox(nullptr); });
    FileService &files = FileService::instance();
    QVERIFY_OK(files.init(dirs.path(QStringLiteral("dl"))));
    const QString dl = files._baseDir();
    auto expand = [&](QString p) {
        return p.replace(QStringLiteral("{dl}"), dl)
            .replace(QStringLiteral("{data}"), dirs.resource());
    };
    path = expand(path);
    otherPath = expand(otherPath);
    // Decoys: Episode_3.mp4 and 3.mp4 carry the id 3 in their names. Copies of Clip.mp4 sit in the
    // resource folder and in the temporary root, which is where {dl}/../Clip.mp4 points.
    for (const QString &name : {QStringLiteral("Clip.mp4"), QStringLiteral("Other.mp4"),
                                QStringLiteral("Episode_3.mp4"), QStringLiteral("3.mp4")})
        touch(dl + QLatin1Char('/') + name);
    touch(dirs.resource() + QStringLiteral("/Clip.mp4"));
    touch(dirs.path(QStringLiteral("Clip.mp4")));
    // The link lies inside the download folder by name, while its target is the resource folder's
    // copy.
    QVERIFY(QFile::link(dirs.resource() + QStringLiteral("/Clip.mp4"), dl + "/link.mp4"));

    // Records are added in order and must get ids 1 to 4. Only 3 and 4 have paths, so record 4 can
    // claim the same file as record 3.
    for (int i = 1; i <= 4; ++i) {
        ZirFile record;
        record.url = QStringLiteral("https://example.org/%1").arg(i);
        record.path = i == 3 ? path : i == 4 ? otherPath : QString();
        QVERIFY_OK(objectbox()->addFile(record, {}));
        QCOMPARE(record.id, i);
    }
    // Work folder 3 gets a part file. The whole folder must be gone afterwards, whatever the row.
    const WorkDirectory work(3);
    QVERIFY_OK(work.create());
    touch(work.filePath(QStringLiteral("input.mp4.part")));

    files.deleteFileWithId(3);
    // The path must be gone exactly when removed is true, or when it never existed, as with
    // Gone.mp4.
    QCOMPARE(!QFileInfo::exists(path), removed || path.endsWith(QLatin1String("Gone.mp4")));
    QVERIFY(!QFileInfo::exists(work.path()));
    for (const QString &kept : {dl + "/Episode_3.mp4", dl + "/3.mp4", dl + "/Other.mp4",
                                dirs.resource() + "/Clip.mp4", dirs.path("Clip.mp4")})
        QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
}

// With no bundled copy, ytDlpWinexe gives the yt-dlp found on PATH, or else the bundled path. Once
// an executable script that prints a version sits in the tool folder, that copy is chosen.
void TestFilesAndHelpers::toolPaths_preferTheToolFolder() {
    TempResourceDirs dirs;
    FileService &files = FileService::instance();
    QVERIFY(QDir().mkpath(FileService::toolDirectory()));
    const QString bundled = FileService::toolDirectory() + QStringLiteral("/yt-dlp");
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (onPath.isEmpty())
        QCOMPARE(files.ytDlpWinexe(), bundled);
    else
        QCOMPARE(files.ytDlpWinexe(), onPath);
    touch(bundled, "#!/bin/sh\necho 2024.01.01\n"); // a copy is used when it answers
    QFile::setPermissions(bundled, QFile::permissions(bundled) | QFile::ExeOwner);
    QCOMPARE(files.ytDlpWinexe(), bundled);
    // Only the final name of the ffmpeg path is checked, not its folder.
    QVERIFY(files.ffmpegPathWinexe().endsWith(QLatin1String("ffmpeg")));
}

QTEST_GUILESS_MAIN(TestFilesAndHelpers)
#include "test_files_and_helpers.moc"
