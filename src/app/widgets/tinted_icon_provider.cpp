/*
 * Splits the id at its first slash into a colour and an asset path, and renders the SVG into a
 * transparent image. It then fills the image with SourceIn, so only pixels the SVG drew take the
 * colour, and their alpha is kept.
 */
#include "widgets/tinted_icon_provider.h"

#include <QPainter>
#include <QSvgRenderer>

QImage TintedIconProvider::requestImage(const QString &id, QSize *size,
                                        const QSize &requestedSize) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // The colour part is percent-decoded, so "%238522fb" becomes "#8522fb"; a name QColor cannot
    // parse is painted black.
    const QColor colour(QUrl::fromPercentEncoding(id.left(slash).toUtf8()));
    QSvgRenderer svg(QStringLiteral(":/") + id.mid(slash + 1));
    // An invalid or empty requested size gives a 24 by 24 image.
    const QSize target =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(24, 24);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter painter(&image);
        svg.render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour.isValid() ? colour : QColor(Qt::black));
    }
    if (size)
        *size = target;
    return image;
}
