/*
 * Notes on disk, before a batch of files moves, which file was where and where it is going, and
 * finds those notes again later. record() examines the files, cuts the encoded entries into JSON
 * pages of bounded size and writes them under names that carry a digest of the library folder;
 * pages() reads that library's pages back, and remove() or retire() unlinks them. The work is done
 * relative to the descriptor openFolder() gives, so a folder put under the same path meanwhile is
 * not used by mistake. A page that cannot be read is renamed where possible, not deleted.
 */
#include "services/file_move_journal.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/json.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "platform/descriptor.h"
#include "platform/file_identity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace glimora {

namespace {

constexpr qint64 pageVersion = 2;
// The previous version's pages: only the path, inode and size of each file,
// named without the folder key.
constexpr qint64 firstPageVersion = 1;
const QString pageSuffix = QStringLiteral(".json");
// "<folder key>-<16-digit milliseconds>-<UUID>.json"
constexpr qsizetype folderKeyLength = 16;
constexpr qsizetype timeLength = 16;
constexpr qsizetype uuidLength = 36;
// "<16-digit milliseconds>-<UUID>.json", as the first version named pages.
constexpr qsizetype unkeyedNameLength = timeLength + 1 + uuidLength + 5;
// 16 + 1 + 58 = 75 characters, where the 58 of the unkeyed name are 16 + 1 + 36 + 5. The name
// checks compare the length before they read characters at fixed positions.
constexpr qsizetype pageNameLength = folderKeyLength + 1 + unkeyedNameLength;
// What a page holds besides its entries: the version, the keys and the
// library folder (each character escaped at worst).
constexpr qint64 pageFrameAllowance = 64 * 1024;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Why a page could not be written, as the user can mend it.
enum class RefusalCause { diskFull, notWritable, notOwnFolder };

RefusalCause refusalCause(int code)
{
    // A reached quota and a file grown too large are told to the user as a full disk; any other
    // code, such as EACCES or EROFS, as a place that cannot be written. notOwnFolder is not chosen
    // here: openFolder() sets it from what it finds.
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return RefusalCause::diskFull;
    default:
        return RefusalCause::notWritable;
    }
}

// `folder` as a user finds it in a file manager or a terminal: below the
// home folder, "~/" and the rest.
QString homeRelativePath(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(AppPaths::currentHomeFolder());
    // The slash belongs to the comparison: with the home /home/ab, /home/ab/data becomes ~/data,
    // while /home/abc/data stays whole. A home of "/" would match every absolute path, so it
    // shortens nothing.
    if (home.isEmpty() || home == QLatin1String("/") || !path.startsWith(home + QLatin1Char('/')))
        return path;
    return QStringLiteral("~") + path.mid(home.size());
}

// What the user can do about a page that could not be written, by the
// folder they know: the page's name and the system's words are the log's.
QString refusalText(RefusalCause cause, const QString &dataFolder)
{
    const QString place = homeRelativePath(dataFolder);
    switch (cause) {
    case RefusalCause::diskFull:
        return localize(QStringLiteral("Glimora Pro could not note which files it is about to move, so it moved none. "
                                       "The disk is full: free some space on the disk of Glimora Pro's data folder (%@) "
                                       "and try again."),
                        {place});
    case RefusalCause::notOwnFolder:
        return localize(QStringLiteral("Glimora Pro could not note which files it is about to move, so it moved none. "
                                       "A link or a folder of another user is in Glimora Pro's data folder (%@) in place "
                                       "of a folder of Glimora Pro's own: move it away and try again."),
                        {place});
    case RefusalCause::notWritable:
        break;
    }
    return localize(QStringLiteral("Glimora Pro could not note which files it is about to move, so it moved none. "
                                   "Glimora Pro's data folder (%@), or a folder in it, is read-only or cannot be written: "
                                   "check their permissions."),
                    {place});
}

