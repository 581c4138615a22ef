#pragma once

#include "theme/app_colors.h"
#include "utils/locale_code.h"

#include <QColor>
#include <QObject>

class StorageService;
class SystemColorScheme;

// The theme and language in force. A change is written to the settings first and then
// announced, so every page redraws from the stored value.
class AppTheme final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool dark READ isDark NOTIFY changed)
    Q_PROPERTY(QString locale READ localeText NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor neutralGrey READ neutralGrey CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY changed)
    Q_PROPERTY(QColor selectedPanelColor READ selectedPanelColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryTextColor READ secondaryTextColor NOTIFY changed)
    Q_PROPERTY(QColor primaryTextColor READ primaryTextColor NOTIFY changed)
    Q_PROPERTY(QColor navigationBackground READ navigationBackground NOTIFY changed)
    Q_PROPERTY(QColor navigationHeaderText READ navigationHeaderText NOTIFY changed)
    Q_PROPERTY(QColor navigationSelectedText READ navigationSelectedText NOTIFY changed)
    Q_PROPERTY(QColor navigationText READ navigationText NOTIFY changed)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY changed)
    Q_PROPERTY(QColor errorTextColor READ errorTextColor NOTIFY changed)
public:
    enum Mode { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(Mode)

    AppTheme(StorageService *settings, SystemColorScheme *system, QObject *parent = nullptr);

    // The stored mode; light when absent or out of range.
    int mode() const;
    void setMode(int mode);
    bool isDark() const;

    LocaleCode locale() const;
    QString localeText() const { return locale().toString(); }
    void setLocale(const LocaleCode &locale);

    AppColor colors() const { return isDark() ? AppColor::dark() : AppColor::light(); }
    QColor accent() const { return kAccentColor; }
    QColor neutralGrey() const { return kNeutralGrey; }
    QColor panelColor() const { return colors().panelColor; }
    QColor selectedPanelColor() const { return colors().selectedPanelColor; }
    QColor secondaryTextColor() const { return colors().secondaryTextColor; }
    QColor primaryTextColor() const { return colors().primaryTextColor; }
    QColor navigationBackground() const;
    QColor navigationHeaderText() const;
    QColor navigationSelectedText() const;
    QColor navigationText() const;
    QColor pageBackground() const;
    QColor lineColor() const;
    // Messages about something that did not work (a refused folder, a setting not saved).
    QColor errorTextColor() const;

    // A click on the pane's Light or Dark button: it acts only while the other of the two
    // modes is in force (so never while the desktop's scheme is followed), then switches the
    // window effect off. Returns whether the mode changed.
    Q_INVOKABLE bool onThemeButtonClicked(int mode);

    // Window background effects exist on Windows only; elsewhere this does nothing.
    Q_INVOKABLE void setEffect(const QString &effect);

signals:
    void changed();

private:
    StorageService *m_settings;
    SystemColorScheme *m_system;
};
