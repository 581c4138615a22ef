#include "screens/browser_page/sign_in_session.h"

#include "screens/browser_page/browser_page_controller.h"

#include <QDateTime>
#include <QDebug>

SignInSession::SignInSession(BrowserPageController *controller, const QString &url)
    : m_controller(controller), m_currentUrl(url),
      m_cookiesAtOpen(controller->cookieMirror().snapshot()) {
    m_loginTimer.setInterval(kCheckIntervalMs);
    connect(&m_loginTimer, &QTimer::timeout, this, &SignInSession::checkLogin);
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
    if (m_ended || !m_controller->cookieMirror().signInSince(m_cookiesAtOpen,
                                                             QDateTime::currentSecsSinceEpoch()))
        return false;
    qDebug() << "Signed in to YouTube";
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
