/*
 * Paints one line of status text whose colour follows a busy flag, with room for a spinner while
 * busy. setStatus is the way in: it stores the text and the flag and starts two animations, whose
 * value signals ask for repaints. paintEvent then works from textColor and textRect, which compute
 * from the stored state and the animations' present values, so no colour or position has to be
 * kept in step.
 */
#include "ui/organise/rules/rule_status_line.h"

#include "foundation/palette.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"

#include <QPainter>

namespace glimora {

RuleStatusLine::RuleStatusLine(QWidget *parent)
    : QWidget(parent)
    , spinner_(new ActivitySpinner(ActivitySpinner::miniSize * spinnerScale, std::nullopt, this))
    , emphasis_(0)
    , textOpacity_(1)
{
    setFont(kitFont(fontSize));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_->hide();
    connect(&emphasis_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&textOpacity_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void RuleStatusLine::setStatus(const QString &text, bool isBusy)
{
    if (text != text_) {
        const bool hadText = !text_.isEmpty();
        text_ = text;
        setAccessibleName(text);
        // The fade runs only when one text replaces another; the first text after an empty line
        // appears at full opacity at once. A repeated call with the same text restarts nothing.
        if (hadText) {
            textOpacity_.jumpTo(0);
            textOpacity_.animateTo(1, Motion::hover());
        }
        update();
    }
    if (isBusy != isBusy_) {
        isBusy_ = isBusy;
        emphasis_.animateTo(isBusy ? 1 : 0, Motion::hover());
        spinner_->setVisible(isBusy);
        if (isBusy)
            fadeIn(spinner_, Motion::hover());
        update();
    }
}

QColor RuleStatusLine::textColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    QColor colour = mixedColor(SystemColors::tertiaryLabel().resolved(appearance),
                               SystemColors::secondaryLabel().resolved(appearance), emphasis_.value());
    return withOpacity(colour, textOpacity_.value());
}

QSize RuleStatusLine::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text_);
    // Room for the spinner is counted even when idle, so the wanted width does not jump with the
    // busy flag: a text 80 wide asks for 10 + 5 + 80 = 95.
    return QSize(spinnerFrame + spacing + textWidth, std::max(spinnerFrame, fontMetrics().height()));
}

QSize RuleStatusLine::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout squeeze the line; paintEvent then elides the text.
    return QSize(0, sizeHint().height());
}

QRectF RuleStatusLine::textRect() const
{
    // Text starts at 15 while busy and at 0 otherwise. The width is held at 0 or more: a busy line
    // only 12 wide would otherwise get -3.
    const qreal left = isBusy_ ? spinnerFrame + spacing : 0;
    return QRectF(left, 0, std::max<qreal>(0, width() - left), height());
}

void RuleStatusLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize spinnerSize = spinner_->sizeHint();
    spinner_->setGeometry((spinnerFrame - spinnerSize.width()) / 2, (height() - spinnerSize.height()) / 2,
                          spinnerSize.width(), spinnerSize.height());
}

void RuleStatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(textColor());
    const QRectF rect = textRect();
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     elidedText(fontMetrics(), text_, Qt::ElideRight, int(rect.width()), painter));
}

} // namespace glimora
