/*
 * Runs the whole application in this process over a throwaway home folder, and drives its main
 * window the way a user would. The constructor points HOME and the XDG data and config variables
 * at the temporary folder and writes a settings file there. start() then builds the application
 * and its QML engine over that folder, and keeps the first root object as the window. find, click,
 * hover and grab all act on that window, so they need a start() that returned true. addFile and
 * rootFolderId reach the store through objectbox().
 */
#include "app_harness.h"

#include "data/store.h"
#include "player_fixtures.h"
#include "tarnwick_app.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

AppHarness::AppHarness() : AppHarness(Options{}) {}

// The environment is set here, before start() creates the application, so every path the
// application derives from it lands inside the temporary home; the settings file fixes theme,
// language and tray behaviour for the run.
AppHarness::AppHarness(Options options) : m_options(options) {
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toUtf8());
    // Has to run before any Qt Quick window exists, which is why the harness must be made before
    // start() loads the QML.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    const QString data = m_home.filePath(QStringLiteral(".local/share/Morvane/Tarnwick"));
    QDir().mkpath(data);
    QFile settings(data + QStringLiteral("/settings.ini"));
    // A settings file that cannot be opened is skipped without error, and the application then
    // starts with its own defaults.
    if (settings.open(QIODevice::WriteOnly))
        settings.write(
            QStringLiteral("[General]\nthemeMode=%1\nlocale=en\nisMinimizeToTray=false\n")
                .arg(options.themeMode)
                .toUtf8());
}

AppHarness::~AppHarness() {
    // The window goes first: its render context is freed with its scene graph.
    m_engine.reset();
    m_app.reset();
}

bool AppHarness::start() {
    // Builds the application with the web engine off, silent players and an empty mpv library
    // name.
    m_app = std::make_unique<TarnwickApp>(
        TarnwickApp::Options{.webEngine = false, .mpvLibrary = {}, .silentPlayers = true});
    m_app->start();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!m_app->load(*m_engine))
        return false;
    // A root object that is not a QQuickWindow makes start() return false.
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window)
        return false;
    m_window->resize(m_options.width, m_options.height);
    // The window is resized before the wait, and start() gives up after 20 s if the window is
    // never exposed.
    return QTest::qWaitForWindowExposed(m_window, 20000);
}

QString AppHarness::documents() const {
    return m_home.filePath(QStringLiteral("Documents"));
}

// Searches depth first in child order, checking an item before its own children; a hidden match is
// passed over, but its children are still searched.
QQuickItem *AppHarness::find(const QString &objectName, QQuickItem *parent) const {
    QQuickItem *root = parent ? parent : m_window->contentItem();
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            return child;
        if (QQuickItem *found = find(objectName, child))
            return found;
    }
    return nullptr;
}

QRect AppHarness::sceneRect(const QQuickItem *item) {
    // Maps the item's own box, from (0, 0) to its size, into the scene, and toAlignedRect rounds
    // it outward to whole pixels.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

void AppHarness::click(const QQuickItem *item) const {
    // The pointer moves to the centre before the press, as a real pointer would.
    const QPoint centre = sceneRect(item).center();
    QTest::mouseMove(m_window, centre);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
}

void AppHarness::hover(const QQuickItem *item) const {
    // Moving one pixel off the centre and then onto it produces a real move even when the pointer
    // already rests at the centre.
    QTest::mouseMove(m_window, sceneRect(item).center() + QPoint(1, 1));
    QTest::mouseMove(m_window, sceneRect(item).center());
}

QImage AppHarness::grab() const {
    return m_window->grabWindow();
}

qint64 AppHarness::rootFolderId(const QString &folderType) const {
    // Any type other than "audio" means video; when no root folder of that type exists, the id is
    // 0.
    const auto type =
        folderType == QLatin1String("audio") ? ZirFolderType::audio : ZirFolderType::video;
    const std::optional<ZirFolder> folder = findFolderByType(*objectbox(), type);
    return folder ? folder->id : 0;
}

ZirFile AppHarness::addFile(const QString &path, const QString &title, qint64 seconds,
                            const QString &folderType, const QString &artist,
                            const QString &thumbnail) const {
    // Always stored as a successful download.
    return fixtures::addFinishedFile(*objectbox(), rootFolderId(folderType), path, title, seconds,
                                     artist, DownloadStatus::successful, thumbnail);
}
