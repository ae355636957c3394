#pragma once

#include "model/capture.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <optional>

namespace glimora {

class LibraryViewModel;

// The captures one browser view shows, in display order, as rows of six
// columns (name, project, type, format, size, capture time). The grid reads
// the rows and the list shows the columns. A new list is applied as a diff:
// unchanged ids keep their rows' identity (persistent indexes, and with them
// the view's current row and scroll position, follow them), so a rescan or a
// metadata change never resets the view.
class CaptureItemModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { nameColumn, projectColumn, typeColumn, formatColumn, sizeColumn, capturedColumn, columnCount_ };
    enum Role {
        // The row's capture id (QString).
        captureIDRole = Qt::UserRole + 1,
        // Whether the capture is a favourite (bool).
        favoriteRole,
        // Whether the column's text is the placeholder shown in the secondary colour (bool).
        placeholderRole,
    };

    explicit CaptureItemModel(LibraryViewModel &library, QObject *parent = nullptr);
    ~CaptureItemModel() override;

    // Replaces the rows; equal lists change nothing.
    void setCaptures(const QList<Capture> &captures);
    const QList<Capture> &captures() const { return captures_; }
    const Capture &capture(int row) const { return captures_[row]; }
    // The row of an id, else -1.
    int rowOf(const QString &id) const { return rowOfID_.value(id, -1); }
    // The ids of all the rows (what Select All selects): a long list's come
    // made on a worker, a short one's are made when first asked for.
    const QSet<QString> &ids() const;

    // Hands a long list's rows and ids to the row lookup as the section
    // showing them goes, for a section that shows this very list again
    // (back to All Captures); the model looks nothing up afterwards.
    void handBackRows();

    // The "Type" cell: the stored kind, else the inferred one, else "Unknown".
    QString typeText(const Capture &capture) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Tells the views that every row's texts may have changed (the
    // interface language or the metadata), without touching the rows.
    void refreshTexts();

Q_SIGNALS:
    // The list of captures changed (after the rows did).
    void capturesChanged();

private:
    void rebuildRows();
    void prepareIDs();

    LibraryViewModel &library_;
    QList<Capture> captures_;
    QHash<QString, int> rowOfID_;
    mutable std::optional<QSet<QString>> ids_;
};

} // namespace glimora
