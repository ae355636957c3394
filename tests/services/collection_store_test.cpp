/*
 * Exercises CollectionStore on a real JSON file in a temporary directory: its naming rules, its
 * membership answers, how members follow files that move, and when and what it writes. Tests fill
 * a store through its own operations, or write a file first and let load() read it, which also
 * allows states the operations would not produce, such as a repeated path. A change leaves a save
 * pending until the delay runs out or save() is called, so hasPendingSave() tells whether an
 * operation counted as a change. Tests therefore cancel the save left by their setup before they
 * look at it. The collectionsChanged signal is counted apart from that, since some operations
 * notify without anything to save.
 */
#include "services/collection_store.h"

#include "platform/file_identity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// The id becomes the member's path in the store. The default size of 100 matches the size most
// reconcile cases give their members, so a case that differs in size says so.
Capture capture(const QString &id, std::optional<quint64> fileID = std::nullopt, qint64 fileSize = 100,
                Date createdAt = {})
{
    Capture c;
    c.id = id;
    c.fileID = fileID;
    c.fileSize = fileSize;
    c.createdAt = createdAt;
    return c;
}

// Keeps the stored order and any repeats, so comparing the result checks those as well.
QStringList memberPaths(const CaptureCollection &collection)
{
    QStringList paths;
    for (const auto &member : collection.members)
        paths.append(member.path);
    return paths;
}

// Every store a test makes through makeStore() uses the same file, so a second one reads back what
// the first has saved.
class CollectionStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("collections.json"); }

    // Loads before it returns, so a file meant to be read must be written first. The delay is in
    // milliseconds; a test that must rule out a delayed write passes a long one.
    std::unique_ptr<CollectionStore> makeStore(int saveDelay = 60)
    {
        auto store = std::make_unique<CollectionStore>(path(), clock);
        store->setSaveDelay(saveDelay);
        store->load();
        return store;
    }

    // The ASSERT leaves only this helper when it fails, and the calling test goes on. The file is
    // closed on return, so a store made next reads all the bytes.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A collection holding the given members, straight from a file.
    std::unique_ptr<CollectionStore> storeWithMembers(const QList<CaptureCollection::Member> &members)
    {
        // The members pass through toJson() and load(), so their dates come back in whole seconds.
        // No version is written, which load() accepts.
        CaptureCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = "Trips";
        collection.members = members;
        const Json root = {{"collections", Json::array({collection.toJson()})}};
        writeFile(json::encodePretty(root));
        return makeStore();
    }

    QTemporaryDir dir;
    // This is 2024-12-14T07:06:40Z. Being a whole second it survives storage unchanged, and the
    // same number appears in the name of a file set aside as corrupt.
    ManualClock clock{Date::fromUnixSeconds(1734160000)};
};

} // namespace

TEST_F(CollectionStoreTest, NamesAreTrimmedAndUniqueIgnoringCase)
{
    auto store = makeStore();
    // Trimming comes before the check for control characters: the tab and the line break at the
    // ends are dropped, while a line break inside a name is refused.
    const CaptureCollection trips = store->createCollection(" \tTrips \n", {});
    EXPECT_EQ(trips.name, "Trips");
    EXPECT_EQ(trips.createdAt, clock.now());

    // Gives an empty string when nothing is thrown, so isEmpty() below means that the operation
    // was accepted.
    const auto failure = [&](auto operation) -> QString {
        try {
            operation();
        } catch (const CollectionStore::StoreError &error) {
            return error.description();
        }
        return {};
    };
    // The message quotes the name as it was typed, not the "Trips" it collides with.
    EXPECT_EQ(failure([&] { store->createCollection("trips", {}); }),
              QStringLiteral("A Collection named \u201Ctrips\u201D already exists."));
    EXPECT_EQ(failure([&] { store->createCollection("   ", {}); }), "Please enter a name for the Collection.");
    // No collection has this id, yet the empty name is still reported: the name is judged whether
    // or not there is something to rename.
    EXPECT_EQ(failure([&] { store->renameCollection(QUuid::createUuid(), ""); }),
              "Please enter a name for the Collection.");
    EXPECT_EQ(store->collections().size(), 1);

    // Accents count in the duplicate check.
    store->createCollection(QStringLiteral("Tr\u00EFps"), {});
    const CaptureCollection other = store->createCollection("Other", {});
    // A collection is left out of its own duplicate check, so a rename that changes only the case
    // goes through.
    EXPECT_TRUE(failure([&] { store->renameCollection(trips.id, "TRIPS"); }).isEmpty());
    EXPECT_EQ(failure([&] { store->renameCollection(other.id, "trips"); }),
              QStringLiteral("A Collection named \u201Ctrips\u201D already exists."));
    EXPECT_EQ(store->collectionWithID(trips.id)->name, "TRIPS");
}

