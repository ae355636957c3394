#pragma once

#include "model/capture.h"

#include <QAbstractListModel>
#include <QList>

namespace glimora {

// The shown captures as a list model for the browser's capture views. A new
// list is applied as a change, never as a reset: captures that stay keep
// their rows' identity (and so the view's scroll position, current index
// and selection), those that left are removed and new ones inserted. When
// the captures that stay keep their order (a search narrowing or widening
// the list) the change goes out as row removals and insertions; a new order
// (another sort) goes out as a layout change that moves every persistent
// index along with its capture.
class ShownCapturesModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The capture's id, for views that look a capture up.
    static constexpr int IDRole = Qt::UserRole + 1;
    // Row runs above this count are sent as one layout change instead.
    static constexpr qsizetype maximumRuns = 32;

    using QAbstractListModel::QAbstractListModel;

    const QList<Capture> &captures() const { return captures_; }
    void setCaptures(const QList<Capture> &captures);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void applyAsLayoutChange(const QList<Capture> &captures);

    QList<Capture> captures_;
};

} // namespace glimora
