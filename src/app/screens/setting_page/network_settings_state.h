#pragma once

#include <QObject>
#include <QStringList>

class BrowserPageController;
class StorageService;

// The settings page's network part: the proxy of downloads and the browser, and the sites
// that keep a sign-in for downloads, each with its sign-out.
class NetworkSettingsState final : public QObject {
    Q_OBJECT
    // 0 the system's proxy, 1 none, 2 the address below.
    Q_PROPERTY(int proxyMode READ proxyMode NOTIFY changed)
    // The stored address without its password.
    Q_PROPERTY(QString proxyAddress READ proxyAddress NOTIFY changed)
    Q_PROPERTY(bool proxyHasPassword READ proxyHasPassword NOTIFY changed)
    // Why the last address was refused ("" when it was taken).
    Q_PROPERTY(QString proxyError READ proxyError NOTIFY changed)
    Q_PROPERTY(QStringList signedInSites READ signedInSites NOTIFY changed)
    Q_PROPERTY(QString signInError READ signInError NOTIFY changed)
public:
    NetworkSettingsState(StorageService *settings, BrowserPageController *browser,
                         QObject *parent = nullptr);

    int proxyMode() const { return m_proxyMode; }
    QString proxyAddress() const { return m_proxyAddress; }
    bool proxyHasPassword() const { return m_proxyHasPassword; }
    QString proxyError() const { return m_proxyError; }
    QStringList signedInSites() const { return m_sites; }
    QString signInError() const { return m_signInError; }

    // Reads the values again (the page does this each time it opens).
    Q_INVOKABLE void open();
    // Stores a choice (an address is checked first) and applies it to the tools' next runs and
    // to the browser. False, with `proxyError` set, when the address is refused.
    Q_INVOKABLE bool applyProxy(int mode, const QString &address);
    // Opens the sign-in window for the site of `text` (a link or a site's name).
    Q_INVOKABLE bool signIn(const QString &text);
    Q_INVOKABLE void signOut(const QString &site);

signals:
    void changed();

private:
    StorageService *m_settings;
    BrowserPageController *m_browser;
    int m_proxyMode = 0;
    QString m_proxyAddress;
    bool m_proxyHasPassword = false;
    QString m_proxyError;
    QStringList m_sites;
    QString m_signInError;
};
