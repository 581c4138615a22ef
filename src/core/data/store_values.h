#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

// How the library store writes values, shared by its queries and its migrations.
namespace store_values {

// The information text as stored (packed) and read back; nullopt for a damaged blob.
QByteArray packMetaData(const QString &text);
std::optional<QString> unpackMetaData(const QByteArray &blob);

// What a list row shows of the information text.
struct InformationColumns {
    QString title;
    QString thumbnail;
};
InformationColumns informationColumns(const QJsonObject &info);
InformationColumns informationColumns(const QString &metaData);

// Qt binds a null QString as SQL NULL; stored texts are never NULL, so bind "" instead.
QVariant text(const QString &value);

} // namespace store_values