// The rule every name follows: a refusal names the part the name broke, and
// names that differ only in their Unicode form are one name.
TEST_F(CollectionStoreTest, NamesFollowTheNameRuleAndCompareComposed)
{
    auto store = makeStore();
    const auto failure = [&](const QString &name) -> QString {
        try {
            store->createCollection(name, {});
        } catch (const CollectionStore::StoreError &error) {
            return error.description();
        }
        return {};
    };
    const QString hidden =
        QStringLiteral("Please enter a name without line breaks, control characters or invisible formatting characters.");
    // Zero-width spaces alone count as no name at all and get the empty-name message, not the one
    // about hidden characters. The "a\x00" literal is split because the b would otherwise be read
    // as another hex digit of the escape. The last name is 1,048,576 characters long.
    const struct {
        QString name;
        QString refusal;
    } cases[] = {
        {QStringLiteral("\u200B\u200B"), QStringLiteral("Please enter a name for the Collection.")},
        {QStringLiteral("a\x00" "b"), hidden},
        {QStringLiteral("\x1b[2J"), hidden},
        {QStringLiteral("left\u202Eright"), hidden},
        {QStringLiteral("two\nlines"), hidden},
        {QString(1 << 20, QLatin1Char('x')), QStringLiteral("This name is too long. Please enter a shorter name.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(c.name), c.refusal) << c.refusal.toStdString();
    EXPECT_TRUE(store->collections().isEmpty());

    // The e and its combining accent are stored as the single character U+00E9. CAFÉ, typed
    // composed and in capitals, then meets it in the duplicate check.
    const CaptureCollection cafe = store->createCollection(QStringLiteral("Cafe\u0301"), {});
    EXPECT_EQ(cafe.name, QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(failure(QStringLiteral("CAF\u00C9")), QStringLiteral("A Collection named \u201CCAF\u00C9\u201D already exists."));
    // Emoji joined into one picture keep their joiners.
    EXPECT_TRUE(failure(QStringLiteral("\U0001F469\u200D\U0001F4BB work")).isEmpty());
    EXPECT_EQ(store->collections().size(), 2);
}

TEST_F(CollectionStoreTest, CollectionsAreSortedLikeTheFileManager)
{
    auto store = makeStore();
    // Plain character order would put "Item 10" before "item 2", since capitals come first and 1
    // comes before 2. The expected order ignores case and compares 2 and 10 as numbers.
    for (const char *name : {"Item 10", "item 2", "Alpha"})
        store->createCollection(name, {});
    QStringList names;
    for (const auto &collection : store->collections())
        names.append(collection.name);
    EXPECT_EQ(names, (QStringList{"Alpha", "item 2", "Item 10"}));
}

TEST_F(CollectionStoreTest, NewMembersGoInFrontSharingOneTimestamp)
{
    auto store = makeStore();
    const QUuid id = store->createCollection("Trips", {}).id;
    // A batch goes in as a block in its given order, so "a" stays ahead of "b". The later batch
    // lands in front of both, and its repeated "c" is added once.
    store->addCaptures({capture("a", 1), capture("b")}, id);
    clock.advance(5);
    store->addCaptures({capture("c"), capture("c")}, id);
    const CaptureCollection collection = *store->collectionWithID(id);
    EXPECT_EQ(memberPaths(collection), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(collection.members[1].addedAt, collection.members[2].addedAt);
    EXPECT_EQ(collection.members[1].fileID, 1u);
    EXPECT_EQ(collection.members[1].fileSize, 100);

    store->cancelPendingSave();
    QSignalSpy changed(store.get(), &CollectionStore::collectionsChanged);
    // Three calls that change nothing: "a" is a member already, the second collection does not
    // exist, and the appearance is the one it has. Unlike a removal that finds nothing, these do
    // not even notify.
    store->addCaptures({capture("a")}, id);
    store->addCaptures({capture("z")}, QUuid::createUuid());
    store->setCollectionAppearance(id, collection.appearance);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(store->hasPendingSave());
}

TEST_F(CollectionStoreTest, MembershipCountsRepeats)
{
    auto store = makeStore();
    const QUuid id = store->createCollection("Trips", {}).id;
    store->addCaptures({capture("a"), capture("c")}, id);
    struct Case {
        QStringList ids;
        CollectionMembership expected;
    };
    // The collection holds a and c. The list {a, a} is all, both entries being members, and {a, x}
    // is some. An empty list is none, although no id in it is missing from the collection.
    const Case cases[] = {
        {{"a", "x"}, CollectionMembership::some}, {{"a", "b"}, CollectionMembership::some},
        {{"a", "a"}, CollectionMembership::all},  {{"x"}, CollectionMembership::none},
        {{}, CollectionMembership::none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(store->membership(c.ids, id), c.expected) << c.ids.join(',').toStdString();
    EXPECT_EQ(store->membership({"a"}, QUuid::createUuid()), CollectionMembership::none);
}

TEST_F(CollectionStoreTest, MembershipsOfEveryCollectionFollowEachChange)
{
    auto store = makeStore();
    const QUuid all = store->createCollection("All", {}).id;
    const QUuid some = store->createCollection("Some", {}).id;
    const QUuid none = store->createCollection("None", {}).id;
    store->addCaptures({capture("a"), capture("b")}, all);
    store->addCaptures({capture("b")}, some);
    // Holds four routes to one answer: membership() for each collection, memberships() for all at
    // once, and membershipsIn() on a copy, given the ids as a list and as a set.
    const auto agree = [&](const QStringList &ids) {
        const QHash<QUuid, CollectionMembership> memberships = store->memberships(ids);
        for (const QUuid &id : {all, some, none})
            EXPECT_EQ(memberships.value(id), store->membership(ids, id)) << ids.join(',').toStdString();
        // Worked out from a copy of the collections (as a worker does), the same.
        EXPECT_EQ(CollectionStore::membershipsIn(store->collections(), ids), memberships) << ids.join(',').toStdString();
        EXPECT_EQ(CollectionStore::membershipsIn(store->collections(), QSet<QString>(ids.cbegin(), ids.cend())),
                  memberships)
            << ids.join(',').toStdString();
    };
    // {b, b} sets the list apart from the set: two ids in one and a single id in the other, and
    // still both must give all for the collections that hold b.
    for (const QStringList &ids : {QStringList{"a", "b"}, QStringList{"b", "b"}, QStringList{"a", "x"}, QStringList{}})
        agree(ids);
    // A path a collection holds twice (files written before repeats were
    // dropped) counts once, for a list of ids and for a set alike.
    CaptureCollection repeated;
    repeated.id = QUuid::createUuid();
    // With the ids {a, b}, counting both rows would give 2 hits for 2 ids and read as all. Counted
    // once, it is 1 of 2, which is some.
    repeated.members = {CaptureCollection::Member{"a"}, CaptureCollection::Member{"a"}};
    for (const auto &[ids, expected] : {std::pair{QStringList{"a", "b"}, CollectionMembership::some},
                                        std::pair{QStringList{"a"}, CollectionMembership::all}}) {
        EXPECT_EQ(CollectionStore::membershipsIn({repeated}, ids).value(repeated.id), expected);
        EXPECT_EQ(CollectionStore::membershipsIn({repeated}, QSet<QString>(ids.cbegin(), ids.cend())).value(repeated.id),
                  expected);
    }
    EXPECT_EQ(store->memberships({"a", "b"}).value(some), CollectionMembership::some);
    EXPECT_TRUE(store->memberPaths(all).contains("a"));

    // The kept member sets follow every kind of change.
    store->addCaptures({capture("a")}, some);
    EXPECT_EQ(store->memberships({"a", "b"}).value(some), CollectionMembership::all);
    // The move names no collection. The new path has to be found and the old one gone, so the sets
    // used for lookup must change together with the members.
    store->memberPathMoved("a", "moved");
    EXPECT_EQ(store->memberships({"moved"}).value(all), CollectionMembership::all);
    EXPECT_EQ(store->memberships({"a"}).value(all), CollectionMembership::none);
    store->removeMembers({"b"}, all);
    // Of the two ids only "moved" is still in this collection, hence some.
    EXPECT_EQ(store->memberships({"b", "moved"}).value(all), CollectionMembership::some);
    store->forgetMemberPath("moved");
    EXPECT_FALSE(store->memberPaths(all).contains("moved"));
    store->performBatch([&] {
        store->addCaptures({capture("c")}, none);
        // Asked inside the batch: an addition has to be visible at once, not only when the batch
        // ends.
        EXPECT_EQ(store->membership({"c"}, none), CollectionMembership::all);
    });
    store->deleteCollection(none);
    EXPECT_TRUE(store->memberPaths(none).isEmpty());
    // contains() is used because value() would return a default for a missing key. A deleted
    // collection must have no entry at all, which differs from an entry that says none.
    EXPECT_FALSE(store->memberships({"c"}).contains(none));
}

TEST_F(CollectionStoreTest, OperationsNotifyOnEveryWriteButSaveOnlyOnChange)
{
    auto store = makeStore();
    const QUuid id = store->createCollection("Trips", {}).id;
    store->addCaptures({capture("a"), capture("b")}, id);
    store->cancelPendingSave();
    QSignalSpy changed(store.get(), &CollectionStore::collectionsChanged);

    // Removing or forgetting a path that no collection holds still notifies, once per call, but
    // leaves nothing to save.
    store->removeMembers({"x"}, id);
    store->forgetMemberPath("x");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(store->hasPendingSave());

    // Deleting queues a save even for an unknown id, so it counts as a change whether or not a
    // collection went away.
    store->deleteCollection(QUuid::createUuid());
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(store->hasPendingSave());

    store->cancelPendingSave();
    store->removeMembers({"a"}, id);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_EQ(memberPaths(*store->collectionWithID(id)), QStringList{"b"});
}

TEST_F(CollectionStoreTest, MovedMembersAreRekeyedOrCollapsed)
{
    auto store = makeStore();
    const QUuid first = store->createCollection("A", {}).id;
    const QUuid second = store->createCollection("B", {}).id;
    // The order of these calls leaves the first collection with p and r, and the second with p and
    // q. One move of p to q then meets both cases below.
    store->addCaptures({capture("q")}, second);
    store->addCaptures({capture("p", 7), capture("r")}, first);
    store->addCaptures({capture("p")}, second);

    // Where q is new, the member keeps its place and its file id 7 and only the path changes.
    // Where q is a member already, the two become one.
    store->memberPathMoved("p", "q");
    EXPECT_EQ(memberPaths(*store->collectionWithID(first)), (QStringList{"q", "r"}));
    EXPECT_EQ(store->collectionWithID(first)->members[0].fileID, 7u);
    EXPECT_EQ(memberPaths(*store->collectionWithID(second)), QStringList{"q"});

    store->cancelPendingSave();
    store->memberPathMoved("nowhere", "q");
    EXPECT_FALSE(store->hasPendingSave());
}

TEST_F(CollectionStoreTest, ReconcileFollowsFilesByIdentifierOnlyWhenUnambiguous)
{
    const Date added = Date::fromUnixSeconds(1700000000);
    const Date born = Date::fromUnixSeconds(1690000000);
    struct Case {
        const char *name;
        QList<CaptureCollection::Member> members;
        QList<Capture> captures;
        QStringList expectedPaths;
    };
    // A member reads path, file id, size, time added, creation date; values left out at the end
    // stay unset. A move needs a file id and a size that both match, and a single capture that
    // fits. A path that is already a member blocks the move if that member stays, as q does, but
    // not if it moves away too, as in the swap and the chain, so the moves must be judged
    // together. Creation dates compare in whole seconds: 0.7 after born is the same file, 1 after
    // it is another.
    const Case cases[] = {
        {"moved", {{"p", 9, 100, added}}, {capture("q", 9, 100)}, {"q"}},
        {"two captures share the id", {{"p", 9, 100, added}}, {capture("q", 9, 100), capture("r", 9, 100)}, {"p"}},
        {"other size", {{"p", 9, 100, added}}, {capture("q", 9, 101)}, {"p"}},
        {"target already a member", {{"p", 9, 100, added}, {"q", 3, 5, added}}, {capture("q", 9, 100)}, {"p", "q"}},
        {"no file id", {{"p", std::nullopt, 100, added}}, {capture("q", std::nullopt, 100)}, {"p"}},
        {"no size", {{"p", 9, std::nullopt, added}}, {capture("q", 9, 100)}, {"p"}},
        {"repeated paths", {{"a", 1, 1, added}, {"b", 2, 2, added}, {"a", 3, 3, added}}, {}, {"a", "b"}},
        {"missing file stays", {{"gone", 4, 4, added}}, {capture("q", 5, 4)}, {"gone"}},
        // Inode numbers are reused: a new file of the same size under the
        // member's identifier is another file when it was born later.
        {"moved, same creation second", {{"p", 9, 100, added, born}}, {capture("q", 9, 100, born.addingSeconds(0.7))}, {"q"}},
        {"identifier reused by a newer file", {{"p", 9, 100, added, born}}, {capture("q", 9, 100, born.addingSeconds(1))}, {"p"}},
        // A member follows its own file even when another file took its
        // path: names swapped, or a chain of renames.
        {"swapped with another file", {{"a", 1, 100, added, born}}, {capture("a", 2, 100, born), capture("b", 1, 100, born)}, {"b"}},
        {"two members swapped",
         {{"a", 1, 100, added, born}, {"b", 2, 100, added, born}},
         {capture("a", 2, 100, born), capture("b", 1, 100, born)},
         {"b", "a"}},
        {"a chain: the file left, another took its path",
         {{"a", 1, 100, added, born}, {"c", 3, 100, added, born}},
         {capture("a", 3, 100, born), capture("b", 1, 100, born)},
         {"b", "a"}},
        {"swapped, a member without a creation date", {{"a", 1, 100, added}}, {capture("a", 2, 100), capture("b", 1, 100)}, {"b"}},
        {"identifier reused at the path, the file moved",
         {{"a", 1, 100, added, born}},
         {capture("a", 1, 100, born.addingSeconds(5)), capture("b", 1, 100, born)},
         {"b"}},
        // Its own file listed nowhere, the member stays with the file at its
        // path (an edited file saved anew is another inode).
        {"another file at the path, the member's nowhere", {{"a", 1, 100, added, born}}, {capture("a", 2, 90, born)}, {"a"}},
    };
    for (const auto &c : cases) {
        // Reconciling changes the store, so each of the three variants starts again from a fresh
        // one with the same members.
        auto store = storeWithMembers(c.members);
        store->reconcileMembers(c.captures);
        EXPECT_EQ(memberPaths(store->collections().first()), c.expectedPaths) << c.name;

        // The same captures split between the library's list and the
        // Desktop's read as one list.
        auto split = storeWithMembers(c.members);
        // The first capture goes into one list and the rest into the other, so in cases with two
        // captures the ambiguity or the swap spans both lists.
        split->reconcileMembers(c.captures.mid(0, 1), c.captures.mid(1));
        EXPECT_EQ(memberPaths(split->collections().first()), c.expectedPaths) << c.name << ", split";

        // The same with an id index of the lists at hand (the first capture
        // with an id answers for it).
        auto indexed = storeWithMembers(c.members);
        const QList<Capture> library = c.captures.mid(0, 1);
        const QList<Capture> desktop = c.captures.mid(1);
        // The pointers returned lead into library and desktop, which must stay alive and unchanged
        // during the call. An id in neither list gives nullptr.
        indexed->reconcileMembers(library, desktop, [&](const QString &id) -> const Capture * {
            for (const QList<Capture> *list : {&library, &desktop})
                for (const Capture &each : *list)
                    if (each.id == id)
                        return &each;
            return nullptr;
        });
        EXPECT_EQ(memberPaths(indexed->collections().first()), c.expectedPaths) << c.name << ", indexed";
    }

    // A member whose capture is at its path takes the capture's id, size and
    // creation date (in whole seconds, as stored); a member without a size
    // or date gets them.
    const Date bornLate = born.addingSeconds(0.25);
    auto store = storeWithMembers({{"p", 1, 50, added, born}, {"s", 2, std::nullopt, added}});
    // Here the capture sits at the member's own path and no other capture carries the member's old
    // id. So p takes 8 for 1 and 60 for 50, although neither matched. The quarter second in
    // bornLate is dropped, and the stored date equals born.
    store->reconcileMembers({capture("p", 8, 60, bornLate), capture("s", 2, 70, bornLate)});
    const auto &members = store->collections().first().members;
    EXPECT_EQ(members[0], (CaptureCollection::Member{"p", 8, 60, added, born}));
    EXPECT_EQ(members[1], (CaptureCollection::Member{"s", 2, 70, added, born}));
    EXPECT_TRUE(store->hasPendingSave());

    store->cancelPendingSave();
    QSignalSpy changed(store.get(), &CollectionStore::collectionsChanged);
    // Held as a view holds what it shows.
    const CaptureCollection shown = store->collections().first();
    // The same captures again: the store notifies but has nothing to save. Since shown holds a
    // second reference to the member list, even writing equal values into it would detach it, and
    // isSharedWith() would then be false.
    store->reconcileMembers({capture("p", 8, 60, bornLate), capture("s", 2, 70, bornLate)});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(store->hasPendingSave());
    // Nothing changed in the collection: its member list is the one it had,
    // so what views worked out from it still holds.
    EXPECT_TRUE(store->collections().first().members.isSharedWith(shown.members));
}

// A move across file systems leaves a copy, a new file: the members that
// still know the original follow it there, and only those.
TEST_F(CollectionStoreTest, MembersFollowACopyOfTheFileTheyKnow)
{
    const Date added = Date::fromUnixSeconds(1700000000);
    const Date born = Date::fromUnixSeconds(1690000000);
    const Capture original = capture("/d/a.png", 1, 100, born);
    // The copy has the same size but another path, identifier and creation date, so matching by
    // file id alone could not lead a member to it.
    const Capture copy = capture("/w/a.png", 8, 100, added);
    struct Case {
        const char *name;
        CaptureCollection::Member member;
        bool follows;
    };
    // What a member knows must agree with the original; what it does not know is no obstacle. With
    // neither id nor size the path is enough, while a differing id, size or creation date keeps
    // the member where it is.
    const Case cases[] = {
        {"the original's member", {"/d/a.png", 1, 100, added, born}, true},
        {"a member of an older version", {"/d/a.png", std::nullopt, std::nullopt, added}, true},
        {"another file's, saved at that path since", {"/d/a.png", 2, 100, added, born}, false},
        {"a file born later under the same identifier", {"/d/a.png", 1, 100, added, born.addingSeconds(9)}, false},
        {"another size", {"/d/a.png", 1, 99, added, born}, false},
    };
    for (const Case &c : cases) {
        // The second member is a bystander: it must stay as it is, and the followed member must
        // keep its place in front of it.
        auto store = storeWithMembers({c.member, {"/w/b.png", 5, 5, added}});
        store->cancelPendingSave();
        EXPECT_EQ(store->memberFileCopied(original, copy), c.follows) << c.name;
        EXPECT_EQ(memberPaths(store->collections().first()),
                  (QStringList{c.follows ? "/w/a.png" : "/d/a.png", "/w/b.png"}))
            << c.name;
        EXPECT_EQ(store->hasPendingSave(), c.follows) << c.name;
        // The copy is known by its own identity from now on, so that the
        // original's, still listed until the next scan, does not lead back.
        if (c.follows)
            EXPECT_EQ(store->collections().first().members.first(),
                      (CaptureCollection::Member{"/w/a.png", 8, 100, c.member.addedAt, added}))
                << c.name;
    }

    // A copy whose path is a member already: the two are one.
    auto store = storeWithMembers({{"/d/a.png", 1, 100, added, born}, {"/w/a.png", 7, 100, added}});
    EXPECT_TRUE(store->memberFileCopied(original, copy));
    EXPECT_EQ(memberPaths(store->collections().first()), QStringList{"/w/a.png"});
}

TEST_F(CollectionStoreTest, ReconcileRelinksAFileRenamedOutsideTheApplication)
{
    const QString before = dir.filePath("shot.png");
    const QString after = dir.filePath("renamed in the file manager.png");
    {
        QFile file(before);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1234, 'x'));
    }
    // Builds a capture from the real file's inode, size and creation date, so a file has to exist
    // at the path when this is called.
    const auto scanned = [](const QString &path) {
        const auto identity = FileIdentity::of(path);
        return capture(path, identity->inode, identity->size, identity->createdAt);
    };

    auto store = makeStore();
    const QUuid id = store->createCollection("Trips", {}).id;
    store->addCaptures({scanned(before)}, id);
    // A rename within one directory keeps the inode and the size, the two values the member is
    // followed by. The scan below lists only the new path.
    ASSERT_TRUE(QFile::rename(before, after));
    store->reconcileMembers({scanned(after)});
    EXPECT_EQ(memberPaths(*store->collectionWithID(id)), QStringList{after});
}

TEST_F(CollectionStoreTest, ABurstIsWrittenOnceAndReadsBackEqual)
{
    constexpr int delay = 300;
    auto store = makeStore(delay);
    // The icon and color are set so that the comparison after rereading covers the appearance too.
    const QUuid id = store->createCollection("Trips", {ContainerIcon::rocket, ContainerColor::blue}).id;
    QElapsedTimer sinceChange;
    bool stalled = false; // a loaded machine may sleep longer than the delay
    // Changes come about 10 ms apart and each must start the 300 ms delay anew, so no file may
    // appear while the burst lasts.
    for (int i = 0; i < 10; ++i) {
        store->addCaptures({capture(QStringLiteral("/lib/%1.png").arg(i), quint64(i))}, id);
        sinceChange.start();
        QTest::qWait(10);
        // If the wait itself took as long as the delay, a save was rightly due and a file proves
        // nothing, so the check is skipped and the run is remembered as stalled.
        if (sinceChange.elapsed() >= delay)
            stalled = true;
        else
            ASSERT_FALSE(QFile::exists(path())) << "written during the burst, after change " << i;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path()); }, 5000));
    // sinceChange starts just after the last change was made, so the time measured can fall a
    // little short of the delay; 20 ms are allowed for that.
    EXPECT_GE(sinceChange.elapsed(), delay - 20);

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    // These pin the text of the file itself: the version number, dates in UTC without fractions,
    // and slashes written with a backslash before them.
    EXPECT_TRUE(text.contains("\"version\": 1"));
    EXPECT_TRUE(text.contains("\"addedAt\": \"2024-12-14T07:06:40Z\""));
    EXPECT_TRUE(text.contains("\\/lib\\/9.png"));
    // Dates are stored in whole seconds; the clock stands on one.
    auto reread = makeStore();
    EXPECT_EQ(reread->collections(), store->collections());

    // With the file removed, a second write within two delays would bring it back. After a stall
    // the burst may rightly have been written more than once, so this is left out.
    if (!stalled) {
        QFile::remove(path());
        QTest::qWait(2 * delay);
        EXPECT_FALSE(QFile::exists(path())) << "written more than once";
    }
}

TEST_F(CollectionStoreTest, LoadingAcceptsAnyVersionAndSetsUnreadableFilesAside)
{
    // The file lists b before A and the store gives A first: loading sorts too, without regard to
    // case.
    writeFile(R"({"version":7,"collections":[{"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"b"},
                 {"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE8","name":"A"}]})");
    auto versioned = makeStore();
    ASSERT_EQ(versioned->collections().size(), 2);
    EXPECT_EQ(versioned->collections().first().name, "A");

    // An object without collections is a valid empty store, so the file stays in place and is not
    // set aside.
    writeFile("{}");
    EXPECT_TRUE(makeStore()->collections().isEmpty());
    EXPECT_TRUE(QFile::exists(path()));

    // One entry without an id makes the whole file unreadable. The good entry is not loaded
    // either, and the file is kept under a name with the clock's seconds in it.
    writeFile(R"({"collections":[{"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","name":"ok"},{"name":"no id"}]})");
    auto store = makeStore();
    EXPECT_TRUE(store->collections().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(QFile::exists(dir.filePath("collections.corrupt-1734160000.json")));

    // With the old file moved away the path is free, and saving works again.
    store->createCollection("Fresh", {});
    store->save();
    EXPECT_TRUE(QFile::exists(path()));
}

