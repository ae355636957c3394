#include "library/move_journal_replay.h"

#include "platform/descriptor.h"
#include "platform/file_identity.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace glimora {

namespace {

using Entry = FileMoveJournal::Entry;
using Carry = MoveJournalReplay::Carry;

bool isBeneath(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.size() > folder.size() + 1 && path.startsWith(folder)
           && path.at(folder.size()) == QLatin1Char('/') && Capture::standardizedPath(path) == path;
}

// `name` as a move names the file `noted`: the same, or with the number
// that keeps it from another file's ("a 2.png").
bool isNameOfMove(const QString &name, const QString &noted)
{
    if (name == noted)
        return true;
    const qsizetype dot = noted.lastIndexOf(QLatin1Char('.'));
    const qsizetype baseLength = dot <= 0 || dot == noted.size() - 1 ? noted.size() : dot;
    const QStringView base = QStringView(noted).left(baseLength);
    const QStringView extension = QStringView(noted).mid(baseLength);
    if (name.size() < noted.size() + 2 || !name.startsWith(base) || !name.endsWith(extension)
        || name.at(baseLength) != QLatin1Char(' '))
        return false;
    const QStringView number = QStringView(name).mid(baseLength + 1, name.size() - baseLength - 1 - extension.size());
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The entries of one folder by inode, read once (readdir gives each
// entry's inode without a look-up per file).
struct FolderListing {
    QString folder;
    int fd = -1;
    QHash<quint64, QString> byInode;
    QStringList names;
};

class Planner {
public:
    Planner(const QStringList &folders, const QList<const QList<Capture> *> &listed,
            const MoveJournalReplay::RecordLookup &hasRecord)
        : folders_(folders)
        , listed_(listed)
        , hasRecord_(hasRecord)
    {
    }

    ~Planner()
    {
        for (const FolderListing &listing : std::as_const(listings_)) {
            if (listing.fd >= 0)
                ::close(listing.fd);
        }
    }

    Planner(const Planner &) = delete;
    Planner &operator=(const Planner &) = delete;

    QList<Carry> plan(const QList<FileMoveJournal::Page> &pages, const QSet<QString> &recordsSaved)
    {
        QSet<const Entry *> saved;
        for (const FileMoveJournal::Page &page : pages) {
            const bool isSaved = recordsSaved.contains(page.name());
            for (const Entry &entry : page.entries) {
                if (!isInScope(entry.path))
                    continue;
                noted_.append(&entry);
                if (isSaved)
                    saved.insert(&entry);
            }
        }
        for (qsizetype index = 0; index < noted_.size(); ++index)
            notedByIdentity_.insert({noted_[index]->fileID, noted_[index]->fileSize}, index);

        QList<Planned> carries;
        QSet<QString> leaving;
        for (const Entry *noted : std::as_const(noted_)) {
            if (saved.contains(noted))
                continue;
            const Entry &entry = *noted;
            // Carried already (or never had a record): the pages of a run
            // whose records were saved end here, without a look at the disk.
            if (leaving.contains(entry.path) || !hasRecord_(entry.path) || entry.hadRecord == false)
                continue;
            // The file never left.
            const std::optional<FileIdentity> atOldPath = FileIdentity::of(entry.path);
            if (atOldPath && entry.isNotedFile(*atOldPath))
                continue;
            const std::optional<QString> found = locate(entry);
            if (!found || *found == entry.path)
                continue;
            if (atOldPath && !recordLeftWithFile(entry, *atOldPath))
                continue;
            leaving.insert(entry.path);
            carries.append({{entry.path, *found}, &entry});
        }
        return keepFreeDestinations(std::move(carries));
    }

private:
    using Identity = std::pair<quint64, qint64>;
    struct Planned {
        Carry carry;
        const Entry *entry = nullptr;
    };

    // The listed captures by identity, indexed when a first file is looked
    // for. Captures that share an inode and a size (hard links) cannot tell
    // which of them a record belongs to.
    void indexListed()
    {
        if (indexed_)
            return;
        indexed_ = true;
        for (const QList<Capture> *captures : listed_) {
            for (const Capture &capture : *captures) {
                if (!capture.fileID)
                    continue;
                const Identity identity{*capture.fileID, capture.fileSize};
                if (byIdentity_.contains(identity))
                    shared_.insert(identity);
                else
                    byIdentity_.insert(identity, capture.id);
            }
        }
    }

    bool isInScope(const QString &path) const
    {
        return std::any_of(folders_.cbegin(), folders_.cend(),
                           [&](const QString &folder) { return isBeneath(path, folder); });
    }

    bool isInScopeFolder(const QString &folder) const
    {
        return std::any_of(folders_.cbegin(), folders_.cend(), [&](const QString &scope) {
            return folder == scope || isBeneath(folder, scope);
        });
    }

    // Where the noted file is now: listed, in the folder its work moved it
    // into, or copied there from another file system.
    std::optional<QString> locate(const Entry &entry)
    {
        indexListed();
        const Identity identity{entry.fileID, entry.fileSize};
        if (!shared_.contains(identity)) {
            if (const auto listed = byIdentity_.constFind(identity); listed != byIdentity_.constEnd()) {
                const std::optional<FileIdentity> now = FileIdentity::of(*listed);
                if (now && entry.isNotedFile(*now))
                    return *listed;
            }
        }
        if (!entry.destination || !isInScopeFolder(*entry.destination))
            return std::nullopt;
        const FolderListing *listing = listingOf(*entry.destination);
        if (!listing)
            return std::nullopt;
        if (const auto named = listing->byInode.constFind(entry.fileID); named != listing->byInode.constEnd()) {
            const std::optional<FileIdentity> now = FileIdentity::at(listing->fd, QFile::encodeName(*named));
            if (now && entry.isNotedFile(*now))
                return QDir(listing->folder).filePath(*named);
        }
        // A copy keeps neither the device nor the inode: only one file there
        // may look like it.
        const QString notedName = entry.path.mid(entry.path.lastIndexOf(QLatin1Char('/')) + 1);
        std::optional<QString> copy;
        for (const QString &name : listing->names) {
            if (!isNameOfMove(name, notedName))
                continue;
            const std::optional<FileIdentity> now = FileIdentity::at(listing->fd, QFile::encodeName(name));
            if (!now || !entry.isCopyOfNotedFile(*now))
                continue;
            if (copy)
                return std::nullopt;
            copy = QDir(listing->folder).filePath(name);
        }
        return copy;
    }

    const FolderListing *listingOf(const QString &folder)
    {
        if (const auto known = listings_.constFind(folder); known != listings_.constEnd())
            return known->fd >= 0 ? &*known : nullptr;
        FolderListing &listing = listings_[folder];
        listing.folder = folder;
        listing.fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (listing.fd < 0)
            return nullptr;
        const int copy = ::dup(listing.fd);
        DIR *directory = copy >= 0 ? ::fdopendir(copy) : nullptr;
        if (!directory) {
            if (copy >= 0)
                ::close(copy);
            return &listing;
        }
        while (const dirent *found = ::readdir(directory)) {
            if (found->d_type != DT_REG && found->d_type != DT_UNKNOWN)
                continue;
            const QString name = QFile::decodeName(found->d_name);
            listing.byInode.insert(found->d_ino, name);
            listing.names.append(name);
        }
        ::closedir(directory);
        return &listing;
    }

    // Whether the record at the path the noted file left is that file's,
    // now that `newcomer` is there: not when the newcomer was noted moving
    // in with a record that no longer waits at its old path (it followed),
    // nor when the file that left had none (or the journal does not say).
    bool recordLeftWithFile(const Entry &entry, const FileIdentity &newcomer) const
    {
        bool followed = false;
        const auto [begin, end] = notedByIdentity_.equal_range(Identity{newcomer.inode, newcomer.size});
        for (auto it = begin; it != end; ++it) {
            const Entry &came = *noted_[*it];
            if (came.path == entry.path || !came.isNotedFile(newcomer))
                continue;
            if (hasRecord_(came.path))
                return true;
            followed = followed || came.hadRecord != false;
        }
        return !followed && entry.hadRecord == true;
    }

    // A carry into a path that holds a record is dropped unless that record
    // leaves too, or stood there for no file when the move was noted (the
    // move replaces it, as it did in the run); dropping one keeps its record
    // in place, which may drop others in turn. Of two carries into one path
    // the older stays.
    QList<Carry> keepFreeDestinations(QList<Planned> carries) const
    {
        for (bool dropped = true; dropped;) {
            dropped = false;
            QSet<QString> leaving;
            for (const Planned &planned : std::as_const(carries))
                leaving.insert(planned.carry.from);
            QSet<QString> taken;
            QList<Planned> kept;
            for (const Planned &planned : std::as_const(carries)) {
                const Carry &carry = planned.carry;
                const bool replaces = planned.entry->replacesRecordAt == carry.to;
                if (taken.contains(carry.to) || (hasRecord_(carry.to) && !leaving.contains(carry.to) && !replaces)) {
                    dropped = true;
                    continue;
                }
                taken.insert(carry.to);
                kept.append(planned);
            }
            carries = std::move(kept);
        }
        QList<Carry> plan;
        plan.reserve(carries.size());
        for (const Planned &planned : std::as_const(carries))
            plan.append(planned.carry);
        return plan;
    }

    QStringList folders_;
    QList<const QList<Capture> *> listed_;
    const MoveJournalReplay::RecordLookup &hasRecord_;
    bool indexed_ = false;
    QHash<Identity, QString> byIdentity_;
    QSet<Identity> shared_;
    QList<const Entry *> noted_;
    QMultiHash<Identity, qsizetype> notedByIdentity_;
    QHash<QString, FolderListing> listings_;
};

} // namespace

QList<Carry> MoveJournalReplay::plan(const QList<FileMoveJournal::Page> &pages, const QStringList &folders,
                                     const QList<const QList<Capture> *> &listed, const RecordLookup &hasRecord,
                                     const QSet<QString> &recordsSaved)
{
    Planner planner(folders, listed, hasRecord);
    return planner.plan(pages, recordsSaved);
}

} // namespace glimora
