/*
 * Reads and writes user extended attributes by path or by descriptor, and converts property lists
 * to and from QVariant. Both readers hand a small closure to one shared routine, so size limits
 * and failures are treated alike. Parsing screens the bytes first, lets libplist build a node
 * tree, then copies that tree recursively into Qt values; one element that cannot be converted
 * makes the whole list absent. The way back builds a node tree from the QVariant and has libplist
 * serialise it.
 */
#include "platform/extended_attributes.h"

#include "platform/property_list_screen.h"

#include <QDateTime>
#include <QFile>
#include <QVariantList>
#include <QVariantMap>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <plist/plist.h>
#include <sys/xattr.h>

namespace glimora::ExtendedAttributes {

namespace {

// Property lists nested deeper than this are refused rather than recursed into.
constexpr int maximumDepth = 256;

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

std::optional<QVariant> toVariant(plist_t node, int depth)
{
    // The root has depth 0, so a value 256 levels below it is still converted, while one at 257
    // makes the whole result absent.
    if (!node || depth > maximumDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return QVariant(value != 0);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return QVariant(qint64(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return QVariant(value);
    }
    case PLIST_STRING: {
        char *value = nullptr;
        plist_get_string_val(node, &value);
        const QString text = value ? QString::fromUtf8(value) : QString();
        // libplist hands out a copy that the caller must free, here as for data and dictionary
        // keys; the QString already holds its own.
        std::free(value);
        return QVariant(text);
    }
    case PLIST_DATA: {
        char *value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        const QByteArray data(value, qsizetype(length));
        std::free(value);
        return QVariant(data);
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // Property-list dates count from 2001-01-01 UTC.
        const qint64 milliseconds = (qint64(978307200) + seconds) * 1000 + microseconds / 1000;
        return QVariant(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        list.reserve(qsizetype(size));
        for (uint32_t index = 0; index < size; ++index) {
            auto element = toVariant(plist_array_get_item(node, index), depth + 1);
            if (!element)
                return std::nullopt;
            list.append(*element);
        }
        return QVariant(list);
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        if (!iterator)
            return QVariant(map);
        // Stays empty unless the loop reaches the end of the dictionary, so leaving early on a bad
        // element refuses the dictionary while still freeing the iterator below.
        std::optional<QVariant> result;
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            // A null value marks the end of the iteration, not an entry.
            if (!value) {
                std::free(key);
                result = QVariant(map);
                break;
            }
            auto element = toVariant(value, depth + 1);
            const QString name = key ? QString::fromUtf8(key) : QString();
            // Freed before the element is checked, so that the early exit does not leak the key.
            std::free(key);
            if (!element)
                break;
            map.insert(name, *element);
        }
        std::free(iterator);
        return result;
    }
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        // The unsigned type sets this apart from ordinary integers, but fromVariant writes it back
        // as a plain integer, not as a UID.
        return QVariant(quint64(value));
    }
    default:
        return std::nullopt;
    }
}

// Builds a new node tree that the caller owns. A container takes over the nodes added to it, so
// freeing the root frees everything.
plist_t fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // The cast keeps the bit pattern: -1 is stored as 18446744073709551615, and the cast in
        // toVariant turns it into -1 again.
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        return plist_new_data(data.constData(), uint64_t(data.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 milliseconds = value.toDateTime().toMSecsSinceEpoch() - qint64(978307200) * 1000;
        // Rounds down rather than towards zero, so the microseconds are never negative. For -1500
        // ms this gives -(2499 / 1000) = -2 seconds, leaving 500 ms, or 500000 microseconds;
        // toVariant adds them up to -1500 ms again.
        const qint64 seconds = milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
        return plist_new_date(int32_t(seconds), int32_t((milliseconds - seconds * 1000) * 1000));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant &element : value.toList())
            plist_array_append_item(array, fromVariant(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            plist_dict_set_item(dict, it.key().toUtf8().constData(), fromVariant(it.value()));
        return dict;
    }
    default:
        // Types without a case of their own are written as their text, so an invalid QVariant
        // becomes an empty string.
        return plist_new_string(value.toString().toUtf8().constData());
    }
}

} // namespace

QString systemName(const QString &name)
{
    return QStringLiteral("user.") + name;
}

namespace {

// Sizes the value first, then reads it into a buffer of exactly that size.
// -1 covers ENODATA (no such attribute), ENOTSUP (no user attributes on this
// file system) and every access error alike: all mean "absent".
template <typename Get>
std::optional<QByteArray> readSized(Get get, qsizetype minimumSize, qsizetype maximumSize)
{
    // Most values are short: one call into a stack buffer reads them, and
    // only a longer one is sized first.
    char shortValue[4096];
    if (const ssize_t size = get(shortValue, sizeof shortValue); size >= 0) {
        // An empty value counts as absent even when minimumSize is 0.
        if (size < 1 || size < minimumSize || size > maximumSize)
            return std::nullopt;
        return QByteArray(shortValue, qsizetype(size));
    }
    // ERANGE means the value exists but exceeds the stack buffer. A value of 5000 bytes fails
    // here, is then sized, and is fetched by a third call.
    if (errno != ERANGE)
        return std::nullopt;
    const ssize_t size = get(nullptr, 0);
    // Checked before allocating, so maximumSize also bounds the memory that a large attribute can
    // claim.
    if (size < 1 || size < minimumSize || size > maximumSize)
        return std::nullopt;
    QByteArray value(qsizetype(size), Qt::Uninitialized);
    // A value that changed size between the two calls is treated as unreadable.
    if (get(value.data(), size_t(size)) != size)
        return std::nullopt;
    return value;
}

} // namespace

// getxattr follows symbolic links, so for a link this reads the attribute of its target.
std::optional<QByteArray> read(const QString &path, const QString &name, qsizetype minimumSize, qsizetype maximumSize)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray encodedPath = QFile::encodeName(path);
    const QByteArray attribute = systemName(name).toUtf8();
    return readSized(
        [&](void *buffer, size_t size) { return ::getxattr(encodedPath.constData(), attribute.constData(), buffer, size); },
        minimumSize, maximumSize);
}

