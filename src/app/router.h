#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What a location shows.
struct RouteMatch {
    QString page; // "explorer", "settings", "about", "video", or "empty" for no route
    QVariantMap params;
    bool operator==(const RouteMatch &) const = default;
};

// The application's one router. Going to a location replaces the page stack; pushing stacks a
// page that pop removes. Every page is shown inside the main window.
class Router final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(QString page READ page NOTIFY changed)
    Q_PROPERTY(QVariantMap params READ params NOTIFY changed)
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)
public:
    explicit Router(const QString &initialLocation, QObject *parent = nullptr);

    // The page for a location: "/zir/sidebar/:id", "/zir/list/:id", "/zir/settings",
    // "/zir/about", "/zir/video/:folderId/:fileId" (a missing id counts as 0). Ids must be
    // decimal numbers; anything else shows the empty page.
    static RouteMatch match(const QString &location);

    Q_INVOKABLE void go(const QString &location);
    Q_INVOKABLE void push(const QString &location);
    Q_INVOKABLE bool pop();

    QString location() const { return m_stack.last(); }
    QStringList stack() const { return m_stack; }
    QString page() const { return m_current.page; }
    QVariantMap params() const { return m_current.params; }
    bool canPop() const { return m_stack.size() > 1; }

signals:
    void changed();

private:
    void show();
    QStringList m_stack;
    RouteMatch m_current;
};
