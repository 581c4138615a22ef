/*
 * Builds a tray icon whose three menu actions only re-emit signals for the window to handle.
 * initTray creates the menu before it checks tray availability, so the menu exists even when no
 * icon can be shown. disableTrayIcon drops only the icon and keeps the menu. isActive is true
 * exactly while an icon object exists, and activeChanged fires on each switch between the two
 * states.
 */
#include "tray_app/tray_manager_service.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

TrayManagerService::TrayManagerService(QObject *parent) : QObject(parent) {}

TrayManagerService::~TrayManagerService() = default;

bool TrayManagerService::isAvailable() const {
    // A value given to setAvailable wins; otherwise Qt's probe is asked afresh on every call.
    return m_availableOverride.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

bool TrayManagerService::isActive() const {
    return m_icon != nullptr;
}

bool TrayManagerService::initTray() {
    // A second call keeps the existing icon and menu rather than building duplicates or emitting
    // again.
    if (m_icon)
        return true;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false; // the menu is a widget; a program without widgets has no tray
    m_menu = std::make_unique<QMenu>();
    connect(m_menu->addAction(QStringLiteral("Show window")), &QAction::triggered, this,
            &TrayManagerService::showWindowRequested);
    connect(m_menu->addAction(QStringLiteral("Hide")), &QAction::triggered, this,
            &TrayManagerService::hideWindowRequested);
    m_menu->addSeparator();
    connect(m_menu->addAction(QStringLiteral("Exit")), &QAction::triggered, this,
            &TrayManagerService::exitRequested);
    // Reached after the menu is built, so menu() returns a usable menu even when this returns
    // false.
    if (!isAvailable())
        return false;
    m_icon =
        std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/assets/images/appIcon.ico")));
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason ==
                    QSystemTrayIcon::Trigger) // a left click; the right one opens the menu itself
                    emit showWindowRequested();
            });
    m_icon->show();
    emit activeChanged();
    return true;
}

void TrayManagerService::disableTrayIcon() {
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
    emit activeChanged();
}
