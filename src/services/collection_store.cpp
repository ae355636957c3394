#include "services/collection_store.h"

#include "foundation/app_paths.h"
#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "foundation/name_rule.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <unordered_map>

namespace glimora {

namespace {

constexpr const char *unreadableMessage = "Collections file unreadable: %s";
constexpr const char *saveFailedMessage = "Could not save collections: %s";

} // namespace

CollectionStore::StoreError::StoreError(Case errorCase, QString name)
    : case_(errorCase)
    , name_(std::move(name))
    , what_(description().toUtf8())
{
}

QString CollectionStore::StoreError::description() const
{
    switch (case_) {
    case Case::duplicateName:
        return QStringLiteral("A Collection named \u201C%1\u201D already exists.").arg(name_);
    case Case::emptyName:
        return QStringLiteral("Please enter a name for the Collection.");
    case Case::hiddenCharacters:
        return NameRule::description(NameRule::Fault::hiddenCharacters);
    case Case::nameTooLong:
        return NameRule::description(NameRule::Fault::tooLong);
    }
    return {};
}

CollectionStore::CollectionStore(const QString &fileURL, const Clock &clock, QObject *parent)
    : QObject(parent)
    , file_(fileURL, clock)
    , clock_(clock)
{
    saveTimer_.setSingleShot(true);
    saveTimer_.setTimerType(Qt::PreciseTimer);
    saveTimer_.setInterval(defaultSaveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &CollectionStore::save);
    // The order is the interface language's: a switch at run time sorts again
    // (the file needs no write, as loading sorts too).
    connect(&Localization::shared(), &Localization::localeChanged, this, [this] {
        if (sortCollections())
            notify();
    });
}

QString CollectionStore::defaultFileURL()
{
    const QString folder = AppPaths::applicationSupportFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/collections.json");
}

void CollectionStore::load()
{
    QList<CaptureCollection> loaded;
    IncludedJournalPages included;
    const Date now = clock_.now();
    const bool ok = file_.load(
        [&](const Json &root) {
            json::requireObject(root, {});
            json::decodeIfPresent<qint64>(root, "version");
            included = IncludedJournalPages::readFrom(root);
            if (const auto it = root.find("collections"); it != root.end() && !it->is_null()) {
                json::requireArray(*it, QStringLiteral("collections"));
                loaded.reserve(qsizetype(it->size()));
                qsizetype index = 0;
                for (const auto &item : *it)
                    loaded.append(CaptureCollection::fromJson(item, now, QStringLiteral("collections[%1]").arg(index++)));
            }
        },
        unreadableMessage);
    if (!ok)
        return;
    includedJournalPages_ = included;
    journalPagesInFile_ = std::move(included);
    std::swap(loaded, collections_);
    memberSets_.clear();
    sortCollections();
    // Only loading compares: every other write notifies.
    if (collections_ != loaded)
        notify();
}

void CollectionStore::save()
{
    if (!file_.hasPath())
        return;
    Json array = Json::array();
    for (const CaptureCollection &collection : std::as_const(collections_))
        array.push_back(collection.toJson());
    Json root = {{"version", fileVersion}, {"collections", std::move(array)}};
    includedJournalPages_.writeInto(root);
    const quint64 snapshot = revision_;
    QString error;
    if (!file_.write(json::encodePretty(root), saveFailedMessage, &error)) {
        Q_EMIT saveFailed(file_.path(), error);
        return;
    }
    savedRevision_ = snapshot;
    journalPagesInFile_ = includedJournalPages_;
    Q_EMIT saved();
}

void CollectionStore::includeJournalPages(const QStringList &pageNames)
{
    if (includedJournalPages_.add(pageNames))
        scheduleSave();
}

void CollectionStore::scheduleSave()
{
    ++revision_;
    saveTimer_.start();
}

void CollectionStore::notify()
{
    // Every change notifies (or notes a change in the batch), so the member
    // sets are current whenever they are read.
    memberSets_.clear();
    if (batch_.isOpen()) {
        batch_.noteChange();
        return;
    }
    Q_EMIT collectionsChanged();
}

void CollectionStore::performBatch(const std::function<void()> &changes)
{
    batch_.run(changes, [this] { notify(); });
}

qsizetype CollectionStore::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < collections_.size(); ++i) {
        if (collections_.at(i).id == id)
            return i;
    }
    return -1;
}

