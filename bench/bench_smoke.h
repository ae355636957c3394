#pragma once

#include <cstdlib>

namespace glimora::bench {

// `make test` runs every benchmark program once to see that it still runs
// to its end (the ctests named bench.<program>), with GLIMORA_BENCH_SMOKE
// set: each benchmark then takes a single round, and the programs that are
// slow to set up build a small fixture. The figures of such a run mean
// nothing.
inline bool isSmokeRun()
{
    static const bool smoke = std::getenv("GLIMORA_BENCH_SMOKE") != nullptr;
    return smoke;
}

// `full` rounds of a benchmark or of a program's own timing loop; one in the check.
inline int rounds(int full)
{
    return isSmokeRun() ? 1 : full;
}

// A fixture's `full` size; `small` in the check.
template <typename Number>
Number sized(Number full, Number small)
{
    return isSmokeRun() ? small : full;
}

} // namespace glimora::bench
