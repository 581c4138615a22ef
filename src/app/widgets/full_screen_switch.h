#pragma once

#include <QObject>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Takes a window into full screen and back to how it was (maximized or normal). The video page
// and the browser page each keep one, so leaving full screen restores what entering found.
class FullScreenSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    using QObject::QObject;

    bool isActive() const { return m_active; }
    // The window's state before entering, as it will be restored.
    QWindow::Visibility restoredVisibility() const { return m_before; }

    // Remembers how the window is shown, then shows it full screen. Entering twice keeps
    // what the first time found.
    Q_INVOKABLE void enter(QWindow *window);
    // Shows the window as it was before entering, if it is still full screen.
    Q_INVOKABLE void leave(QWindow *window);

signals:
    void activeChanged();

private:
    bool m_active = false;
    QWindow::Visibility m_before = QWindow::Windowed;
};
