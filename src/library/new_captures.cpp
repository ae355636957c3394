/*
 * Counts by id against a hash set of the known ids, so an id that appears twice in the listed
 * captures and is unknown counts twice.
 */
#include "library/new_captures.h"

#include <QSet>

namespace glimora {

int countNewCaptures(const QList<Capture> &known, const QList<Capture> &listed)
{
    if (known.isEmpty())
        return int(listed.size());
    QSet<QString> knownIDs;
    knownIDs.reserve(known.size());
    for (const Capture &capture : known)
        knownIDs.insert(capture.id);
    int count = 0;
    for (const Capture &capture : listed) {
        if (!knownIDs.contains(capture.id))
            ++count;
    }
    return count;
}

} // namespace glimora
