#include "platform/decode_memory.h"

#include <gtest/gtest.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <thread>
#include <vector>

namespace glimora {
namespace {

// Linked in as every program that decodes links it (the limit is applied as
// the program starts, not by a call).
void (*volatile linkedIn)() = &keepDecodeBuffersForReuse;

// How many arenas the allocator has, as malloc_info reports them.
int arenaCount()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

// The arena limit holds however many threads allocate at once, without any
// code asking for it first: a limit set after the ninth arena exists never
// takes effect, and then every thread keeps freed memory of its own.
TEST(DecodeMemory, ManyThreadsShareTheArenasFromTheStart)
{
    constexpr int threadCount = 24;
    std::atomic<int> waiting{threadCount};
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&waiting] {
            // All at once, so that no thread finds an arena free to reuse.
            waiting.fetch_sub(1);
            while (waiting.load() > 0)
                std::this_thread::yield();
            std::vector<void *> blocks;
            for (int block = 0; block < 64; ++block)
                blocks.push_back(std::malloc(4096));
            for (void *block : blocks)
                std::free(block);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_LE(arenaCount(), allocatorArenas);
}

} // namespace
} // namespace glimora
