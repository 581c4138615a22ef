#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class HomeProvider;
class ObjectBox;
class Router;

// The grid of popular sites (SocialMediaGrid): its tiles, its layout for a width, and what a
// click on a tile does: the site's start page opens in the built-in browser.
class SiteGrid final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList sites READ sites CONSTANT)
public:
    SiteGrid(HomeProvider *home, Router *router, QObject *parent = nullptr);

    QVariantList sites() const;

    // Columns, logo size, spacing, header and tile shape for the width W given to the grid.
    Q_INVOKABLE static QVariantMap layoutFor(double width);
    // The tile's background and border in the theme in force.
    Q_INVOKABLE static QColor tileBackground(const QColor &site, bool dark);
    Q_INVOKABLE static QColor tileBorder(const QColor &site, bool hovered);

    // A click on a tile: the browser loads `url`, the Browser pane item is selected and the
    // Browser folder's page is shown.
    Q_INVOKABLE void _navigateToBrowser(const QString &url);

    // The built-in browser's loadUrl; set by the browser once it exists.
    std::function<void(const QString &)> loadUrl;

private:
    HomeProvider *m_home;
    Router *m_router;
};
