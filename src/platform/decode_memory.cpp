#include "platform/decode_memory.h"

#include <malloc.h>

namespace glimora {

void keepDecodeBuffersForReuse()
{
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
}

} // namespace glimora
