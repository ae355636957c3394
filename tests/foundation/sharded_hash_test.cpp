#include "foundation/sharded_hash.h"

#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace glimora;

TEST(ShardedHashTest, BehavesAsOneMapAndCopiesStayIndependent)
{
    ShardedHash<QString, int> map{{"a", 1}, {"b", 2}};
    for (int i = 0; i < 1000; ++i)
        map.insert(QString::number(i), i);
    map.insert("a", 10); // replaces
    EXPECT_EQ(map.size(), 1002);
    EXPECT_EQ(map.value("a"), 10);
    EXPECT_EQ(map.value("missing"), 0);
    EXPECT_EQ(map.constFind("missing"), map.cend());
    EXPECT_EQ(*map.constFind("b"), 2);

    QSet<QString> seen;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        seen.insert(it.key());
    EXPECT_EQ(seen.size(), 1002);

    const ShardedHash<QString, int> snapshot = map;
    EXPECT_TRUE(map.remove("b"));
    EXPECT_FALSE(map.remove("b"));
    map.insert("7", 70);
    EXPECT_EQ(snapshot.value("b"), 2);
    EXPECT_EQ(snapshot.value("7"), 7);
    EXPECT_NE(snapshot, map);
    map.insert("b", 2);
    map.insert("7", 7);
    EXPECT_EQ(snapshot, map);

    const ShardedHash<QString, int> empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.cbegin(), empty.cend());
}

namespace {

// Counts the copies made of it, as a shard's copy makes one of every
// element it holds.
struct CountedCopies {
    static inline int copies = 0;
    int value = 0;
    CountedCopies() = default;
    explicit CountedCopies(int value) : value(value) {}
    CountedCopies(const CountedCopies &other) : value(other.value) { ++copies; }
    CountedCopies &operator=(const CountedCopies &other)
    {
        value = other.value;
        ++copies;
        return *this;
    }
    friend bool operator==(const CountedCopies &a, const CountedCopies &b) { return a.value == b.value; }
};

} // namespace

// A store moving 300 of its 30,000 records while a snapshot of them is held
// (a save being written, the columns built from them) copies none of the
// records it leaves alone, and the snapshot keeps the records as they were.
TEST(ShardedHashTest, ChangesAfterACopyCopyNoOtherElement)
{
    ShardedHash<QString, CountedCopies> map;
    for (int i = 0; i < 30'000; ++i)
        map.emplace(QStringLiteral("/library/Project %1/Screenshot %2.png").arg(i % 250).arg(i), CountedCopies(i));
    const ShardedHash<QString, CountedCopies> snapshot = map;

    CountedCopies::copies = 0;
    for (int i = 0; i < 300; ++i) {
        const QString from = QStringLiteral("/library/Project %1/Screenshot %2.png").arg(i % 250).arg(i);
        const CountedCopies moved = *map.constFind(from);
        EXPECT_TRUE(map.remove(from));
        map.insert(QStringLiteral("/library/Moved/Screenshot %1.png").arg(i), moved);
    }
    // The 600 copies made here (each moved element read, then inserted), and
    // none of the elements the changed shards share with the snapshot.
    EXPECT_LE(CountedCopies::copies, 600);

    EXPECT_EQ(map.size(), 30'000);
    EXPECT_EQ(snapshot.size(), 30'000);
    EXPECT_FALSE(map.isSharedWith(snapshot));
    EXPECT_EQ(snapshot.value(QStringLiteral("/library/Project 0/Screenshot 0.png")).value, 0);
    EXPECT_FALSE(snapshot.contains(QStringLiteral("/library/Moved/Screenshot 0.png")));
    EXPECT_EQ(map.value(QStringLiteral("/library/Moved/Screenshot 299.png")).value, 299);

    // Removing what is not there changes nothing, and copies nothing.
    const ShardedHash<QString, CountedCopies> again = map;
    CountedCopies::copies = 0;
    EXPECT_FALSE(map.remove(QStringLiteral("/library/Project 0/Screenshot 0.png")));
    EXPECT_EQ(CountedCopies::copies, 0);
    EXPECT_TRUE(map.isSharedWith(again));
}

#ifdef __GLIBC__
// glibc merges every small block freed since its last merge before it hands
// out a block of a kilobyte or more; after a large map of small records was
// freed that merge takes tens of milliseconds. The first change after a
// snapshot (what a save holds while the user goes on) makes only blocks
// below that size, so it never pays for the merge: the small blocks freed
// before it are still unmerged afterwards.
TEST(ShardedHashTest, AChangeAfterACopyMakesNoBlockThatMergesFreedOnes)
{
    ShardedHash<QString, QString> map;
    for (int i = 0; i < 30'000; ++i)
        map.insert(QStringLiteral("/library/Project %1/Screenshot %2.png").arg(i % 250).arg(i), QString::number(i));

    std::vector<void *> blocks(20'000);
    for (void *&block : blocks) {
        block = std::malloc(64);
        static_cast<volatile char *>(block)[0] = 1;
    }
    for (void *block : blocks)
        std::free(block);
    const size_t freedBefore = mallinfo2().smblks;
    if (freedBefore < blocks.size() / 2)
        GTEST_SKIP() << "this allocator keeps no freed small blocks aside";

    const ShardedHash<QString, QString> snapshot = map;
    const QString moved = QStringLiteral("/library/Project 7/Screenshot 7.png");
    const QString record = map.value(moved);
    map.remove(moved);
    map.insert(QStringLiteral("/library/Moved/Screenshot 7.png"), record);
    const size_t freedAfter = mallinfo2().smblks;

    EXPECT_GT(freedAfter, freedBefore / 2);
    EXPECT_TRUE(snapshot.contains(moved));
    EXPECT_FALSE(map.contains(moved));
}
#endif
