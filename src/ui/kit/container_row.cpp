/*
 * Draws one container as a clickable row and keeps the looks of hover and of a drag above it in
 * two animated values from 0 to 1. Mouse and drag events set the flags, the flags start the
 * animations, and each animated change repaints the row and its dots with colours, border and
 * opacity blended from those values. The drop and menu closures come from the constructor or
 * rebind(), so one row can be reused for another container. Both menus are filled through
 * buildMenu() as they open.
 */
#include "ui/kit/container_row.h"

#include "foundation/clock.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "model/capture_drag_item.h"
#include "ui/kit/capture_drop.h"
#include "ui/kit/container_icon_chip.h"
#include "ui/kit/container_summary.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <cmath>

namespace glimora {

namespace {

constexpr qreal textSpacing = 2;
// The least empty width between the text and the button, on top of the spacing on both its sides:
// 12 + 8 + 12 = 32.
constexpr qreal flexibleMinimum = 8;
constexpr qreal dotSize = 3;
// Measured from edge to edge, so the dots' centres lie 3 + 4 = 7 apart.
constexpr qreal dotGap = 4;

QFont titleFont()
{
    return kitFont(13.5, QFont::DemiBold);
}

QFont summaryFont()
{
    return kitFont(11.5);
}

const MotionCurve &rowHover()
{
    static const MotionCurve curve{ QEasingCurve(QEasingCurve::OutQuad), ContainerRow::hoverDurationMs };
    return curve;
}

// The "…" button at the end of a row: three dots in the secondary label
// colour at the row's menu opacity; its whole square opens the menu.
class EllipsisButton : public QToolButton {
public:
    explicit EllipsisButton(ContainerRow *row) : QToolButton(row), row_(row)
    {
        setPopupMode(QToolButton::InstantPopup);
        setFixedSize(int(ContainerRow::menuSize), int(ContainerRow::menuSize));
        setToolTip(localize(QStringLiteral("Actions")));
        setAccessibleName(localize(QStringLiteral("Actions")));
        setCursor(Qt::ArrowCursor);
        // The dots draw no focus of their own.
        FocusRing::attach(this, ContainerRow::menuSize / 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(row_->menuOpacity());
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
        const QPointF centre = QRectF(rect()).center();
        for (int dot = -1; dot <= 1; ++dot)
            painter.drawEllipse(centre + QPointF(dot * (dotSize + dotGap), 0), dotSize / 2, dotSize / 2);
    }

private:
    ContainerRow *row_;
};

} // namespace

ContainerRow::ContainerRow(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                           const LibraryViewModel::ProjectSummary &summary, std::optional<DropAction> drop,
                           MenuBuilder menu, QWidget *parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , accent_(accent)
    , summary_(summary)
    , drop_(std::move(drop))
    , menu_(std::move(menu))
    , clock_(&Clock::system())
    , actions_(new EllipsisButton(this))
{
    setText(title);
    setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, cornerRadius);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *actionsMenu = new QMenu(actions_);
    // Filled anew at each opening, so it shows the items of the container bound last; without the
    // clear, a second opening would list them twice.
    connect(actionsMenu, &QMenu::aboutToShow, this, [this, actionsMenu] {
        actionsMenu->clear();
        buildMenu(*actionsMenu);
    });
    // The button does not take ownership of its menu, which is why the menu was made as its child.
    actions_->setMenu(actionsMenu);
    // The dots' opacity follows hover_, so the button gets each change as well as the row.
    for (AnimatedValue *value : { &hover_, &targeted_ }) {
        connect(value, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        connect(value, &AnimatedValue::valueChanged, actions_, qOverload<>(&QWidget::update));
    }
    updateAccessibility();
}

void ContainerRow::rebind(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                          const LibraryViewModel::ProjectSummary &summary, std::optional<DropAction> drop,
                          MenuBuilder menu)
{
    icon_ = icon;
    accent_ = accent;
    summary_ = summary;
    drop_ = std::move(drop);
    menu_ = std::move(menu);
    // A row reused during a drag may lose its drop closure, and must then not stay lit.
    if (!drop_)
        setTargeted(false);
    setText(title);
    updateAccessibility();
    update();
}

void ContainerRow::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The tool tip and the names are stored as finished strings, so a new language has to set
        // them again; the summary is put together at each paint.
        actions_->setToolTip(localize(QStringLiteral("Actions")));
        actions_->setAccessibleName(localize(QStringLiteral("Actions")));
        updateAccessibility();
    }
}

QString ContainerRow::summaryText() const
{
    QString text = ContainerSummary::countText(summary_);
    if (const auto updated = ContainerSummary::updatedText(summary_, clock_->now(), QStringLiteral("updated ")))
        text += QStringLiteral(" · ") + *updated;
    return text;
}

void ContainerRow::setClock(const Clock *clock)
{
    // Only the pointer is kept and each summary text asks it for the time, so the clock must not
    // be null and must outlive its use here.
    clock_ = clock;
    updateAccessibility();
    update();
}

void ContainerRow::updateAccessibility()
{
    // The size is read with plain spaces.
    setAccessibleName(localize(QStringLiteral("%@, %@"), { title(), withPlainSpaces(summaryText()) }));
}

void ContainerRow::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    hover_.animateTo(hovering ? 1 : 0, rowHover());
}

void ContainerRow::setTargeted(bool targeted)
{
    if (targeted == isTargeted_)
        return;
    isTargeted_ = targeted;
    targeted_.animateTo(targeted ? 1 : 0, rowHover());
}

