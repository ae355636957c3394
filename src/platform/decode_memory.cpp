/*
 * Fixes three glibc malloc limits, which also turns off glibc's own adjustment of the thresholds.
 */
#include "platform/decode_memory.h"

#include <malloc.h>

namespace glimora {

void keepDecodeBuffersForReuse()
{
    mallopt(M_ARENA_MAX, allocatorArenas);
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, int(keptBytesPerArena));
}

} // namespace glimora
