#pragma once

namespace glimora::test {

// Whether this program prints the crashing thread's stack when a fatal
// signal ends it: true unless a sanitizer, whose own report is better,
// handles those signals.
bool printsStackOnCrash();

} // namespace glimora::test
