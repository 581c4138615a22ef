#pragma once

#include "utils/result.h"

#include <QString>

class QQuickWebEngineProfile;

// The built-in browser's shared web environment: one persistent profile whose data lives in
// "<support folder>/Tarnwick_Youtube_Downloader.exe.WebView2". The folder is made at start-up;
// the profile itself starts Chromium's machinery (tens of megabytes and a helper process), so
// it is made when the browser first asks for it.
class WebViewManager final {
public:
    static WebViewManager &instance();

    // Makes the data folder.
    Status initialize();
    QString dataFolder() const { return m_dataFolder; }
    // The one profile of every web view, made on first use.
    QQuickWebEngineProfile *profile();

private:
    QString m_dataFolder;
    QQuickWebEngineProfile *m_profile = nullptr;
};
