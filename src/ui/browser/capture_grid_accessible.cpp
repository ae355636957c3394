#include "ui/browser/capture_grid_accessible.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_item_model.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

namespace glimora::CaptureGridAccessibility {

namespace {

QString favouriteAction(bool isFavorite)
{
    return isFavorite ? localize(QStringLiteral("Remove from Favorites")) : localize(QStringLiteral("Add to Favorites"));
}

// One card, by its capture: rows move as the list changes, the capture stays.
class CardAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CardAccessible(CaptureGridView *grid, const QString &id) : grid_(grid), id_(id) {}

    int row() const { return grid_ ? grid_->itemModel().rowOf(id_) : -1; }

    bool isValid() const override { return row() >= 0; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        const int shown = row();
        if (shown < 0 || kind != QAccessible::Name)
            return {};
        return CaptureCard::accessibleText(grid_->cardContent(shown));
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        const int shown = row();
        if (shown < 0) {
            result.invalid = true;
            return result;
        }
        const LibraryViewModel &library = grid_->library();
        result.selectable = true;
        result.multiSelectable = true;
        result.focusable = true;
        result.selected = library.selectedCaptureIDs().contains(id_);
        result.focused = grid_->hasFocus() && library.primarySelectionID() == id_;
        const QRect inView = cardRect();
        result.offscreen = !inView.intersects(grid_->viewport()->rect());
        result.invisible = !grid_->isVisible();
        return result;
    }

    QRect rect() const override
    {
        if (row() < 0)
            return {};
        const QRect card = cardRect();
        return QRect(grid_->viewport()->mapToGlobal(card.topLeft()), card.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const int shown = row();
        if (shown < 0)
            return {};
        return {pressAction(), favouriteAction(grid_->cardContent(shown).isFavorite), showMenuAction()};
    }

    QString localizedActionDescription(const QString &name) const override
    {
        if (name == showMenuAction())
            return localize(QStringLiteral("More actions"));
        return QAccessibleActionInterface::localizedActionDescription(name);
    }

    void doAction(const QString &name) override
    {
        const int shown = row();
        if (shown < 0)
            return;
        const Capture capture = grid_->itemModel().capture(shown);
        if (name == pressAction())
            grid_->handleClick(capture, Qt::NoModifier);
        else if (name == showMenuAction())
            grid_->openMenu(shown);
        else if (name == favouriteAction(grid_->cardContent(shown).isFavorite))
            grid_->library().toggleFavourite(capture);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QRect cardRect() const
    {
        return grid_->cellRect(row()).translated(0, -grid_->verticalScrollBar()->value()).toAlignedRect();
    }

    QPointer<CaptureGridView> grid_;
    QString id_;
};

// The grid: a list of its cards.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(CaptureGridView *grid) : QAccessibleWidget(grid, QAccessible::List) {}

    ~GridAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(cards_))
            QAccessible::deleteAccessibleInterface(id);
    }

    CaptureGridView *grid() const { return static_cast<CaptureGridView *>(widget()); }

    QAccessibleInterface *card(int row) const
    {
        if (row < 0 || row >= grid()->captures().size())
            return nullptr;
        const QString id = grid()->captures()[row].id;
        auto found = cards_.constFind(id);
        if (found == cards_.constEnd())
            found = cards_.insert(id, QAccessible::registerAccessibleInterface(new CardAccessible(grid(), id)));
        return QAccessible::accessibleInterface(*found);
    }

    int childCount() const override { return int(grid()->captures().size()); }
    QAccessibleInterface *child(int index) const override { return card(index); }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->role() == QAccessible::Button && child->parent() == this)
            return static_cast<const CardAccessible *>(child)->row();
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        return card(grid()->rowAt(grid()->viewport()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        const std::optional<QString> &primary = grid()->library().primarySelectionID();
        if (!grid()->hasFocus() || !primary)
            return nullptr;
        return card(grid()->itemModel().rowOf(*primary));
    }

private:
    mutable QHash<QString, QAccessible::Id> cards_;
};

QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<CaptureGridView *>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void selectionChanged(CaptureGridView *grid)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid);
    if (!list)
        return;
    QAccessibleEvent selection(list, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
    if (QAccessibleInterface *focused = list->focusChild()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace glimora::CaptureGridAccessibility
