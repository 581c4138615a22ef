#pragma once

#include <QColor>

#include <optional>

// The four colours the theme adds to the toolkit's own, one set per brightness.
struct AppColor {
    QColor panelColor;
    QColor selectedPanelColor;
    QColor secondaryTextColor;
    QColor primaryTextColor;

    static AppColor light();
    static AppColor dark();

    // Each colour moved linearly towards `other` by `t` (0..1); without another set of the same
    // kind this set is returned unchanged.
    AppColor lerp(const std::optional<AppColor> &other, double t) const;
    bool operator==(const AppColor &) const = default;
};

// The accent colour of every shade of the theme's swatch.
inline const QColor kAccentColor = QColor::fromRgba(0xFF8522FB);
// The toolkit's neutral grey: unselected pane icons and small captions.
inline const QColor kNeutralGrey = QColor::fromRgba(0xFF717171);