std::optional<CaptureCollection> CollectionStore::collectionWithID(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return collections_.at(index);
}

bool CollectionStore::sortCollections()
{
    return sortByName(collections_, Localization::shared().locale());
}

void CollectionStore::sortAndSave()
{
    sortCollections();
    scheduleSave();
}

QString CollectionStore::validatedCollectionName(const QString &name, const std::optional<QUuid> &excluding) const
{
    const QString normalized = NameRule::normalized(name);
    if (const auto fault = NameRule::faultOf(normalized)) {
        switch (*fault) {
        case NameRule::Fault::blank:
            throw StoreError::emptyName();
        case NameRule::Fault::hiddenCharacters:
            throw StoreError::hiddenCharacters();
        case NameRule::Fault::tooLong:
            throw StoreError::nameTooLong();
        }
    }
    // Collections kept from before the rule may be stored in another form.
    for (const CaptureCollection &collection : collections_) {
        if (excluding && collection.id == *excluding)
            continue;
        if (NameRule::sameName(normalized, collection.name))
            throw StoreError::duplicateName(normalized);
    }
    return normalized;
}

CaptureCollection CollectionStore::createCollection(const QString &name, const ContainerAppearance &appearance)
{
    CaptureCollection collection;
    collection.name = validatedCollectionName(name, std::nullopt);
    collection.id = QUuid::createUuid();
    collection.createdAt = clock_.now();
    collection.appearance = appearance;
    collections_.append(collection);
    sortAndSave();
    notify();
    return collection;
}

void CollectionStore::renameCollection(const QUuid &id, const QString &name)
{
    const QString trimmed = validatedCollectionName(name, id);
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    collections_[index].name = trimmed;
    sortAndSave();
    notify();
}

void CollectionStore::setCollectionAppearance(const QUuid &id, const ContainerAppearance &appearance)
{
    const qsizetype index = indexOf(id);
    if (index < 0 || collections_.at(index).appearance == appearance)
        return;
    collections_[index].appearance = appearance;
    scheduleSave();
    notify();
}

void CollectionStore::deleteCollection(const QUuid &id)
{
    collections_.removeIf([&](const CaptureCollection &collection) { return collection.id == id; });
    scheduleSave();
    notify();
}

void CollectionStore::addCaptures(const QList<Capture> &captures, const QUuid &id)
{
    std::vector<const Capture *> pointers;
    pointers.reserve(std::size_t(captures.size()));
    for (const Capture &capture : captures)
        pointers.push_back(&capture);
    addCaptures(pointers, id);
}

void CollectionStore::addCaptures(std::span<const Capture *const> captures, const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    QSet<QString> paths;
    for (const auto &member : collections_.at(index).members)
        paths.insert(member.path);
    const Date addedAt = clock_.now();

    QList<CaptureCollection::Member> added;
    added.reserve(qsizetype(captures.size()));
    for (const Capture *capture : captures) {
        // A capture passed twice in one call is added once.
        if (paths.contains(capture->id))
            continue;
        paths.insert(capture->id);
        added.append({capture->id, capture->fileID, capture->fileSize, addedAt,
                      CaptureCollection::Member::storedFileDate(capture->createdAt)});
    }
    if (added.isEmpty())
        return;
    auto &members = collections_[index].members;
    added.append(members);
    members = std::move(added);
    scheduleSave();
    notify();
}

void CollectionStore::removeMembers(const QStringList &captureIDs, const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const QSet<QString> removed(captureIDs.cbegin(), captureIDs.cend());
    const qsizetype count =
        collections_[index].members.removeIf([&](const auto &member) { return removed.contains(member.path); });
    if (count > 0)
        scheduleSave();
    notify();
}

