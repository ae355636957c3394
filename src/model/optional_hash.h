#pragma once

#include "model/shared_optional.h"

#include <QHashFunctions>
#include <optional>

namespace glimora {

// Hash of an optional value that tells "absent" apart from every present
// value (Qt 6.4 has no qHash for std::optional).
template <typename T>
size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    if (!value)
        return ::qHash(false, seed);
    return qHashMulti(seed, true, *value);
}

template <typename T>
size_t hashOptional(const SharedOptional<T> &value, size_t seed)
{
    if (!value)
        return ::qHash(false, seed);
    return qHashMulti(seed, true, *value);
}

} // namespace glimora
