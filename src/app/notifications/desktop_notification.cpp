#include "notifications/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DesktopNotification::DesktopNotification(QString identifier, QString title, QString body,
                                         QObject *parent)
    : QObject(parent), m_identifier(std::move(identifier)), m_title(std::move(title)),
      m_body(std::move(body)) {
    QDBusConnection::sessionBus().connect(kService, kPath, kService,
                                          QStringLiteral("ActionInvoked"), this,
                                          SLOT(onActionInvoked(uint, QString)));
}

void DesktopNotification::show() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage notify =
            QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
        notify << QStringLiteral("Morvane") << m_serviceId << QStringLiteral("tarnwick") << m_title
               << m_body << QStringList{QStringLiteral("default"), m_body} << QVariantMap()
               << int(-1);
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *call) {
                    const QDBusPendingReply<uint> reply = *call;
                    if (reply.isValid())
                        m_serviceId = reply.value();
                    call->deleteLater();
                });
    }
    emit shown();
}

void DesktopNotification::close() {
    if (m_serviceId == 0)
        return;
    QDBusMessage closeCall = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                            QStringLiteral("CloseNotification"));
    closeCall << m_serviceId;
    QDBusConnection::sessionBus().asyncCall(closeCall);
}

void DesktopNotification::onActionInvoked(uint id, const QString &action) {
    Q_UNUSED(action)
    if (id != 0 && id == m_serviceId)
        emit clicked();
}
