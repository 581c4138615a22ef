// Each subsystem logs under its own category, all on by default, and a filter rule silences one
// without the others.
#include "test_support.h"

#include "utils/log_categories.h"

#include <QLoggingCategory>

namespace {
QStringList g_heard; // "category: message" of every message that got through

void hear(QtMsgType, const QMessageLogContext &context, const QString &message) {
    g_heard.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category), message));
}

void speakInEveryCategory() {
    qCDebug(lcStore) << "store";
    qCInfo(lcEngine) << "engine";
    qCWarning(lcTools) << "tools";
    qCDebug(lcPlayer) << "player";
}
} // namespace

class TestLogCategories : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyCategory_isOnByDefault();
    void rules_switchCategoriesOnAndOff_data();
    void rules_switchCategoriesOnAndOff();
    void printedLine_isTheMessageAlone();

private:
    QtMessageHandler m_previous = nullptr;
};

void TestLogCategories::init() {
    g_heard.clear();
    m_previous = qInstallMessageHandler(hear);
}

void TestLogCategories::cleanup() {
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

void TestLogCategories::everyCategory_isOnByDefault() {
    speakInEveryCategory();
    QCOMPARE(g_heard, QStringList({QStringLiteral("tarnwick.store: store"),
                                   QStringLiteral("tarnwick.engine: engine"),
                                   QStringLiteral("tarnwick.tools: tools"),
                                   QStringLiteral("tarnwick.player: player")}));
}

void TestLogCategories::rules_switchCategoriesOnAndOff_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("only the engine") << QStringLiteral("tarnwick.*=false\ntarnwick.engine=true")
                                     << QStringList{QStringLiteral("tarnwick.engine: engine")};
    QTest::newRow("store off") << QStringLiteral("tarnwick.store=false")
                               << QStringList{QStringLiteral("tarnwick.engine: engine"),
                                              QStringLiteral("tarnwick.tools: tools"),
                                              QStringLiteral("tarnwick.player: player")};
    QTest::newRow("debug off, warnings kept")
        << QStringLiteral("tarnwick.*.debug=false\ntarnwick.*.info=false")
        << QStringList{QStringLiteral("tarnwick.tools: tools")};
}

void TestLogCategories::rules_switchCategoriesOnAndOff() {
    QFETCH(QString, rules);
    QFETCH(QStringList, heard);
    QLoggingCategory::setFilterRules(rules);
    speakInEveryCategory();
    QCOMPARE(g_heard, heard);
}

void TestLogCategories::printedLine_isTheMessageAlone() {
    const QMessageLogContext context(__FILE__, __LINE__, Q_FUNC_INFO, "tarnwick.engine");
    const QString message = QStringLiteral("Executing info command: yt-dlp -J");
    QCOMPARE(qFormatLogMessage(QtDebugMsg, context, message),
             QStringLiteral("tarnwick.engine: ") + message); // Qt's own pattern names it
    printMessagesWithoutCategory();
    QCOMPARE(qFormatLogMessage(QtDebugMsg, context, message), message);
}

QTEST_GUILESS_MAIN(TestLogCategories)
#include "test_log_categories.moc"
