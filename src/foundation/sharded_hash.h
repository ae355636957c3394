#pragma once

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QSharedData>
#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace glimora {

// A hash map split into many implicitly shared shards, each key always in
// the same shard and each element in a box of its own that the copies of its
// shard share. Copying the map costs a reference count. The first change of
// a copy copies the table of 64 shard groups, the changed shard's group of
// 64 and the changed shard (a hash and a pointer an element; about seven of
// 30,000 records): no element but the one changed is copied. A store whose
// snapshot is held (by a save on a worker thread, or by the columns built
// from it) thus pays for the records it changes, never for a sizeable part
// of the map.
//
// Every level is a pointer to shared data, so each of those copies is a
// block of about half a kilobyte or less. That matters beyond the bytes:
// glibc first merges every small block freed since its last such merge
// before it hands out a block of a kilobyte or more, and after a large map
// of small records was freed that merge takes tens of milliseconds; a
// change must not be the one to pay for it.
//
// The interface is the part of QHash's that the stores use; iteration goes
// through the shards in turn, and through a shard in the order of the keys'
// hashes, so its order is as arbitrary as QHash's.
template <typename Key, typename T, int ShardCount = 4096>
class ShardedHash {
    static constexpr int groupSize = 64;
    static_assert(ShardCount >= groupSize && (ShardCount & (ShardCount - 1)) == 0, "a power of two");
    static constexpr int groupCount = ShardCount / groupSize;

    // One element, never changed once made: a change makes a new one.
    struct Element : QSharedData {
        template <typename Value>
        Element(const Key &key, Value &&value)
            : key(key)
            , value(std::forward<Value>(value))
        {
        }
        const Key key;
        const T value;
    };
    // The key's hash beside the pointer, so that a lookup reads one
    // element only.
    struct Slot {
        size_t hash;
        QExplicitlySharedDataPointer<const Element> element;
    };
    struct ShardData : QSharedData {
        // In the order of the hashes.
        std::vector<Slot> items;
    };

public:
    // One shard: the read-only part of QHash's interface.
    class Shard {
    public:
        class const_iterator {
        public:
            const_iterator() = default;
            const Key &key() const { return slot_->element->key; }
            const T &value() const { return slot_->element->value; }
            const T &operator*() const { return value(); }
            const T *operator->() const { return &value(); }
            const_iterator &operator++()
            {
                ++slot_;
                return *this;
            }
            friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.slot_ == b.slot_; }
            friend bool operator!=(const const_iterator &a, const const_iterator &b) { return !(a == b); }

        private:
            friend class Shard;
            friend class ShardedHash;
            explicit const_iterator(const Slot *slot)
                : slot_(slot)
            {
            }
            const Slot *slot_ = nullptr;
        };

        qsizetype size() const { return data_ ? qsizetype(data_->items.size()) : 0; }
        bool isEmpty() const { return size() == 0; }
        const_iterator cbegin() const { return const_iterator(data_ ? data_->items.data() : nullptr); }
        const_iterator cend() const { return const_iterator(data_ ? data_->items.data() + data_->items.size() : nullptr); }
        const_iterator constFind(const Key &key) const { return constFind(key, hashOf(key)); }
        bool contains(const Key &key) const { return constFind(key) != cend(); }
        T value(const Key &key, const T &fallback = T()) const
        {
            const auto found = constFind(key);
            return found == cend() ? fallback : found.value();
        }
        // Empty shards count as shared.
        bool isSharedWith(const Shard &other) const { return data_ == other.data_; }

        friend bool operator==(const Shard &a, const Shard &b)
        {
            if (a.size() != b.size())
                return false;
            if (a.isEmpty())
                return true;
            for (const Slot &item : a.data_->items) {
                const auto other = b.constFind(item.element->key, item.hash);
                if (other == b.cend() || (&other.value() != &item.element->value && !(other.value() == item.element->value)))
                    return false;
            }
            return true;
        }
        friend bool operator!=(const Shard &a, const Shard &b) { return !(a == b); }

    private:
        friend class ShardedHash;

        // The first slot whose hash is not below `hash`.
        const Slot *lowerBound(size_t hash) const
        {
            return std::lower_bound(data_->items.data(), data_->items.data() + data_->items.size(), hash,
                                    [](const Slot &slot, size_t wanted) { return slot.hash < wanted; });
        }
        const_iterator constFind(const Key &key, size_t hash) const
        {
            if (!data_)
                return cend();
            const Slot *end = data_->items.data() + data_->items.size();
            for (const Slot *slot = lowerBound(hash); slot != end && slot->hash == hash; ++slot) {
                if (slot->element->key == key)
                    return const_iterator(slot);
            }
            return cend();
        }
        // The items to change, no longer shared with any copy.
        std::vector<Slot> &writableItems()
        {
            if (!data_)
                data_ = new ShardData;
            else
                data_.detach();
            return data_->items;
        }
        // Where the key's element is, or where it would go.
        struct Position {
            size_t index = 0;
            bool found = false;
        };
        Position positionOf(const Key &key, size_t hash) const
        {
            if (!data_)
                return {};
            const Slot *begin = data_->items.data();
            const auto found = constFind(key, hash);
            if (found != cend())
                return {size_t(found.slot_ - begin), true};
            return {size_t(lowerBound(hash) - begin), false};
        }
        // Replaces any element under `key`; true when the key is new.
        template <typename Value>
        bool put(const Key &key, size_t hash, Value &&value)
        {
            const Position position = positionOf(key, hash);
            QExplicitlySharedDataPointer<const Element> element(new Element(key, std::forward<Value>(value)));
            std::vector<Slot> &items = writableItems();
            if (position.found) {
                items[position.index].element = std::move(element);
                return false;
            }
            items.insert(items.begin() + qptrdiff(position.index), Slot{hash, std::move(element)});
            return true;
        }
        // True when an element was removed.
        bool take(const Key &key, size_t hash)
        {
            const Position position = positionOf(key, hash);
            if (!position.found)
                return false;
            std::vector<Slot> &items = writableItems();
            items.erase(items.begin() + qptrdiff(position.index));
            return true;
        }

