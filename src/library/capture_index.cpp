/*
 * Makes one pass over a list, with append filling the parallel pointer and date columns and the id
 * lookups together.
 */
#include "library/capture_index.h"

#include "model/capture_date.h"

namespace glimora {

CaptureIndex CaptureIndex::of(const QList<Capture> &captures)
{
    // Moving the result keeps the list's storage, so the pointers hold.
    CaptureIndex index;
    index.captures = captures;
    const qsizetype count = captures.size();
    index.pointers.reserve(size_t(count));
    index.dates.reserve(size_t(count));
    index.indexOfID.reserve(count);
    index.indexOfIDStorage.reserve(count);
    // Going through as_const keeps the shared list from detaching, so the addresses taken are in
    // the storage that describes() compares.
    for (const Capture &capture : std::as_const(index.captures))
        index.append(capture);
    return index;
}

void CaptureIndex::append(const Capture &capture)
{
    const qsizetype index = qsizetype(pointers.size());
    pointers.push_back(&capture);
    dates.push_back(captureDate(capture).secondsSinceReferenceDate());
    // For ids a, b, a, indexOfID keeps a at 0 and lastIndexOfRepeatedID gives a as 2.
    if (!indexOfID.contains(capture.id)) {
        indexOfID.insert(capture.id, index);
    } else {
        hasRepeatedIDs = true;
        lastIndexOfRepeatedID.insert(capture.id, index);
    }
    if (!indexOfIDStorage.contains(capture.id.constData()))
        indexOfIDStorage.insert(capture.id.constData(), index);
}

} // namespace glimora
