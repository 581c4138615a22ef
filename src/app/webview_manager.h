#pragma once

#include "utils/result.h"

#include <QString>

class QObject;
class WebPart;

// The built-in browser's shared web environment: one persistent profile whose data lives in
// "<support folder>/Tarnwick_Youtube_Downloader.exe.WebView2". The folder is made at start-up;
// the web engine is loaded, and the profile made (which starts Chromium's machinery: tens of
// megabytes and a helper process), when the browser first asks for it.
class WebViewManager final {
public:
    static WebViewManager &instance();

    // Makes the data folder.
    Status initialize();
    QString dataFolder() const { return m_dataFolder; }
    // The web engine's part, loaded on first use; null when it cannot be loaded (the reason
    // is logged).
    WebPart *webPart();
    // The one profile of every web view (a WebEngineProfile), made on first use; null without
    // a data folder or a web engine.
    QObject *profile();

private:
    QString m_dataFolder;
    WebPart *m_webPart = nullptr;
    bool m_webPartTried = false;
    QObject *m_profile = nullptr;
};
