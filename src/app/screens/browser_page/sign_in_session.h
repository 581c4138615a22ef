#pragma once

#include "utils/cookie_mirror.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class BrowserPageController;

// One opening of the sign-in window (AuthBrowserModal): the address its web view is on, shown
// read-only with its host and whether the connection is secure, and the check every three
// seconds for a sign-in. A sign-in counts when the cookies the browser announced after the
// window opened show one: neither an old cookie file nor the account the browser was signed in
// to before passes, so the window also serves to switch accounts. The browser's cookies then
// replace the cookie file. Closed without a sign-in, the cookie file stays as it was.
// Not final: QML\'s declaration of the type derives from it.
class SignInSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by BrowserController")
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY changed)
    Q_PROPERTY(QString host READ host NOTIFY changed)
    Q_PROPERTY(bool secure READ isSecure NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // The site signed in to when it is not the video site ("" for the video site): no cookie
    // name tells a sign-in there, so the user says when it is done.
    Q_PROPERTY(QString site READ site CONSTANT)
public:
    static constexpr int kCheckIntervalMs = 3000;

    SignInSession(BrowserPageController *controller, const QString &url, const QString &site = {});

    QString currentUrl() const { return m_currentUrl; }
    QString host() const;
    bool isSecure() const;
    bool isLoading() const { return m_isLoading; }
    bool isTimerRunning() const { return m_loginTimer.isActive(); }
    QString site() const { return m_site; }

    // The window's web view events.
    Q_INVOKABLE void handleLoadStart(const QUrl &url);
    Q_INVOKABLE void handleLoadStop();
    Q_INVOKABLE void handleUpdateVisitedHistory(const QUrl &url);
    // One tick of the timer: when a sign-in is found the session ends signed in.
    Q_INVOKABLE bool checkLogin();
    // Another site's window: the user signed in. The browser's cookies of the site replace its
    // cookie file and the session ends signed in; false (and the window stays) when the browser
    // has no cookie of the site.
    Q_INVOKABLE bool finishSiteSignIn();
    // The window's close button: the session ends without a sign-in.
    Q_INVOKABLE void close();

signals:
    void changed();
    // The window is to close (signed in or not).
    void finished(bool signedIn);

private:
    void end(bool signedIn);

    BrowserPageController *m_controller;
    QString m_currentUrl;
    QString m_site;
    CookieMirror::Snapshot m_cookiesAtOpen;
    bool m_isLoading = false;
    bool m_ended = false;
    QTimer m_loginTimer;
};
