// Runs the Qt Quick tests of tests/ui/qml_site_text: the real main window over a library whose
// titles, folder names, errors and artists are marked up the way a hostile site could give
// them, each naming a picture on a server on 127.0.0.1 that keeps every request it gets. QML
// reaches the server's log, the records' ids and the check of the shown texts through the
// "SiteText" singleton.
#include "data/root_folders.h"
#include "data/store.h"
#include "player_fixtures.h"
#include "request_log.h"
#include "tarnwick_app.h"
#include "tray_app/tray_manager_service.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <functional>

namespace {
constexpr int kPlainText = 0; // Text.PlainText

// Every text item under `item` (Text, Label, a tooltip's or a menu's text), shown or not: a
// hidden one lays out its text all the same. `visible` tells whether it shows.
void forEachText(QQuickItem *item, const std::function<void(QQuickItem *, bool visible)> &visit) {
    if (!item)
        return;
    const QMetaObject *meta = item->metaObject();
    if (meta->indexOfProperty("textFormat") >= 0 && meta->indexOfProperty("text") >= 0)
        visit(item, item->isVisible());
    for (QQuickItem *child : item->childItems())
        forEachText(child, visit);
}

// A window's whole tree (its popups included) or an item's.
QQuickItem *rootOf(QObject *scope) {
    if (auto *window = qobject_cast<QQuickWindow *>(scope))
        return window->contentItem();
    return qobject_cast<QQuickItem *>(scope);
}

QQuickItem *overlayOf(QQuickItem *item) {
    if (!item)
        return nullptr;
    if (item->inherits("QQuickOverlay"))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = overlayOf(child))
            return found;
    return nullptr;
}
} // namespace

class SiteText final : public QObject {
    Q_OBJECT
public:
    // Every site text holds this word, and nothing of the application's own does.
    static inline const QString marker = QStringLiteral("hostile");

    explicit SiteText(RequestLog &log) : m_log(log) {}

    // A text as a hostile site gives it: a picture on the logging server, more markup, and
    // enough words that every place that shows it has to cut it (and so offers a tooltip).
    QString hostile(const QString &what) const {
        return QStringLiteral("<img src='%1'> %2 %3 <b>bold</b> &amp; <i>more</i>")
                   .arg(m_log.url(QStringLiteral("/%1.png").arg(what)), marker, what) +
               QStringLiteral(" and so on").repeated(100);
    }

    QHash<QString, qint64> ids;

    Q_INVOKABLE qint64 id(const QString &name) const { return ids.value(name); }
    Q_INVOKABLE QString url(const QString &path) const { return m_log.url(path); }
    Q_INVOKABLE QStringList requests() const { return m_log.lines(); }

    // The visible texts in `scope` (a window or an item) that show a site text (`shown`), and
    // the texts, shown or not, that read one as markup or no longer hold it as it came
    // (`problems`).
    Q_INVOKABLE QVariantMap texts(QObject *scope) const {
        QStringList shown;
        QStringList problems;
        forEachText(rootOf(scope), [&](QQuickItem *item, bool visible) {
            const QString text = item->property("text").toString();
            if (!text.contains(marker))
                return;
            if (visible)
                shown.append(text);
            const QString name = QStringLiteral("%1 \"%2\" showing \"%3\"")
                                     .arg(QString::fromLatin1(item->metaObject()->className()),
                                          item->objectName(), text.left(70));
            const int format = item->property("textFormat").toInt();
            if (format != kPlainText)
                problems.append(name + QStringLiteral(" reads markup (format %1)").arg(format));
            if (!text.contains(QStringLiteral("<img src='")))
                problems.append(name + QStringLiteral(" lost the text's markup"));
        });
        return {{QStringLiteral("shown"), shown}, {QStringLiteral("problems"), problems}};
    }

    // Whether a popup (a tooltip, a menu) over the window shows `text`.
    Q_INVOKABLE bool overlayShows(QObject *window, const QString &text) const {
        bool found = false;
        forEachText(overlayOf(rootOf(window)), [&](QQuickItem *item, bool visible) {
            found = found || (visible && item->property("text").toString().contains(text));
        });
        return found;
    }

    // The first visible text item in `scope` whose text holds `text`, to point at.
    Q_INVOKABLE QQuickItem *textItem(QObject *scope, const QString &text) const {
        QQuickItem *found = nullptr;
        forEachText(rootOf(scope), [&](QQuickItem *item, bool visible) {
            if (!found && visible && item->property("text").toString().contains(text))
                found = item;
        });
        return found;
    }

private:
    RequestLog &m_log;
};

