#include "foundation/sharded_hash.h"

#include <QSet>
#include <gtest/gtest.h>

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
