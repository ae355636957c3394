#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace glimora::test {

// Writes macOS-style metadata attributes as Linux user attributes: the value
// as a binary property list under "user.com.apple.metadata:" + key. Each
// returns false where the file system refuses user attributes (or a value
// that large), so the caller can skip.
bool setMetadataAttribute(const QString &path, const QString &key, const QVariant &value);
// Raw bytes under "user." + name (for the freedesktop origin URL, damaged
// property lists, size limits).
bool setRawAttribute(const QString &path, const QString &name, const QByteArray &value);
// Whether files in `folder` can carry user attributes at all.
bool userAttributesSupported(const QString &folder);

} // namespace glimora::test
