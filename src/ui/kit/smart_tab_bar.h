#pragma once

#include "model/smart_section.h"
#include "ui/kit/animated_value.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

namespace glimora {

// The segmented control over the five smart sections. The selected segment
// sits on an accent indicator that slides to the next selection. When the
// row does not fit its width the bar scrolls sideways (no scroll bar, the
// trailing 7 % fading out) and brings each new selection to the centre.
// A tap reports its section through `select` (tapping the selected segment
// too); the bar changes nothing itself, the owner passes the selection.
// For the keyboard the bar is one Tab stop with a focus ring, whose arrow
// keys, Home and End report the neighbouring tab as a radio group's do.
class SmartTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal segmentSpacing = 2;
    static constexpr qreal rowPadding = 2;
    static constexpr qreal scrollingTrailingPadding = 12;
    static constexpr qreal barCornerRadius = 9;
    static constexpr qreal segmentCornerRadius = 7;
    static constexpr qreal labelSize = 12;
    static constexpr qreal labelHorizontalPadding = 10;
    static constexpr qreal labelVerticalPadding = 4;
    static constexpr qreal fadeStart = 0.93;

    SmartTabBar(SmartSection selection, std::function<void(SmartSection)> select, QWidget *parent = nullptr);

    SmartSection selection() const { return selection_; }
    // Moves the indicator to the new section and, while scrolling, brings
    // it to the centre; both animate, also under reduce motion (shorter).
    void setSelection(SmartSection selection);
    void setSelect(std::function<void(SmartSection)> select) { select_ = std::move(select); }

    // The row does not fit the width: the bar scrolls.
    bool isScrolling() const;
    qreal scrollOffset() const { return scroll_.value(); }
    // Where a segment and the indicator are now, in the bar's coordinates.
    QRectF segmentRect(SmartSection section) const;
    QRectF indicatorRect() const;

    // The pointer is over a segment; public so a gallery can show hovering.
    std::optional<SmartSection> hoveredSection() const { return hovered_; }
    void setHoveredSection(std::optional<SmartSection> section);

    QColor labelColor(SmartSection section) const;
    QFont labelFont(bool selected) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr size_t sectionCount = 5;

    // Segment rectangles in row coordinates (the row's own left edge at 0).
    std::array<QRectF, sectionCount> rowLayout() const;
    qreal plainRowWidth() const;
    qreal rowHeight() const;
    // Where the row's left edge and top are in the bar now.
    QPointF rowOrigin() const;
    qreal maximumOffset() const;
    // The scroll offset that centres the section's tab, within the row.
    qreal offsetCentring(SmartSection section) const;
    // `offset` moved where the leading edge cuts no tab, the selected one
    // kept in view.
    qreal restingOffset(qreal offset) const;
    std::optional<SmartSection> sectionAt(const QPointF &position) const;
    void paintSegments(QPainter &painter) const;
    const MotionCurve &selectionCurve() const;

    SmartSection selection_;
    std::function<void(SmartSection)> select_;
    std::optional<SmartSection> hovered_;
    std::optional<SmartSection> pressed_;
    // The indicator slides from where it was (row coordinates) to the
    // selected segment as `indicatorProgress_` runs from 0 to 1.
    QRectF indicatorFrom_;
    AnimatedValue indicatorProgress_ { 1 };
    AnimatedValue scroll_;
    std::array<AnimatedValue, sectionCount> hover_;
};

} // namespace glimora
