/*
 * Installs one event filter on the application that turns the application's LanguageChange event
 * into a changed signal. Every C++ text owner can listen to that single signal.
 */
#include "l10n/language_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

LanguageWatch *LanguageWatch::instance() {
    // The QPointer turns null if the watch is deleted along with its application, so a later
    // application gets a fresh watch.
    static QPointer<LanguageWatch> watch;
    QCoreApplication *app = QCoreApplication::instance();
    if (!watch && app) {
        watch = new LanguageWatch(app);
        app->installEventFilter(watch);
    }
    return watch;
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    return QObject::eventFilter(watched, event);
}
