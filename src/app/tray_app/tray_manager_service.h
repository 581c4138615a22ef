#pragma once

#include <QObject>

#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;

// The tray icon with its menu "Show window", "Hide", a separator and "Exit". The window
// answers the three requests.
class TrayManagerService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    explicit TrayManagerService(QObject *parent = nullptr);
    ~TrayManagerService() override;

    // Shows the icon with its menu; false where the desktop has no tray.
    bool initTray();
    void disableTrayIcon();
    bool isActive() const;
    // Whether the desktop shows tray icons at all.
    bool isAvailable() const;
    // Overrides what Qt reports (desktops it cannot probe, and tests).
    void setAvailable(bool available) { m_availableOverride = available; }
    QMenu *menu() const { return m_menu.get(); }

signals:
    void showWindowRequested();
    void hideWindowRequested();
    void exitRequested();
    void activeChanged();

private:
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::optional<bool> m_availableOverride;
};