const CollectionStore::MemberIndex &CollectionStore::memberIndex(const QUuid &id) const
{
    static const MemberIndex none;
    if (const auto found = memberSets_.constFind(id); found != memberSets_.cend())
        return *found;
    const qsizetype index = indexOf(id);
    if (index < 0)
        return none;
    return *memberSets_.insert(id, indexMembers(collections_.at(index)));
}

CollectionStore::MemberIndex CollectionStore::indexMembers(const CaptureCollection &collection)
{
    MemberIndex built;
    const auto &members = collection.members;
    built.paths.reserve(members.size());
    built.hashed.reserve(size_t(members.size()));
    for (const auto &member : members) {
        if (!built.paths.contains(member.path)) {
            built.paths.insert(member.path);
            built.hashed.emplace_back(qHash(member.path, 0), member.path);
        }
    }
    return built;
}

const QSet<QString> &CollectionStore::memberPaths(const QUuid &id) const
{
    return memberIndex(id).paths;
}

namespace {

CollectionMembership membershipOf(qsizetype shared, qsizetype wanted)
{
    if (shared == 0)
        return CollectionMembership::none;
    return shared == wanted ? CollectionMembership::all : CollectionMembership::some;
}

// The distinct ids asked about, by the hash the member indexes keep, so a
// member costs an integer lookup rather than hashing its path again. Two
// ids sharing a hash leave `isExact` false.
struct WantedIDs {
    std::unordered_map<size_t, QString> byHash;
    bool isExact = true;

    explicit WantedIDs(const QStringList &ids)
    {
        byHash.reserve(size_t(ids.size()));
        for (const QString &id : ids) {
            const auto [at, inserted] = byHash.emplace(qHash(id, 0), id);
            if (!inserted && at->second != id)
                isExact = false;
        }
    }

    qsizetype sharedCount(const std::vector<std::pair<size_t, QString>> &members) const
    {
        qsizetype count = 0;
        for (const auto &[hash, path] : members) {
            const auto found = byHash.find(hash);
            count += found != byHash.end() && found->second == path ? 1 : 0;
        }
        return count;
    }
};

} // namespace

namespace {

CollectionMembership membershipIn(const QStringList &captureIDs, const QSet<QString> &members)
{
    const QSet<QString> wanted(captureIDs.cbegin(), captureIDs.cend());
    qsizetype shared = 0;
    for (const QString &path : wanted)
        shared += members.contains(path) ? 1 : 0;
    return membershipOf(shared, wanted.size());
}

// Every collection's membership, each collection's member index coming from
// `indexOf` (the store's kept indexes, or ones built for a copy).
template <typename IndexOf>
QHash<QUuid, CollectionMembership> membershipsOf(const QList<CaptureCollection> &collections,
                                                 const QStringList &captureIDs, const IndexOf &indexOf)
{
    QHash<QUuid, CollectionMembership> result;
    if (collections.isEmpty())
        return result;
    result.reserve(collections.size());
    if (captureIDs.isEmpty()) {
        for (const CaptureCollection &collection : collections)
            result.insert(collection.id, CollectionMembership::none);
        return result;
    }
    const WantedIDs wanted(captureIDs);
    const qsizetype distinct = qsizetype(wanted.byHash.size());
    for (const CaptureCollection &collection : collections) {
        const auto &index = indexOf(collection);
        result.insert(collection.id, wanted.isExact ? membershipOf(wanted.sharedCount(index.hashed), distinct)
                                                    : membershipIn(captureIDs, index.paths));
    }
    return result;
}

} // namespace

CollectionMembership CollectionStore::membership(const QStringList &captureIDs, const QUuid &id) const
{
    if (captureIDs.isEmpty() || indexOf(id) < 0)
        return CollectionMembership::none;
    return membershipIn(captureIDs, memberPaths(id));
}