        QExplicitlySharedDataPointer<ShardData> data_;
    };

private:
    struct GroupData : QSharedData {
        std::array<Shard, groupSize> shards;
    };
    struct Table : QSharedData {
        std::array<QExplicitlySharedDataPointer<GroupData>, groupCount> groups;
    };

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
            return a.shard_ == b.shard_ && a.inner_ == b.inner_;
        }
        friend bool operator!=(const const_iterator &a, const const_iterator &b) { return !(a == b); }

    private:
        friend class ShardedHash;

        const_iterator(const ShardedHash *map, int shard, typename Shard::const_iterator inner)
            : map_(map)
            , shard_(shard)
            , inner_(inner)
        {
            if (shard_ < ShardCount)
                end_ = map_->shard(shard_).cend();
        }

        // Moves past the ends of shards until an element or the very end.
        void skipFinishedShards()
        {
            while (shard_ < ShardCount && inner_ == end_) {
                if (++shard_ == ShardCount) {
                    inner_ = {};
                    return;
                }
                const Shard &next = map_->shard(shard_);
                inner_ = next.cbegin();
                end_ = next.cend();
            }
        }

        const ShardedHash *map_ = nullptr;
        int shard_ = ShardCount;
        typename Shard::const_iterator inner_;
        typename Shard::const_iterator end_;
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
            writableShard(index).writableItems().reserve(size_t(total / ShardCount + 1));
    }
    void clear()
    {
        table_.reset();
        size_ = 0;
    }

    bool contains(const Key &key) const { return constFind(key) != cend(); }
    T value(const Key &key) const
    {
        const auto found = constFind(key);
        return found == cend() ? T() : found.value();
    }

    const_iterator constFind(const Key &key) const
    {
        const size_t hash = hashOf(key);
        const int index = shardIndex(hash);
        const Shard &inner = shard(index);
        const auto found = inner.constFind(key, hash);
        return found == inner.cend() ? cend() : const_iterator(this, index, found);
    }
    const_iterator find(const Key &key) const { return constFind(key); }

    // Replaces any element under `key`.
    void insert(const Key &key, const T &value) { put(key, value); }
    void emplace(const Key &key, T &&value) { put(key, std::move(value)); }
    // True when an element was removed. Removing an absent key copies
    // nothing.
    bool remove(const Key &key)
    {
        const size_t hash = hashOf(key);
        const int index = shardIndex(hash);
        if (shard(index).constFind(key, hash) == shard(index).cend())
            return false;
        writableShard(index).take(key, hash);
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
        if (!table_)
            return noShard;
        const auto &group = table_->groups[size_t(index / groupSize)];
        return group ? group->shards[size_t(index % groupSize)] : noShard;
    }

    // Whether neither map changed since one was copied from the other.
    bool isSharedWith(const ShardedHash &other) const
    {
        if (table_ == other.table_)
            return true;
        for (int group = 0; group < groupCount; ++group) {
            if (table_ && other.table_ && table_->groups[size_t(group)] == other.table_->groups[size_t(group)])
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
    static constexpr size_t seed = 0x9e3779b97f4a7c15ull;
    static size_t hashOf(const Key &key) { return qHash(key, seed); }
    // The high bits of a hash with a seed of its own; a shard keeps its
    // elements in the order of the whole hash.
    static int shardIndex(size_t hash)
    {
        constexpr int shift = int(sizeof(size_t) * 8) - std::countr_zero(unsigned(ShardCount));
        return int(hash >> shift);
    }
    template <typename Value>
    void put(const Key &key, Value &&value)
    {
        const size_t hash = hashOf(key);
        if (writableShard(shardIndex(hash)).put(key, hash, std::forward<Value>(value)))
            ++size_;
    }
    // The shard to change, its group and the table of groups no longer
    // shared with any copy.
    Shard &writableShard(int index)
    {
        if (!table_)
            table_ = new Table;
        else
            table_.detach();
        auto &group = table_->groups[size_t(index / groupSize)];
        if (!group)
            group = new GroupData;
        else
            group.detach();
        return group->shards[size_t(index % groupSize)];
    }

    static inline const Shard noShard{};

    QExplicitlySharedDataPointer<Table> table_;
    qsizetype size_ = 0;
};

} // namespace glimora
