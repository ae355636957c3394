#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

namespace glimora::ExtendedAttributes {

// Attributes are kept in the "user." namespace, the only one an unprivileged
// process may read and write on Linux; `name` is given without that prefix
// ("com.apple.metadata:kMDItemWhereFroms", "xdg.origin.url").
QString systemName(const QString &name);

// The value of one attribute, sized first and then read into a buffer of
// exactly that size. Absent when the attribute does not exist, the file
// system has no user attributes, the file cannot be reached, or the value's
// size lies outside [minimumSize, maximumSize]. Never throws, never logs.
std::optional<QByteArray> read(const QString &path, const QString &name, qsizetype minimumSize = 1,
                               qsizetype maximumSize = 65536);
// The same for an open file descriptor (fgetxattr).
std::optional<QByteArray> read(int descriptor, const QString &name, qsizetype minimumSize = 1,
                               qsizetype maximumSize = 65536);

// Writes one attribute; false when the file system refuses it (tests use
// this to skip where user attributes are unsupported).
bool write(const QString &path, const QString &name, const QByteArray &value);
// The same for an open file descriptor (fsetxattr).
bool write(int descriptor, const QString &name, const QByteArray &value);

// Parses a binary or XML property list into a QVariant: text → QString,
// Boolean → bool, integer → qint64 (two's complement, as the binary form), real →
// double, date → QDateTime (UTC), data → QByteArray, array → QVariantList,
// dictionary → QVariantMap. Absent for bytes that are not a property list,
// and for lists that PropertyListScreen keeps away from the parser (a NUL
// inside a text or a dictionary key).
std::optional<QVariant> parsePropertyList(const QByteArray &bytes);

// The inverse, in the binary format; for writing fixtures and attributes.
QByteArray binaryPropertyList(const QVariant &value);

} // namespace glimora::ExtendedAttributes