QHash<QUuid, CollectionMembership> CollectionStore::memberships(const QStringList &captureIDs) const
{
    return membershipsOf(collections_, captureIDs,
                         [this](const CaptureCollection &collection) -> const MemberIndex & {
                             return memberIndex(collection.id);
                         });
}

QHash<QUuid, CollectionMembership> CollectionStore::membershipsIn(const QList<CaptureCollection> &collections,
                                                                  const QStringList &captureIDs)
{
    return membershipsOf(collections, captureIDs,
                         [](const CaptureCollection &collection) { return indexMembers(collection); });
}

QHash<QUuid, CollectionMembership> CollectionStore::membershipsIn(const QList<CaptureCollection> &collections,
                                                                  const QSet<QString> &captureIDs)
{
    QHash<QUuid, CollectionMembership> result;
    result.reserve(collections.size());
    for (const CaptureCollection &collection : collections) {
        qsizetype shared = 0;
        for (const auto &member : collection.members)
            shared += captureIDs.contains(member.path) ? 1 : 0;
        // Fewer members among the ids than ids: some at most, whether or not
        // a path is repeated. Otherwise the distinct paths decide all.
        if (shared > 0 && shared >= captureIDs.size()) {
            QSet<QString> distinct;
            for (const auto &member : collection.members) {
                if (captureIDs.contains(member.path))
                    distinct.insert(member.path);
            }
            shared = distinct.size();
        }
        result.insert(collection.id, membershipOf(shared, captureIDs.size()));
    }
    return result;
}

namespace {

using Member = CaptureCollection::Member;

// Whether `capture`, found at the member's path, may be the member's own
// file: nothing the member last saw of its file says otherwise. A member or
// a capture without a file identifier cannot tell; the size may change
// (a file edited in place keeps its identity).
bool mayBeOwnFile(const Member &member, const Capture &capture)
{
    if (!member.fileID || !capture.fileID)
        return true;
    return *member.fileID == *capture.fileID
        && (!member.fileCreatedAt || *member.fileCreatedAt == Member::storedFileDate(capture.createdAt));
}

// Whether `capture`, at another path, is the member's file moved there:
// the same file identifier and size and, where the member knows it, the
// same creation date (a reused inode number gives a new file a later one).
bool isOwnFileMoved(const Member &member, const Capture &capture)
{
    return member.fileID && member.fileSize && capture.fileID == member.fileID && capture.fileSize == *member.fileSize
        && (!member.fileCreatedAt || *member.fileCreatedAt == Member::storedFileDate(capture.createdAt));
}

// Whether the member should look for its file elsewhere: it can be found
// by identity, and the file at its path is not (or no longer) its own.
bool looksElsewhere(const Member &member, const Capture *atPath)
{
    return member.fileID && member.fileSize && (!atPath || !mayBeOwnFile(member, *atPath));
}

bool takeIdentity(Member &member, const Capture &capture)
{
    const Date createdAt = Member::storedFileDate(capture.createdAt);
    if (member.fileID == capture.fileID && member.fileSize == capture.fileSize && member.fileCreatedAt == createdAt)
        return false;
    member.fileID = capture.fileID;
    member.fileSize = capture.fileSize;
    member.fileCreatedAt = createdAt;
    return true;
}

} // namespace

void CollectionStore::memberPathMoved(const QString &oldID, const QString &newID)
{
    if (movePaths(oldID, newID, [](const Member &) { return true; })) {
        scheduleSave();
        notify();
    }
}

bool CollectionStore::memberFileCopied(const Capture &original, const Capture &copy)
{
    const bool followed = movePaths(original.id, copy.id, [&original](const Member &member) {
        return mayBeOwnFile(member, original) && (!member.fileSize || *member.fileSize == original.fileSize);
    });
    if (!followed)
        return false;
    for (CaptureCollection &collection : collections_) {
        for (Member &member : collection.members) {
            if (member.path == copy.id && mayBeOwnFile(member, original))
                takeIdentity(member, copy);
        }
    }
    scheduleSave();
    notify();
    return true;
}

