/*
 * Works out whether the desktop wants a dark scheme and keeps that answer current. The constructor
 * first guesses from the application palette. When a session bus is connected, it then asks the
 * freedesktop settings portal once, without blocking, and subscribes to the portal's
 * SettingChanged signal. The reply and later signals both go through fromPortalValue and setDark,
 * so changed is emitted only when the answer actually flips. Without a session bus the palette
 * guess stands.
 */
#include "theme/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

// The value may be wrapped in QDBusVariant layers, so it is unwrapped until a plain value remains,
// letting the Read reply and the signal share one test. Only 1 counts as dark; 0, 2 or a value
// that cannot convert all give light.
bool fromPortalValue(const QVariant &value) {
    QVariant v = value;
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v.toUInt() == 1;
}
} // namespace

SystemColorScheme::SystemColorScheme(QObject *parent) : QObject(parent) {
    // Lightness runs from 0 to 255, so a window colour below the midpoint counts as dark; a window
    // lightness of 40 gives true, 200 gives false.
    m_dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // Asked without waiting: start-up does not stall on a slow or missing portal.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                const QDBusMessage reply = call->reply();
                // An error reply or a timeout after 2000 ms leaves the palette guess in place.
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    setDark(fromPortalValue(reply.arguments().first()));
                call->deleteLater();
            });
    bus.connect(kPortal, kPath, kSettings, QStringLiteral("SettingChanged"), this,
                SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
}

void SystemColorScheme::setDark(bool dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed();
}

void SystemColorScheme::onPortalSettingChanged(const QString &group, const QString &key,
                                               const QDBusVariant &value) {
    if (group == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme"))
        setDark(fromPortalValue(value.variant()));
}
