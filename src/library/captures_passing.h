#pragma once

#include "model/capture.h"

#include <QList>

namespace glimora {

// The captures of `captures` that pass `test`, in order; the list itself
// (shared, not copied) when all do, which is the common case of a filter
// that narrows nothing.
template <typename Test>
QList<Capture> capturesPassing(const QList<Capture> &captures, const Test &test)
{
    qsizetype firstFailing = 0;
    while (firstFailing < captures.size() && test(captures[firstFailing]))
        ++firstFailing;
    if (firstFailing == captures.size())
        return captures;
    QList<Capture> result = captures.first(firstFailing);
    for (qsizetype position = firstFailing + 1; position < captures.size(); ++position) {
        if (test(captures[position]))
            result.append(captures[position]);
    }
    return result;
}

} // namespace glimora
