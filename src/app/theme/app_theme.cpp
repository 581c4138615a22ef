/*
 * Keeps the theme mode and the locale in the settings and derives every colour from isDark(). Each
 * setter writes the settings, then emits changed. A system scheme change is passed on only while
 * the mode is System.
 */
#include "theme/app_theme.h"

#include "data/storage_services.h"
#include "theme/system_color_scheme.h"

AppTheme::AppTheme(StorageService *settings, SystemColorScheme *system, QObject *parent)
    : QObject(parent), m_settings(settings), m_system(system) {
    if (m_system)
        connect(m_system, &SystemColorScheme::changed, this, [this] {
            if (mode() == System)
                emit changed();
        });
}

// With no settings, or a stored value outside 0..2 (for example 5), the mode is Light.
int AppTheme::mode() const {
    const int stored = m_settings ? m_settings->themeMode() : Light;
    return stored >= System && stored <= Dark ? stored : Light;
}

// An out-of-range mode is ignored, and no change is announced.
void AppTheme::setMode(int mode) {
    if (mode < System || mode > Dark)
        return;
    if (m_settings)
        m_settings->themeMode(mode);
    emit changed();
}

// Following the system without a scheme object counts as light.
bool AppTheme::isDark() const {
    switch (mode()) {
    case Dark:
        return true;
    case System:
        return m_system && m_system->isDark();
    default:
        return false;
    }
}

// Without settings the locale is English, with an empty second part.
LocaleCode AppTheme::locale() const {
    return m_settings ? m_settings->locale() : LocaleCode{QStringLiteral("en"), {}};
}

void AppTheme::setLocale(const LocaleCode &locale) {
    if (m_settings)
        m_settings->locale(locale);
    emit changed();
}

QColor AppTheme::navigationBackground() const {
    return isDark() ? QColor::fromRgba(0xFF1D1F24) : QColor(Qt::white);
}

QColor AppTheme::navigationHeaderText() const {
    return isDark() ? QColor::fromRgba(0x42FFFFFF) : QColor::fromRgba(0x42000000);
}

QColor AppTheme::navigationSelectedText() const {
    return isDark() ? QColor(Qt::white) : kAccentColor;
}

QColor AppTheme::navigationText() const {
    return isDark() ? QColor::fromRgba(0xB7FFFFFF) : QColor::fromRgba(0xB7000000);
}

QColor AppTheme::pageBackground() const {
    return isDark() ? QColor::fromRgba(0xFF131417) : QColor(Qt::white);
}

QColor AppTheme::lineColor() const {
    return isDark() ? QColor::fromRgba(0xFF262C34) : QColor::fromRgba(0xFFE4E8EE);
}

QColor AppTheme::errorTextColor() const {
    return isDark() ? QColor::fromRgba(0xFFFF99A4) : QColor::fromRgba(0xFFC42B1C);
}

// Clicking Dark (2) while the mode is Light (1): other is Light, the mode matches, so the mode
// becomes Dark and true is returned. Clicking System, or the mode already in force, returns false.
bool AppTheme::onThemeButtonClicked(int mode) {
    const int other = mode == Light ? Dark : mode == Dark ? Light : System;
    if (other == System || this->mode() != other)
        return false;
    setMode(mode);
    setEffect(QStringLiteral("disabled"));
    return true;
}

void AppTheme::setEffect(const QString &effect) {
    Q_UNUSED(effect) // no window background effects outside Windows
}
