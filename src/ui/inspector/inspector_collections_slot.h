#pragma once

#include "model/capture.h"
#include "model/collection.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUuid>

class QWidget;

namespace glimora {

class LibraryViewModel;

// Where the inspector's collections section comes from: both inspectors ask
// for it with the captures they show (`captureIDs`, and the captures as
// listed, which what the user does there acts on). nullptr leaves its place
// empty.
QWidget *makeInspectorCollectionsSection(LibraryViewModel &library, const QStringList &captureIDs,
                                         const QList<Capture> &captures, QWidget *parent);
// Points a section made above at other captures (the selection changed).
void setInspectorCollectionsSectionCaptures(QWidget *section, const QStringList &captureIDs,
                                            const QList<Capture> &captures);
// The same with the captures' memberships already worked out (on a worker)
// for `collections`, a copy of the store's list.
void setInspectorCollectionsSectionCaptures(QWidget *section, const QStringList &captureIDs,
                                            const QList<Capture> &captures,
                                            const QHash<QUuid, CollectionMembership> &memberships,
                                            const QList<CaptureCollection> &collections);

} // namespace glimora
