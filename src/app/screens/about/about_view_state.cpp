/*
 * Backs the about page: the tool list, the update check and the maker links. opened and closed set
 * m_shown. While it is false, tool-activity changes do not trigger a lookup and update results
 * raise no notice. checkAppVersion runs the shared UpdateCheck as the aboutPage caller. onFinished
 * ignores results for other callers, so checks started elsewhere leave this page's state alone.
 * Tool lookups run through ToolLookup, and the list is replaced when its callback arrives.
 */
#include "screens/about/about_view_state.h"

#include "app_log_categories.h"
#include "config/site_config.h"
#include "shell/tool_activity.h"
#include "shell/tool_lookup.h"

#include <QDebug>
#include <QDesktopServices>
#include <QVariantMap>

namespace {

// Missing, and any value outside the listed cases, falls through to the final "Missing".
QString sourceText(const ToolStatus &tool) {
    switch (tool.source) {
    case ToolSource::toolFolder:
        return QStringLiteral("Tarnwick's tool folder");
    case ToolSource::systemPath:
        return QStringLiteral("The system (PATH)");
    case ToolSource::missing:
        break;
    }
    return QStringLiteral("Missing");
}

} // namespace

AboutViewState::AboutViewState(UpdateCheck *updates, QObject *parent)
    : QObject(parent), m_updates(updates) {
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    connect(m_updates, &UpdateCheck::finished, this, &AboutViewState::onFinished);
    // The lookup runs again only when the page is shown and no tool work is under way, so the list
    // is not rebuilt in the middle of a check or a replacement.
    connect(&ToolActivity::instance(), &ToolActivity::changed, this, [this] {
        if (m_shown && !ToolActivity::instance().isBusy())
            refreshTools();
    });
}

// The four links are built in a fixed order, each as makerWebsite followed by a path; if
// makerWebsite is empty, the urls are bare paths.
QVariantList AboutViewState::makerLinks() const {
    const QString site = SiteConfig::instance().makerWebsite;
    QVariantList out;
    for (const auto &[title, path] :
         {std::pair{"Term of Service", "/termService"},
          std::pair{"Privacy Policy", "/privatePolicy"},
          std::pair{"Refund Policy", "/refundPolicy"}, std::pair{"Contact Us", "/contactUs"}})
        out.append(QVariantMap{{QStringLiteral("title"), QLatin1String(title)},
                               {QStringLiteral("url"), site + QLatin1String(path)}});
    return out;
}

void AboutViewState::opened() {
    qCDebug(lcUi) << "init about page";
    m_shown = true;
    refreshTools();
}

void AboutViewState::closed() {
    m_shown = false;
}

void AboutViewState::refreshTools() {
    ToolLookup::instance().findLater(
        this, ToolLookup::toolNames(), [this](const QList<ToolStatus> &found) {
            // The list is cleared before it is filled, so each lookup replaces the previous result
            // instead of adding to it. A tool that was not found gets an empty path.
            m_tools.clear();
            for (const ToolStatus &tool : found)
                m_tools.append(QVariantMap{
                    {QStringLiteral("name"), tool.name},
                    {QStringLiteral("version"), tool.version},
                    {QStringLiteral("path"), tool.found() ? tool.path : QString()},
                    {QStringLiteral("source"), sourceText(tool)},
                    {QStringLiteral("message"), tool.message},
                });
            emit toolsChanged();
        });
}

void AboutViewState::checkAppVersion() {
    // The flag is raised before the check starts and is lowered only in onFinished. The callback
    // reads m_shown when it is called, not at this moment.
    m_checking = true;
    emit checkingChanged();
    m_updates->run(UpdateCheck::Caller::aboutPage, [this] { return m_shown; });
}

bool AboutViewState::openLink(const QString &address) {
    // An address that fails isSafeAddress returns false without reaching openUrl.
    if (!UpdateCheck::isSafeAddress(address))
        return false;
    return openUrl(QUrl(address));
}

void AboutViewState::onFinished(UpdateCheck::Caller caller, UpdateCheck::Outcome outcome,
                                const QString &error) {
    if (caller != UpdateCheck::Caller::aboutPage)
        return;
    // The checking flag is cleared before the m_shown test, so a page closed during the check does
    // not stay in its checking state when it is opened again.
    m_checking = false;
    emit checkingChanged();
    if (!m_shown)
        return;
    switch (outcome) {
    case UpdateCheck::Outcome::current:
        emit notice(QStringLiteral("Last version installed"), true);
        break;
    case UpdateCheck::Outcome::failed:
        emit notice(QStringLiteral("The update check did not succeed: ") + error, false);
        break;
    case UpdateCheck::Outcome::busy:
        emit notice(QStringLiteral("The tools are being checked or replaced; try again in a "
                                   "moment."),
                    false);
        break;
    default: // the dialogs and the tool screen are the main window's
        break;
    }
}
