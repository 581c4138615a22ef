#pragma once

#include "shell/browser_cookie_import.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// The ways to a sign-in for downloads when the site refuses a sign-in inside the built-in
// browser: "Use the sign-in of my browser" (the cookies of a Firefox, Chromium or Chrome
// profile found on this machine, read by yt-dlp) and "Import a cookie file". Both end in the
// cookie file that downloads of the video site use. The settings page and the login-required
// notice offer them.
class SignInAlternatives final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList profiles READ profileLabels NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The outcome of the last import: "" before any, an error text when it failed.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY changed)
public:
    explicit SignInAlternatives(QString home, QObject *parent = nullptr);
    ~SignInAlternatives() override;

    QStringList profileLabels() const;
    bool busy() const { return m_import.isRunning(); }
    QString error() const { return m_error; }
    bool succeeded() const { return m_succeeded; }

    // Looks for the browser profiles again (a browser installed since).
    Q_INVOKABLE void refreshProfiles();
    Q_INVOKABLE void useBrowserSignIn(int profileIndex);
    Q_INVOKABLE void importCookieFile(const QUrl &file);

signals:
    void changed();
    // The cookie file now holds the imported sign-in.
    void imported();

private:
    void setOutcome(const Status &status);

    QString m_home;
    QList<BrowserProfile> m_profiles;
    BrowserCookieImport m_import;
    QString m_error;
    bool m_succeeded = false;
    bool m_closing = false;
};