bool CollectionStore::movePaths(const QString &oldID, const QString &newID,
                                const std::function<bool(const CaptureCollection::Member &)> &follows)
{
    if (oldID == newID)
        return false;
    bool changed = false;
    for (CaptureCollection &collection : collections_) {
        auto &members = collection.members;
        const auto found =
            std::find_if(members.begin(), members.end(), [&](const auto &member) { return member.path == oldID; });
        if (found == members.end() || !follows(*found))
            continue;
        const bool targetTaken =
            std::any_of(members.cbegin(), members.cend(), [&](const auto &member) { return member.path == newID; });
        if (targetTaken)
            members.erase(found);
        else
            found->path = newID;
        changed = true;
    }
    return changed;
}

void CollectionStore::memberPathsMoved(const QList<std::pair<QString, QString>> &moves)
{
    if (collections_.isEmpty() || moves.isEmpty())
        return;
    QHash<QString, QString> movedTo;
    movedTo.reserve(moves.size());
    for (const auto &[from, to] : moves) {
        if (from != to)
            movedTo.insert(from, to);
    }
    bool changed = false;
    for (CaptureCollection &collection : collections_) {
        auto &members = collection.members;
        QSet<QString> paths;
        for (const auto &member : std::as_const(members))
            paths.insert(member.path);
        // As memberPathMoved one by one: a member whose new path is a member
        // already leaves.
        for (qsizetype index = 0; index < members.size();) {
            const auto found = movedTo.constFind(members.at(index).path);
            if (found == movedTo.cend()) {
                ++index;
                continue;
            }
            changed = true;
            if (paths.contains(*found)) {
                members.removeAt(index);
            } else {
                members[index].path = *found;
                ++index;
            }
        }
    }
    if (!changed)
        return;
    scheduleSave();
    notify();
}

void CollectionStore::forgetMemberPath(const QString &captureID)
{
    forgetMemberPaths({captureID});
}

void CollectionStore::forgetMemberPaths(const QSet<QString> &captureIDs)
{
    if (collections_.isEmpty())
        return;
    qsizetype removed = 0;
    for (CaptureCollection &collection : collections_)
        removed += collection.members.removeIf([&](const auto &member) { return captureIDs.contains(member.path); });
    if (removed > 0)
        scheduleSave();
    notify();
}

void CollectionStore::reconcileMembers(const QList<Capture> &captures, const QList<Capture> &moreCaptures)
{
    if (collections_.isEmpty())
        return;
    // Only the captures that members can name are indexed: the members are
    // few, the library may hold 50,000 captures.
    QSet<QString> memberPaths;
    for (const CaptureCollection &collection : std::as_const(collections_)) {
        for (const auto &member : collection.members)
            memberPaths.insert(member.path);
    }
    QHash<QString, const Capture *> byID;
    for (const QList<Capture> *list : {&captures, &moreCaptures}) {
        for (const Capture &capture : *list) {
            if (memberPaths.contains(capture.id) && !byID.contains(capture.id))
                byID.insert(capture.id, &capture);
        }
    }
    reconcileMembers(captures, moreCaptures, [&byID](const QString &id) { return byID.value(id); });
}

