#pragma once

#include <QMenu>
#include <QStringList>

namespace glimora {

class LibraryViewModel;

// The submenu "Add to Collection" ("Add %lld Captures to Collection" for two
// or more identifiers): one checkable item per collection, checked only when
// every identifier is a member (some and none both show unchecked), which
// adds the missing ones or, when checked, removes them all; then a divider
// when there are collections, and "New Collection…".
class AddToCollectionMenu final : public QMenu {
    Q_OBJECT
public:
    AddToCollectionMenu(LibraryViewModel &library, const QStringList &captureIDs, QWidget *parent = nullptr);
};

} // namespace glimora
