#pragma once

#include "foundation/json.h"

#include <QHashFunctions>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace glimora {

// Text-valued enums: each `enum class E` whose cases are stored by name
// specialises TextEnum<E> with
//   static constexpr const char *typeName;              // for decoding errors
//   static constexpr std::array<E, N> allCases;         // declaration order
//   static constexpr std::array<const char *, N> rawValues;
// and then gets rawValue(), fromRaw<E>(), allCases<E>() and the JSON coding
// below. Raw values are matched exactly (case-sensitive), never trimmed.
template <typename E> struct TextEnum;

template <typename E>
concept TextEnumType = requires { TextEnum<E>::allCases; TextEnum<E>::rawValues; TextEnum<E>::typeName; };

template <TextEnumType E>
constexpr const auto &allCases()
{
    return TextEnum<E>::allCases;
}

template <TextEnumType E>
QString rawValue(E value)
{
    const auto &cases = TextEnum<E>::allCases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == value)
            return QString::fromUtf8(TextEnum<E>::rawValues[i]);
    }
    return {};
}

template <TextEnumType E>
std::optional<E> fromRaw(const QString &text)
{
    const auto &cases = TextEnum<E>::allCases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (text == QLatin1String(TextEnum<E>::rawValues[i]))
            return cases[i];
    }
    return std::nullopt;
}

// Encodes as the raw value, a JSON string.
template <TextEnumType E>
Json toJson(E value)
{
    return Json(rawValue(value).toStdString());
}

// Decodes a JSON string holding a raw value. A value that is not a string is
// a type mismatch; a string that names no case is corrupted data.
template <TextEnumType E>
E decodeTextEnum(const Json &value, const QString &path = {})
{
    const QString text = json::as<QString>(value, path);
    if (const auto decoded = fromRaw<E>(text))
        return *decoded;
    throw DecodingError::dataCorrupted(QStringLiteral("Cannot initialize %1 from invalid String value %2")
                                           .arg(QString::fromUtf8(TextEnum<E>::typeName), text),
                                       path);
}

// Hashing follows the case, so it agrees with equality (found by ADL; Qt's
// own adapter supplies the seeded form).
template <TextEnumType E>
size_t qHash(E value) noexcept
{
    return ::qHash(static_cast<int>(value));
}

} // namespace glimora