void CollectionStore::reconcileMembers(const QList<Capture> &captures, const QList<Capture> &moreCaptures,
                                       const CaptureLookup &captureWithID)
{
    if (collections_.isEmpty())
        return;
    // Each member's capture at its path, looked up once; the lists are read
    // whole only for members that look for their file elsewhere. This runs
    // on every scan that changed something, and a new capture usually
    // concerns no member.
    std::vector<std::vector<const Capture *>> found(size_t(collections_.size()));
    QSet<quint64> soughtFileIDs;
    for (qsizetype c = 0; c < collections_.size(); ++c) {
        const auto &members = collections_.at(c).members;
        std::vector<const Capture *> &atPath = found[size_t(c)];
        atPath.reserve(size_t(members.size()));
        for (const auto &member : members) {
            const Capture *capture = captureWithID(member.path);
            atPath.push_back(capture);
            if (looksElsewhere(member, capture))
                soughtFileIDs.insert(*member.fileID);
        }
    }
    QHash<quint64, QList<const Capture *>> byFileID;
    if (!soughtFileIDs.isEmpty()) {
        for (const QList<Capture> *list : {&captures, &moreCaptures}) {
            for (const Capture &capture : *list) {
                if (capture.fileID && soughtFileIDs.contains(*capture.fileID))
                    byFileID[*capture.fileID].append(&capture);
            }
        }
    }
    // The one listed capture elsewhere that is the member's file, if any.
    const auto movedFileOf = [&byFileID](const Member &member, const Capture *atPath) -> const Capture * {
        if (!looksElsewhere(member, atPath))
            return nullptr;
        const Capture *moved = nullptr;
        for (const Capture *capture : byFileID.value(*member.fileID)) {
            if (capture == atPath || !isOwnFileMoved(member, *capture))
                continue;
            if (moved)
                return nullptr; // hard links: which one is the member's cannot be told
            moved = capture;
        }
        return moved;
    };

    bool changed = false;
    for (qsizetype c = 0; c < collections_.size(); ++c) {
        const std::vector<const Capture *> &atPath = found[size_t(c)];
        // Read only until something is to change, so that an unchanged
        // collection keeps its member list's storage. Two members that
        // found the same capture repeat one path.
        const CaptureCollection &stored = collections_.at(c);
        bool needsWrite = false;
        QSet<const Capture *> seenCaptures;
        seenCaptures.reserve(stored.members.size());
        for (qsizetype m = 0; m < stored.members.size() && !needsWrite; ++m) {
            const auto &member = stored.members.at(m);
            const Capture *capture = atPath[size_t(m)];
            if (!capture) {
                needsWrite = true; // a missing member may be re-linked or repeat a path
                break;
            }
            if (seenCaptures.contains(capture)
                || member.fileID != capture->fileID || member.fileSize != capture->fileSize
                || member.fileCreatedAt != Member::storedFileDate(capture->createdAt))
                needsWrite = true;
            seenCaptures.insert(capture);
        }
        if (!needsWrite)
            continue;

        // Worked on in a copy, stored only when something changed.
        QList<Member> members = stored.members;
        std::vector<const Capture *> moved(size_t(members.size()), nullptr);
        // A member whose file is listed elsewhere leaves its path (files
        // that took each other's names each keep their own members); every
        // other member with a capture at its path holds that path.
        QSet<QString> present;
        for (qsizetype m = 0; m < members.size(); ++m) {
            moved[size_t(m)] = movedFileOf(members.at(m), atPath[size_t(m)]);
            if (atPath[size_t(m)] && !moved[size_t(m)])
                present.insert(members.at(m).path);
        }
        bool collectionChanged = false;
        for (qsizetype m = 0; m < members.size(); ++m) {
            Member &member = members[m];
            if (const Capture *file = moved[size_t(m)]; file && !present.contains(file->id)) {
                member.path = file->id;
                takeIdentity(member, *file);
                present.insert(file->id);
                collectionChanged = true;
                continue;
            }
            // The member's path holds its file (or one it cannot be told
            // from): the member takes its identity. A member whose file is
            // missing stays, to come back when the file does.
            if (const Capture *capture = atPath[size_t(m)])
                collectionChanged = takeIdentity(member, *capture) || collectionChanged;
        }

        QSet<QString> seen;
        const auto repeated = [&](const Member &member) {
            if (seen.contains(member.path))
                return true;
            seen.insert(member.path);
            return false;
        };
        if (std::any_of(members.cbegin(), members.cend(), repeated)) {
            seen.clear();
            members.removeIf(repeated);
            collectionChanged = true;
        }
        if (collectionChanged) {
            collections_[c].members = std::move(members);
            changed = true;
        }
    }
    if (changed)
        scheduleSave();
    notify();
}

} // namespace glimora