TEST(CollectionStoreFaultTest, AnUnreadableFileThatCannotBeSetAsideIsNeverOverwritten)
{
    QTemporaryDir dir;
    // The name is 245 characters, within the 255 that common file systems allow. Setting it aside
    // adds ".corrupt-" and ten digits, 19 more, and 264 is too long, so the rename fails.
    const QString path = dir.filePath(QString(240, QLatin1Char('c')) + ".json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"collections\": [");
    }
    CollectionStore store(path);
    store.load();
    store.createCollection("Trips", {});
    // The new collection makes a save due, but writing would destroy the only copy of the
    // unreadable data. The bytes on disk must stay exactly as they were.
    store.save();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "{\"collections\": [");
}

// The move journal's pages the members hold are written in the same file
// as the collections, read back with them, and dropped from the file once
// forgotten, which leaves the file as an earlier version wrote it.
TEST_F(CollectionStoreTest, TheJournalPagesTheMembersHoldAreWrittenWithThem)
{
    const QString first = QStringLiteral("0a-1.json");
    const QString second = QStringLiteral("0b-2.json");
    // The delay is one hour, so no delayed write can come between the steps and the file changes
    // only when save() is called.
    auto store = makeStore(3'600'000);
    store->createCollection("Trips", {});
    store->save();
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray withoutPages = file.readAll();
    file.close();

    // Including pages counts as a change of the store although no collection differs: the revision
    // rises and a save is pending.
    const quint64 before = store->revision();
    store->includeJournalPages({second, first});
    EXPECT_GT(store->revision(), before);
    EXPECT_TRUE(store->hasPendingSave());
    store->save();
    auto reread = makeStore();
    // The pages were handed over with the second first and come back in name order, so the file
    // does not depend on the order of the call.
    EXPECT_EQ(reread->includedJournalPages().names(), (QStringList{first, second}));
    EXPECT_EQ(reread->collections(), store->collections());

    store->forgetJournalPages({first, second});
    store->save();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: once no page is held, not even an empty entry for the pages may
    // remain.
    EXPECT_EQ(file.readAll(), withoutPages);
}
