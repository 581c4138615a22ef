// A writer killed with SIGKILL at random moments never damages the store or loses a write
// that had returned.
#include "data/store.h"
#include "test_support.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class TestStoreCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWriter_leavesAnIntactStoreWithEveryReturnedWrite();
};

static QString integrityCheck(const QString &dbFile) {
    const QString name = QStringLiteral("integrity");
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbFile);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                answer = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return answer;
}

void TestStoreCrash::killedWriter_leavesAnIntactStoreWithEveryReturnedWrite() {
    TempResourceDirs dirs;
    const QString storeDir = dirs.path(QStringLiteral("objectbox1"));
    QHash<qint64, int> returned; // id -> last percent whose write returned
    int kills = 0;
    for (; kills < 24; ++kills) {
        QProcess writer;
        writer.start(QStringLiteral(STORE_CRASH_WRITER), {storeDir});
        QVERIFY(writer.waitForStarted());
        // Killed only once the root folders exist, as after any start-up; the random moment
        // falls among the file writes.
        while (!writer.canReadLine())
            QVERIFY2(writer.waitForReadyRead(10000), "the writer never got ready");
        QCOMPARE(writer.readLine(), QByteArray("READY\n"));
        QTest::qWait(int(QRandomGenerator::global()->bounded(260)));
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QString out = QString::fromUtf8(writer.readAllStandardOutput());
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 2) // a line cut by the kill is ignored
                returned[parts[0].toLongLong()] =
                    std::max(returned.value(parts[0].toLongLong()), parts[1].toInt());
        }

        QCOMPARE(integrityCheck(storeDir + QStringLiteral("/library.db")), QStringLiteral("ok"));
        auto box = ObjectBox::open(storeDir);
        QVERIFY2(box.ok(), qPrintable(box.error()));
        for (auto it = returned.cbegin(); it != returned.cend(); ++it) {
            const auto file = box.value()->getFile(it.key());
            QVERIFY2(
                file,
                qPrintable(QStringLiteral("item %1 lost after kill %2").arg(it.key()).arg(kills)));
            QVERIFY(file->percentDownloaded >= it.value());
            QCOMPARE(file->metadata()->title, QStringLiteral("crash"));
            QCOMPARE(file->parentFolders, (QList<qint64>{1, 6}));
        }
        QCOMPARE(box.value()->getAllFolders().size(), 7);
    }
    QVERIFY(returned.size() > kills); // the writer really wrote between kills
    qInfo("%d kills, %lld items checked", kills, qint64(returned.size()));
}

QTEST_GUILESS_MAIN(TestStoreCrash)
#include "test_store_crash.moc"
