/*
 * Lays out a row of an empty fixed-size widget and a wrapped label, and paints the box and the
 * symbol beneath them. The empty widget only reserves room: the layout places it, and painting
 * reads its geometry to find where the symbol goes. The label is given its colour at construction
 * and again on a palette change, while the box and symbol resolve theirs at each paint.
 */
#include "ui/kit/info_note.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace glimora {

// Both children start without a parent; adding them to the layout installed on this widget makes
// it their owner.
InfoNote::InfoNote(const QString &text, QWidget *parent)
    : QWidget(parent), symbolSpace_(new QWidget), label_(new QLabel)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    // The symbol is a glyph of the text's size, on the first line.
    const QFont font = kitFont(textSize);
    // One line of text high, so a symbol centred in it stays level with the first line however far
    // the text wraps.
    const int glyph = int(std::ceil(QFontMetricsF(font).height()));
    symbolSpace_->setFixedSize(int(std::ceil(textSize)), glyph);
    symbolSpace_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setFont(font);
    label_->setText(text);
    row->addWidget(symbolSpace_, 0, Qt::AlignTop);
    row->addWidget(label_, 1, Qt::AlignTop);
    applyColours();
}

void InfoNote::setText(const QString &text)
{
    label_->setText(text);
}

QRectF InfoNote::symbolRect() const
{
    const QRectF space = symbolSpace_->geometry();
    const qreal side = textSize;
    return QRectF(space.left(), space.center().y() - side / 2, side, side);
}

void InfoNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.fillPath(continuousRoundedRect(QRectF(rect()), cornerRadius), Palette::subtleFill().resolved(appearance));
    SystemSymbol::paint(painter, symbolRect(), QStringLiteral("info.circle"),
                        SystemColors::secondaryLabel().resolved(appearance));
}

void InfoNote::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void InfoNote::applyColours()
{
    setLabelColour(*label_, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
