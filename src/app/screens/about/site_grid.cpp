/*
 * Supplies the popular-sites grid: the tile list read from SiteConfig, static layout and colour
 * functions that depend only on their arguments, and the click handler. The click handler needs
 * HomeProvider, Router and the open library. Without any of them it only passes the url to loadUrl
 * and logs.
 */
#include "screens/about/site_grid.h"

#include "app_log_categories.h"
#include "config/site_config.h"
#include "data/store.h"
#include "provider/home_provider.h"
#include "router.h"

#include <QDebug>

SiteGrid::SiteGrid(HomeProvider *home, Router *router, QObject *parent)
    : QObject(parent), m_home(home), m_router(router) {}

QVariantList SiteGrid::sites() const {
    QVariantList out;
    for (const SiteShortcut &site : SiteConfig::instance().shortcutSites)
        out.append(QVariantMap{{QStringLiteral("name"), site.name},
                               {QStringLiteral("domain"), site.domain},
                               {QStringLiteral("url"), site.url},
                               {QStringLiteral("color"), QColor::fromRgba(site.color)},
                               {QStringLiteral("icon"), site.icon}});
    return out;
}

// Breakpoints from the width: columns 2 below 360, 3 below 480, 4 below 720, 5 below 1024, else 6.
// At width 500, header and wide are both true, so the grid has 4 columns, logo 40, spacing 16,
// aspect ratio 1.5 and no names. At width 359, it has 2 columns, logo 30, no header and topSpace
// 8.
QVariantMap SiteGrid::layoutFor(double width) {
    const bool header = width >= 400;
    const bool wide = width >= 480;
    const int columns = width < 360 ? 2 : width < 480 ? 3 : width < 720 ? 4 : width < 1024 ? 5 : 6;
    return {
        {QStringLiteral("columns"), columns},
        {QStringLiteral("logoSize"), width < 360   ? 30
                                     : width < 480 ? 35
                                                   : 40},
        {QStringLiteral("spacing"), wide ? 16 : 8},
        {QStringLiteral("showHeader"), header},
        {QStringLiteral("titleSize"), wide ? 22 : 18},
        {QStringLiteral("subtitleSize"), wide ? 15 : 13},
        {QStringLiteral("topSpace"), header ? 16 : 8},
        {QStringLiteral("aspectRatio"), width >= 850 ? 16.0 / 11.0 : 1.5},
        {QStringLiteral("showNames"), width >= 850},
        {QStringLiteral("radius"), wide ? 12 : 8},
        {QStringLiteral("borderWidth"), wide ? 1.5 : 1.0},
        {QStringLiteral("innerSpacingX"), wide ? 8 : 4},
        {QStringLiteral("innerSpacingY"), wide ? 12 : 8},
    };
}

namespace {

// Blends each channel linearly and ignores both alphas, so the result is opaque. At opacity 0.15,
// a channel is 15% of top plus 85% of bottom.
QColor over(const QColor &top, double opacity, const QColor &bottom) {
    return QColor::fromRgbF(float(top.redF() * opacity + bottom.redF() * (1 - opacity)),
                            float(top.greenF() * opacity + bottom.greenF() * (1 - opacity)),
                            float(top.blueF() * opacity + bottom.blueF() * (1 - opacity)));
}

} // namespace

QColor SiteGrid::tileBackground(const QColor &site, bool dark) {
    return dark ? over(site, 0.15, QColor::fromRgba(0xFF292E37))
                : over(site, 0.08, QColor::fromRgba(0xFFF5F6F8));
}

QColor SiteGrid::tileBorder(const QColor &site, bool hovered) {
    QColor border = site;
    border.setAlphaF(hovered ? 0.5f : 0.2f);
    return border;
}

void SiteGrid::_navigateToBrowser(const QString &url) {
    // The browser is given the url first, so it loads even when the navigation below stops early.
    if (loadUrl)
        loadUrl(url);
    if (!m_home || !m_router || !objectbox()) {
        qCDebug(lcUi) << "Error navigating to browser: the library is not open";
        return;
    }
    // The pane selection changes before the folder lookup, so it happens even when no Browser
    // folder exists.
    m_home->onTopIndexChanged(5);
    const std::optional<ZirFolder> browser =
        findFolderByType(*objectbox(), ZirFolderType::browserFolder);
    if (!browser) {
        qCDebug(lcUi) << "Error navigating to browser: there is no Browser folder";
        return;
    }
    // go replaces the whole route stack. Router::match maps this location to the explorer page
    // with route "sidebar" and the folder's id.
    m_router->go(QStringLiteral("/zir/sidebar/%1").arg(browser->id));
}
