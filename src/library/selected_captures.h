#pragma once

#include "model/capture.h"

#include <QList>
#include <QSet>
#include <QString>

namespace glimora {

// The selection together with the two lists it selects from, as the model
// holds them: taking one copies no capture (the lists and the set are
// shared), and captures() works out which are selected on any thread, so a
// view showing tens of thousands of selected captures leaves that pass to a
// worker.
struct SelectedCaptures {
    QList<Capture> library;
    QList<Capture> desktop;
    QSet<QString> ids;

    // The selected captures of `library` then of `desktop`, in list order;
    // a whole list selected is handed out shared.
    QList<Capture> captures() const;
    // Whether `other` was taken from the very same lists and selection.
    bool isSameAs(const SelectedCaptures &other) const;
};

} // namespace glimora
