/*
 * Mirrors the stored proxy choice and the browser's signed-in sites into properties for the
 * settings page. Each action writes through the storage or the browser controller and then calls
 * open(), which rereads everything and emits changed(). Sign-in only reports whether the window
 * opened.
 */
#include "screens/setting_page/network_settings_state.h"

#include "data/storage_services.h"
#include "domain/services/proxy_setting.h"
#include "screens/browser_page/browser_page_controller.h"

NetworkSettingsState::NetworkSettingsState(StorageService *settings, BrowserPageController *browser,
                                           QObject *parent)
    : QObject(parent), m_settings(settings), m_browser(browser) {
    // The browser controller may be null; when given, each change to its signed-in sites rereads
    // all values.
    if (m_browser)
        connect(m_browser, &BrowserPageController::signedInSitesChanged, this,
                &NetworkSettingsState::open);
    open();
}

void NetworkSettingsState::open() {
    const proxy_setting::Choice choice = proxy_setting::stored(*m_settings);
    m_proxyMode = int(choice.mode);
    m_proxyAddress = choice.shown;
    // True exactly when the full stored address differs from the one shown.
    m_proxyHasPassword = choice.full != choice.shown;
    m_sites = m_browser ? m_browser->signedInSites() : QStringList();
    emit changed();
}

bool NetworkSettingsState::applyProxy(int mode, const QString &address) {
    // Anything outside system..address is refused before storage or proxyError are touched.
    if (mode < int(proxy_setting::Mode::system) || mode > int(proxy_setting::Mode::address))
        return false;
    const Status stored = proxy_setting::store(*m_settings, proxy_setting::Mode(mode), address);
    m_proxyError = stored ? QString() : stored.error();
    // A refused address leaves the network's current proxy as it was.
    if (stored)
        proxy_setting::applyToNetwork();
    // Rereads even after a refusal, so the shown address returns to the stored one.
    open();
    return stored.ok();
}

bool NetworkSettingsState::signIn(const QString &text) {
    const bool opened = m_browser && m_browser->startSignInFor(text);
    // The site list itself updates later, through signedInSitesChanged.
    m_signInError = opened ? QString() : qtTrId("signInNoSite");
    emit changed();
    return opened;
}

void NetworkSettingsState::signOut(const QString &site) {
    if (m_browser)
        m_browser->signOutOf(site);
    open();
}
