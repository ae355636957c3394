#include "platform/decode_memory.h"

#include <malloc.h>

namespace glimora {

void keepDecodeBuffersForReuse()
{
    mallopt(M_ARENA_MAX, allocatorArenas);
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, int(keptBytesPerArena));
}

namespace {

// The arena limit is applied before main, while the process has one thread:
// the C library fixes its limit once more than eight arenas exist, so a
// limit set after a launch's scan threads have made theirs never takes
// effect (dozens of arenas then each keep the freed memory of their own
// thread). The rest waits for the first decode.
[[maybe_unused]] const bool arenasLimitedAtStart = mallopt(M_ARENA_MAX, allocatorArenas) != 0;

} // namespace

} // namespace glimora
