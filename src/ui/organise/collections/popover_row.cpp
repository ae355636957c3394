/*
 * Draws one clickable popover row by hand and describes it to assistive technology. Title, detail,
 * mark and hover state reach the screen the same way: a setter drops an unchanged value, stores a
 * new one and asks for a repaint, and paintEvent reads the stored values. Pointer events feed the
 * hover state through setHovering. The selected state takes another path, since it is not painted:
 * it is announced as an accessibility event and read back by the accessible object. Colours are
 * resolved while painting, so a palette change needs no more than a repaint.
 */
#include "ui/organise/collections/popover_row.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/phosphor_image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

namespace {

class PopoverRowAccessible : public QAccessibleWidget {
public:
    explicit PopoverRowAccessible(PopoverRow *row) : QAccessibleWidget(row, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return row()->title();
        // The detail is reported as the value, apart from the name; a row without one gives an
        // empty string.
        if (kind == QAccessible::Value)
            return row()->detail().value_or(QString());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state so that flags such as disabled or invisible are kept.
        QAccessible::State result = QAccessibleWidget::state();
        result.selectable = true;
        result.selected = row()->isMarkedSelected();
        return result;
    }

private:
    // The cast holds because the constructor accepts nothing but a PopoverRow.
    PopoverRow *row() const { return static_cast<PopoverRow *>(widget()); }
};

// Qt offers the factory objects of other classes too; nullptr leaves those to the other factories.
// The string must match the class's full name, namespace included, or the row falls back to a
// plain button's accessibility.
QAccessibleInterface *popoverRowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("glimora::PopoverRow") && object && object->isWidgetType())
        return new PopoverRowAccessible(static_cast<PopoverRow *>(object));
    return nullptr;
}

// The detail's digits share one width: Qt 6.4 has no font-feature switch,
// so the detail is set in a face whose digits are all equally wide.
QFont detailFont()
{
    QFont font = kitFont(PopoverRow::detailSize);
    // The kit's family stays second, for systems without DejaVu Sans and for characters it lacks.
    font.setFamilies({QStringLiteral("DejaVu Sans"), font.family()});
    return font;
}

} // namespace

PopoverRow::PopoverRow(const QString &title, const std::optional<QString> &detail, Mark mark, QWidget *parent)
    : QAbstractButton(parent), detail_(detail), mark_(mark)
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first row and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(popoverRowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setText(title);
    setFont(kitFont(titleSize));
    // Neither a click nor the Tab key moves the keyboard focus to the row.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PopoverRow::setTitle(const QString &title)
{
    if (title == text())
        return;
    setText(title);
    update();
}

void PopoverRow::setDetail(const std::optional<QString> &detail)
{
    if (detail == detail_)
        return;
    detail_ = detail;
    update();
}

void PopoverRow::setMark(Mark mark)
{
    if (mark == mark_)
        return;
    mark_ = mark;
    update();
}

void PopoverRow::setMarkedSelected(bool selected)
{
    if (selected == isMarkedSelected_)
        return;
    isMarkedSelected_ = selected;
    // The event carries which flags changed, not their new values; a listener reads the value from
    // state(). That is why isMarkedSelected_ is set first.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PopoverRow::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    update();
}

QColor PopoverRow::backgroundColor() const
{
    if (!isHovering_)
        return Qt::transparent;
    return withOpacity(Palette::subtleFill().resolved(Palette::appearanceOf(palette())), hoverFillFactor);
}

// The width at which nothing is cut, rounded up so that a fraction of a point does not elide the
// title. A title 100 wide with a detail 20 wide gives 16 + 16 + 8 + 100 + 8 + 8 + 20 = 176.
QSize PopoverRow::sizeHint() const
{
    const QFontMetricsF title(font());
    qreal width = 2 * horizontalPadding + markColumn + spacing + title.horizontalAdvance(text());
    if (detail_)
        width += spacing + minimumGap + QFontMetricsF(detailFont()).horizontalAdvance(*detail_);
    return QSize(int(std::ceil(width)), int(rowHeight));
}

QSize PopoverRow::minimumSizeHint() const
{
    // Room for the padding and the mark alone, 32 points: the title may shrink to nothing.
    return QSize(int(2 * horizontalPadding + markColumn), int(rowHeight));
}

void PopoverRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF bounds = QRectF(rect());
    if (isHovering_)
        painter.fillPath(continuousRoundedRect(bounds, cornerRadius), backgroundColor());

    const QRectF content = bounds.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    if (mark_.icon) {
        const QColor color = mark_.accent ? Palette::accent().resolved(appearance)
                                          : SystemColors::secondaryLabel().resolved(appearance);
        // Centres the 13-point mark in its column and in the row: 1.5 points from the column's
        // left edge and, at a height of 28, 7.5 from the top.
        const QRectF frame(content.left() + (markColumn - markSize) / 2, content.center().y() - markSize / 2, markSize,
                           markSize);
        PhosphorImage::paint(painter, frame, *mark_.icon, color);
    }

    // The detail is measured and drawn first because its width decides where the title must end.
    // When room is short the title is elided; the detail keeps its full width.
    qreal detailWidth = 0;
    if (detail_) {
        const QFont font = detailFont();
        detailWidth = QFontMetricsF(font).horizontalAdvance(*detail_);
        painter.setFont(font);
        painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
        painter.drawText(QRectF(content.right() - detailWidth, content.top(), detailWidth, content.height()),
                         Qt::AlignRight | Qt::AlignVCenter, *detail_);
    }
    const qreal titleLeft = content.left() + markColumn + spacing;
    const qreal titleRight = content.right() - (detail_ ? detailWidth + minimumGap : 0);
    painter.setFont(font());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    const QFontMetricsF metrics(font());
    // In a very narrow row titleRight falls left of titleLeft, so the width is held at zero or
    // more.
    const QString shown = elidedText(metrics, text(), Qt::ElideRight, std::max<qreal>(0, titleRight - titleLeft), painter);
    painter.drawText(QRectF(titleLeft, content.top(), std::max<qreal>(0, titleRight - titleLeft), content.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void PopoverRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHovering(true);
}

void PopoverRow::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHovering(false);
}

void PopoverRow::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}

} // namespace glimora
