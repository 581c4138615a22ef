#pragma once

#include "data/dto/file.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class TarnwickApp;

// The whole application with its main window, in this process, over a fresh data folder: for
// the tests that look at the drawn video, the screenshots and the playback benchmark. Make it
// after the application object; it sets OpenGL for Qt Quick before the window exists.
class AppHarness {
public:
    struct Options {
        int width = 1250;
        int height = 750;
        int themeMode = 1; // light
    };
    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();

    // Starts the application and waits until its window shows; false when it cannot.
    bool start();
    TarnwickApp &app() const { return *m_app; }
    QQuickWindow *window() const { return m_window; }
    QString documents() const;

    // The first item of the window with that object name under `parent` (the window's when
    // none) that is visible, or none.
    QQuickItem *find(const QString &objectName, QQuickItem *parent = nullptr) const;
    // The item's rectangle in window coordinates.
    static QRect sceneRect(const QQuickItem *item);
    void click(const QQuickItem *item) const;
    void hover(const QQuickItem *item) const;
    QImage grab() const;

    // A finished download in the root folder of that type ("video", "audio").
    ZirFile addFile(const QString &path, const QString &title, qint64 seconds,
                    const QString &folderType, const QString &artist = {},
                    const QString &thumbnail = {}) const;
    qint64 rootFolderId(const QString &folderType) const;

private:
    Options m_options;
    QTemporaryDir m_home;
    std::unique_ptr<TarnwickApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
