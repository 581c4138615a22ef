#pragma once

#include "utils/result.h"

#include <QString>

class QQuickWebEngineProfile;

// The built-in browser's shared web environment: one persistent profile whose data lives in
// "<support folder>/Tarnwick_Youtube_Downloader.exe.WebView2". No page is loaded until the
// browser is shown.
class WebViewManager final {
public:
    static WebViewManager &instance();

    // Makes the data folder and the profile.
    Status initialize();
    QString dataFolder() const { return m_dataFolder; }
    QQuickWebEngineProfile *profile() const { return m_profile; }

private:
    QString m_dataFolder;
    QQuickWebEngineProfile *m_profile = nullptr;
};
