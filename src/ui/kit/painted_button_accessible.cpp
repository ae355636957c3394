/*
 * Gives assistive technology a tree of buttons for widgets that draw their buttons themselves.
 * registerSet files a set under its holder in a shared map, and the factory reads that map to
 * build a HolderAccessible for such a holder. That object makes button interfaces by index as they
 * are asked for, and each one looks its button up in the set at every call, so a change of buttons
 * needs no notice here. Presses travel back through PaintedButtonSet::activate, while focus moves
 * arrive through focusChanged.
 */
#include "ui/kit/painted_button_accessible.h"

#include "ui/kit/painted_button.h"
#include "ui/kit/painted_button_set.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace glimora::PaintedButtonAccessibility {

namespace {

// Keyed by the holder's address, so an entry has to go when its set does: a later object at the
// same address would otherwise find a dead set.
QHash<const QObject *, PaintedButtonSet *> &sets()
{
    static QHash<const QObject *, PaintedButtonSet *> registered;
    return registered;
}

// One painted button, by its place in the set: the set's buttons change as
// the holder shows other content, and the interface follows.
class ButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ButtonAccessible(PaintedButtonSet *set, int index) : set_(set), index_(index) {}

    // Null once the set is gone or holds fewer buttons than this index, so callers check it. With
    // index 3, a set cut down to two buttons gives null, and one that grows to four again gives
    // its last button.
    PaintedButton *button() const
    {
        if (!set_ || index_ >= int(set_->buttons().size()))
            return nullptr;
        return set_->buttons()[size_t(index_)];
    }

    bool isValid() const override { return button() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return set_ ? set_->holder()->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return set_ ? QAccessible::queryAccessibleInterface(set_->holder()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        const PaintedButton *shown = button();
        return shown && kind == QAccessible::Name ? shown->text() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        const PaintedButton *shown = button();
        if (!shown) {
            result.invalid = true;
            return result;
        }
        // A button was found above, so set_ is alive here and is used unchecked.
        result.invisible = !shown->isVisible() || !set_->holder()->isVisible();
        result.disabled = !shown->isEnabled() || !set_->holder()->isEnabled();
        result.focusable = !result.disabled && !result.invisible;
        result.focused = set_->hasVisibleFocus(index_);
        result.pressed = shown->isPressed();
        return result;
    }

    QRect rect() const override
    {
        const PaintedButton *shown = button();
        if (!shown)
            return {};
        // The geometry is in the holder's coordinates while accessibility wants screen ones; only
        // the corner needs mapping, the size is taken as it is.
        return QRect(set_->holder()->mapToGlobal(shown->geometry().topLeft()), shown->geometry().size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // An interface may outlive the button it was made for; activate() ignores an index out of
        // range and a button that is hidden or disabled.
        if (name == pressAction() && set_)
            set_->activate(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // A guarded pointer, since a client can still hold this interface after the set is destroyed.
    QPointer<PaintedButtonSet> set_;
    int index_;
};

// The holder: its painted buttons come first, then its child widgets.
class HolderAccessible : public QAccessibleWidget {
public:
    HolderAccessible(QWidget *holder, PaintedButtonSet *set) : QAccessibleWidget(holder, QAccessible::Grouping), set_(set) {}

    // The button interfaces belong to no QObject whose end would remove them, so they are deleted
    // here through the ids they were registered under.
    ~HolderAccessible() override
    {
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int paintedCount() const { return set_ ? int(set_->buttons().size()) : 0; }

    // Fills the list up to `index`, which must not be negative: asking for 2 first makes 0, 1 and
    // 2. Interfaces stay when the set shrinks, so an index keeps the same object for as long as
    // the holder's interface lives, which the pointer comparison in indexOfChild relies on.
    ButtonAccessible *button(int index) const
    {
        while (int(buttons_.size()) <= index) {
            auto *added = new ButtonAccessible(set_, int(buttons_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(added));
            buttons_.push_back(added);
        }
        return buttons_[size_t(index)];
    }

    int childCount() const override { return paintedCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < paintedCount())
            return button(index);
        // Widget children follow the painted ones: with three painted buttons, child 4 is widget
        // child 1.
        return QAccessibleWidget::child(index - paintedCount());
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The second bound skips interfaces left over from a time when the set had more buttons.
        for (size_t index = 0; index < buttons_.size() && int(index) < paintedCount(); ++index)
            if (buttons_[index] == child)
                return int(index);
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : widget + paintedCount();
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (set_) {
            // The point comes in screen coordinates. The test uses the button's whole rectangle,
            // not the pill shape that clicks are held to.
            const QPoint local = set_->holder()->mapFromGlobal(QPoint(x, y));
            for (int index = 0; index < paintedCount(); ++index) {
                const PaintedButton *shown = set_->buttons()[size_t(index)];
                if (shown->isVisible() && shown->geometry().contains(local))
                    return button(index);
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        if (set_ && set_->focusedIndex() >= 0 && set_->hasVisibleFocus(set_->focusedIndex()))
            return button(set_->focusedIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    QPointer<PaintedButtonSet> set_;
    mutable std::vector<ButtonAccessible *> buttons_;
    mutable std::vector<QAccessible::Id> ids_;
};

// Null for an object without a set leaves it to Qt's other factories. The class name is ignored,
// as only the map decides.
QAccessibleInterface *holderAccessible(const QString &, QObject *object)
{
    if (PaintedButtonSet *set = sets().value(object))
        return new HolderAccessible(set->holder(), set);
    return nullptr;
}

} // namespace

// Needs to run before the holder's interface is first queried, because Qt caches the interface it
// makes for an object.
void registerSet(PaintedButtonSet *set)
{
    static const bool installed = [] {
        QAccessible::installFactory(holderAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    sets().insert(set->holder(), set);
}

void unregisterSet(PaintedButtonSet *set)
{
    sets().remove(set->holder());
}

void focusChanged(PaintedButtonSet *set, int index)
{
    // Without a listening client, no interfaces are built just to announce a focus change.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *holder = QAccessible::queryAccessibleInterface(set->holder());
    if (!holder)
        return;
    // Painted buttons come first among the children, so the set's index is also the child index.
    if (QAccessibleInterface *button = holder->child(index)) {
        QAccessibleEvent event(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace glimora::PaintedButtonAccessibility
