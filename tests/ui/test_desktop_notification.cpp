// The desktop notification against a notification service of the test's own, on a private
// session bus: the body is escaped exactly when the service reads it as markup, and the
// summary (which carries a copied link) goes as it is, being plain text by the protocol.
#include "notifications/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

namespace {
// The freedesktop notification service, as a desktop would run it.
class NotificationService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString summary;
        QString body;
        QStringList actions;
    };
    QStringList capabilities;
    int asked = 0;
    QList<Shown> shown;

public slots:
    QStringList GetCapabilities() {
        ++asked;
        return capabilities;
    }
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int) {
        shown.append({summary, body, actions});
        return uint(shown.size());
    }
};

const QString kMarkedUp =
    QStringLiteral("<img src='http://127.0.0.1:9/x.png'> Fish & <b>chips</b>");
} // namespace

class TestDesktopNotification : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bodyIsEscapedOnlyForAServiceThatReadsMarkup_data();
    void bodyIsEscapedOnlyForAServiceThatReadsMarkup();

private:
    QDBusConnection m_bus{QStringLiteral("none")};
    NotificationService m_service;
};

void TestDesktopNotification::initTestCase() {
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
    QVERIFY(m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_service,
                                 QDBusConnection::ExportAllSlots));
    QVERIFY(m_bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void TestDesktopNotification::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

void TestDesktopNotification::bodyIsEscapedOnlyForAServiceThatReadsMarkup_data() {
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    QTest::newRow("reads markup") << QStringList{"actions", "body", "body-markup"}
                                  << QStringLiteral(
                                         "&lt;img src='http://127.0.0.1:9/x.png'&gt; Fish &amp; "
                                         "&lt;b&gt;chips&lt;/b&gt;");
    QTest::newRow("plain text only") << QStringList{"actions", "body"} << kMarkedUp;
    QTest::newRow("no body") << QStringList{"actions"} << kMarkedUp;
}

void TestDesktopNotification::bodyIsEscapedOnlyForAServiceThatReadsMarkup() {
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    m_service.capabilities = capabilities;
    m_service.shown.clear();
    m_service.asked = 0;
    DesktopNotification notification(QStringLiteral("id"), QStringLiteral("Morvane"), kMarkedUp);
    notification.setTitle(QStringLiteral("https://www.youtube.com/watch?v=<b>x</b>&t=1"));
    notification.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 1, 10000);
    QCOMPARE(m_service.shown[0].body, body);
    QCOMPARE(m_service.shown[0].summary,
             QStringLiteral("https://www.youtube.com/watch?v=<b>x</b>&t=1"));
    QCOMPARE(m_service.shown[0].actions, (QStringList{QStringLiteral("default"), kMarkedUp}));
    // Shown again (a new link copied), it asks nothing more and escapes the same way.
    notification.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_service.shown.size(), 2, 10000);
    QCOMPARE(m_service.shown[1].body, body);
    QCOMPARE(m_service.asked, 1);
}

QTEST_GUILESS_MAIN(TestDesktopNotification)
#include "test_desktop_notification.moc"
