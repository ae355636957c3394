#pragma once

#include "model/collection.h"
#include "model/library_view_mode.h"
#include "ui/organise/collections/collection_captures.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QWidget>
#include <optional>

class QMenu;

namespace glimora {

class ContainerCard;
class ContainerOverview;
class ContentUnavailableView;
class LibraryViewModel;

// The body of the Collections screen: every collection whose name contains
// the search text (trimmed, letter case ignored, accents not folded) as
// cards or rows in the store's order, or "No results" when none does.
// Cards and rows open their collection, take dropped captures and offer the
// collection menu; while one collection is selected in the sidebar every
// other card is dimmed. Only the cards in view exist: cards that scroll
// away are rebound to the collections coming into view, and a change of the
// collections or captures rebinds only the cards it concerns. The view keeps
// no state beyond what it shows; it acts through the model.
class CollectionsOverviewContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int previewLimit = 3;

    explicit CollectionsOverviewContent(LibraryViewModel &library, QWidget *parent = nullptr);

    // What the browser passes on every redraw: the search as typed, the
    // stored container view mode and its matched-geometry namespace (none
    // under reduce motion).
    void setContent(const QString &search, LibraryViewMode viewMode, const std::optional<QString> &transition);

    // The collections a search keeps, in the given order.
    static QList<CaptureCollection> keptCollections(const QList<CaptureCollection> &collections, const QString &search);
    // "collection:<UPPER-CASE UUID>", the identity of the collection's screen.
    static QString cardKey(const QUuid &id);
    // The key of the collection selected in the sidebar, if one is.
    std::optional<QString> selectedKey() const;

    // The collections shown, in order.
    const QList<CaptureCollection> &collections() const { return items_; }
    // The overview (nullptr while "No results" shows) and the empty state.
    ContainerOverview *overview() const { return overview_; }
    ContentUnavailableView *emptyState() const { return empty_; }
    // The card shown for the collection at `index`, or nullptr.
    ContainerCard *cardAt(int index) const;
    // Fills `menu` with the collection menu of the collection at `index`.
    void buildMenu(QMenu &menu, int index) const;

private:
    void rebuildOverview();
    QWidget *makeCard(int index);
    bool rebindCard(QWidget *card, int index);
    QWidget *makeRow(int index);
    bool rebindRow(QWidget *row, int index);
    void open(const QUuid &id) const;
    bool isDimmed(const QUuid &id) const;
    void applyDimming();

    LibraryViewModel &library_;
    CollectionCaptures captures_;
    QList<CaptureCollection> items_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    std::optional<QString> transition_;
    ContainerOverview *overview_ = nullptr;
    ContentUnavailableView *empty_ = nullptr;
};

} // namespace glimora
