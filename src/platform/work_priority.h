#pragma once

namespace glimora {

// How much of the processor a worker thread may take when the window wants
// it. Background work (thumbnail renders, a rescan's walk) runs a step below
// the GUI thread, and below the helpers Qt's painter hands large fills to
// and waits for: with every core busy decoding, the window's frame would
// otherwise wait for a core to come free.
enum class WorkPriority {
    // Work the user waits to see but does not drive frame by frame.
    userInitiated,
};

// The nice value a thread working at `priority` takes when the window runs
// at `windowNice`: a step below it, no lower than the lowest there is (19).
int niceValueFor(WorkPriority priority, int windowNice);

// Runs the calling thread at `priority` from now on: at niceValueFor() the
// window's own nice value (the main thread's, as it was when first asked),
// however deep the thread was created, so a thread made by a stepped worker
// that asks again stays at the same step. A pool's thread keeps it for its
// next tasks. Only ever lowers a thread (raising it again needs a privilege
// a user's process lacks); costs nothing once set.
void runCurrentThreadAt(WorkPriority priority);

} // namespace glimora
