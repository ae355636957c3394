/*
 * Draws the primary button with a label and arrow of its own. The base class is given an empty
 * text, so its paintEvent() yields just the pill, and label_ goes on top with the arrow.
 */
#include "ui/onboarding/story_continue_button.h"

#include "ui/kit/kit_font.h"
#include "ui/vector/system_symbol.h"

#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

StoryContinueButton::StoryContinueButton(QWidget *parent)
    : GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, 44}, parent)
{
}

void StoryContinueButton::setLabel(const QString &label)
{
    label_ = label;
    // The button's own text stays empty, so assistive technology needs the label handed over here.
    setAccessibleName(label);
    update();
}

void StoryContinueButton::paintEvent(QPaintEvent *event)
{
    // The pill (its text is empty), then the label and the arrow over it.
    GlimoraButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const QFont font = kitFont(fontSize, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // Label and arrow are centred as one group: a 60 point label makes 80, so in a button 200 wide
    // it starts at 60 and the arrow fills 128 to 140.
    const qreal width = metrics.horizontalAdvance(label_) + arrowSpacing + arrowSize;
    const QPointF centre = QRectF(rect()).center();
    const qreal left = centre.x() - width / 2;
    painter.setFont(font);
    painter.setPen(textColor());
    painter.drawText(QRectF(left, 0, metrics.horizontalAdvance(label_) + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label_);
    SystemSymbol::paint(painter, QRectF(left + width - arrowSize, centre.y() - arrowSize / 2, arrowSize, arrowSize),
                        QStringLiteral("arrow.right"), textColor());
}

} // namespace glimora
