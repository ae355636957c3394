#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <functional>

namespace glimora {

// A selectable capsule with an optional symbol, a title and a count, from
// which filter and cleanup chips are built. Clicking runs the action; the
// chip never changes its own selection: the caller passes the new value.
// No hover, press or animation. Only the capsule takes clicks.
class FilterChip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;
    static constexpr qreal symbolSize = 11;
    static constexpr qreal partSpacing = 5;
    static constexpr qreal horizontalPadding = 10;
    static constexpr qreal verticalPadding = 5;
    static constexpr qreal countOpacitySelected = 0.75;

    // `title` is shown verbatim (callers localise it); `symbol` may be null.
    FilterChip(const QString &title, const QIcon &symbol, qint64 count, bool isSelected,
               std::function<void()> action = {}, QWidget *parent = nullptr);

    QString title() const { return text(); }
    qint64 count() const { return count_; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    void setCount(qint64 count);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // The count as shown, through the "%lld" key.
    QString countText() const;
    QColor fillColor() const;
    QColor borderColor() const;
    QColor titleColor() const;
    QColor countColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    // The caller owns the selection: a click leaves it as it is.
    void nextCheckState() override {}

private:
    void updateAccessibleName();

    qint64 count_;
    std::function<void()> action_;
};

} // namespace glimora
