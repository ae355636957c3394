#pragma once

#include "model/phosphor_icon.h"

#include <QAbstractButton>
#include <QColor>
#include <optional>

namespace glimora {

// One row of a popover list: a leading mark in a 16-point column, the title
// (13 pt, one line) and, at the trailing end, a detail (11 pt, secondary,
// digits of equal width). The whole 28-point-high row takes clicks; under
// the pointer it shows a rounded background at once, without easing.
// Assistive technology hears the title and whether the row is selected.
class PopoverRow : public QAbstractButton {
    Q_OBJECT
public:
    // What the leading column shows: nothing (a 13-point space) or an icon
    // of the set in a colour; without a colour the secondary label colour.
    struct Mark {
        std::optional<PhosphorIcon> icon;
        bool accent = false;
        friend bool operator==(const Mark &, const Mark &) = default;
    };

    static constexpr qreal rowHeight = 28;
    static constexpr qreal horizontalPadding = 8;
    static constexpr qreal spacing = 8;
    static constexpr qreal markColumn = 16;
    static constexpr qreal markSize = 13;
    static constexpr qreal minimumGap = 8;
    static constexpr qreal titleSize = 13;
    static constexpr qreal detailSize = 11;
    static constexpr qreal cornerRadius = 6;
    static constexpr qreal hoverFillFactor = 2;

    PopoverRow(const QString &title, const std::optional<QString> &detail, Mark mark, QWidget *parent = nullptr);

    QString title() const { return text(); }
    void setTitle(const QString &title);
    const std::optional<QString> &detail() const { return detail_; }
    void setDetail(const std::optional<QString> &detail);
    const Mark &mark() const { return mark_; }
    void setMark(Mark mark);
    // The accessibility "selected" state (a collection holding every
    // inspected capture).
    bool isMarkedSelected() const { return isMarkedSelected_; }
    void setMarkedSelected(bool selected);

    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);
    QColor backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<QString> detail_;
    Mark mark_;
    bool isMarkedSelected_ = false;
    bool isHovering_ = false;
};

} // namespace glimora
