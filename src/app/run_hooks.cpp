/*
 * Reads environment variables that let scripts and benchmarks steer a run. Each getter reads the
 * environment again on every call. saveScreenshot ends the program even when the grab or the write
 * fails.
 */
#include "run_hooks.h"
#include "app_log_categories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QQuickWindow>

#include <cstdio>

namespace run_hooks {

QString startLocation() {
    return qEnvironmentVariable("TARNWICK_START_LOCATION");
}

bool reportsBrowserPaint() {
    return qEnvironmentVariableIsSet("TARNWICK_REPORT_BROWSER_PAINT");
}

void reportFirstFrame() {
    if (qEnvironmentVariableIsSet("TARNWICK_REPORT_FIRST_FRAME")) {
        std::printf("FIRST_FRAME\n");
        // The flush lets a process reading the pipe see the line at once rather than when the
        // buffer fills.
        std::fflush(stdout);
    }
}

QString screenshotPath() {
    return qEnvironmentVariable("TARNWICK_SCREENSHOT");
}

void saveScreenshot(QObject *window) {
    if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
        const QImage image = quickWindow->grabWindow();
        if (!image.save(screenshotPath()))
            qCWarning(lcUi).noquote() << "Cannot write the screenshot" << screenshotPath();
    }
    // The exit code is 0 even when the object was not a QQuickWindow or the image could not be
    // saved.
    QCoreApplication::exit(0);
}

} // namespace run_hooks
