#pragma once

#include <QHash>
#include <QList>
#include <bit>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

namespace glimora {

// A hash map split into many implicitly shared shards, each key always in
// the same shard and each element in a box of its own that the copies of its
// shard share. Copying the map costs a reference count. The first change of
// a copy copies the list of shard groups, the changed shard's group of 64 (a
// reference count a shard) and the changed shard's table (a pointer an
// element; a shard holds a handful at the sizes the stores reach, about
// seven of 30,000 records): no element but the one changed is copied. A
// store whose snapshot is held (by a save on a worker thread, or by the
// columns built from it) thus pays for the records it changes, never for a
// sizeable part of the map. The boxes also keep the many shards' tables
// small (QHash makes room for 48 nodes at least) however large the elements.
//
// The interface is the part of QHash's that the stores use; iteration goes
// through the shards in turn, so its order is as arbitrary as QHash's.
template <typename Key, typename T, int ShardCount = 4096>
class ShardedHash {
    static constexpr int groupSize = 64;
    static_assert(ShardCount >= groupSize && (ShardCount & (ShardCount - 1)) == 0, "a power of two");
    static constexpr int groupCount = ShardCount / groupSize;
    using Box = std::shared_ptr<const T>;

public:
    // One shard: the read-only part of QHash's interface over the boxes.
    class Shard {
    public:
        class const_iterator {
        public:
            const_iterator() = default;
            const Key &key() const { return inner_.key(); }
            const T &value() const { return *inner_.value(); }
            const T &operator*() const { return *inner_.value(); }
            const T *operator->() const { return inner_.value().get(); }
            const_iterator &operator++()
            {
                ++inner_;
                return *this;
            }
            friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.inner_ == b.inner_; }
            friend bool operator!=(const const_iterator &a, const const_iterator &b) { return !(a == b); }

        private:
            friend class Shard;
            explicit const_iterator(typename QHash<Key, Box>::const_iterator inner)
                : inner_(inner)
            {
            }
            typename QHash<Key, Box>::const_iterator inner_;
        };

        qsizetype size() const { return boxes_.size(); }
        bool isEmpty() const { return boxes_.isEmpty(); }
        const_iterator cbegin() const { return const_iterator(boxes_.cbegin()); }
        const_iterator cend() const { return const_iterator(boxes_.cend()); }
        const_iterator constFind(const Key &key) const { return const_iterator(boxes_.constFind(key)); }
        bool contains(const Key &key) const { return boxes_.contains(key); }
        T value(const Key &key, const T &fallback = T()) const
        {
            const auto found = boxes_.constFind(key);
            return found == boxes_.cend() ? fallback : **found;
        }
        bool isSharedWith(const Shard &other) const { return boxes_.isSharedWith(other.boxes_); }

        friend bool operator==(const Shard &a, const Shard &b)
        {
            if (a.boxes_.size() != b.boxes_.size())
                return false;
            for (auto it = a.boxes_.cbegin(); it != a.boxes_.cend(); ++it) {
                const auto other = b.boxes_.constFind(it.key());
                if (other == b.boxes_.cend() || (*other != *it && !(**other == **it)))
                    return false;
            }
            return true;
        }
        friend bool operator!=(const Shard &a, const Shard &b) { return !(a == b); }

    private:
        friend class ShardedHash;
        QHash<Key, Box> boxes_;
    };

private:
    // Each empty until a shard in it is written: an empty map allocates
    // nothing.
    using Group = QList<Shard>;
    using Groups = QList<Group>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = qptrdiff;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;

        const Key &key() const { return inner_.key(); }
        const T &value() const { return inner_.value(); }
        const T &operator*() const { return inner_.value(); }
        const T *operator->() const { return &inner_.value(); }

        const_iterator &operator++()
        {
            ++inner_;
            skipFinishedShards();
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.shard_ == b.shard_ && (a.shard_ == ShardCount || a.inner_ == b.inner_);
        }
        friend bool operator!=(const const_iterator &a, const const_iterator &b) { return !(a == b); }

    private:
        friend class ShardedHash;

        const_iterator(const ShardedHash *map, int shard, typename Shard::const_iterator inner)
            : map_(map)
            , shard_(shard)
            , inner_(inner)
        {
        }

        // Moves past the ends of shards until an element or the very end.
        void skipFinishedShards()
        {
            while (shard_ < ShardCount && inner_ == map_->shard(shard_).cend()) {
                if (++shard_ < ShardCount)
                    inner_ = map_->shard(shard_).cbegin();
            }
        }

