/*
 * Implements a sidebar row that paints itself: an icon, a title cut to fit, and at the right end a
 * badge or a count. Selection, hover and drop target are each kept as a flag and an animated
 * weight; the setters flip the flag at once and start the fade, and the colour methods blend by
 * the weights. Text widths are cached until the text, language, locale or font changes, since the
 * size hints and geometry() both need them. Mouse and keyboard both end in the clicked signal, and
 * the row does not select itself.
 */
#include "ui/kit/sidebar_nav_row.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/phosphor_image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

constexpr qreal badgeHorizontalPadding = 6;
constexpr qreal badgeVerticalPadding = 2;
constexpr qreal countSelectedOpacity = 0.9;

QFont badgeFont()
{
    return kitFont(SidebarNavRow::badgeSize, QFont::DemiBold);
}

QFont countFont()
{
    return kitFont(SidebarNavRow::countSize, QFont::Medium);
}

// The row is one button to assistive technology, selected while it is.
class SidebarNavRowAccessible : public QAccessibleWidget {
public:
    explicit SidebarNavRowAccessible(SidebarNavRow *row) : QAccessibleWidget(row, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.selectable = true;
        result.selected = static_cast<const SidebarNavRow *>(widget())->isSelected();
        return result;
    }
};

// Qt offers objects of other classes to an installed factory too. Returning null for them leaves
// them to the remaining factories.
QAccessibleInterface *sidebarNavRowAccessible(const QString &, QObject *object)
{
    if (auto *row = qobject_cast<SidebarNavRow *>(object))
        return new SidebarNavRowAccessible(row);
    return nullptr;
}

} // namespace

SidebarNavRow::SidebarNavRow(IconPainter icon, const QString &title, std::optional<qint64> count,
                             std::optional<QString> badge, QWidget *parent)
    : QWidget(parent)
    , icon_(std::move(icon))
    , title_(title)
    , count_(count)
    , badge_(std::move(badge))
{
    // The static local installs the factory once, with the first row; later rows find it done.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(sidebarNavRowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each animation step repaints the row, so setHovering and setDropTarget need no update() of
    // their own.
    for (AnimatedValue *value : { &selected_, &dropTarget_, &hover_ })
        connect(value, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    updateAccessibleName();
}

// The returned painter holds the icon and size by value, so it stays valid after this call. The
// icon is centred in the column: a 14 point icon in a column 20 wide and 30 high starts at 3, 8.
SidebarNavRow::IconPainter SidebarNavRow::phosphorIcon(PhosphorIcon icon, qreal size)
{
    return [icon, size](QPainter &painter, const QRectF &column, const QColor &color) {
        QRectF frame(0, 0, size, size);
        frame.moveCenter(column.center());
        PhosphorImage::paint(painter, frame, icon, color);
    };
}

void SidebarNavRow::setTitle(const QString &title)
{
    if (title != title_)
        titleWidth_.reset();
    title_ = title;
    updateAccessibleName();
    updateGeometry();
    update();
}

void SidebarNavRow::setCount(std::optional<qint64> count)
{
    if (count != count_)
        trailingWidth_.reset();
    count_ = count;
    updateAccessibleName();
    update();
}

// A badge hides the count, and the two share one cached trailing width, which setCount drops as
// well.
void SidebarNavRow::setBadge(std::optional<QString> badge)
{
    if (badge != badge_)
        trailingWidth_.reset();
    badge_ = std::move(badge);
    updateAccessibleName();
    update();
}

void SidebarNavRow::setIconTint(std::optional<DynamicColor> tint)
{
    iconTint_ = tint;
    update();
}

void SidebarNavRow::setSelected(bool selected)
{
    if (selected == isSelected_)
        return;
    // The flag has to be set before the accessibility event goes out, because a reader answering
    // it asks state(), which reads the flag.
    isSelected_ = selected;
    selected_.animateTo(selected ? 1 : 0, Motion::hover());
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    // The title's weight follows the flag rather than the fade, so it needs a repaint at once.
    update();
}

void SidebarNavRow::setDropTarget(bool dropTarget)
{
    if (dropTarget == isDropTarget_)
        return;
    isDropTarget_ = dropTarget;
    dropTarget_.animateTo(dropTarget ? 1 : 0, Motion::hover());
}

void SidebarNavRow::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    hover_.animateTo(hovering ? 1 : 0, Motion::hover());
}

