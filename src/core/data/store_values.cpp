/*
 * Converts stored values both ways: packs the information text into a blob tagged by its first
 * byte, takes the list columns from that text, and binds texts so they never become SQL NULL.
 */
#include "data/store_values.h"

#include <QJsonDocument>

namespace store_values {

namespace {

// Small texts are kept as they are; larger ones compressed. The first byte tells which.
constexpr char kPlain = 'j';
constexpr char kCompressed = 'z';
constexpr qsizetype kCompressFrom = 256;

} // namespace

QByteArray packMetaData(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    // The size is counted in UTF-8 bytes: a 255-byte text is stored as 'j' plus its bytes, and a
    // 256-byte one as 'z' plus its qCompress output.
    if (utf8.size() < kCompressFrom)
        return kPlain + utf8;
    return kCompressed + qCompress(utf8, 6);
}

std::optional<QString> unpackMetaData(const QByteArray &blob) {
    if (blob.startsWith(kPlain))
        return QString::fromUtf8(blob.constData() + 1, blob.size() - 1);
    if (blob.startsWith(kCompressed)) {
        // qUncompress gives an empty array for damaged data, which turns into nullopt; an unknown
        // first byte gives nullopt too.
        const QByteArray utf8 = qUncompress(blob.mid(1));
        if (!utf8.isEmpty())
            return QString::fromUtf8(utf8);
    }
    return std::nullopt;
}

InformationColumns informationColumns(const QJsonObject &info) {
    return {info.value(QLatin1String("title")).toString(),
            info.value(QLatin1String("thumbnail")).toString()};
}

InformationColumns informationColumns(const QString &metaData) {
    return informationColumns(QJsonDocument::fromJson(metaData.toUtf8()).object());
}

QVariant text(const QString &value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

} // namespace store_values