Json encodeEntry(const FileMoveJournal::Entry &entry)
{
    // `device` and `modifiedAt` are written even when absent, as 0 and a default Date, because
    // decodePage() requires both on a page of the current version. The members below are left out
    // when absent, so that "not known" can be told from a value such as false.
    Json encoded{{"path", json::toStd(entry.path)},
                 {"device", entry.device.value_or(0)},
                 {"fileID", entry.fileID},
                 {"fileSize", entry.fileSize},
                 {"modifiedAt", entry.modifiedAt.value_or(Date()).secondsSinceReferenceDate()}};
    if (entry.bornAt)
        encoded["bornAt"] = entry.bornAt->secondsSinceReferenceDate();
    if (entry.destination)
        encoded["destination"] = json::toStd(*entry.destination);
    if (entry.hadRecord)
        encoded["hadRecord"] = *entry.hadRecord;
    if (entry.replacesRecordAt)
        encoded["replacesRecordAt"] = json::toStd(*entry.replacesRecordAt);
    if (entry.destinationDevice)
        encoded["destinationDevice"] = *entry.destinationDevice;
    return encoded;
}

// The file system a move into `folder` lands on: the folder's, or for a
// folder not made yet its parent's, where the work makes it. Absent when
// that cannot be told.
std::optional<quint64> fileSystemOfDestination(const QString &folder)
{
    std::optional<FileIdentity> identity = FileIdentity::of(folder);
    if (!identity)
        identity = FileIdentity::of(QFileInfo(folder).path());
    // Only one missing level is bridged: when the parent is missing too, the answer is absent, and
    // the move then counts as one that may leave its file system.
    if (!identity || !identity->isDirectory)
        return std::nullopt;
    return identity->device;
}

bool mayCrossFileSystems(const QList<FileMoveJournal::Entry> &entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const FileMoveJournal::Entry &entry) { return !entry.staysOnItsFileSystem(); });
}

QByteArray encodePage(const Json &moves, const QString &libraryFolder)
{
    return json::encodeCompact(
        Json{{"version", pageVersion}, {"libraryFolder", json::toStd(libraryFolder)}, {"moves", moves}});
}

// An exception leaves the page unread as a whole; both callers catch std::exception and set such a
// page aside. `file` is only stored and never opened here: pages() passes the full path,
// adoptUnkeyedPages() the bare name.
FileMoveJournal::Page decodePage(const QString &file, const QByteArray &bytes)
{
    const Json root = json::parse(bytes);
    json::requireObject(root, {});
    const qint64 version = json::decode<qint64>(root, "version");
    if (version != pageVersion && version != firstPageVersion)
        throw DecodingError::dataCorrupted(QStringLiteral("Unknown journal version."));
    FileMoveJournal::Page page;
    page.file = file;
    page.libraryFolder = json::decode<QString>(root, "libraryFolder");
    const Json &moves = json::requireArray(root.at("moves"), QStringLiteral("moves"));
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const QString path = QStringLiteral("moves[%1]").arg(index);
        const Json &move = json::requireObject(moves[index], path);
        FileMoveJournal::Entry entry;
        entry.path = json::decode<QString>(move, "path", path);
        entry.fileID = json::decode<quint64>(move, "fileID", path);
        entry.fileSize = json::decode<qint64>(move, "fileSize", path);
        // On a page of the first version these members stay absent, and isNotedFile() then
        // compares no more than the inode and the size of a regular file.
        if (version == pageVersion) {
            entry.device = json::decode<quint64>(move, "device", path);
            entry.modifiedAt = Date::fromReferenceSeconds(json::decode<double>(move, "modifiedAt", path));
            if (const std::optional<double> born = json::decodeIfPresent<double>(move, "bornAt", path))
                entry.bornAt = Date::fromReferenceSeconds(*born);
            entry.destination = json::decodeIfPresent<QString>(move, "destination", path);
            entry.hadRecord = json::decodeIfPresent<bool>(move, "hadRecord", path);
            entry.replacesRecordAt = json::decodeIfPresent<QString>(move, "replacesRecordAt", path);
            entry.destinationDevice = json::decodeIfPresent<quint64>(move, "destinationDevice", path);
        }
        page.entries.append(std::move(entry));
    }
    // Not stored in the page but worked out from its entries. Entries of the first version name no
    // device, so a page holding any of them counts as one that may cross.
    page.mayCrossFileSystems = mayCrossFileSystems(page.entries);
    return page;
}

