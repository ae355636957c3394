#pragma once

#include "model/capture.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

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

    struct Found {
        // The selected captures of `library` then of `desktop`, in list
        // order; a whole list selected is handed out shared.
        QList<Capture> captures;
        // Whether `ids` is exactly the set of their ids: every selected id
        // names a listed capture, all in one list (a list holds each file
        // once), so the set can stand for theirs.
        bool matchesIDs = false;
    };
    Found found() const;
    QList<Capture> captures() const { return found().captures; }
    // The first `count` selected captures in list order, found among the
    // first `lookingAtMost` listed captures; nothing when they are not all
    // there. Select All finds them in as many lookups as it wants.
    std::optional<QList<Capture>> firstCaptures(qsizetype count, qsizetype lookingAtMost) const;
    // Whether `other` was taken from the very same lists and selection.
    bool isSameAs(const SelectedCaptures &other) const;
};

} // namespace glimora