QColor SidebarNavRow::fillColor() const
{
    // Layered by priority: a drop target covers the selection, which covers
    // the hover; the animated weights blend the layers on the way.
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor accent = Palette::accent().resolved(appearance);
    const QColor hovered = withOpacity(Palette::subtleFill().resolved(appearance), hoverFillFactor);
    // A disabled row shows no hover, but its selection and drop layers stay. With selected_ at 1
    // the hover layer is fully replaced; with dropTarget_ at 0.5 the fill is halfway between the
    // layers below and the drop colour.
    QColor fill = mixedColor(Qt::transparent, hovered, isEnabled() ? hover_.value() : 0);
    fill = mixedColor(fill, withOpacity(accent, selectedFillOpacity), selected_.value());
    return mixedColor(fill, withOpacity(accent, dropTargetFillOpacity), dropTarget_.value());
}

QColor SidebarNavRow::borderColor() const
{
    const QColor accent = Palette::accent().resolved(Palette::appearanceOf(palette()));
    return withOpacity(accent, dropTargetBorderOpacity * dropTarget_.value());
}

QColor SidebarNavRow::titleColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return mixedColor(SystemColors::primaryLabel().resolved(appearance), Palette::accent().resolved(appearance),
                      selected_.value());
}

QColor SidebarNavRow::iconColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor resting = iconTint_.value_or(SystemColors::secondaryLabel()).resolved(appearance);
    return mixedColor(resting, Palette::accent().resolved(appearance), selected_.value());
}

QColor SidebarNavRow::countColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return mixedColor(SystemColors::secondaryLabel().resolved(appearance),
                      withOpacity(Palette::accent().resolved(appearance), countSelectedOpacity), selected_.value());
}

qreal SidebarNavRow::opacity() const
{
    return isEnabled() ? 1.0 : disabledOpacity;
}

// A badge wins over the count, even when it is an empty string.
QString SidebarNavRow::trailingText() const
{
    if (badge_)
        return *badge_;
    if (count_)
        return Localization::shared().locale().toString(*count_);
    return {};
}

QFont SidebarNavRow::titleFont() const
{
    return kitFont(titleSize, isSelected_ ? QFont::DemiBold : QFont::Normal);
}

// Measured in the selected weight whatever the state, so selecting a row does not change its size
// hint.
qreal SidebarNavRow::titleWidth() const
{
    if (!titleWidth_)
        titleWidth_ = QFontMetricsF(kitFont(titleSize, QFont::DemiBold)).horizontalAdvance(title_);
    return *titleWidth_;
}

// A badge includes its side padding, so a text 20 wide takes 20 + 12 = 32. Zero stands for no
// trailing element, which geometry() and the size hints test for.
qreal SidebarNavRow::trailingWidth() const
{
    if (!trailingWidth_) {
        if (badge_)
            trailingWidth_ = QFontMetricsF(badgeFont()).horizontalAdvance(*badge_) + 2 * badgeHorizontalPadding;
        else if (count_)
            trailingWidth_ = QFontMetricsF(countFont()).horizontalAdvance(trailingText());
        else
            trailingWidth_ = 0;
    }
    return *trailingWidth_;
}

void SidebarNavRow::forgetWidths()
{
    titleWidth_.reset();
    trailingWidth_.reset();
}

SidebarNavRow::Geometry SidebarNavRow::geometry() const
{
    Geometry parts;
    const qreal h = height();
    parts.icon = QRectF(horizontalPadding, 0, iconColumnWidth, h);
    const qreal titleLeft = parts.icon.right() + partSpacing;
    const qreal trailing = trailingWidth();
    const qreal right = width() - horizontalPadding;
    // The flexible space keeps its minimum and the spacing on both sides of
    // it; the trailing element, when there is one, never shrinks.
    qreal titleRight = right - minimumGap - partSpacing;
    // A trailing element adds a third partSpacing, between itself and the gap. These sums mirror
    // sizeHint() and have to change with it: at the hinted width the title gets at least its
    // measured width.
    if (trailing > 0) {
        parts.trailing = QRectF(right - trailing, 0, trailing, h);
        titleRight = parts.trailing.left() - partSpacing - minimumGap - partSpacing;
    }
    parts.title = QRectF(titleLeft, 0, std::max<qreal>(titleRight - titleLeft, 0), h);
    return parts;
}

// The title is cut in the weight now drawn, so a selected title, being wider, may be cut where the
// normal one fits.
QString SidebarNavRow::shownTitle() const
{
    return elidedText(QFontMetricsF(titleFont()), title_, Qt::ElideRight, geometry().title.width(), this);
}

QSize SidebarNavRow::sizeHint() const
{
    qreal width = 2 * horizontalPadding + iconColumnWidth + partSpacing
                  + titleWidth() + partSpacing + minimumGap;
    if (const qreal trailing = trailingWidth(); trailing > 0)
        width += partSpacing + trailing;
    return { int(std::ceil(width)), int(rowHeight) };
}

