/*
 * Reads, replaces and deletes files directly on disk, without going through the stores that own
 * them.
 */
#include "support/stored_state.h"

#include "services/collection_store.h"
#include "services/file_move_journal.h"
#include "services/metadata_store.h"

#include <QDir>
#include <QFile>

namespace glimora::test {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are not created, so a missing one makes the open fail and returns false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void clearStoredState()
{
    // Results are ignored, as state that was never written is no error.
    QFile::remove(CollectionStore::defaultFileURL());
    QFile::remove(MetadataStore::defaultFileURL());
    QDir(FileMoveJournal::defaultFolder()).removeRecursively();
}

} // namespace glimora::test