bool isDigits(QStringView text)
{
    // Only the ASCII digits count, where QChar::isDigit() would take those of other scripts too.
    // An empty text passes, so the length has to be checked by the caller.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether `name` is "<16-digit milliseconds>-<UUID>.json".
bool isUnkeyedPageName(QStringView name)
{
    // With the length settled first, the parts lie at fixed places: digits at 0 to 15, the hyphen
    // at 16, the UUID at 17 to 52 and the suffix at 53 to 57. QUuid::fromString() gives the null
    // UUID for text it cannot parse.
    return name.size() == unkeyedNameLength && name.endsWith(pageSuffix) && isDigits(name.left(timeLength))
           && name.at(timeLength) == u'-' && !QUuid::fromString(name.mid(timeLength + 1, uuidLength)).isNull();
}

// Whether `name` is a page name this class gives with `prefix`.
bool isPageName(const QString &name, const QString &prefix)
{
    // `prefix` is the 17 characters pageNamePrefix() makes, so a name of 75 leaves exactly the 58
    // of an unkeyed name.
    return name.size() == pageNameLength && name.startsWith(prefix)
           && isUnkeyedPageName(QStringView(name).mid(prefix.size()));
}

// Whether `name` is a page name this class gives, for any library folder.
bool isAnyPageName(const QString &name)
{
    // Lower case only, as QByteArray::toHex() writes the key.
    const auto isHexDigit = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    const QStringView key = QStringView(name).left(folderKeyLength);
    return name.size() == pageNameLength && std::all_of(key.begin(), key.end(), isHexDigit)
           && name.at(folderKeyLength) == u'-' && isUnkeyedPageName(QStringView(name).mid(folderKeyLength + 1));
}

// Why the journal folder could not be used, for the log and the user.
struct FolderFailure {
    QString text;
    RefusalCause cause = RefusalCause::notWritable;
};

// The journal folder, opened without following a link in its place and
// only when it is a folder of this user's. Absent with `failure` set when
// it cannot be used; absent with `failure` empty when it does not exist
// and `create` is false.
std::optional<int> openFolder(const QString &folder, bool create, std::optional<FolderFailure> *failure)
{
    failure->reset();
    const QByteArray path = QFile::encodeName(folder);
    // mkpath() makes the folders above and mkdir() the journal folder itself, with mode 0700 so
    // that other users get no access to it. EEXIST is no failure here: whatever is in the place is
    // judged by the open and the owner check below.
    if (create && (!QDir().mkpath(QFileInfo(folder).path()) || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST))) {
        // Taken before the message is built, since the calls made for that may change errno.
        const int code = errno;
        *failure = FolderFailure{QStringLiteral("Could not create %1: %2").arg(folder, systemError(code)), refusalCause(code)};
        return std::nullopt;
    }
    int fd = -1;
    do {
        // O_NOFOLLOW bears on the last component only, so a data folder reached through a link
        // further up still opens.
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A link in the folder's place can be reported as ELOOP or, because of O_DIRECTORY, as
        // ENOTDIR, so both codes lead to the same refusal.
        const int code = errno;
        if (code == ENOENT && !create)
            return std::nullopt;
        *failure = code == ELOOP || code == ENOTDIR
                       ? FolderFailure{QStringLiteral("%1 is not a folder of Glimora Pro's own (a link or a file is in its place)")
                                           .arg(folder),
                                       RefusalCause::notOwnFolder}
                       : FolderFailure{QStringLiteral("Could not open %1: %2").arg(folder, systemError(code)),
                                       refusalCause(code)};
        return std::nullopt;
    }
    struct stat status {};
    // The owner is asked of the open descriptor and not of the path, so the answer is about the
    // very folder that is used from here on.
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid()) {
        ::close(fd);
        *failure = FolderFailure{
            QStringLiteral("%1 is not a folder of Glimora Pro's own (it belongs to another user)").arg(folder),
            RefusalCause::notOwnFolder};
        return std::nullopt;
    }
    // The descriptor now belongs to the caller, and each caller hands it to a Descriptor at once.
    return fd;
}