class Setup : public QObject {
    Q_OBJECT
public:
    Setup() {
        const QString home = m_home.path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        const QString data = home + QStringLiteral("/.local/share/Morvane/Tarnwick");
        QDir().mkpath(data);
        QFile settings(data + QStringLiteral("/settings.ini"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\nlocale=en\n");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
        if (!m_log.start())
            qFatal("The request log did not start");
        QDir().mkpath(m_home.filePath(QStringLiteral("media")));
        const QString video = m_home.filePath(QStringLiteral("media/clip.mp4"));
        const QString tone = m_home.filePath(QStringLiteral("media/tone.m4a"));
        for (const Status &made :
             {fixtures::makeVideo(video, 30), fixtures::makeTone(tone, 30, 440)})
            if (!made)
                qFatal("%s", qPrintable(made.error()));
        m_app = std::make_unique<TarnwickApp>(
            TarnwickApp::Options{.webEngine = false, .silentPlayers = true});
        m_app->start();
        if (m_app->tray())
            m_app->tray()->setAvailable(true); // the offscreen platform reports no tray
        seed(video, tone);
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->registerQmlTypes(*engine);
        qmlRegisterSingletonInstance("Tarnwick.SiteText", 1, 0, "SiteText", &m_site);
    }
    void cleanupTestCase() { m_app.reset(); }

private:
    // A folder below Collections and a root folder of the user's, a finished video and a
    // finished tone in that folder, and a failed download; all named by the hostile site.
    void seed(const QString &video, const QString &tone) {
        ObjectBox &store = *objectbox();
        const auto folder = [&](const QString &name, qint64 parent) {
            ZirFolder made{.name = m_site.hostile(name),
                           .imageUrl = QStringLiteral("assets/svg/ic_folder.svg"),
                           .type = enumCode(ZirFolderType::defaultFolder),
                           .parentFolderId = parent};
            if (!store.addFolder(made))
                qFatal("cannot store a folder");
            return made;
        };
        const ZirFolder inCollections =
            folder(QStringLiteral("folder"), root_folder_id::collections);
        m_site.ids.insert(QStringLiteral("folder"), inCollections.id);
        m_site.ids.insert(QStringLiteral("pane"), folder(QStringLiteral("pane"), 0).id);

        const auto file = [&](const QString &name, const QString &path, DownloadStatus status,
                              QList<qint64> folders) {
            const QJsonObject info{
                {"id", "hostile"},
                {"title", m_site.hostile(QStringLiteral("title"))},
                {"duration", 30},
                {"artists", QJsonArray{m_site.hostile(QStringLiteral("artist"))}}};
            ZirFile made;
            made.title = m_site.hostile(QStringLiteral("title"));
            made.path = path;
            made.url = QStringLiteral("https://media.example/watch?v=hostile");
            made.format = path.isEmpty() ? QStringLiteral("mp4") : QFileInfo(path).suffix();
            made.status = enumCode(status);
            made.duration = 30;
            made.updatedAt = QStringLiteral("1-2-2025");
            made.metaData = QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
            if (status == DownloadStatus::failed)
                made.error = m_site.hostile(QStringLiteral("error"));
            else
                made.percentDownloaded = 100;
            QList<ZirFolder> parents;
            for (qint64 id : folders)
                parents.append(*store.getFolderById(id));
            if (!store.addFile(made, parents))
                qFatal("cannot store a file");
            m_site.ids.insert(name, made.id);
        };
        using namespace root_folder_id;
        file(QStringLiteral("failed"), QString(), DownloadStatus::failed, {all, download});
        file(QStringLiteral("audio"), tone, DownloadStatus::successful,
             {all, download, audio, inCollections.id});
        file(QStringLiteral("video"), video, DownloadStatus::successful,
             {all, download, root_folder_id::video, inCollections.id});
    }

    QTemporaryDir m_home;
    RequestLog m_log;
    SiteText m_site{m_log};
    std::unique_ptr<TarnwickApp> m_app;
};

int main(int argc, char **argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    QApplication app(argc, argv); // the tray's menu is a widget, as in the program
    return quick_test_main_with_setup(argc, argv, "tarnwick_site_text_ui", SITE_TEXT_SOURCE_DIR,
                                      &setup);
}

#include "site_text_quick_test_main.moc"
