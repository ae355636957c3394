/*
 * Hashes a sidebar item by chaining: the kind's hash becomes the seed for whichever payload is
 * present.
 */
#include "model/sidebar_item.h"

namespace glimora {

using ::qHash;

size_t qHash(const SidebarItem &item, size_t seed)
{
    seed = qHash(int(item.kind()), seed);
    if (const auto name = item.projectName())
        return qHash(*name, seed);
    if (const auto id = item.collectionID())
        return qHash(*id, seed);
    if (const auto section = item.smartSection())
        return qHash(rawValue(*section), seed);
    if (const auto key = item.sourceKey())
        return qHash(*key, seed);
    // Cases without a payload differ by kind alone.
    return seed;
}

} // namespace glimora
