// Reading a text file of links: what is a link, what is skipped, and what is reported back.
#include "test_support.h"

#include "utils/link_list.h"

#include <QTemporaryDir>

// Registering both list types lets QTest::addColumn and QFETCH carry them as data columns; without
// it the table columns for links, rejected lines and repeats would not compile.
Q_DECLARE_METATYPE(QList<LinkList::Line>)
Q_DECLARE_METATYPE(QList<LinkList::Repeat>)

namespace {
using Lines = QList<LinkList::Line>;
using Repeats = QList<LinkList::Repeat>;
} // namespace

class TestLinkList : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void file_thatCannotBeRead_fails();
    void file_isReadWhole();
};

// Each row gives raw bytes and the three lists readLinkList must yield. Line numbers are 1-based
// and count every physical line, blank and comment lines included.
void TestLinkList::read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("links");
    QTest::addColumn<Lines>("rejected");
    QTest::addColumn<Repeats>("repeated");

    QTest::newRow("empty") << QByteArray() << Lines{} << Lines{} << Repeats{};
    QTest::newRow("one link, no line end")
        << QByteArray("https://a.example/v/1") << Lines{{1, "https://a.example/v/1"}} << Lines{}
        << Repeats{};
    QTest::newRow("blank lines and comments keep the numbering")
        << QByteArray("# my list\n\n  \nhttp://a.example/1\n   # indented comment\n"
                      "https://b.example/2\n\n")
        << Lines{{4, "http://a.example/1"}, {6, "https://b.example/2"}} << Lines{} << Repeats{};
    QTest::newRow("CR LF line ends and blanks around")
        << QByteArray("https://a.example/1\r\n\t https://a.example/2 \r\n\r\n")
        << Lines{{1, "https://a.example/1"}, {2, "https://a.example/2"}} << Lines{} << Repeats{};
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFhttps://a.example/1\nhttps://a.example/2\n")
        << Lines{{1, "https://a.example/1"}, {2, "https://a.example/2"}} << Lines{} << Repeats{};
    QTest::newRow("a comment after a byte order mark")
        << QByteArray("\xEF\xBB\xBF# links\nhttps://a.example/1\n")
        << Lines{{2, "https://a.example/1"}} << Lines{} << Repeats{};
    // Only http and https links with a host are taken. Two links on one line, separated by a
    // blank, reject the whole line rather than splitting it.
    QTest::newRow("lines that are no link are reported with their numbers")
        << QByteArray("https://a.example/1\nnot a link\nftp://files.example/x\nexample.com/v\n"
                      "https://a.example/2 https://a.example/3\njavascript:alert(1)\n"
                      "https://a.example/4\n")
        << Lines{{1, "https://a.example/1"}, {7, "https://a.example/4"}}
        << Lines{{2, "not a link"},
                 {3, "ftp://files.example/x"},
                 {4, "example.com/v"},
                 {5, "https://a.example/2 https://a.example/3"},
                 {6, "javascript:alert(1)"}}
        << Repeats{};
    QTest::newRow("a link given twice is taken once")
        << QByteArray("https://a.example/1\nhttps://a.example/2\n https://a.example/1\r\n"
                      "https://a.example/1\n")
        << Lines{{1, "https://a.example/1"}, {2, "https://a.example/2"}} << Lines{}
        << Repeats{{3, 1}, {4, 1}};
    QTest::newRow("hostile lines stay one link or none")
        << QByteArray("https://a.example/v?x=\"--exec rm\"\nhttps://a.example/--exec\n--exec\n")
        << Lines{{2, "https://a.example/--exec"}}
        << Lines{{1, "https://a.example/v?x=\"--exec rm\""}, {3, "--exec"}} << Repeats{};
    // Bytes that are not UTF-8 still give a rejected line numbered 2, its text compared after
    // QString::fromUtf8 decoding.
    QTest::newRow("not UTF-8 text names the line")
        << QByteArray("https://a.example/1\n\xff\xfejunk\n") << Lines{{1, "https://a.example/1"}}
        << Lines{{2, QString::fromUtf8("\xff\xfejunk")}} << Repeats{};
}

void TestLinkList::read() {
    QFETCH(QByteArray, text);
    QFETCH(Lines, links);
    QFETCH(Lines, rejected);
    QFETCH(Repeats, repeated);
    // Decoding, byte order mark removal and line splitting all happen inside readLinkList, since
    // it receives undecoded bytes.
    const LinkList list = readLinkList(text);
    QCOMPARE(list.links, links);
    QCOMPARE(list.rejected, rejected);
    QCOMPARE(list.repeated, repeated);
}

// The temporary folder is empty, so the path cannot exist. The failure must come back as an error
// Result whose message names the file.
void TestLinkList::file_thatCannotBeRead_fails() {
    QTemporaryDir dir;
    const Result<LinkList> list = readLinkListFile(dir.filePath(QStringLiteral("missing.txt")));
    QVERIFY(!list);
    QVERIFY2(list.error().contains(QLatin1String("missing.txt")), qPrintable(list.error()));
}

// With 5000 lines, reading only part of the file would show up as a short list. The last entry
// must also keep line number 5000.
void TestLinkList::file_isReadWhole() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("links.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 5000; ++i)
        file.write(QStringLiteral("https://a.example/v/%1\n").arg(i).toUtf8());
    file.close();
    const Result<LinkList> list = readLinkListFile(file.fileName());
    QVERIFY_OK(list);
    QCOMPARE(list->links.size(), 5000);
    QCOMPARE(list->links.last(), (LinkList::Line{5000, "https://a.example/v/5000"}));
}

QTEST_GUILESS_MAIN(TestLinkList)
#include "test_link_list.moc"
