#pragma once

#include <QHash>
#include <array>
#include <bit>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace glimora {

// A hash map split into a fixed number of implicitly shared QHash shards,
// each key always in the same shard. Copying one costs a reference count per
// shard; changing a copy duplicates only the shard that changes, never the
// whole map. A store whose snapshot is being written on a worker thread can
// thus take changes on the GUI thread without copying every record.
//
// The interface is the part of QHash's that the stores use; iteration goes
// through the shards in turn, so its order is as arbitrary as QHash's.
template <typename Key, typename T, int ShardCount = 64>
class ShardedHash {
    static_assert(ShardCount > 1 && (ShardCount & (ShardCount - 1)) == 0, "a power of two");
    using Shard = QHash<Key, T>;
    using Shards = std::array<Shard, ShardCount>;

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

        const_iterator(const Shards *shards, int shard, typename Shard::const_iterator inner)
            : shards_(shards)
            , shard_(shard)
            , inner_(inner)
        {
        }

        // Moves past the ends of shards until an element or the very end.
        void skipFinishedShards()
        {
            while (shard_ < ShardCount && inner_ == (*shards_)[shard_].cend()) {
                if (++shard_ < ShardCount)
                    inner_ = (*shards_)[shard_].cbegin();
            }
        }

        const Shards *shards_ = nullptr;
        int shard_ = ShardCount;
        typename Shard::const_iterator inner_;
    };

    ShardedHash() = default;
    ShardedHash(std::initializer_list<std::pair<Key, T>> list)
    {
        for (const auto &[key, value] : list)
            insert(key, value);
    }

    qsizetype size() const
    {
        qsizetype total = 0;
        for (const Shard &shard : shards_)
            total += shard.size();
        return total;
    }
    qsizetype count() const { return size(); }
    bool isEmpty() const
    {
        for (const Shard &shard : shards_) {
            if (!shard.isEmpty())
                return false;
        }
        return true;
    }

    // Room for about `total` elements, spread over the shards.
    void reserve(qsizetype total)
    {
        for (Shard &shard : shards_)
            shard.reserve(total / ShardCount + 1);
    }
    void clear() { shards_ = Shards(); }

    bool contains(const Key &key) const { return shardOf(key).contains(key); }
    T value(const Key &key) const { return shardOf(key).value(key); }

    const_iterator constFind(const Key &key) const
    {
        const int index = shardIndex(key);
        const Shard &shard = shards_[index];
        const auto found = shard.constFind(key);
        return found == shard.cend() ? cend() : const_iterator(&shards_, index, found);
    }
    const_iterator find(const Key &key) const { return constFind(key); }

    // Replaces any element under `key`.
    void insert(const Key &key, const T &value) { shardOf(key).insert(key, value); }
    void emplace(const Key &key, T &&value) { shardOf(key).emplace(key, std::move(value)); }
    // True when an element was removed.
    bool remove(const Key &key) { return shardOf(key).remove(key); }

    const_iterator cbegin() const
    {
        const_iterator it(&shards_, 0, shards_[0].cbegin());
        it.skipFinishedShards();
        return it;
    }
    const_iterator cend() const { return const_iterator(&shards_, ShardCount, {}); }
    const_iterator constBegin() const { return cbegin(); }
    const_iterator constEnd() const { return cend(); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

    // The shards themselves, for callers that compare two versions of a map
    // shard by shard: a shard still shared between them is unchanged.
    static constexpr int shardCount = ShardCount;
    const Shard &shard(int index) const { return shards_[size_t(index)]; }

    // Whether neither map changed since one was copied from the other.
    bool isSharedWith(const ShardedHash &other) const
    {
        for (size_t index = 0; index < shards_.size(); ++index) {
            if (!shards_[index].isSharedWith(other.shards_[index]))
                return false;
        }
        return true;
    }

    // A key lands in the same shard in every map of the process, so equal
    // maps have equal shards.
    friend bool operator==(const ShardedHash &a, const ShardedHash &b) { return a.shards_ == b.shards_; }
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
    const Shard &shardOf(const Key &key) const { return shards_[shardIndex(key)]; }
    Shard &shardOf(const Key &key) { return shards_[shardIndex(key)]; }

    Shards shards_;
};

} // namespace glimora