// The hint without the title's width: the title is the part that may shrink, down to nothing,
// while the icon column and the trailing element keep theirs.
QSize SidebarNavRow::minimumSizeHint() const
{
    const qreal trailing = trailingWidth();
    const qreal width = 2 * horizontalPadding + iconColumnWidth + partSpacing + partSpacing + minimumGap
                        + (trailing > 0 ? partSpacing + trailing : 0);
    return { int(std::ceil(width)), int(rowHeight) };
}

void SidebarNavRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF shape(rect());
    // Each frame of a hover, selection or drop fade has colours of its own.
    const bool fading = hover_.isRunning() || selected_.isRunning() || dropTarget_.isRunning();
    paintContinuousRoundedRect(painter, shape, cornerRadius, fillColor(), borderColor(), dropTargetBorderWidth,
                               fading ? ShapeLook::passing : ShapeLook::settled);

    const Geometry parts = geometry();
    if (icon_)
        icon_(painter, parts.icon, iconColor());

    painter.setFont(titleFont());
    painter.setPen(titleColor());
    painter.drawText(parts.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownTitle());

    if (badge_) {
        const QFontMetricsF metrics(badgeFont());
        // The width already holds the side padding from trailingWidth(); the height adds 2 above
        // and 2 below the text line.
        QRectF capsule(0, 0, parts.trailing.width(), metrics.height() + 2 * badgeVerticalPadding);
        capsule.moveCenter(parts.trailing.center());
        capsule.moveRight(parts.trailing.right());
        paintContinuousRoundedRect(painter, capsule, capsule.height() / 2, Palette::subtleFill().resolved(appearance),
                                   Palette::border().resolved(appearance), 1);
        painter.setFont(badgeFont());
        painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
        painter.drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, *badge_);
    } else if (count_) {
        painter.setFont(countFont());
        painter.setPen(countColor());
        painter.drawText(parts.trailing, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, trailingText());
    }
}

// Presses in the corners outside the rounding miss the row, while hover follows the whole
// rectangle.
bool SidebarNavRow::hitsShape(const QPointF &position) const
{
    return continuousRoundedRect(QRectF(rect()), cornerRadius).contains(position);
}

void SidebarNavRow::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void SidebarNavRow::leaveEvent(QEvent *event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

// A press that misses goes to QWidget, which ignores it so that the parent gets it. A hit stays
// with the row, which then receives the matching release.
void SidebarNavRow::mousePressEvent(QMouseEvent *event)
{
    pressedInside_ = event->button() == Qt::LeftButton && hitsShape(event->position());
    if (!pressedInside_)
        QWidget::mousePressEvent(event);
}

void SidebarNavRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both press and release inside, so dragging off before letting go cancels it.
    // The flag is cleared before clicked() goes out, so no handler runs with a stale press.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton && hitsShape(event->position());
    pressedInside_ = false;
    if (click)
        Q_EMIT clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

// The focus policy set here is also what lets pressesRow() accept keys.
void SidebarNavRow::makeTabStop()
{
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, cornerRadius);
}

namespace {

// The keypad modifier is masked out because Enter on the keypad carries it; Shift+Space or
// Ctrl+Return does not press the row.
bool pressesRow(const QWidget &row, const QKeyEvent &key)
{
    const bool pressKey = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return pressKey && (row.focusPolicy() & Qt::TabFocus) && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void SidebarNavRow::keyPressEvent(QKeyEvent *event)
{
    if (pressesRow(*this, *event)) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SidebarNavRow::event(QEvent *event)
{
    // The focused row's own keys come before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && pressesRow(*this, *static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as a normal press, which keyPressEvent()
        // turns into clicked(). Both use pressesRow(), so a key claimed here is also acted on
        // there.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void SidebarNavRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    // The count is written in the interface language's digits and groups.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange
        || event->type() == QEvent::FontChange)
        forgetWidths();
    // The accessible name holds the formatted count, so it has to be built again for the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        updateAccessibleName();
    QWidget::changeEvent(event);
}

// A title Inbox with a count of 7 reads as "Inbox, 7"; with nothing trailing the name is the title
// alone.
void SidebarNavRow::updateAccessibleName()
{
    // One element for the whole row: the title, then the badge or count.
    const QString trailing = trailingText();
    // The count is read with plain spaces between its digit groups.
    setAccessibleName(trailing.isEmpty() ? title_ : title_ + QStringLiteral(", ") + withPlainSpaces(trailing));
}

} // namespace glimora
