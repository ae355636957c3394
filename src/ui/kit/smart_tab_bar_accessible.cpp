/*
 * Presents the tabs that the bar paints to assistive technology as separate children. The factory
 * answers a query for a SmartTabBar with a grouping interface, which creates one child for each
 * section and removes them again when it is destroyed. The children hold no state of their own:
 * they read visibility, selection and position from the bar at each query.
 */
#include "ui/kit/smart_tab_bar_accessible.h"

#include "ui/kit/smart_tab_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

namespace glimora {

namespace {

constexpr auto sections = TextEnum<SmartSection>::allCases;

// One tab: painted by the bar, so it has no widget of its own.
class SmartTabAccessible : public QAccessibleInterface {
public:
    SmartTabAccessible(SmartTabBar *bar, SmartSection section) : bar_(bar), section_(section) {}

    // The guarded pointer becomes null when the bar is destroyed, so a tab that outlives it
    // reports itself invalid and the methods that read the bar check it first.
    bool isValid() const override { return !bar_.isNull(); }
    // There is no QObject behind a tab, so Qt cannot find its interface through one; the bar's
    // interface registers it explicitly.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? title(section_) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        if (!bar_)
            return result;
        result.invisible = !bar_->isVisible();
        result.disabled = !bar_->isEnabled();
        result.selectable = true;
        result.selected = bar_->selection() == section_;
        return result;
    }

    QRect rect() const override
    {
        if (!bar_)
            return {};
        // segmentRect() includes the scroll offset, so the rectangle follows the row and can lie
        // outside the bar. It is rounded outwards to whole pixels.
        const QRect local = bar_->segmentRect(section_).toAlignedRect();
        return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
    }

private:
    QPointer<SmartTabBar> bar_;
    SmartSection section_;
};

class SmartTabBarAccessible : public QAccessibleWidget {
public:
    explicit SmartTabBarAccessible(SmartTabBar *bar) : QAccessibleWidget(bar, QAccessible::Grouping)
    {
        for (size_t index = 0; index < sections.size(); ++index) {
            tabs_[index] = new SmartTabAccessible(bar, sections[index]);
            // Registering hands the interface over to Qt, which deletes it when its id is passed
            // to deleteAccessibleInterface(); the pointers in tabs_ must therefore not be deleted
            // directly.
            ids_[index] = QAccessible::registerAccessibleInterface(tabs_[index]);
        }
    }

    ~SmartTabBarAccessible() override
    {
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(tabs_.size()); }

    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? tabs_[size_t(index)] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (size_t index = 0; index < tabs_.size(); ++index)
            if (tabs_[index] == child)
                return int(index);
        return -1;
    }

private:
    std::array<QAccessibleInterface *, sections.size()> tabs_ {};
    std::array<QAccessible::Id, sections.size()> ids_ {};
};

QAccessibleInterface *smartTabBarAccessible(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<SmartTabBar *>(object))
        return new SmartTabBarAccessible(bar);
    // Null tells Qt that this factory does not handle the object, so it goes on to others.
    return nullptr;
}

} // namespace

void installSmartTabBarAccessibility()
{
    // The static's initialiser runs once, so constructing more bars does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(smartTabBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace glimora
