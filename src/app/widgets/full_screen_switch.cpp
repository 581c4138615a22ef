/*
 * Records the window's visibility on entering, and on leaving restores maximized or normal.
 * m_active guards both calls, so repeating one does nothing until the other runs. leave still
 * emits activeChanged when the window already left full screen by other means.
 */
#include "widgets/full_screen_switch.h"

void FullScreenSwitch::enter(QWindow *window) {
    if (!window || m_active)
        return;
    const QWindow::Visibility now = window->visibility();
    // A window that is full screen already comes back as a normal one.
    m_before = now == QWindow::FullScreen ? QWindow::Windowed : now;
    if (now != QWindow::FullScreen)
        window->showFullScreen();
    m_active = true;
    emit activeChanged();
}

void FullScreenSwitch::leave(QWindow *window) {
    if (!m_active)
        return;
    m_active = false;
    if (window && window->visibility() == QWindow::FullScreen) {
        if (m_before == QWindow::Maximized)
            window->showMaximized();
        else
            window->showNormal();
    }
    emit activeChanged();
}
