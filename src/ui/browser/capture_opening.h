#pragma once

#include "model/capture.h"

#include <QList>

class QWidget;

namespace glimora {

class ConfirmationDialog;
class LibraryViewModel;

// Opening a set of captures at once (a double-click or Return on a list
// selection). Every capture opens in its own viewer, so more than a few are
// opened only once the user agreed, and then exactly the captures asked
// about: nothing added to the selection meanwhile.
namespace CaptureOpening {

// Up to this many open without asking.
inline constexpr int openWithoutAsking = 10;

// Opens `captures` now, or asks first above the limit; returns the question
// while it is on screen, else nullptr.
ConfirmationDialog *open(LibraryViewModel &library, const QList<Capture> &captures, QWidget *parent);

} // namespace CaptureOpening

} // namespace glimora
