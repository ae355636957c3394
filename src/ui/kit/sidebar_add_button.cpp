/*
 * Draws a small capsule button by hand and lets the hover animation of its base class drive its
 * colours. One amount, hoverAmount(), blends both the fill and the foreground, so the two change
 * in step. The size hint, the icon frame and the title's rectangle in paintEvent share the same
 * padding and spacing constants and have to be changed together. The busy flag swaps the painted
 * icon for the spinner child, which resizeEvent keeps over the icon's place.
 */
#include "ui/kit/sidebar_add_button.h"

#include "foundation/palette.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>
#include <cmath>

namespace glimora {

SidebarAddButton::SidebarAddButton(PhosphorIcon icon, const QString &title, const QString &help, bool isBusy,
                                   std::function<void()> action, QWidget *parent)
    : HoverButton(quickEaseOut(), parent)
    , icon_(icon)
    , help_(help)
    , isBusy_(isBusy)
    , action_(std::move(action))
    , spinner_(new ActivitySpinner(ActivitySpinner::miniSize * spinnerScale, std::nullopt, this))
{
    setText(title);
    setFocusPolicy(Qt::TabFocus);
    // The radius is half the hinted height, 22 / 2 = 11, to match the capsule's round ends.
    FocusRing::attach(this, sizeHint().height() / 2.0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(plainToolTip(help_));
    setAccessibleName(help_);
    spinner_->setVisible(isBusy_);
    // The handler reads action_ at click time, so setAction takes effect without a new connection;
    // an empty function is skipped.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
    resize(sizeHint());
}

void SidebarAddButton::setHelp(const QString &help)
{
    help_ = help;
    setToolTip(plainToolTip(help_));
    setAccessibleName(help_);
}

void SidebarAddButton::setBusy(bool busy)
{
    if (busy == isBusy_)
        return;
    isBusy_ = busy;
    spinner_->setVisible(busy);
    update();
}

// A disabled button ignores the hover amount and keeps its resting colours under the pointer, as
// in fillColor.
QColor SidebarAddButton::foregroundColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return mixedColor(Palette::accent().resolved(appearance), Palette::onAccent().resolved(appearance),
                      isEnabled() ? hoverAmount() : 0);
}

QColor SidebarAddButton::fillColor() const
{
    const QColor accent = Palette::accent().resolved(Palette::appearanceOf(palette()));
    return mixedColor(withOpacity(accent, restingFillOpacity), accent, isEnabled() ? hoverAmount() : 0);
}

qreal SidebarAddButton::opacity() const
{
    return isEnabled() ? 1.0 : disabledOpacity;
}

QFont SidebarAddButton::titleFont() const
{
    return kitFont(titleSize, QFont::DemiBold);
}

// The fixed parts take 8 + 11 + 4 + 8 = 31. The sum is rounded up so that the title is not left a
// fraction short: a title 40.3 wide gives 72 by 22.
QSize SidebarAddButton::sizeHint() const
{
    const qreal width = 2 * horizontalPadding + iconSize + partSpacing + QFontMetricsF(titleFont()).horizontalAdvance(text());
    return { int(std::ceil(width)), int(buttonHeight) };
}

QRectF SidebarAddButton::iconFrame() const
{
    return QRectF(horizontalPadding, (height() - iconSize) / 2, iconSize, iconSize);
}

void SidebarAddButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const QRectF shape(rect());
    paintContinuousRoundedRect(painter, shape, shape.height() / 2, fillColor());
    const QColor foreground = foregroundColor();
    const QRectF icon = iconFrame();
    if (!isBusy_)
        PhosphorImage::paint(painter, icon, icon_, foreground);
    painter.setFont(titleFont());
    painter.setPen(foreground);
    const QRectF title(icon.right() + partSpacing, 0, width() - horizontalPadding - icon.right() - partSpacing, height());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// Clicks count inside the capsule, not in the corners of the rectangle. The half pixel moves the
// test to the pixel's centre.
bool SidebarAddButton::hitButton(const QPoint &position) const
{
    return continuousCapsule(QRectF(rect())).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void SidebarAddButton::resizeEvent(QResizeEvent *event)
{
    // The spinner sits in the icon's 11 × 11 frame.
    spinner_->setGeometry(iconFrame().toRect());
    HoverButton::resizeEvent(event);
}

} // namespace glimora
