#pragma once

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace glimora {

// Destroys `value` on a worker: a list of 50,000 captures (or an index over
// them) takes milliseconds to free, which the GUI thread is spared. For
// values whose parts may be freed on any thread (implicitly shared Qt values
// and standard containers of them); a value still shared elsewhere only
// loses a reference there.
template <typename T>
void freeOnWorker(T &&value)
{
    (void)QtConcurrent::run([unused = std::forward<T>(value)] {});
}

} // namespace glimora
