#include "screens/browser_page/sign_in_session.h"

#include "app_log_categories.h"
#include "screens/browser_page/browser_page_controller.h"
#include "utils/site_cookies.h"

#include <QDateTime>
#include <QDebug>

SignInSession::SignInSession(BrowserPageController *controller, const QString &url,
                             const QString &site)
    : m_controller(controller), m_currentUrl(url), m_site(site),
      m_cookiesAtOpen(controller->cookieMirror().snapshot()) {
    m_loginTimer.setInterval(kCheckIntervalMs);
    connect(&m_loginTimer, &QTimer::timeout, this, &SignInSession::checkLogin);
    if (m_site.isEmpty())
        m_loginTimer.start();
}

QString SignInSession::host() const {
    return QUrl(m_currentUrl).host();
}

// Certificate errors are never passed over, so an https page that loaded is the host's own.
bool SignInSession::isSecure() const {
    return QUrl(m_currentUrl).scheme() == QLatin1String("https");
}

void SignInSession::handleLoadStart(const QUrl &url) {
    if (url.isEmpty())
        return;
    m_currentUrl = url.toString();
    m_isLoading = true;
    emit changed();
}

void SignInSession::handleLoadStop() {
    m_isLoading = false;
    emit changed();
}

void SignInSession::handleUpdateVisitedHistory(const QUrl &url) {
    if (url.isEmpty())
        return;
    m_currentUrl = url.toString();
    emit changed();
}

bool SignInSession::checkLogin() {
    if (m_ended || !m_site.isEmpty() ||
        !m_controller->cookieMirror().signInSince(m_cookiesAtOpen,
                                                  QDateTime::currentSecsSinceEpoch()))
        return false;
    qCDebug(lcBrowser) << "Signed in to YouTube";
    end(true);
    return true;
}

bool SignInSession::finishSiteSignIn() {
    if (m_ended || m_site.isEmpty())
        return false;
    const QList<BrowserCookie> cookies = m_controller->siteCookies().cookiesOf(m_site);
    // Cookies the browser read from its disk are never announced: those of a sign-in kept from
    // an earlier run stay unless the browser set them anew.
    const QList<BrowserCookie> kept = site_cookies::load(m_site);
    const Status saved = cookies.isEmpty() && !kept.isEmpty()
                             ? Status()
                             : site_cookies::save(m_site, site_cookies::merged(kept, cookies),
                                                  QDateTime::currentSecsSinceEpoch());
    if (!saved) {
        qCDebug(lcBrowser).noquote() << "Sign-in not saved:" << saved.error();
        return false;
    }
    end(true);
    return true;
}

void SignInSession::close() {
    end(false);
}

void SignInSession::end(bool signedIn) {
    if (m_ended)
        return;
    m_ended = true;
    m_loginTimer.stop();
    emit finished(signedIn);
    m_controller->endSignIn(signedIn);
}
