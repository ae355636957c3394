/*
 * Puts attributes on test files through the platform's attribute writer; metadata values are first
 * encoded as a property list and then take the same path as raw bytes.
 */
#include "support/xattr_fixture.h"

#include "platform/extended_attributes.h"
#include "support/png_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace glimora::test {

bool setMetadataAttribute(const QString &path, const QString &key, const QVariant &value)
{
    return setRawAttribute(path, QStringLiteral("com.apple.metadata:") + key,
                           ExtendedAttributes::binaryPropertyList(value));
}

bool setRawAttribute(const QString &path, const QString &name, const QByteArray &value)
{
    return ExtendedAttributes::write(path, name, value);
}

bool userAttributesSupported(const QString &folder)
{
    // The probe lies in `folder` itself, because support depends on the file system there, and is
    // deleted on return. A folder that refuses new files counts as unsupported.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".xattr-probe-XXXXXX")));
    if (!probe.open())
        return false;
    return ExtendedAttributes::write(probe.fileName(), QStringLiteral("glimora.probe"), "1");
}

} // namespace glimora::test
