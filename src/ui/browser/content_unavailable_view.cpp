/*
 * Lays out a centred column of symbol, title, description lines and buttons. The constructor
 * builds the fixed frame with an empty layout for the lines and a row for the buttons;
 * addDescriptionLine and addAction then fill these in the order of the calls. The symbol is no
 * child widget: paintEvent draws it over a placeholder that only reserves its place in the column.
 */
#include "ui/browser/content_unavailable_view.h"

#include "foundation/palette.h"
#include "ui/kit/default_action.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/tone_label.h"
#include "ui/vector/system_symbol.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// Lines follow the appearance: their colours are resolved again whenever
// the palette changes.
ToneLabel *centredLabel(const QString &text, const QFont &font, ToneLabel::Tone tone)
{
    auto *label = new ToneLabel(font, tone);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

ContentUnavailableView::ContentUnavailableView(const QString &symbol, const QString &title, QWidget *parent)
    : QWidget(parent), symbol_(symbol)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which keeps the content
    // vertically centred.
    column->addStretch(1);
    symbolSpace_ = new QWidget;
    symbolSpace_->setFixedSize(int(symbolSize), int(symbolSize));
    symbolSpace_->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(symbolSpace_, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    title_ = centredLabel(title, kitFont(titleSize, QFont::Bold), ToneLabel::Tone::primary);
    column->addWidget(title_);
    column->addSpacing(6);
    lines_ = new QVBoxLayout;
    lines_->setSpacing(8);
    column->addLayout(lines_);
    column->addSpacing(16);
    actionsRow_ = new QHBoxLayout;
    actionsRow_->setSpacing(10);
    // The two stretches centre the buttons, which addAction inserts between them.
    actionsRow_->addStretch(1);
    actionsRow_->addStretch(1);
    column->addLayout(actionsRow_);
    column->addStretch(1);
}

QLabel *ContentUnavailableView::addDescriptionLine(const QString &text, LineStyle style, bool selectable)
{
    QFont font = kitFont(style == LineStyle::description ? descriptionSize : calloutSize);
    // The system's fixed font replaces the kit font entirely, so its size has to be set again.
    if (style == LineStyle::monospacedCallout) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(int(calloutSize));
    }
    QLabel *label = centredLabel(text, font, ToneLabel::Tone::secondary);
    if (selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setCursor(Qt::IBeamCursor);
    }
    // Full width, centred text: a wrapped label only gets the height of its
    // lines when the layout does not align it.
    lines_->addWidget(label);
    lineLabels_.append(label);
    return label;
}

// Pass isDefault for one button at most: each such call adds another DefaultAction, while
// defaultButton_ keeps only the latest. An empty action is allowed and gives a button whose click
// runs nothing.
GlimoraButton *ContentUnavailableView::addAction(const QString &title, std::function<void()> action, bool isDefault)
{
    auto *button = new GlimoraButton(
        title, {isDefault ? GlimoraButtonStyle::Kind::primary : GlimoraButtonStyle::Kind::secondary, qreal(buttonHeight)});
    connect(button, &QAbstractButton::clicked, this, [action] {
        if (action)
            action();
    });
    // Inserts before the closing stretch. The first button finds two entries and goes to index 1,
    // the second finds three and goes to index 2, so buttons read left to right in call order.
    actionsRow_->insertWidget(actionsRow_->count() - 1, button);
    buttons_.append(button);
    if (isDefault) {
        defaultButton_ = button;
        // Going through click() makes the key take the same path as the mouse, and a disabled
        // button ignores it.
        new DefaultAction(this, [button] { button->click(); });
        // The view itself can then hold the focus (a click on it, or the
        // browser handing it the focus of the view it replaces), so that
        // Return reaches its default action; Tab visits its buttons only.
        setFocusPolicy(Qt::ClickFocus);
        setPrefersDefaultFocus(this);
    }
    return button;
}

QString ContentUnavailableView::title() const
{
    return title_->text();
}

QStringList ContentUnavailableView::descriptionLines() const
{
    QStringList lines;
    for (const QLabel *label : lineLabels_)
        lines.append(label->text());
    return lines;
}

QRectF ContentUnavailableView::symbolRect() const
{
    // The placeholder is a direct child of this view, so its geometry is already in the
    // coordinates paintEvent uses.
    return QRectF(symbolSpace_->geometry());
}

void ContentUnavailableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is resolved at each paint, so after a palette change a repaint is enough to
    // follow the appearance.
    SystemSymbol::paint(painter, symbolRect(), symbol_,
                        SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