QStringList entryNames(int folderFd)
{
    QStringList names;
    // closedir() closes the descriptor given to fdopendir(), so a duplicate is handed over and
    // `folderFd` stays open. The two share one read position: a second listing through the same
    // `folderFd` would go on where the first ended, so callers list once for each opening.
    const int listing = ::dup(folderFd);
    DIR *directory = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!directory) {
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    // The names include "." and ".."; the callers pick theirs by the form of the name.
    while (const dirent *entry = ::readdir(directory))
        names.append(QFile::decodeName(entry->d_name));
    ::closedir(directory);
    return names;
}

// A page's bytes: a regular file (not a link, a FIFO or a device), opened
// without blocking, no larger than any page written.
QByteArray readPage(int folderFd, const QString &name)
{
    int fd = -1;
    do {
        // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO; the type
        // can be checked only once the file is open.
        fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                      O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw DecodingError(errno == ELOOP ? QStringLiteral("it is a link") : systemError(errno));
    const Descriptor opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw DecodingError(systemError(errno));
    if (!S_ISREG(status.st_mode))
        throw DecodingError(QStringLiteral("it is not a regular file"));
    // Comes before the buffer is made, so a huge file in a page's place does not claim its size in
    // memory.
    if (status.st_size > FileMoveJournal::maximumPageSize)
        throw DecodingError(QStringLiteral("%1 bytes is more than any page holds").arg(qint64(status.st_size)));
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    // One read() may give fewer bytes than asked for, so the loop goes on to the size fstat() saw
    // or to an earlier end of the file. The truncation after it drops the part of the
    // uninitialized buffer that was not filled.
    while (done < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw DecodingError(systemError(errno));
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

void setAside(int folderFd, const QString &folder, const QString &name, const QString &why)
{
    // With the suffix the name no longer has a page's length, so later runs pass over the file
    // while its content is kept. RENAME_NOREPLACE leaves a file already under that name untouched;
    // the page then keeps its name and is tried again at the next reading.
    const QString kept = name + FileMoveJournal::setAsideSuffix();
    const bool renamed = ::renameat2(folderFd, QFile::encodeName(name).constData(), folderFd,
                                     QFile::encodeName(kept).constData(), RENAME_NOREPLACE)
                         == 0;
    qCCritical(Log::metadata).noquote()
        << QStringLiteral("A note of files about to move could not be read (%1): %2/%3 %4")
               .arg(why, folder, name,
                    renamed ? QStringLiteral("is set aside as %1").arg(kept) : QStringLiteral("is left in place"));
}

// Pages the previous version wrote, named without the folder key: each
// one that reads is renamed as a page of the library folder it names (the
// rest of its name is the same), so that the launch of that folder replays
// it; one that does not read is set aside. `names` follows the renames.
void adoptUnkeyedPages(int folderFd, const QString &folder, QStringList *names)
{
    for (QString &name : *names) {
        if (!isUnkeyedPageName(name))
            continue;
        try {
            const FileMoveJournal::Page page = decodePage(name, readPage(folderFd, name));
            // The key comes from the folder named inside the page, which need not be the one
            // pages() was asked for: a 58-character name becomes one of 75 that belongs to that
            // folder.
            const QString keyed = FileMoveJournal::pageNamePrefix(page.libraryFolder) + name;
            if (::renameat2(folderFd, QFile::encodeName(name).constData(), folderFd, QFile::encodeName(keyed).constData(),
                            RENAME_NOREPLACE)
                != 0)
                throw DecodingError(systemError(errno));
            qCInfo(Log::metadata).noquote()
                << QStringLiteral("A note of files about to move written by an earlier version is kept for %1 as %2/%3")
                       .arg(page.libraryFolder, folder, keyed);
            // Lets pages() find the page in the same pass; its filter drops names without a key.
            name = keyed;
        } catch (const std::exception &failure) {
            // The old name stays in the list, where the filter in pages() drops it for want of a
            // key.
            setAside(folderFd, folder, name, QString::fromUtf8(failure.what()));
        }
    }
}

} // namespace

QString FileMoveJournal::defaultFolder()
{
    return AppPaths::applicationSupportFolder() + QStringLiteral("/move-journal");
}

QString FileMoveJournal::pageNamePrefix(const QString &libraryFolder)
{
    // The key is the first 16 hexadecimal digits, 64 bits, of the digest. The folder is
    // standardized before hashing, as record() and pages() also do, so that writing and searching
    // arrive at the same prefix.
    const QByteArray digest = QCryptographicHash::hash(Capture::standardizedPath(libraryFolder).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(folderKeyLength)) + QLatin1Char('-');
}

QString FileMoveJournal::setAsideSuffix()
{
    return QStringLiteral(".unreadable");
}

bool FileMoveJournal::Entry::isNotedFile(const FileIdentity &file) const
{
    // What the note does not know is not held against the file, and the time of birth counts only
    // when both sides have one. The path plays no part: a rename within a file system keeps the
    // inode, so the file is recognized at its new place as well.
    return file.isRegularFile && file.inode == fileID && file.size == fileSize
           && (!device || file.device == *device) && (!modifiedAt || file.modifiedAt == *modifiedAt)
           && (!bornAt || !file.bornAt || file.bornAt == bornAt);
}

bool FileMoveJournal::Entry::staysOnItsFileSystem() const
{
    // Both devices must be known and equal. A move without a destination, or to a folder that
    // could not be examined, does not count as staying.
    return device && destinationDevice && *device == *destinationDevice;
}

bool FileMoveJournal::Entry::isCopyOfNotedFile(const FileIdentity &file) const
{
    // A copy on another file system has an inode of its own, so only the size and the modification
    // time can speak for it; this relies on the copying having kept that time. An entry without a
    // device, as from the first version, matches nothing.
    return file.isRegularFile && device && file.device != *device && modifiedAt && file.modifiedAt == *modifiedAt
           && file.size == fileSize;
}

QString FileMoveJournal::Page::name() const
{
    return QFileInfo(file).fileName();
}

void FileMoveJournal::WrittenPages::add(const Page &page)
{
    const QMutexLocker lock(&mutex_);
    pages_.append(page);
}

QList<FileMoveJournal::Page> FileMoveJournal::WrittenPages::taken()
{
    const QMutexLocker lock(&mutex_);
    // Emptied under the same lock that add() takes, so a page is handed to one caller of taken()
    // and none added meanwhile is lost.
    return std::exchange(pages_, {});
}

FileMoveJournal FileMoveJournal::knowingRecords(RecordLookup hasRecord) const
{
    // A changed copy is returned and this journal stays as it is.
    FileMoveJournal journal = *this;
    journal.hasRecord_ = std::move(hasRecord);
    return journal;
}

FileMoveJournal FileMoveJournal::keepingPagesIn(std::shared_ptr<WrittenPages> written) const
{
    // The copy holds the same collector as the caller, so the pages its record() writes can be
    // taken through the caller's pointer.
    FileMoveJournal journal = *this;
    journal.written_ = std::move(written);
    return journal;
}

// Gives nothing when the notes are written or there is nothing to note, else a text for the user.
// `destinations` and `arrivals` run parallel to `captures`; an index past their end or an empty
// text means that the place is not known.
std::optional<QString> FileMoveJournal::record(const QList<Capture> &captures, const QString &libraryFolder,
                                               const QStringList &destinations, const QStringList &arrivals) const
{
    if (folder_.isEmpty() || captures.isEmpty())
        return std::nullopt;
    const QString root = Capture::standardizedPath(libraryFolder);
    // The entries, encoded, cut into pages of at most the largest size, and
    // whether each page's moves may cross file systems.
    QList<Json> pages{Json::array()};
    // Grows in step with `pages`; the last element of each belongs to the page being filled.
    QList<bool> crossing{false};
    // Each destination folder examined once: a rule run moves thousands of
    // files into a few.
    QHash<QString, std::optional<quint64>> destinationDevices;
    qint64 pageSize = 0;
    // Keeps back 65,536 bytes of the largest size for the frame, since readPage() refuses a page
    // above that size.
    const qint64 entriesAllowance = maximumPageSize - pageFrameAllowance;
    for (qsizetype index = 0; index < captures.size(); ++index) {
        const Capture &capture = captures.at(index);
        const std::optional<FileIdentity> identity = FileIdentity::of(capture.id);
        // A file that is gone or is not a regular one gets no note and does not fail the batch.
        if (!identity || !identity->isRegularFile)
            continue;
        Entry noted{capture.id, identity->device, identity->inode, identity->size, identity->modifiedAt, identity->bornAt,
                    std::nullopt, std::nullopt};
        if (index < destinations.size() && !destinations.at(index).isEmpty()) {
            noted.destination = Capture::standardizedPath(destinations.at(index));
            // An absent answer is kept too, so a folder that cannot be examined is not asked about
            // again for each file.
            auto device = destinationDevices.find(*noted.destination);
            if (device == destinationDevices.end())
                device = destinationDevices.insert(*noted.destination, fileSystemOfDestination(*noted.destination));
            noted.destinationDevice = *device;
        }
        // Without a lookup both record members stay absent, which reads as "not known" and not as
        // "no record".
        if (hasRecord_) {
            noted.hadRecord = hasRecord_(capture.id);
            // A given arrival path wins; otherwise the file is expected under its own name in the
            // destination, so /a/x.png moved to /b arrives at /b/x.png.
            QString arrival;
            if (index < arrivals.size() && !arrivals.at(index).isEmpty())
                arrival = Capture::standardizedPath(arrivals.at(index));
            else if (noted.destination)
                arrival = Capture::standardizedPath(QDir(*noted.destination).filePath(QFileInfo(capture.id).fileName()));
            // A file that arrives at its own path would find its own record there, so that case is
            // left out.
            if (!arrival.isEmpty() && arrival != capture.id && hasRecord_(arrival))
                noted.replacesRecordAt = arrival;
        }
        const Json entry = encodeEntry(noted);
        // The added byte is the comma between entries: an entry of 200 bytes counts as 201.
        const qint64 size = qint64(json::encodeCompact(entry).size()) + 1;
        // A page is closed only when it holds something, so an entry larger than the whole
        // allowance gets a page to itself instead of leaving an empty one before it.
        if (pageSize + size > entriesAllowance && !pages.back().empty()) {
            pages.append(Json::array());
            crossing.append(false);
            pageSize = 0;
        }
        pages.back().push_back(entry);
        crossing.back() = crossing.back() || !noted.staysOnItsFileSystem();
        pageSize += size;
    }
    // Each page after the first gets an entry as soon as it is begun, so the last one is empty
    // only when no capture could be noted. The folder is then not even created.
    if (pages.back().empty())
        return std::nullopt;

    std::optional<FolderFailure> failure;
    const std::optional<int> folder = openFolder(folder_, /*create=*/true, &failure);
    if (folder) {
        const Descriptor opened(*folder);
        const QString prefix = pageNamePrefix(root);
        for (qsizetype index = 0; index < pages.size(); ++index) {
            // Named by the time it was written, so that the names sort oldest first.
            const QString name = prefix
                                 + QStringLiteral("%1-%2")
                                       .arg(QDateTime::currentMSecsSinceEpoch(), int(timeLength), 10, QLatin1Char('0'))
                                       .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))
                                 + pageSuffix;
            QString error;
            if (!AtomicFile::writeNew(*folder, name, encodePage(pages.at(index), root), &error)) {
                // The error text does not tell the kind of failure, so that is taken from errno,
                // before another call can change it.
                const int code = errno;
                failure = FolderFailure{QStringLiteral("%1 in %2").arg(error, folder_), refusalCause(code)};
                // Pages written before the failure stay on disk. With a collector set they have
                // been added to it, so its holder can still remove them.
                break;
            }
            // Handed on without its entries: removePages() needs only the file and the library
            // folder.
            if (written_)
                written_->add(Page{QDir(folder_).filePath(name), root, {}, crossing.at(index)});
        }
    }
    if (!failure)
        return std::nullopt;
    qCCritical(Log::metadata).noquote() << QStringLiteral("Could not note the files about to move: %1").arg(failure->text);
    return refusalText(failure->cause, QFileInfo(folder_).path());
}

