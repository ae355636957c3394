/*
 * Paints a glyph on a rounded frame of fixed size, with colours that follow from the emphasis, the
 * active and enabled states and the hover. Two functions give the colours for each end of the
 * hover, and their public counterparts mix them by the current amount. The spinner is a child
 * widget shown while the painted glyph is left out. Painting, hit testing and spinner placing all
 * rest on frameRect(), so they agree when the widget is larger than the frame.
 */
#include "ui/kit/header_icon_button.h"

#include "foundation/palette.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/phosphor_image.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>

namespace glimora {

namespace {

constexpr qreal strongFillFactor = 2.2;
constexpr qreal activeFillOpacity = 0.14;
constexpr qreal activeHoveredFillOpacity = 0.22;

} // namespace

// Wrapping the name in the variant selects the private constructor, which does all the set-up;
// passing the bare string on would select this constructor again.
HeaderIconButton::HeaderIconButton(const QString &symbolName, const QString &help, bool isActive, bool isBusy,
                                   Emphasis emphasis, std::function<void()> action, QWidget *parent)
    : HeaderIconButton(Glyph(symbolName), help, isActive, isBusy, emphasis, std::move(action), parent)
{
}

HeaderIconButton::HeaderIconButton(PhosphorIcon icon, const QString &help, bool isActive, bool isBusy,
                                   Emphasis emphasis, std::function<void()> action, QWidget *parent)
    : HeaderIconButton(Glyph(icon), help, isActive, isBusy, emphasis, std::move(action), parent)
{
}

// The members are set directly, as setActive() and setBusy() return early when the value is
// unchanged; the body then brings the checked state and the spinner in line. The spinner is a
// child of the button, so Qt deletes it along with it.
HeaderIconButton::HeaderIconButton(Glyph glyph, const QString &help, bool isActive, bool isBusy, Emphasis emphasis,
                                   std::function<void()> action, QWidget *parent)
    : HoverButton(quickEaseOut(), parent)
    , glyph_(std::move(glyph))
    , help_(help)
    , isActive_(isActive)
    , isBusy_(isBusy)
    , emphasis_(emphasis)
    , action_(std::move(action))
    , spinner_(new ActivitySpinner(ActivitySpinner::smallSize, std::nullopt, this))
{
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, cornerRadius);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setHelp(help);
    // Checkable so that assistive technology hears an active toggle as
    // selected; the caller alone changes it.
    setCheckable(emphasis_ == Emphasis::toggle);
    // Must follow setCheckable(), because Qt ignores setChecked() on a button that is not
    // checkable. For an action it therefore has no effect.
    setChecked(isActive_);
    spinner_->setVisible(isBusy_);
    connect(&press_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { press_.animateTo(1, Motion::press()); });
    connect(this, &QAbstractButton::released, this, [this] { press_.animateTo(0, Motion::press()); });
    // The action is looked up at the click, so one given later to setAction() is used from then
    // on. An empty one is skipped, since calling it would throw.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
    resize(sizeHint());
    // A hidden widget gets its resize event only when it is shown, so the spinner is placed here
    // as well.
    placeSpinner();
}

void HeaderIconButton::setHelp(const QString &help)
{
    help_ = help;
    setToolTip(plainToolTip(help_));
    setAccessibleName(help_);
}

void HeaderIconButton::setActive(bool active)
{
    if (active == isActive_)
        return;
    isActive_ = active;
    setChecked(active);
    update();
}

void HeaderIconButton::setBusy(bool busy)
{
    if (busy == isBusy_)
        return;
    isBusy_ = busy;
    spinner_->setVisible(busy);
    update();
}

// An active toggle keeps the accent whether hovered or not. For an action, the test for hovered
// and enabled matches the one in backgroundColorFor(), so the on-accent glyph comes together with
// the accent fill.
QColor HeaderIconButton::contentColorFor(bool hovered) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    if (emphasis_ == Emphasis::toggle) {
        if (isActive_)
            return Palette::accent().resolved(appearance);
        return hovered ? SystemColors::primaryLabel().resolved(appearance)
                       : SystemColors::secondaryLabel().resolved(appearance);
    }
    return hovered && isEnabled() ? Palette::onAccent().resolved(appearance)
                                  : Palette::strongForeground().resolved(appearance);
}

QColor HeaderIconButton::backgroundColorFor(bool hovered) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    // This fill has two roles: the hover background of an inactive toggle and the resting
    // background of an action.
    const QColor strongFill = withOpacity(Palette::subtleFill().resolved(appearance), strongFillFactor);
    if (emphasis_ == Emphasis::toggle) {
        if (isActive_)
            return withOpacity(Palette::accent().resolved(appearance),
                               hovered ? activeHoveredFillOpacity : activeFillOpacity);
        return hovered && isEnabled() ? strongFill : QColor(Qt::transparent);
    }
    return hovered && isEnabled() ? Palette::accent().resolved(appearance) : strongFill;
}

QColor HeaderIconButton::contentColor() const
{
    return mixedColor(contentColorFor(false), contentColorFor(true), hoverAmount());
}

QColor HeaderIconButton::backgroundColor() const
{
    return mixedColor(backgroundColorFor(false), backgroundColorFor(true), hoverAmount());
}

// Only an action fades with the press: halfway through it is 1 + (0.8 - 1) * 0.5 = 0.9, whether
// enabled or not. A toggle ignores the press and depends on being enabled alone.
qreal HeaderIconButton::opacity() const
{
    if (emphasis_ == Emphasis::toggle)
        return isEnabled() ? 1.0 : disabledToggleOpacity;
    return 1.0 + (pressedOpacity - 1.0) * press_.value();
}

QSize HeaderIconButton::sizeHint() const
{
    return { int(frameWidth), int(frameHeight) };
}

// The frame keeps its size and sits in the middle of whatever room the widget has: in a widget of
// 40 by 40 it starts at (4, 5).
QRectF HeaderIconButton::frameRect() const
{
    QRectF frame(0, 0, frameWidth, frameHeight);
    frame.moveCenter(QRectF(rect()).center());
    return frame;
}

void HeaderIconButton::placeSpinner()
{
    QRect spinnerRect(0, 0, int(ActivitySpinner::smallSize), int(ActivitySpinner::smallSize));
    spinnerRect.moveCenter(frameRect().center().toPoint());
    spinner_->setGeometry(spinnerRect);
}

void HeaderIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const QRectF frame = frameRect();
    paintContinuousRoundedRect(painter, frame, cornerRadius, backgroundColor());
    // The background alone is painted while busy; the spinner, being a child widget, draws itself
    // over it.
    if (isBusy_)
        return;
    const QColor content = contentColor();
    if (const QString *symbol = std::get_if<QString>(&glyph_)) {
        QRectF glyphRect(0, 0, symbolSize, symbolSize);
        glyphRect.moveCenter(frame.center());
        SystemSymbol::paint(painter, glyphRect, *symbol, content);
    } else {
        QRectF glyphRect(0, 0, phosphorSize, phosphorSize);
        glyphRect.moveCenter(frame.center());
        PhosphorImage::paint(painter, glyphRect, std::get<PhosphorIcon>(glyph_), content);
    }
}

bool HeaderIconButton::hitButton(const QPoint &position) const
{
    // Clicks in the widget but outside the centred frame, or in its cut-away corners, do not
    // count. The half pixel tests the middle of the pixel.
    return continuousRoundedRect(frameRect(), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void HeaderIconButton::resizeEvent(QResizeEvent *event)
{
    placeSpinner();
    HoverButton::resizeEvent(event);
}

} // namespace glimora
