#pragma once

#include <QFuture>

namespace glimora {

// Cancels `future` while it still runs and leaves a finished one alone. In
// Qt 6.4, cancelling a finished future whose continuation already ran writes
// into the continuation's freed state; on the thread that receives the
// continuation, a future seen unfinished here cannot have run it yet.
template <typename T>
void cancelUnfinished(QFuture<T> &future)
{
    if (future.isValid() && !future.isFinished())
        future.cancel();
}

} // namespace glimora
