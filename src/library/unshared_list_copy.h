#pragma once

#include "model/capture.h"

#include <QList>

namespace glimora {

// A copy of a capture list that shares no storage with it, made off the GUI
// thread ahead of a change to a few of its captures: changing them in the
// copy spares the GUI thread copying tens of thousands of captures. Taken
// only while the model still holds the very list it was copied from.
struct UnsharedListCopy {
    QList<Capture> from;
    QList<Capture> copy;

    static UnsharedListCopy of(const QList<Capture> &list)
    {
        UnsharedListCopy made{list, list};
        made.copy.detach();
        return made;
    }
};

} // namespace glimora
