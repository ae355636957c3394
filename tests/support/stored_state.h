#pragma once

#include <QByteArray>
#include <QString>

namespace glimora::test {

// The bytes of a file, empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// Replaces the file's content; false when it cannot be written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Removes what the model keeps between runs in the data folder (the
// collections and metadata files and the move journal), so that a test's
// first launch finds none of another test's state.
void clearStoredState();

} // namespace glimora::test
