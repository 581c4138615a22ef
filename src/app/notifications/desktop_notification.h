#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// A desktop notification that can be shown again with a new title, through the freedesktop
// notification service. A click on it is reported by `clicked`; a click on one of its buttons
// (actions) by `actionInvoked`. Where no service runs, showing it does nothing.
class DesktopNotification : public QObject {
    Q_OBJECT
public:
    struct Action {
        QString key;   // "default" is the click on the notification itself
        QString label; // plain text
    };

    DesktopNotification(QString identifier, QString title, QString body, QObject *parent = nullptr);

    QString identifier() const { return m_identifier; }
    QString title() const { return m_title; }
    QString body() const { return m_body; }
    void setTitle(const QString &title) { m_title = title; }
    void setBody(const QString &body) { m_body = body; }
    // The buttons; without any, a click on the notification is its one action.
    void setActions(const QList<Action> &actions) { m_actions = actions; }
    virtual void show();
    virtual void close();

signals:
    void clicked();
    void actionInvoked(const QString &key);
    void shown(); // after every show, whether a service displayed it or not

private slots:
    void onActionInvoked(uint id, const QString &action);

private:
    void notify(bool bodyMarkup);

    QString m_identifier;
    QString m_title;
    QString m_body;
    QList<Action> m_actions;
    uint m_serviceId = 0;
    std::optional<bool> m_bodyMarkup; // the service's answer, asked once
};
