/*
 * Fixed light and dark colour sets, and a blend that moves one set towards another channel by
 * channel.
 */
#include "theme/app_colors.h"

AppColor AppColor::light() {
    return {QColor::fromRgba(0xFFF5F6F8), QColor::fromRgba(0xFFE2E5E9),
            QColor::fromRgba(0xFF83899F), QColor::fromRgba(0xFF1D1F24)};
}

AppColor AppColor::dark() {
    return {QColor::fromRgba(0xFF292E37), QColor::fromRgba(0xFF3B4350),
            QColor::fromRgba(0xFF83899F), QColor::fromRgba(0xFFFFFFFF)};
}

// Each channel, alpha included, is x + (y - x) * t, rounded. For example, x = 0, y = 255 and t =
// 0.5 give 127.5, which rounds to 128.
static QColor mix(const QColor &a, const QColor &b, double t) {
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

// Without another set, t is ignored and this set is returned as is.
AppColor AppColor::lerp(const std::optional<AppColor> &other, double t) const {
    if (!other)
        return *this;
    return {mix(panelColor, other->panelColor, t),
            mix(selectedPanelColor, other->selectedPanelColor, t),
            mix(secondaryTextColor, other->secondaryTextColor, t),
            mix(primaryTextColor, other->primaryTextColor, t)};
}
