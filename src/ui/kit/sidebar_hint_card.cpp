/*
 * Places a bulb, a wrapping label and a dismiss button by hand in resizeEvent, without a layout
 * object, and paints the card behind them. Both the height calculation and the placement take the
 * label's width from textWidthFor, so the height asked of a layout matches the wrapping shown. The
 * button's texts and the label's colour are pushed into the children at construction and again
 * from changeEvent, while the painted parts resolve their colours at each paint.
 */
#include "ui/kit/sidebar_hint_card.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"
#include "ui/vector/system_symbol.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace glimora {

namespace {

// The light bulb, in the accent colour, a point below the card's top row.
class HintSymbol : public QWidget {
public:
    explicit HintSymbol(QWidget *parent) : QWidget(parent)
    {
        // The widget is 11 wide and 12 high: the top padding of 1 is part of its height, so
        // resizeEvent can give it the same y as the other parts.
        setFixedSize(int(SidebarHintCard::symbolSize), int(SidebarHintCard::symbolSize + SidebarHintCard::symbolTopPadding));
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF frame(0, SidebarHintCard::symbolTopPadding, SidebarHintCard::symbolSize, SidebarHintCard::symbolSize);
        SystemSymbol::paint(painter, frame, QStringLiteral("lightbulb"), Palette::accent().resolved(Palette::appearanceOf(palette())));
    }
};

// The dismiss cross, centred in a square that takes clicks as a whole.
class DismissButton : public QAbstractButton {
public:
    explicit DismissButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(int(SidebarHintCard::dismissFrame), int(SidebarHintCard::dismissFrame));
        setFocusPolicy(Qt::TabFocus);
        FocusRing::attach(this, 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QRectF icon(0, 0, SidebarHintCard::dismissIconSize, SidebarHintCard::dismissIconSize);
        // The 10 point cross in the 16 point square leaves 3 on each side.
        icon.moveCenter(QRectF(rect()).center());
        PhosphorImage::paint(painter, icon, PhosphorIcon::x, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

SidebarHintCard::SidebarHintCard(const QString &text, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
    , symbol_(new HintSymbol(this))
    // Body text: wrapped without a lone letter on its last line.
    , text_(new BalancedTitleLabel(kitFont(textSize), ToneLabel::Tone::secondary, this, balancedWrap::Wrap::body))
    , dismiss_(new DismissButton(this))
    , onDismiss_(std::move(onDismiss))
{
    // Plain text shows angle brackets in a tip as they are instead of reading them as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFont(kitFont(textSize));
    text_->setText(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(dismiss_, &QAbstractButton::clicked, this, [this] {
        if (onDismiss_)
            onDismiss_();
    });
    applyTexts();
    applyTextColour();
}

QString SidebarHintCard::text() const
{
    return text_->text();
}

// At 240 wide the tip gets 240 - 20 - 16 - 11 - 16 = 177. The floor of 1 keeps the width positive
// when the card is narrower than its fixed parts.
int SidebarHintCard::textWidthFor(int width) const
{
    return std::max(width - 2 * padding - 2 * partSpacing - int(symbolSize) - int(dismissFrame), 1);
}

// The tallest of the three parts decides, so even a very short tip leaves room for the button: the
// card is at least 16 + 20 = 36 high.
int SidebarHintCard::heightForWidth(int width) const
{
    const int content = std::max({ text_->heightForWidth(textWidthFor(width)), int(symbolSize + symbolTopPadding),
                                   int(dismissFrame) });
    return content + 2 * padding;
}

// The fixed parts take 63 and the tip gets 40, so the narrowest card is 103 wide and as tall as
// the tip wraps at that width.
QSize SidebarHintCard::minimumSizeHint() const
{
    const int width = 2 * padding + 2 * partSpacing + int(symbolSize) + int(dismissFrame) + 40;
    return { width, heightForWidth(width) };
}

void SidebarHintCard::resizeEvent(QResizeEvent *event)
{
    // A row aligned at the top: the bulb, the tip taking the width left,
    // the dismiss button; the tip's height is never cut.
    symbol_->move(padding, padding);
    const int textLeft = padding + int(symbolSize) + partSpacing;
    const int textWidth = textWidthFor(width());
    text_->setGeometry(textLeft, padding, textWidth, text_->heightForWidth(textWidth));
    // At 240 wide the tip runs from 29 to 206 and the button starts at 214, one partSpacing of 8
    // further on.
    dismiss_->move(width() - padding - int(dismissFrame), padding);
    QWidget::resizeEvent(event);
}

QSize SidebarHintCard::sizeHint() const
{
    const int width = 240;
    return { width, heightForWidth(width) };
}

void SidebarHintCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
}

// The tip itself is not translated again here; it stays as the caller passed it.
void SidebarHintCard::applyTexts()
{
    dismiss_->setToolTip(plainToolTip(localize(QStringLiteral("Dismiss"))));
    dismiss_->setAccessibleName(localize(QStringLiteral("Dismiss tip")));
}

// The colour goes into the label's palette, not the card's, so this does not send the card another
// PaletteChange.
void SidebarHintCard::applyTextColour()
{
    QPalette colours = text_->palette();
    colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    text_->setPalette(colours);
}

void SidebarHintCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    if (event->type() == QEvent::PaletteChange)
        applyTextColour();
    QWidget::changeEvent(event);
}

} // namespace glimora
