#pragma once

#include <QStringList>

class QWidget;

namespace glimora {

class LibraryViewModel;

// Where the inspector's collections section comes from: both inspectors ask
// for it with the captures they show. nullptr leaves its place empty.
QWidget *makeInspectorCollectionsSection(LibraryViewModel &library, const QStringList &captureIDs, QWidget *parent);
// Points a section made above at other captures (the selection changed).
void setInspectorCollectionsSectionCaptures(QWidget *section, const QStringList &captureIDs);

} // namespace glimora
