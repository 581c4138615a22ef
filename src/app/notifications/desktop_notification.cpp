/*
 * Shows one notification through the freedesktop notification service on the session bus and keeps
 * the id the service returns, so later shows replace that same notification and close removes it.
 * The first show asks the service once whether it reads body markup and caches the answer; later
 * shows send at once. Clicks come back as ActionInvoked signals, filtered by that id.
 */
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
    // Every notification of every program arrives on this one signal; onActionInvoked keeps only
    // the ones carrying this object's id.
    QDBusConnection::sessionBus().connect(kService, kPath, kService,
                                          QStringLiteral("ActionInvoked"), this,
                                          SLOT(onActionInvoked(uint, QString)));
}

void DesktopNotification::show() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        if (m_bodyMarkup) {
            notify(*m_bodyMarkup);
        } else {
            const QDBusMessage ask = QDBusMessage::createMethodCall(
                kService, kPath, kService, QStringLiteral("GetCapabilities"));
            auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this](QDBusPendingCallWatcher *call) {
                        const QDBusPendingReply<QStringList> reply = *call;
                        // A failed or missing answer counts as no markup, so the body is then sent
                        // as plain text.
                        m_bodyMarkup = reply.isValid() &&
                                       reply.value().contains(QStringLiteral("body-markup"));
                        notify(*m_bodyMarkup);
                        call->deleteLater();
                    });
        }
    }
    // Emitted at once, before the asynchronous Notify has been sent or answered, and also when no
    // bus is connected.
    emit shown();
}

void DesktopNotification::notify(bool bodyMarkup) {
    // A service with "body-markup" reads the body as markup: escaped, the text shows as it is
    // and names no picture to load. The summary and the action's label are plain text.
    const QString body = bodyMarkup ? m_body.toHtmlEscaped() : m_body;
    QDBusMessage notify =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    QStringList actions;
    for (const Action &action : m_actions)
        actions << action.key << action.label;
    // Without buttons a single "default" action labelled with the body is sent, so a click on the
    // notification still comes back through ActionInvoked.
    if (actions.isEmpty())
        actions = QStringList{QStringLiteral("default"), m_body};
    // The replaces-id is 0 before the first reply, which asks for a new notification, and the
    // stored id afterwards, so a new title replaces the one on screen; -1 leaves the timeout to
    // the service.
    notify << QStringLiteral("Morvane") << m_serviceId << QStringLiteral("tarnwick") << m_title
           << body << actions << QVariantMap() << int(-1);
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isValid())
                    m_serviceId = reply.value();
                call->deleteLater();
            });
}

void DesktopNotification::close() {
    // Nothing to close until a Notify reply has given an id.
    if (m_serviceId == 0)
        return;
    QDBusMessage closeCall = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                            QStringLiteral("CloseNotification"));
    closeCall << m_serviceId;
    QDBusConnection::sessionBus().asyncCall(closeCall);
}

void DesktopNotification::onActionInvoked(uint id, const QString &action) {
    if (id == 0 || id != m_serviceId)
        return;
    emit actionInvoked(action);
    // Without buttons any action counts as a click; with buttons only the "default" key does.
    if (m_actions.isEmpty() || action == QLatin1String("default"))
        emit clicked();
}
