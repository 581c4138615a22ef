#pragma once

#include <QQuickImageProvider>

// Draws an SVG icon of the assets with every drawn pixel in one colour:
// "image://tinted/<colour name>/<asset path>", e.g. "image://tinted/#8522fb/assets/svg/ic_all.svg".
class TintedIconProvider final : public QQuickImageProvider {
public:
    TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