// More than a query: it also renames unkeyed pages of any library and sets aside pages of this one
// that do not decode. The loop goes on after a bad page, so one of them does not hide the others.
QList<FileMoveJournal::Page> FileMoveJournal::pages(const QString &libraryFolder) const
{
    QList<Page> pages;
    if (folder_.isEmpty())
        return pages;
    std::optional<FolderFailure> failure;
    const std::optional<int> folder = openFolder(folder_, /*create=*/false, &failure);
    if (!folder) {
        if (failure)
            qCCritical(Log::metadata).noquote()
                << QStringLiteral("The notes of files about to move are not read: %1").arg(failure->text);
        return pages;
    }
    const Descriptor opened(*folder);
    const QString root = Capture::standardizedPath(libraryFolder);
    const QString prefix = pageNamePrefix(root);
    QStringList names = entryNames(*folder);
    // Has to come before the filter, which would drop the unkeyed names.
    adoptUnkeyedPages(*folder, folder_, &names);
    names.removeIf([&prefix](const QString &name) { return !isPageName(name, prefix); });
    // The prefix is the same for all names left, so sorting by name puts the oldest page first.
    names.sort();
    const QDir dir(folder_);
    for (const QString &name : std::as_const(names)) {
        try {
            Page page = decodePage(dir.filePath(name), readPage(*folder, name));
            // The name carries only part of a digest, so the full folder inside the page decides.
            if (page.libraryFolder != root)
                throw DecodingError(QStringLiteral("it names another library folder"));
            pages.append(std::move(page));
        } catch (const std::exception &failure) {
            setAside(*folder, folder_, name, QString::fromUtf8(failure.what()));
        }
    }
    return pages;
}

