#pragma once

#include <QtGlobal>

namespace glimora {

// Image decodes allocate buffers of one to a few megabytes (the decoded
// image, its scaled copy, the decoder's rows) and free them moments later,
// on whichever worker thread ran them. The C library's defaults hand such
// blocks straight back to the system, and on worker threads their pages go
// back too, so every thumbnail faults its memory in afresh, which costs
// about as much as the decode itself. This keeps blocks up to 8 MiB in the
// allocator and up to 8 MiB of freed memory per arena for reuse, in at most
// four arenas: without that bound every thread gets an arena of its own, and
// what the arenas keep grows with the number of threads that ever decoded.
// Larger blocks (a full-size PNG decode) still come from and go to the
// system. Process-wide; call it once before decoding.
void keepDecodeBuffersForReuse();

inline constexpr int allocatorArenas = 4;
inline constexpr qint64 keptBytesPerArena = 8ll * 1024 * 1024;
// What the allocator may keep of freed memory at most: 32 MiB.
inline constexpr qint64 keptDecodeBufferBytes = allocatorArenas * keptBytesPerArena;

} // namespace glimora
