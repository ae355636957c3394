#pragma once

#include "foundation/date.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace glimora {

// std::map-backed objects: keys are always written sorted.
using Json = nlohmann::json;

// The one error type of every decoder: a coder-style description plus the
// coding path ("members[2].fileID") of the value that failed.
class DecodingError : public std::runtime_error {
public:
    DecodingError(const QString &description, const QString &codingPath = {});
    QString description() const { return description_; }
    QString codingPath() const { return codingPath_; }

    static DecodingError keyNotFound(const QString &key, const QString &path);
    static DecodingError typeMismatch(const QString &expected, const QString &path);
    static DecodingError valueNotFound(const QString &expected, const QString &path);
    static DecodingError dataCorrupted(const QString &description, const QString &path = {});

private:
    QString description_;
    QString codingPath_;
};

namespace json {

// Parses a whole document; syntax errors become a DecodingError.
Json parse(const QByteArray &data);

// Pretty (two-space indent) and compact output with sorted keys and every
// "/" escaped as "\/", as the platform's JSON writer does.
QByteArray encodePretty(const Json &value);
QByteArray encodeCompact(const Json &value);

inline std::string toStd(const QString &text) { return text.toStdString(); }
inline QString toQString(const std::string &text) { return QString::fromStdString(text); }

QString joinPath(const QString &path, const QString &key);

// Strict typed reads. `decode` requires the key; `decodeIfPresent` gives
// nullopt for an absent key or null; a wrong type throws in both.
template <typename T> T as(const Json &value, const QString &path);
template <> QString as<QString>(const Json &value, const QString &path);
template <> bool as<bool>(const Json &value, const QString &path);
template <> qint64 as<qint64>(const Json &value, const QString &path);
template <> quint64 as<quint64>(const Json &value, const QString &path);
template <> int as<int>(const Json &value, const QString &path);
template <> double as<double>(const Json &value, const QString &path);
template <> QStringList as<QStringList>(const Json &value, const QString &path);

// Whether `value` is a whole number that I holds exactly. The largest value
// of a 64-bit type rounds up to the next power of two as a double, so the
// upper bound is that power, excluded: it is exact, and every double below
// it converts without overflow.
template <typename I>
bool isWholeNumberIn(double value)
{
    return std::isfinite(value) && std::floor(value) == value && value >= double(std::numeric_limits<I>::min())
        && value < std::ldexp(1.0, std::numeric_limits<I>::digits);
}

// Requires an object; throws a type mismatch otherwise.
const Json &requireObject(const Json &value, const QString &path);
const Json &requireArray(const Json &value, const QString &path);

template <typename T>
T decode(const Json &object, const char *key, const QString &path = {})
{
    const QString keyPath = joinPath(path, QString::fromUtf8(key));
    const auto it = object.find(key);
    if (it == object.end())
        throw DecodingError::keyNotFound(QString::fromUtf8(key), path);
    if (it->is_null())
        throw DecodingError::valueNotFound(QString::fromUtf8(key), keyPath);
    return as<T>(*it, keyPath);
}

template <typename T>
std::optional<T> decodeIfPresent(const Json &object, const char *key, const QString &path = {})
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return as<T>(*it, joinPath(path, QString::fromUtf8(key)));
}

// Dates in the three stored codings.
Date asReferenceDate(const Json &value, const QString &path); // seconds since 2001
Date asUnixDate(const Json &value, const QString &path);      // seconds since 1970
Date asISO8601Date(const Json &value, const QString &path);   // strict text, whole seconds

} // namespace json
} // namespace glimora