// An empty set and an absent one differ: no journal folder means that there are no pages, while a
// folder that is there but cannot be used gives nothing, so that its pages are not taken for gone.
// Only names are looked at; no page is opened.
std::optional<QSet<QString>> FileMoveJournal::pageNames() const
{
    QSet<QString> names;
    if (folder_.isEmpty())
        return names;
    std::optional<FolderFailure> failure;
    const std::optional<int> folder = openFolder(folder_, /*create=*/false, &failure);
    if (!folder) {
        if (failure)
            return std::nullopt;
        return names;
    }
    const Descriptor opened(*folder);
    for (const QString &name : entryNames(*folder)) {
        if (isAnyPageName(name))
            names.insert(name);
    }
    return names;
}

QList<FileMoveJournal::Page> FileMoveJournal::remove(const QList<Page> &pages) const
{
    // Sweeps old temporary files of interrupted writes as well, which takes a listing of the
    // folder.
    return removePages(pages, /*withLeftovers=*/true);
}

QList<FileMoveJournal::Page> FileMoveJournal::retire(const QList<Page> &pages) const
{
    return removePages(pages, /*withLeftovers=*/false);
}

// Gives the pages known to be gone, whether unlinked here or missing already. A page absent from
// the result could not be removed or is not one of this journal's by folder and name.
QList<FileMoveJournal::Page> FileMoveJournal::removePages(const QList<Page> &pages, bool withLeftovers) const
{
    // Without a folder no page is left.
    if (folder_.isEmpty() || pages.isEmpty())
        return pages;
    std::optional<FolderFailure> failure;
    const std::optional<int> folder = openFolder(folder_, /*create=*/false, &failure);
    if (!folder) {
        if (!failure)
            return pages;
        qCCritical(Log::metadata).noquote()
            << QStringLiteral("The notes of files that moved are not removed: %1").arg(failure->text);
        // The folder is there but cannot be used, so none of the pages is known to be gone.
        return {};
    }
    const Descriptor opened(*folder);
    // Only pages of ours, named as we name them, in our folder.
    QList<Page> gone;
    // Set only by an unlink made here; pages that were already missing give nothing to sync.
    bool removed = false;
    for (const Page &page : pages) {
        const QFileInfo file(page.file);
        // The path comes from the caller, so folder and name are both checked, the name against
        // the page's own library folder. Only the bare name then goes to unlinkat(), relative to
        // the opened folder.
        if (QDir(file.path()) != QDir(folder_) || !isPageName(file.fileName(), pageNamePrefix(page.libraryFolder)))
            continue;
        if (::unlinkat(*folder, QFile::encodeName(file.fileName()).constData(), 0) == 0) {
            removed = true;
            gone.append(page);
        } else if (errno == ENOENT) {
            gone.append(page);
        } else {
            qCCritical(Log::metadata).noquote()
                << QStringLiteral("A note of files that moved could not be removed (%1): %2/%3 stays, and the stores "
                                  "go on naming it")
                       .arg(systemError(errno), folder_, file.fileName());
        }
    }
    // The stores forget the names of the pages removed: a removal lost to a
    // power cut would bring back a page that no store file says it holds.
    if (removed)
        ::fsync(*folder);
    if (!withLeftovers)
        return gone;
    // The sweep covers the library folder of the first page only. `pages` cannot be empty here,
    // since that case returned at the start.
    const QString prefix = pageNamePrefix(pages.front().libraryFolder);
    // Only old ones: a page of a work starting now may be being written.
    const QString leftoverStart = QLatin1Char('.') + prefix;
    const QString leftoverMark = pageSuffix + QStringLiteral(".saving-");
    const qint64 before = QDateTime::currentSecsSinceEpoch() - 60;
    for (const QString &name : entryNames(*folder)) {
        // A leftover is named as a dot, a page name, ".saving-" and more. The mark begins at the
        // page's own ".json", at index 71 for a page name of 75 characters, and mid(1, 71 - 1 + 5)
        // cuts out just those 75 for the check.
        const qsizetype mark = name.indexOf(leftoverMark);
        if (!name.startsWith(leftoverStart) || mark < 0
            || !isPageName(name.mid(1, mark - 1 + pageSuffix.size()), prefix))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        struct stat status {};
        // The entry itself is examined, so a link under such a name is not a regular file and
        // stays. Files changed within the last 60 seconds are left for a later sweep, and a failed
        // unlink here does not alter the result.
        if (::fstatat(*folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_mtime < before)
            ::unlinkat(*folder, encoded.constData(), 0);
    }
    return gone;
}

} // namespace glimora
