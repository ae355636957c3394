#pragma once

#include "model/capture.h"

#include <QMenu>
#include <QStringList>

namespace glimora {

class LibraryViewModel;

// Everything that can be done to a capture from where it is shown: the
// context menu of grid cards and list rows and the card's "…" menu. Open,
// Reveal, Rename and Copy File Path act on the capture the menu was opened
// on; the other items act on its targets (the whole selection when the
// capture is part of a selection of two or more) and then name their number.
// Labels, enabled states and targets are taken when the menu is built; the
// targets are held as the files they were then, so an item chosen after
// other file work acts on those files wherever they are, never on another
// file that came to one of their paths, and says when one is gone.
class CaptureActionsMenu final : public QMenu {
    Q_OBJECT
public:
    CaptureActionsMenu(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);

    // The targets' ids as the menu was built.
    const QStringList &targets() const { return targetIDs_; }

private:
    QStringList targetIDs_;
};

} // namespace glimora