QColor ContainerRow::accent() const
{
    return accent_.resolved(Palette::appearanceOf(palette()));
}

// Blends twice: hover moves the card fill towards the subtle fill, then a drag moves that result
// towards the accent at 0.12 opacity. Because the drag comes last, hover no longer shows once
// targeted_ reaches 1.
QColor ContainerRow::fillColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor rest = mixedColor(Palette::cardFill().resolved(appearance), Palette::subtleFill().resolved(appearance),
                            hover_.value());
    return mixedColor(rest, withOpacity(accent(), targetedFillOpacity), targeted_.value());
}

QColor ContainerRow::borderColor() const
{
    return mixedColor(Palette::border().resolved(Palette::appearanceOf(palette())), accent(), targeted_.value());
}

qreal ContainerRow::borderWidth() const
{
    // Grows from 1 at rest to 2 under a drag.
    return 1 + targeted_.value();
}

qreal ContainerRow::menuOpacity() const
{
    // Runs from 0.45 at rest to 1 under the pointer; halfway it is 0.45 + 0.55 * 0.5 = 0.725.
    return menuRestOpacity + (1 - menuRestOpacity) * hover_.value();
}

void ContainerRow::buildMenu(QMenu &menu) const
{
    if (menu_)
        menu_(menu);
}

QSize ContainerRow::sizeHint() const
{
    const qreal textHeight = QFontMetricsF(titleFont()).height() + textSpacing + QFontMetricsF(summaryFont()).height();
    // The tallest of chip, text and button sets the height; with text lower than the chip it is 34
    // + 2 * 9 = 52.
    const qreal height = std::max({ chipSize, textHeight, menuSize }) + 2 * verticalPadding;
    const qreal textWidth = std::max(QFontMetricsF(titleFont()).horizontalAdvance(title()),
                                     QFontMetricsF(summaryFont()).horizontalAdvance(summaryText()));
    const qreal width = 2 * horizontalPadding + chipSize + spacing + textWidth + spacing + flexibleMinimum + spacing + menuSize;
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

// Counts everything but the text, which can be cut away: 24 + 34 + 26 + 36 + 8 = 128 wide.
QSize ContainerRow::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return QSize(int(std::ceil(2 * horizontalPadding + chipSize + menuSize + 3 * spacing + flexibleMinimum)), hint.height());
}

void ContainerRow::resizeEvent(QResizeEvent *event)
{
    actions_->move(int(std::round(width() - horizontalPadding - menuSize)), int(std::round((height() - menuSize) / 2)));
    QAbstractButton::resizeEvent(event);
}

void ContainerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, rect(), cornerRadius, fillColor(), borderColor(), borderWidth());
    const QRectF chip(horizontalPadding, (height() - chipSize) / 2, chipSize, chipSize);
    ContainerIconChip::paint(painter, chip, icon_, accent());

    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF summaryMetrics(summaryFont());
    const qreal textLeft = chip.right() + spacing;
    // The same parts as in minimumSizeHint() come off the width: a row 400 wide leaves 400 - 128 =
    // 272 for the text. The clamp to 0 covers a row narrower than those parts.
    const qreal textWidth = std::max<qreal>(width() - horizontalPadding - menuSize - spacing - flexibleMinimum - spacing - textLeft, 0);
    const qreal textTop = (height() - (titleMetrics.height() + textSpacing + summaryMetrics.height())) / 2;
    painter.setFont(titleFont());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    painter.drawText(QRectF(textLeft, textTop, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::TextSingleLine,
                     elidedText(titleMetrics, title(), Qt::ElideRight, textWidth, painter));
    painter.setFont(summaryFont());
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    painter.drawText(QRectF(textLeft, textTop + titleMetrics.height() + textSpacing, textWidth, summaryMetrics.height()),
                     Qt::AlignLeft | Qt::TextSingleLine, elidedText(summaryMetrics, summaryText(), Qt::ElideRight, textWidth, painter));
}

bool ContainerRow::hitButton(const QPoint &position) const
{
    // A press counts only inside the rounded outline, not in the cut-off corners. Half a pixel is
    // added because the position names a pixel's top-left corner and its centre is what is tested.
    return continuousRoundedRect(rect(), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void ContainerRow::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void ContainerRow::leaveEvent(QEvent *event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void ContainerRow::contextMenuEvent(QContextMenuEvent *event)
{
    // exec() returns when the menu closes, so the menu can live on the stack. A row without a menu
    // builder, or with one that adds nothing, opens no empty menu.
    QMenu menu(this);
    buildMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

void ContainerRow::dragEnterEvent(QDragEnterEvent *event)
{
    // A row without a drop closure takes nothing and never lights up.
    if (!drop_ || !CaptureDrop::carriesCaptures(event, CaptureDrop::libraryCapturesOf(librarySize_))) {
        event->ignore();
        return;
    }
    // Without accepting the enter event, Qt would not send the row the drop.
    event->acceptProposedAction();
    setTargeted(true);
}

void ContainerRow::dragLeaveEvent(QDragLeaveEvent *event)
{
    setTargeted(false);
    QAbstractButton::dragLeaveEvent(event);
}

void ContainerRow::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the highlight has to be ended here.
    setTargeted(false);
    CaptureDrop::deliver(event, drop_ ? *drop_ : DropAction(), CaptureDrop::libraryCapturesOf(librarySize_));
}

} // namespace glimora
