#pragma once

#include <QtGlobal>

namespace glimora::FreedMemory {

// The C library keeps what large transient work frees (a scan's tree and
// lists, thousands of decodes and scaled copies) inside its arenas, in
// pieces scattered between live blocks that its ordinary trimming never
// returns: at 50,000 captures that reached as much again as the memory in
// use. These hand it back to the system, on a worker of their own (it walks
// every arena under its lock, which a painting GUI thread must not wait out).

// Releases what the allocator keeps free, once however many ask while a
// release is waiting to run.
void releaseSoon();

// Counts `bytes` of transient buffers just freed; every `releaseEveryBytes`
// of them, releaseSoon(). Safe from any thread.
void noteReleased(qint64 bytes);

inline constexpr qint64 releaseEveryBytes = 128ll * 1024 * 1024;

} // namespace glimora::FreedMemory
