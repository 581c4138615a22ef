#pragma once

#include <QDBusVariant>
#include <QObject>

// Whether the desktop asks for a dark colour scheme. Qt 6.4 has no API for this, so it is read
// from the freedesktop settings portal ("org.freedesktop.appearance" "color-scheme": 1 = dark)
// and followed as it changes; without a portal the palette's window colour decides.
class SystemColorScheme final : public QObject {
    Q_OBJECT
public:
    explicit SystemColorScheme(QObject *parent = nullptr);
    bool isDark() const { return m_dark; }
    void setDark(bool dark); // tests

signals:
    void changed();

private slots:
    void onPortalSettingChanged(const QString &group, const QString &key,
                                const QDBusVariant &value);

private:
    bool m_dark = false;
};
