/*
 * Parses JSON with nlohmann::json and takes typed fields from objects, turning a wrong type into a
 * message instead of an exception. Each getter looks its key up through raw, treats an absent key
 * and a null value alike, and on a wrong type keeps only the first error and returns an empty
 * value.
 */
#include "domain/model/json_fields.h"

#include <QByteArray>

#include <limits>

Json parseJson(const QByteArray &text) {
    return Json::parse(text.constData(), text.constData() + text.size(), nullptr,
                       /*allow_exceptions=*/false);
}

QString jsonText(const std::string &utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

namespace {
// raw returns a reference, so an absent key needs this lasting null to refer to.
const Json kNull = nullptr;
} // namespace

// Only a reference to the object is kept, so the object must outlive the reader.
JsonFieldReader::JsonFieldReader(const Json &object) : m_object(object) {}

const Json &JsonFieldReader::raw(const char *key) const {
    const auto it = m_object.find(key);
    return it == m_object.end() ? kNull : *it;
}

void JsonFieldReader::fail(const QString &message) {
    if (m_error.isEmpty())
        m_error = message;
}

void JsonFieldReader::typeError(const char *key, const char *expected) {
    fail(QStringLiteral("Invalid media information: \"%1\" must be %2")
             .arg(QLatin1String(key), QLatin1String(expected)));
}

std::optional<QString> JsonFieldReader::text(const char *key) {
    const Json &v = raw(key);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_string()) {
        typeError(key, "a text");
        return std::nullopt;
    }
    return jsonText(v.get_ref<const std::string &>());
}

std::optional<qint64> JsonFieldReader::integer(const char *key) {
    const Json &v = raw(key);
    if (v.is_null())
        return std::nullopt;
    // A signed integer always fits; an unsigned one fits only up to 9223372036854775807, so
    // 18446744073709551615 is a type error and does not wrap to a negative number.
    const bool fits =
        v.is_number_integer() && (!v.is_number_unsigned() ||
                                  v.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()));
    if (!fits) {
        typeError(key, "a whole number");
        return std::nullopt;
    }
    return v.get<qint64>();
}

std::optional<double> JsonFieldReader::real(const char *key) {
    const Json &v = raw(key);
    if (v.is_null())
        return std::nullopt;
    // Only a number written with a decimal point counts as a float here, so 12.0 reads as 12.0
    // while 12 is a type error.
    if (!v.is_number_float()) {
        typeError(key, "a decimal number");
        return std::nullopt;
    }
    return v.get<double>();
}

QStringList JsonFieldReader::textList(const char *key) {
    const Json &v = raw(key);
    if (v.is_null())
        return {};
    QStringList out;
    if (v.is_array()) {
        for (const Json &element : v) {
            // One element that is not text discards the whole list, not only that element.
            if (!element.is_string()) {
                typeError(key, "a list of texts");
                return {};
            }
            out.append(jsonText(element.get_ref<const std::string &>()));
        }
        return out;
    }
    typeError(key, "a list of texts");
    return {};
}

OrderedJson textListJson(const QStringList &list) {
    OrderedJson array = OrderedJson::array();
    // toStdString encodes as UTF-8, which is what jsonText decodes.
    for (const QString &s : list)
        array.push_back(s.toStdString());
    return array;
}
