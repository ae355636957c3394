/*
 * Finishes or undoes moves between file systems that an earlier run left half done, working from
 * the journal's notes on each original. Entries are grouped by destination folder. In each folder,
 * hidden copies of originals still in place are removed first; then a copy found under a final
 * name has its original removed and collection memberships handed on to it. Files are checked by
 * identity and content before one is deleted, and where the checks fail or the match is ambiguous,
 * the files stay.
 */
#include "library/unfinished_move_recovery.h"

#include "foundation/log.h"
#include "platform/descriptor.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/destination_folder.h"
#include "services/file_operations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace glimora {

namespace {

using Entry = FileMoveJournal::Entry;

const QString temporaryPrefix = QStringLiteral(".glimora-move-");
constexpr qsizetype temporaryDigits = 16;

// Without a slash, lastIndexOf gives -1 and the whole text is returned.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The folder of `folders` that `path` lies in (at any depth), if any.
std::optional<QString> scopeOf(const QString &path, const QStringList &folders)
{
    // The test below compares text only, so a path that standardizing would change is refused.
    if (Capture::standardizedPath(path) != path)
        return std::nullopt;
    for (const QString &folder : folders) {
        // For the folder /a/lib, /a/lib/x.png matches, but /a/library/x.png and /a/lib/ do not.
        // The size test also keeps at() within the path.
        if (!folder.isEmpty() && path.size() > folder.size() + 1 && path.startsWith(folder)
            && path.at(folder.size()) == QLatin1Char('/'))
            return folder;
    }
    return std::nullopt;
}

// Every name in the open folder, hidden ones included, without a look-up
// per entry.
QStringList namesIn(int folderFd)
{
    QStringList names;
    // closedir closes the descriptor given to fdopendir, so a duplicate is handed over and the
    // caller's stays open. Both share one read position: a second listing of the same folderFd
    // would go on from where this one ended.
    const int copy = ::dup(folderFd);
    DIR *directory = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!directory) {
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    while (const dirent *found = ::readdir(directory)) {
        // Some file systems do not report a type. Such names stay in the list, and openExpected
        // checks the type before any bytes are compared.
        if (found->d_type != DT_REG && found->d_type != DT_UNKNOWN)
            continue;
        names.append(QFile::decodeName(found->d_name));
    }
    ::closedir(directory);
    return names;
}

// A regular file opened for reading without following a link or
// blocking, only when it is still `expected` (device and inode).
int openExpected(int folderFd, const QByteArray &path, const FileIdentity &expected)
{
    const int fd = ::openat(folderFd, path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Asked of the open descriptor and not of the path, so the file checked is the very one that
    // is read afterwards.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_ino != expected.inode
        || quint64(status.st_dev) != expected.device) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether both open files hold at least `length` bytes and their first
// `length` bytes are the same.
bool startEqually(int first, int second, qint64 length)
{
    // Files are compared in pieces of at most 1 MiB: 2.5 MiB takes three full rounds, of 1, 1 and
    // 0.5 MiB. A length of 0 skips the loop and counts as equal.
    constexpr qint64 chunk = 1 << 20;
    std::vector<char> a(size_t(std::min(chunk, std::max<qint64>(length, 1))));
    std::vector<char> b(a.size());
    for (qint64 offset = 0; offset < length;) {
        const size_t wanted = size_t(std::min<qint64>(qint64(a.size()), length - offset));
        const ssize_t readA = ::pread(first, a.data(), wanted, offset);
        const ssize_t readB = ::pread(second, b.data(), wanted, offset);
        if (readA < 0 && errno == EINTR)
            continue;
        // A read of 0 means a file ended before `length`, which counts as different.
        if (readA <= 0 || readB != readA || std::memcmp(a.data(), b.data(), size_t(readA)) != 0)
            return false;
        offset += readA;
    }
    return true;
}

// The state of one recovery: which entries had their memberships saved, and the counts to report.
// Entries are held as pointers into the journal pages, which must stay unchanged until run()
// returns.
class Recovery {
public:
    Recovery(const QString &libraryFolder, const QStringList &folders,
             const UnfinishedMoveRecovery::RecordLookup &hasRecord, CollectionStore &collections,
             const QSet<QString> &membershipsSaved)
        : root_(Capture::standardizedPath(libraryFolder))
        , folders_(folders)
        , hasRecord_(hasRecord)
        , collections_(collections)
        , membershipsSaved_(membershipsSaved)
    {
    }

    UnfinishedMoveRecovery::Outcome run(const QList<FileMoveJournal::Page> &pages)
    {
        // The moves of each destination folder that may have copied: a
        // noted original in scope, with what a copy keeps of it.
        QHash<QString, QList<const Entry *>> byDestination;
        for (const FileMoveJournal::Page &page : pages) {
            const bool membershipsSaved = membershipsSaved_.contains(page.name());
            for (const Entry &entry : page.entries) {
                // The later steps dereference device and modifiedAt without asking again, so
                // entries lacking either must be dropped here. The library folder itself needs its
                // own comparison, because scopeOf accepts only paths below a folder.
                if (entry.destination && entry.device && entry.modifiedAt && scopeOf(entry.path, folders_)
                    && (*entry.destination == root_ || scopeOf(*entry.destination, {root_})))
                    byDestination[*entry.destination].append(&entry);
                // Marked by address, so finish() can recognise the entry without knowing its page.
                if (membershipsSaved)
                    savedMembershipEntries_.insert(&entry);
            }
        }
        for (auto group = byDestination.cbegin(); group != byDestination.cend(); ++group)
            recoverIn(group.key(), group.value());
        return outcome_;
    }

private:
    // An original whose `intact` is empty is gone from its path, or another file has taken its
    // place.
    struct Original {
        const Entry *entry;
        // The noted file, still at its noted path.
        std::optional<FileIdentity> intact;
    };

    void recoverIn(const QString &folder, const QList<const Entry *> &entries)
    {
        int error = 0;
        const std::optional<DestinationFolder> destination = DestinationFolder::open(root_, folder, &error);
        // A folder that cannot be opened is left as it is, along with the originals noted for it.
        if (!destination)
            return;
        struct stat status {};
        if (::fstat(destination->fd(), &status) != 0)
            return;
        // A move into a folder on the original's own file system renamed
        // the file: nothing to finish there.
        std::vector<Original> originals;
        for (const Entry *entry : entries) {
            if (*entry->device == quint64(status.st_dev))
                continue;
            std::optional<FileIdentity> atPath = FileIdentity::of(entry->path);
            // Another file at the noted path counts as no original. The entry is kept all the
            // same, since finish() may still have memberships to hand on.
            if (atPath && !entry->isNotedFile(*atPath))
                atPath.reset();
            originals.push_back({entry, atPath});
        }
        if (originals.empty())
            return;

        // Hidden copies go first, while the originals they are compared with are still in place;
        // finish() may remove an original. The names were read before either step, so finish()
        // looks each candidate up again.
        const QStringList names = namesIn(destination->fd());
        for (const QString &name : names) {
            if (UnfinishedMoveRecovery::isTemporaryCopyName(name))
                removeTemporaryCopy(*destination, folder, name, originals);
        }
        for (const Original &original : originals)
            finish(*destination, folder, names, original);
    }

    // A hidden copy goes when it is a copy, whole or cut short, of an
    // original still in place: the move is undone.
    void removeTemporaryCopy(const DestinationFolder &destination, const QString &folder, const QString &name,
                             const std::vector<Original> &originals)
    {
        const QByteArray encoded = QFile::encodeName(name);
        const std::optional<FileIdentity> copy = FileIdentity::at(destination.fd(), encoded);
        if (!copy || !copy->isRegularFile)
            return;
        // For an original of 5,000 bytes, a copy of 3,000 is compared over its first 3,000, and
        // one of 6,000 is ruled out by size. A copy on the original's own device is ruled out too.
        // An empty copy has no bytes to compare and matches the first intact original that passes
        // the other checks.
        for (const Original &original : originals) {
            const Entry &entry = *original.entry;
            if (!original.intact || copy->device == *entry.device || copy->size > entry.fileSize
                || !startsLikeOriginal(destination, encoded, *copy, entry.path, *original.intact, copy->size))
                continue;
            // Comparing can take a while, so the name is looked up once more and must still lead
            // to the file that was compared.
            const std::optional<FileIdentity> now = FileIdentity::at(destination.fd(), encoded);
            if (!now || !now->sameFileAs(*copy) || ::unlinkat(destination.fd(), encoded.constData(), 0) != 0) {
                qCInfo(Log::library).noquote() << QStringLiteral("Could not remove the unfinished copy %1 of %2")
                                                      .arg(QDir(folder).filePath(name), entry.path);
                return;
            }
            ::fsync(destination.fd());
            ++outcome_.copiesRemoved;
            qCInfo(Log::library).noquote()
                << QStringLiteral("Removed the unfinished copy %1 of %2, which stays where it was")
                       .arg(QDir(folder).filePath(name), entry.path);
            // One match is enough; going on would look for a file that no longer exists.
            return;
        }
        qCInfo(Log::library).noquote()
            << QStringLiteral("Left %1: it is not a copy of a file the journal noted").arg(QDir(folder).filePath(name));
    }

    // The copy renamed into place: the original goes when the copy equals
    // it, and the memberships the run did not save follow the copy.
    void finish(const DestinationFolder &destination, const QString &folder, const QStringList &names,
                const Original &original)
    {
        const Entry &entry = *original.entry;
        const QString notedName = fileNameOf(entry.path);
        std::optional<QString> copyName;
        std::optional<FileIdentity> copy;
        // The copy may bear a name other than the noted one, so each name that isUniqueNameOf
        // accepts is checked against what the journal noted. The loop runs to the end even after a
        // match, because a second match makes the move undecidable.
        for (const QString &name : names) {
            if (!FileOperations::isUniqueNameOf(name, notedName))
                continue;
            const std::optional<FileIdentity> candidate = FileIdentity::at(destination.fd(), QFile::encodeName(name));
            if (!candidate || !entry.isCopyOfNotedFile(*candidate))
                continue;
            if (copyName)
                return; // two files look like the copy: which one is cannot be told
            copyName = name;
            copy = candidate;
        }
        if (!copyName)
            return;
        const QString to = QDir(folder).filePath(*copyName);
        // Without an intact original there is nothing to delete, and only the memberships remain
        // to be settled.
        if (original.intact) {
            // Two records could not both stay with one file.
            if (hasRecord_(to) && hasRecord_(entry.path))
                return;
            // removeOriginal must stay last in this chain: it deletes, and runs only once the
            // bytes and the size have proved equal. The size test matters because the comparison
            // covers just the copy's length, which a cut-short copy would pass.
            if (!startsLikeOriginal(destination, QFile::encodeName(*copyName), *copy, entry.path, *original.intact,
                                    copy->size)
                || copy->size != original.intact->size || !removeOriginal(entry)) {
                qCInfo(Log::library).noquote()
                    << QStringLiteral("Left %1 and %2 both: the copy could not be proven whole").arg(entry.path, to);
                return;
            }
            ++outcome_.movesCompleted;
            qCInfo(Log::library).noquote()
                << QStringLiteral("Completed the move of %1 to %2, copied whole before the last run ended").arg(entry.path, to);
        }
        // The collections file holds what the run did with the members.
        if (savedMembershipEntries_.contains(&entry))
            return;
        // Only members that still know the original follow: another file
        // at the noted path keeps its own.
        Capture noted;
        noted.id = entry.path;
        noted.fileID = entry.fileID;
        noted.fileSize = entry.fileSize;
        // A file noted without a birth time gets its modification time, which run() made sure is
        // there.
        noted.createdAt = entry.bornAt.value_or(*entry.modifiedAt);
        Capture copied;
        copied.id = to;
        copied.fileID = copy->inode;
        copied.fileSize = copy->size;
        copied.createdAt = copy->createdAt;
        // Counted only when the store reports that it changed something for this pair.
        if (collections_.memberFileCopied(noted, copied))
            ++outcome_.membershipsFollowed;
    }

    // Whether the first `length` bytes of the file `name` in the destination
    // (still `copy`) are those of the original at `path` (still `intact`).
    static bool startsLikeOriginal(const DestinationFolder &destination, const QByteArray &name,
                                   const FileIdentity &copy, const QString &path, const FileIdentity &intact,
                                   qint64 length)
    {
        // Each open fails when the file is no longer the one seen earlier, and the answer is then
        // no.
        const Descriptor copied(openExpected(destination.fd(), name, copy));
        const Descriptor original(openExpected(AT_FDCWD, QFile::encodeName(path), intact));
        return copied.fd >= 0 && original.fd >= 0 && startEqually(copied.fd, original.fd, length);
    }

    // Deletes the original through its open parent folder, so the last check and the removal act
    // on the same folder even if its path changes meanwhile. False means the file was not removed.
    bool removeOriginal(const Entry &entry)
    {
        const std::optional<QString> scope = scopeOf(entry.path, folders_);
        if (!scope)
            return false;
        // /a/Desktop/x/y.png splits into the folder /a/Desktop/x and the name y.png.
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        int error = 0;
        const std::optional<DestinationFolder> parent = DestinationFolder::open(*scope, entry.path.left(slash), &error);
        if (!parent)
            return false;
        const QByteArray name = QFile::encodeName(entry.path.mid(slash + 1));
        // The identity taken at the start may be outdated after a long comparison, so the file is
        // checked against the journal again right before it goes.
        const std::optional<FileIdentity> now = FileIdentity::at(parent->fd(), name);
        if (!now || !entry.isNotedFile(*now) || ::unlinkat(parent->fd(), name.constData(), 0) != 0)
            return false;
        ::fsync(parent->fd());
        return true;
    }

    QString root_;
    QStringList folders_;
    // These references belong to the caller of recover() and must outlive this object.
    const UnfinishedMoveRecovery::RecordLookup &hasRecord_;
    CollectionStore &collections_;
    const QSet<QString> &membershipsSaved_;
    // The entries of the pages in `membershipsSaved_`.
    QSet<const Entry *> savedMembershipEntries_;
    UnfinishedMoveRecovery::Outcome outcome_;
};

} // namespace

// The name must have exactly 30 characters, 14 of prefix and 16 digits. Uppercase digits are
// refused, so a name ending in "AB" does not count.
bool UnfinishedMoveRecovery::isTemporaryCopyName(const QString &name)
{
    if (name.size() != temporaryPrefix.size() + temporaryDigits || !name.startsWith(temporaryPrefix))
        return false;
    const QStringView digits = QStringView(name).mid(temporaryPrefix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Works synchronously, so the arguments are borrowed only until it returns.
UnfinishedMoveRecovery::Outcome UnfinishedMoveRecovery::recover(const QList<FileMoveJournal::Page> &pages,
                                                                const QString &libraryFolder,
                                                                const QStringList &folders,
                                                                const RecordLookup &hasRecord,
                                                                CollectionStore &collections,
                                                                const QSet<QString> &membershipsSaved)
{
    Recovery recovery(libraryFolder, folders, hasRecord, collections, membershipsSaved);
    return recovery.run(pages);
}

} // namespace glimora
