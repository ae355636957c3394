/*
 * Turns JSON text into typed values and back, and reports input it cannot decode as a
 * DecodingError carrying the coding path. Text goes through parse() into a Json tree; the decode
 * helpers then extend the path by each key and call the matching as<T>(), which checks the JSON
 * type before it converts. Dates take one step more, from a number or a string to a Date. The way
 * out is separate: both encoders dump the tree and pass the text through escapeSlashes(). No state
 * is kept between calls.
 */
#include "foundation/json.h"

#include "foundation/decoded_date.h"

#include <cmath>
#include <limits>

namespace glimora {

// what() joins path and description with ": ", or gives the description alone for an empty path.
// Both parts are also stored, so a caller can use either without splitting the text.
DecodingError::DecodingError(const QString &description, const QString &codingPath)
    : std::runtime_error((codingPath.isEmpty() ? description : codingPath + ": " + description).toStdString())
    , description_(description)
    , codingPath_(codingPath)
{
}

// The path is that of the object lacking the key, as decode() passes it: a missing "fileID" in the
// third member is reported at "members[2]", with the key named in the text.
DecodingError DecodingError::keyNotFound(const QString &key, const QString &path)
{
    return DecodingError(QStringLiteral("No value associated with key \"%1\".").arg(key), path);
}

DecodingError DecodingError::typeMismatch(const QString &expected, const QString &path)
{
    return DecodingError(QStringLiteral("Expected to decode %1 but found a different value instead.").arg(expected), path);
}

DecodingError DecodingError::valueNotFound(const QString &expected, const QString &path)
{
    return DecodingError(QStringLiteral("Expected %1 value but found null instead.").arg(expected), path);
}

DecodingError DecodingError::dataCorrupted(const QString &description, const QString &path)
{
    return DecodingError(description, path);
}

namespace json {

// Empty input is a syntax error too. The error carries no coding path, because no value exists yet
// that it could point to.
Json parse(const QByteArray &data)
{
    try {
        return Json::parse(data.constBegin(), data.constEnd());
    } catch (const nlohmann::json::exception &error) {
        throw DecodingError::dataCorrupted(
            QStringLiteral("The given data was not valid JSON. %1").arg(QString::fromUtf8(error.what())));
    }
}

namespace {

QByteArray escapeSlashes(const std::string &dumped)
{
    // A "/" can only occur inside a string in serialised JSON, so a global
    // replace escapes exactly the slashes in strings.
    QByteArray out;
    // Room for one slash in 16 characters; more slashes only cost a reallocation.
    out.reserve(qsizetype(dumped.size() + dumped.size() / 16));
    for (char c : dumped) {
        if (c == '/')
            out.append("\\/");
        else
            out.append(c);
    }
    return out;
}

} // namespace

QByteArray encodePretty(const Json &value)
{
    // Invalid UTF-8 is written as U+FFFD. The library's default handler would instead throw its
    // own exception, which is not a DecodingError.
    return escapeSlashes(value.dump(2, ' ', false, Json::error_handler_t::replace));
}

QByteArray encodeCompact(const Json &value)
{
    // An indent of -1 puts the whole document on one line.
    return escapeSlashes(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString joinPath(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + "." + key;
}

template <> QString as<QString>(const Json &value, const QString &path)
{
    // The check must come first: get_ref() on another type throws the library's exception, without
    // a coding path.
    if (!value.is_string())
        throw DecodingError::typeMismatch(QStringLiteral("String"), path);
    return QString::fromStdString(value.get_ref<const std::string &>());
}

template <> bool as<bool>(const Json &value, const QString &path)
{
    if (!value.is_boolean())
        throw DecodingError::typeMismatch(QStringLiteral("Bool"), path);
    return value.get<bool>();
}

namespace {

// Integers accept integral numbers of any JSON representation within range;
// fractions and out-of-range values fail, as the platform decoder does.
template <typename I>
I integerFrom(const Json &value, const QString &path, const char *typeName)
{
    // Unsigned values are tested first because is_number_integer() is true for them as well;
    // 18446744073709551615 read as a signed number would come out negative.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<I>::max()))
            throw DecodingError::dataCorrupted(QStringLiteral("Number %1 does not fit in %2.").arg(v).arg(typeName), path);
        return I(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // The upper bound is compared as unsigned, since the maximum of quint64 does not fit in
        // int64. The test v > 0 keeps a negative number from turning into a huge unsigned one
        // there; for quint64 it already fails against the minimum of 0.
        if (v < std::int64_t(std::numeric_limits<I>::min())
            || (v > 0 && std::uint64_t(v) > std::uint64_t(std::numeric_limits<I>::max())))
            throw DecodingError::dataCorrupted(QStringLiteral("Number %1 does not fit in %2.").arg(v).arg(typeName), path);
        return I(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // 1e3 is stored as a double and gives 1000, while 2.5 fails, as does 9223372036854775808.0
        // for Int64, whose excluded bound is 2^63.
        if (isWholeNumberIn<I>(v))
            return I(v);
        throw DecodingError::dataCorrupted(QStringLiteral("Number %1 does not fit in %2.").arg(v).arg(typeName), path);
    }
    throw DecodingError::typeMismatch(QString::fromLatin1(typeName), path);
}

} // namespace

template <> qint64 as<qint64>(const Json &value, const QString &path) { return integerFrom<qint64>(value, path, "Int64"); }
template <> quint64 as<quint64>(const Json &value, const QString &path) { return integerFrom<quint64>(value, path, "UInt64"); }
template <> int as<int>(const Json &value, const QString &path) { return integerFrom<int>(value, path, "Int"); }

template <> double as<double>(const Json &value, const QString &path)
{
    // Integers pass as well; beyond 2^53 they may be rounded to the nearest double.
    if (!value.is_number())
        throw DecodingError::typeMismatch(QStringLiteral("Double"), path);
    return value.get<double>();
}

template <> QStringList as<QStringList>(const Json &value, const QString &path)
{
    const Json &array = requireArray(value, path);
    QStringList list;
    list.reserve(qsizetype(array.size()));
    int index = 0;
    // One wrong element, null included, fails the whole list. The index counts from zero, so a
    // number in second place of "tags" is reported at "tags[1]".
    for (const auto &element : array)
        list.append(as<QString>(element, QStringLiteral("%1[%2]").arg(path).arg(index++)));
    return list;
}

// Returns the argument itself, not a copy, so the result is valid only as long as the caller's
// Json; requireArray() does the same.
const Json &requireObject(const Json &value, const QString &path)
{
    if (!value.is_object())
        throw DecodingError::typeMismatch(QStringLiteral("Dictionary"), path);
    return value;
}

const Json &requireArray(const Json &value, const QString &path)
{
    if (!value.is_array())
        throw DecodingError::typeMismatch(QStringLiteral("Array"), path);
    return value;
}

namespace {

// Turns an empty conversion result into an error, so that both numeric date codings report an
// unsupported value alike.
Date decodableDate(std::optional<Date> date, const QString &path)
{
    if (!date)
        throw DecodingError::dataCorrupted(QStringLiteral("Date lies outside the supported range."), path);
    return *date;
}

} // namespace

Date asReferenceDate(const Json &value, const QString &path)
{
    return decodableDate(decodedReferenceDate(as<double>(value, path)), path);
}

Date asUnixDate(const Json &value, const QString &path)
{
    return decodableDate(decodedUnixDate(as<double>(value, path)), path);
}

Date asISO8601Date(const Json &value, const QString &path)
{
    // Anything but a string fails here as a type mismatch; a string that does not parse fails
    // below as corrupted data.
    const QString text = as<QString>(value, path);
    const auto date = Date::parseISO8601(text);
    if (!date)
        throw DecodingError::dataCorrupted(QStringLiteral("Expected date string to be ISO8601-formatted."), path);
    return *date;
}

} // namespace json
} // namespace glimora
