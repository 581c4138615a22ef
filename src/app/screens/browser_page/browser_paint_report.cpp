#include "screens/browser_page/browser_paint_report.h"

#include "screens/browser_page/browser_page_controller.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

BrowserPaintReport::BrowserPaintReport(BrowserPageController *browser, QObject *parent)
    : QObject(parent), m_browser(browser) {
    connect(browser, &BrowserPageController::webViewChanged, this, &BrowserPaintReport::onWebView);
    connect(browser, &BrowserPageController::isLoadingChanged, this,
            &BrowserPaintReport::onLoading);
}

void BrowserPaintReport::onWebView() {
    if (m_sinceShown.isValid() || !m_browser->webViewController())
        return;
    m_sinceShown.start();
    std::printf("BROWSER_SHOWN\n");
    std::fflush(stdout);
}

void BrowserPaintReport::onLoading() {
    if (m_done || !m_sinceShown.isValid())
        return;
    if (m_browser->isLoading()) {
        m_sawLoad = true;
        return;
    }
    auto *view = qobject_cast<QQuickItem *>(m_browser->webViewController());
    if (!m_sawLoad || !view || !view->window())
        return;
    m_done = true;
    // The loaded page reaches the screen with the next frame the window shows.
    connect(
        view->window(), &QQuickWindow::frameSwapped, this,
        [this] {
            std::printf("PAGE_PAINTED %.1f\n", m_sinceShown.nsecsElapsed() / 1e6);
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    view->window()->update();
}
