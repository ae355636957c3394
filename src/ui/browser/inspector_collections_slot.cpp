#include "ui/browser/inspector_collections_slot.h"

namespace glimora {

// No collections section is built in yet.
QWidget *makeInspectorCollectionsSection(LibraryViewModel &, const QStringList &, QWidget *)
{
    return nullptr;
}

void setInspectorCollectionsSectionCaptures(QWidget *, const QStringList &)
{
}

} // namespace glimora
