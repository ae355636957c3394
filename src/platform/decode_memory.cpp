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

// Applied before main, while the process has one thread: the C library fixes
// its limit on arenas once more than eight exist, and a limit set after a
// launch's scan threads have made theirs never takes effect (dozens of arenas
// then each keep the freed memory of their own thread).
[[maybe_unused]] const bool appliedAtStart = [] {
    keepDecodeBuffersForReuse();
    return true;
}();

} // namespace

} // namespace glimora