std::optional<QByteArray> read(int descriptor, const QString &name, qsizetype minimumSize, qsizetype maximumSize)
{
    const QByteArray attribute = systemName(name).toUtf8();
    return readSized([&](void *buffer, size_t size) { return ::fgetxattr(descriptor, attribute.constData(), buffer, size); },
                     minimumSize, maximumSize);
}

bool write(const QString &path, const QString &name, const QByteArray &value)
{
    const QByteArray encodedPath = QFile::encodeName(path);
    const QByteArray attribute = systemName(name).toUtf8();
    // Flag 0 creates the attribute or replaces the value it already has.
    return ::setxattr(encodedPath.constData(), attribute.constData(), value.constData(), size_t(value.size()), 0) == 0;
}

bool write(int descriptor, const QString &name, const QByteArray &value)
{
    const QByteArray attribute = systemName(name).toUtf8();
    return ::fsetxattr(descriptor, attribute.constData(), value.constData(), size_t(value.size()), 0) == 0;
}

std::optional<QVariant> parsePropertyList(const QByteArray &bytes)
{
    // The length is handed to libplist as 32 bits, and a larger one would be cut short by the
    // cast.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    // Has to come before plist_from_memory, since its purpose is to keep certain lists from
    // reaching the parser.
    if (!PropertyListScreen::isSafeToParse(bytes))
        return std::nullopt;
    plist_t root = nullptr;
    // libplist 2.2 reports failure only through a null result.
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    // Frees the tree on return; toVariant copies what it takes, so the result does not refer to
    // the nodes.
    PlistPointer owner(root);
    return toVariant(root, 0);
}

QByteArray binaryPropertyList(const QVariant &value)
{
    PlistPointer root(fromVariant(value));
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    // Copies the bytes, because libplist's buffer is released on the next line.
    const QByteArray result(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    return result;
}

} // namespace glimora::ExtendedAttributes
