#pragma once

#include "model/capture.h"

#include <QList>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <functional>

class QLabel;
class QPainterPath;
class QScrollArea;
class QVBoxLayout;

namespace glimora {

class LibraryViewModel;
class PopoverRow;

// The content of the inspector's "Add to Collection" popover, 250 points
// wide: a title, one row per collection (a check when every inspected
// capture belongs to it, a minus when some do, the number of its present
// members) in a list that scrolls beyond 260 points, a divider and "New
// Collection". Clicking a collection's row adds the missing captures, or
// removes them all from a collection that holds every one; the popover
// stays open and follows every change of the collections at once. Drawn as
// a panel with an arrow on its trailing edge, pointing at what opened it.
//
// The popover's window takes the shape of that bubble: without a compositor
// (X11 without compositing) a translucent window shows black where it draws
// nothing, so nothing of the window lies outside the bubble, and every pixel
// inside it is drawn opaque.
class AddToCollectionPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int contentWidth = 250;
    static constexpr int padding = 6;
    static constexpr int spacing = 4;
    static constexpr int rowSpacing = 1;
    static constexpr int maximumListHeight = 260;
    static constexpr qreal titleSize = 11;
    static constexpr qreal emptySize = 12;
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal arrowLength = 8;
    static constexpr qreal arrowWidth = 16;

    AddToCollectionPopover(LibraryViewModel &library, const QStringList &captureIDs,
                           std::function<void()> onNewCollection, QWidget *parent = nullptr);

    // Where the arrow's tip sits vertically, in the popover's coordinates.
    void setArrowY(qreal y);
    // The bubble: the rounded panel and its arrow, in the popover's
    // coordinates; the window's shape (its mask) follows it.
    QPainterPath bubble() const;

    QString titleText() const;
    QLabel *titleLabel() const { return title_; }
    // One row per collection, in the store's order.
    const QList<PopoverRow *> &collectionRows() const { return rows_; }
    PopoverRow *newCollectionRow() const { return newCollection_; }
    QLabel *emptyLabel() const { return empty_; }
    QScrollArea *list() const { return list_; }

    // Brings the rows up to date with the store and the captures.
    void refresh();
    // The captures of the ids held as their files (LibraryViewModel::
    // actionTargets): a row clicked later acts on those files.
    void setHeldCaptures(const QList<Capture> &captures) { heldCaptures_ = captures; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColours();
    void rebuildRows();
    void updateListHeight();
    void updateShape();
    void toggleMembership(const QUuid &collection);

    LibraryViewModel &library_;
    QStringList captureIDs_;
    QList<Capture> heldCaptures_;
    QList<QUuid> rowIDs_;
    QLabel *title_;
    QScrollArea *list_;
    QWidget *listContent_;
    QVBoxLayout *listColumn_;
    QLabel *empty_;
    QList<PopoverRow *> rows_;
    PopoverRow *newCollection_;
    qreal arrowY_ = 20;
};

} // namespace glimora
