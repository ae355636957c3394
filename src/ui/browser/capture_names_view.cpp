/*
 * Shows the captures as rows of a QListView and keeps the list's selection and the library's in
 * step. A click sends the selected ids to the library; the answer comes back through setContent,
 * which replaces the rows and then calls applySelection if the set differs from the last one
 * applied. Both raise applying_ while they touch the list, so that their own changes are not sent
 * to the library as if the user had made them.
 */
#include "ui/browser/capture_names_view.h"

#include "library/library_view_model.h"
#include "ui/browser/shown_captures_model.h"
#include "ui/kit/kit_font.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace glimora {

CaptureViewSlot *makeCaptureView(LibraryViewModel &library, QWidget *parent)
{
    return new CaptureNamesView(library, parent);
}

CaptureNamesView::CaptureNamesView(LibraryViewModel &library, QWidget *parent)
    : CaptureViewSlot(parent), library_(library), model_(new ShownCapturesModel(this)), list_(new QListView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(kitFont(13));
    list_->setSpacing(2);
    layout->setContentsMargins(24, 8, 24, 8);
    list_->viewport()->setAutoFillBackground(false);
    // The view's selection mirrors the model's: a change made here goes to
    // the model, which feeds it back through setContent.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (applying_)
            return;
        // The set is rebuilt from the selected rows, not from the signal's changes, so the library
        // gets the complete selection each time.
        QSet<QString> ids;
        for (const QModelIndex &index : list_->selectionModel()->selectedRows())
            ids.insert(index.data(ShownCapturesModel::IDRole).toString());
        library_.setSelection(ids);
    });
}

void CaptureNamesView::setContent(const QList<Capture> &shown, const QSet<QString> &selection, LibraryViewMode viewMode)
{
    viewMode_ = viewMode;
    applying_ = true;
    model_->setCaptures(shown);
    applying_ = false;
    if (selection != selection_)
        applySelection(selection);
}

// Ids without a shown row highlight nothing, though selection_ still keeps them for the next
// comparison. With rows a, b, c and the selection {a, c}, rows 0 and 2 are selected.
void CaptureNamesView::applySelection(const QSet<QString> &selection)
{
    selection_ = selection;
    applying_ = true;
    QItemSelection rows;
    if (!selection.isEmpty()) {
        const QList<Capture> &captures = model_->captures();
        for (int row = 0; row < captures.size(); ++row) {
            if (selection.contains(captures[row].id))
                rows.select(model_->index(row), model_->index(row));
        }
    }
    // ClearAndSelect replaces the old highlight in one step; for an empty selection, rows is empty
    // and this only clears.
    list_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    applying_ = false;
}

} // namespace glimora
