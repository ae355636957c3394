#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace glimora {

// An optional value shared between copies until one of them is written:
// copying is a reference count, so a large record that many copies of a
// value carry (a capture's embedded metadata, copied into every list that
// shows it) costs nothing per copy. `->` and `*` only read; edit() writes,
// making a shared value the object's own first.
// Reads and writes from several threads follow the rules of a plain value:
// copies may be read anywhere, one object is written by one thread.
template <typename T>
class SharedOptional {
public:
    SharedOptional() = default;
    SharedOptional(std::nullopt_t) {}
    SharedOptional(T value) : value_(std::make_shared<T>(std::move(value))) {}
    SharedOptional(const std::optional<T> &value)
        : value_(value ? std::make_shared<T>(*value) : nullptr)
    {
    }

    SharedOptional &operator=(std::nullopt_t)
    {
        value_.reset();
        return *this;
    }

    explicit operator bool() const { return value_ != nullptr; }
    bool has_value() const { return value_ != nullptr; }

    const T &operator*() const { return *value_; }
    const T *operator->() const { return value_.get(); }
    // The value to change in place; there must be one.
    T &edit() { return *writable(); }

    // The value as a plain optional, copied.
    operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

    friend bool operator==(const SharedOptional &a, const SharedOptional &b)
    {
        if (a.value_ == b.value_)
            return true;
        return a.value_ && b.value_ && *a.value_ == *b.value_;
    }
    friend bool operator==(const SharedOptional &a, const std::optional<T> &b)
    {
        return a.value_ ? b && *a.value_ == *b : !b;
    }

private:
    T *writable()
    {
        if (value_ && value_.use_count() > 1)
            value_ = std::make_shared<T>(*value_);
        return value_.get();
    }

    std::shared_ptr<T> value_;
};

} // namespace glimora
