#pragma once

#include "model/capture.h"

#include <QMenu>

namespace glimora {

class LibraryViewModel;

// The submenu "Add to Collection" ("Add %lld Captures to Collection" for two
// or more identifiers): one checkable item per collection, checked only when
// every identifier is a member (some and none both show unchecked), which
// adds the missing ones or, when checked, removes them all; then a divider
// when there are collections, and "New Collection…". The captures are held
// as their files (LibraryViewModel::actionTargets).
class AddToCollectionMenu final : public QMenu {
    Q_OBJECT
public:
    AddToCollectionMenu(LibraryViewModel &library, const QList<Capture> &captures, QWidget *parent = nullptr);
    // For the captures the lists show under `captureIDs` now.
    AddToCollectionMenu(LibraryViewModel &library, const QStringList &captureIDs, QWidget *parent = nullptr);
};

} // namespace glimora
