#pragma once

#include "model/capture.h"

#include <QStringList>

namespace glimora {

// The captures' ids, in the captures' order.
inline QStringList captureIDList(const QList<Capture> &captures)
{
    QStringList ids;
    ids.reserve(captures.size());
    for (const Capture &capture : captures)
        ids.append(capture.id);
    return ids;
}

} // namespace glimora