        const ShardedHash *map_ = nullptr;
        int shard_ = ShardCount;
        typename Shard::const_iterator inner_;
    };

    ShardedHash() = default;
    ShardedHash(std::initializer_list<std::pair<Key, T>> list)
    {
        for (const auto &[key, value] : list)
            insert(key, value);
    }

    qsizetype size() const { return size_; }
    qsizetype count() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    // Room for about `total` elements, spread over the shards (fewer than
    // one a shard are left to come as they come).
    void reserve(qsizetype total)
    {
        if (total < ShardCount)
            return;
        for (int index = 0; index < ShardCount; ++index)
            writableShard(index).boxes_.reserve(total / ShardCount + 1);
    }
    void clear()
    {
        groups_ = Groups();
        size_ = 0;
    }

    bool contains(const Key &key) const { return shardOf(key).contains(key); }
    T value(const Key &key) const { return shardOf(key).value(key); }

    const_iterator constFind(const Key &key) const
    {
        const int index = shardIndex(key);
        const Shard &inner = shard(index);
        const auto found = inner.constFind(key);
        return found == inner.cend() ? cend() : const_iterator(this, index, found);
    }
    const_iterator find(const Key &key) const { return constFind(key); }

    // Replaces any element under `key`.
    void insert(const Key &key, const T &value)
    {
        QHash<Key, Box> &inner = writableShard(shardIndex(key)).boxes_;
        const qsizetype before = inner.size();
        inner.insert(key, std::make_shared<const T>(value));
        size_ += inner.size() - before;
    }
    void emplace(const Key &key, T &&value)
    {
        QHash<Key, Box> &inner = writableShard(shardIndex(key)).boxes_;
        const qsizetype before = inner.size();
        inner.insert(key, std::make_shared<const T>(std::move(value)));
        size_ += inner.size() - before;
    }
    // True when an element was removed. Removing an absent key copies
    // nothing (QHash copies a shared shard before it looks).
    bool remove(const Key &key)
    {
        const int index = shardIndex(key);
        if (!shard(index).contains(key))
            return false;
        writableShard(index).boxes_.remove(key);
        --size_;
        return true;
    }

    const_iterator cbegin() const
    {
        const_iterator it(this, 0, shard(0).cbegin());
        it.skipFinishedShards();
        return it;
    }
    const_iterator cend() const { return const_iterator(this, ShardCount, {}); }
    const_iterator constBegin() const { return cbegin(); }
    const_iterator constEnd() const { return cend(); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

    // The shards themselves, for callers that compare two versions of a map
    // shard by shard: a shard still shared between them is unchanged.
    static constexpr int shardCount = ShardCount;
    const Shard &shard(int index) const
    {
        static const Shard none;
        if (groups_.isEmpty())
            return none;
        const Group &group = groups_.at(index / groupSize);
        return group.isEmpty() ? none : group.at(index % groupSize);
    }

    // Whether neither map changed since one was copied from the other.
    bool isSharedWith(const ShardedHash &other) const
    {
        if (groups_.isSharedWith(other.groups_))
            return true;
        for (int group = 0; group < groupCount; ++group) {
            if (!groups_.isEmpty() && !other.groups_.isEmpty()
                && groups_.at(group).isSharedWith(other.groups_.at(group)))
                continue;
            for (int index = group * groupSize; index < (group + 1) * groupSize; ++index) {
                if (!shard(index).isSharedWith(other.shard(index)))
                    return false;
            }
        }
        return true;
    }

    // A key lands in the same shard in every map of the process, so equal
    // maps have equal shards.
    friend bool operator==(const ShardedHash &a, const ShardedHash &b)
    {
        if (a.size_ != b.size_)
            return false;
        for (int index = 0; index < ShardCount; ++index) {
            if (a.shard(index) != b.shard(index))
                return false;
        }
        return true;
    }
    friend bool operator!=(const ShardedHash &a, const ShardedHash &b) { return !(a == b); }

private:
    // The high bits of a hash with a seed of its own: QHash picks buckets
    // from the low bits, and keys sharing a shard must still spread over
    // its buckets.
    static int shardIndex(const Key &key)
    {
        constexpr size_t seed = 0x9e3779b97f4a7c15ull;
        constexpr int shift = int(sizeof(size_t) * 8) - std::countr_zero(unsigned(ShardCount));
        return int(qHash(key, seed) >> shift);
    }
    const Shard &shardOf(const Key &key) const { return shard(shardIndex(key)); }
    // The shard to change, its group and the list of groups no longer
    // shared with any copy.
    Shard &writableShard(int index)
    {
        if (groups_.isEmpty())
            groups_.resize(groupCount);
        Group &group = groups_[index / groupSize];
        if (group.isEmpty())
            group.resize(groupSize);
        return group[index % groupSize];
    }

    Groups groups_;
    qsizetype size_ = 0;
};

} // namespace glimora
