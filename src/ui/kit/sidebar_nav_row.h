#pragma once

#include "foundation/palette.h"
#include "model/phosphor_icon.h"
#include "ui/kit/animated_value.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {

// One navigation row of the sidebar: an icon, a title and at its end a
// badge or a count. It shows the selection, the hover, the disabled state
// and, while a drag it would accept is over it, the drop-target highlight,
// which wins over both. Selection and dropping belong to the caller: it
// passes isSelected and isDropTarget and attaches what a click (clicked)
// and a drop do.
class SidebarNavRow : public QWidget {
    Q_OBJECT
public:
    // Paints the icon in its column (22 pt wide, the row's height) in the
    // given colour; the icon chooses its own size.
    using IconPainter = std::function<void(QPainter &, const QRectF &column, const QColor &color)>;

    static constexpr qreal rowHeight = 34;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal horizontalPadding = 10;
    static constexpr qreal partSpacing = 11;
    static constexpr qreal iconColumnWidth = 22;
    static constexpr qreal minimumGap = 6;
    static constexpr qreal titleSize = 13.5;
    static constexpr qreal badgeSize = 10;
    static constexpr qreal countSize = 12;
    static constexpr qreal selectedFillOpacity = 0.14;
    static constexpr qreal dropTargetFillOpacity = 0.20;
    static constexpr qreal dropTargetBorderOpacity = 0.9;
    static constexpr qreal dropTargetBorderWidth = 1.5;
    static constexpr qreal hoverFillFactor = 1.6;
    static constexpr qreal disabledOpacity = 0.5;

    // `title` and `badge` are shown verbatim (callers localise them). A
    // badge wins over a count.
    SidebarNavRow(IconPainter icon, const QString &title, std::optional<qint64> count = std::nullopt,
                  std::optional<QString> badge = std::nullopt, QWidget *parent = nullptr);

    // An icon of the set at `size` points, for most rows.
    static IconPainter phosphorIcon(PhosphorIcon icon, qreal size = 16);

    QString title() const { return title_; }
    void setTitle(const QString &title);
    std::optional<qint64> count() const { return count_; }
    void setCount(std::optional<qint64> count);
    std::optional<QString> badge() const { return badge_; }
    void setBadge(std::optional<QString> badge);
    // The icon's colour when not selected; absent: the secondary label colour.
    void setIconTint(std::optional<DynamicColor> tint);

    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    bool isDropTarget() const { return isDropTarget_; }
    void setDropTarget(bool dropTarget);
    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);

    // For a row that stands alone (not in a list that holds the focus for
    // its rows): a Tab stop with the kit's focus ring, clicked by Space,
    // Return and Enter as by the mouse. While it has the focus it keeps
    // Return from a screen's default action.
    void makeTabStop();

    // What is drawn now, for the current appearance and animation state.
    QColor fillColor() const;
    QColor borderColor() const;
    QColor titleColor() const;
    QColor iconColor() const;
    QColor countColor() const;
    qreal opacity() const;
    // The trailing text as shown: the badge, else the count grouped as the
    // interface language groups digits, else empty.
    QString trailingText() const;
    // The title as it fits now (cut at its end).
    QString shownTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Geometry {
        QRectF icon, title, trailing;
    };
    Geometry geometry() const;
    QFont titleFont() const;
    // The widths of the title (as when selected, the widest) and of the
    // trailing badge or count, measured once per change: a sidebar of
    // hundreds of projects asks every row for its size on each layout.
    qreal titleWidth() const;
    qreal trailingWidth() const;
    void forgetWidths();
    bool hitsShape(const QPointF &position) const;
    void updateAccessibleName();

    IconPainter icon_;
    QString title_;
    std::optional<qint64> count_;
    std::optional<QString> badge_;
    std::optional<DynamicColor> iconTint_;
    mutable std::optional<qreal> titleWidth_;
    mutable std::optional<qreal> trailingWidth_;
    bool isSelected_ = false;
    bool isDropTarget_ = false;
    bool isHovering_ = false;
    bool pressedInside_ = false;
    AnimatedValue selected_;
    AnimatedValue dropTarget_;
    AnimatedValue hover_;
};

} // namespace glimora
