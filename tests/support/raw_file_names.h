#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace glimora::test {

// Creates entries whose paths below `folder` are given as raw bytes (for
// example names that are not valid UTF-8, which no QString can spell).
bool writeFileNamedBytes(const QString &folder, const QByteArray &relativePath, const QByteArray &bytes);
bool makeFolderNamedBytes(const QString &folder, const QByteArray &relativePath);

} // namespace glimora::test
