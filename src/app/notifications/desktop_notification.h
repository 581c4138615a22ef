#pragma once

#include <QObject>
#include <QString>

#include <optional>

// A desktop notification that can be shown again with a new title, through the freedesktop
// notification service. A click on it is reported by `clicked`.
class DesktopNotification : public QObject {
    Q_OBJECT
public:
    DesktopNotification(QString identifier, QString title, QString body, QObject *parent = nullptr);

    QString identifier() const { return m_identifier; }
    QString title() const { return m_title; }
    QString body() const { return m_body; }
    void setTitle(const QString &title) { m_title = title; }
    virtual void show();
    virtual void close();

signals:
    void clicked();
    void shown(); // after every show, whether a service displayed it or not

private slots:
    void onActionInvoked(uint id, const QString &action);

private:
    void notify(bool bodyMarkup);

    QString m_identifier;
    QString m_title;
    QString m_body;
    uint m_serviceId = 0;
    std::optional<bool> m_bodyMarkup; // the service's answer, asked once
};
