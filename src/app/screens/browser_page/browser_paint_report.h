#pragma once

#include <QElapsedTimer>
#include <QObject>

class BrowserPageController;

// For the browser benchmark, when TARNWICK_REPORT_BROWSER_PAINT is set: prints
// "BROWSER_SHOWN" when the browser page makes its web view, and "PAGE_PAINTED <ms>" at the
// window's first frame after the view's first page finished loading (ms since the view was
// made). Prints nothing more after that.
class BrowserPaintReport final : public QObject {
    Q_OBJECT
public:
    explicit BrowserPaintReport(BrowserPageController *browser, QObject *parent = nullptr);

private:
    void onWebView();
    void onLoading();

    BrowserPageController *m_browser;
    QElapsedTimer m_sinceShown;
    bool m_sawLoad = false;
    bool m_done = false;
};
