#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>

// The information files are read with nlohmann::json rather than QJsonDocument because Qt
// turns every whole-valued number into an integer (12.0 reads as 12), which would make the
// type rules (an integer field holding 12.0 is an error, an aspect ratio of 1.0 is fine)
// impossible to follow.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Parses JSON text without throwing; a discarded value means the text is not JSON.
Json parseJson(const QByteArray &text);

QString jsonText(const std::string &utf8);

// Reads typed fields out of a JSON object and remembers the first type error, so a reader
// can read every field in a row and check once at the end.
class JsonFieldReader final {
public:
    explicit JsonFieldReader(const Json &object);

    std::optional<QString> text(const char *key);
    std::optional<qint64> integer(const char *key);
    std::optional<double>
    real(const char *key);                 // a whole number written without a point is an error
    QStringList textList(const char *key); // absent or null gives an empty list
    // The value under `key`, or null when absent.
    const Json &raw(const char *key) const;
    void fail(const QString &message);

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }

private:
    void typeError(const char *key, const char *expected);
    const Json &m_object;
    QString m_error;
};

// Adds an optional value to an object being written: absent values are written as null.
template <typename T>
void putOptional(OrderedJson &object, const char *key, const std::optional<T> &value) {
    if constexpr (std::is_same_v<T, QString>)
        object[key] = value ? OrderedJson(value->toStdString()) : OrderedJson(nullptr);
    else
        object[key] = value ? OrderedJson(*value) : OrderedJson(nullptr);
}

OrderedJson textListJson(const QStringList &list);
