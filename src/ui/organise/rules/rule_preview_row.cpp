/*
 * Shows a sentence beside a small frame that holds either a painted symbol or a spinner.
 * setContent() is the single switch between the two: it sets the text and flips symbol and spinner
 * together. The rounded background is painted by the row itself, under its children.
 */
#include "ui/organise/rules/rule_preview_row.h"

#include "foundation/palette.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/tone_label.h"
#include "ui/vector/system_symbol.h"

#include <QHBoxLayout>
#include <QPainter>

namespace glimora {

namespace {

// The frame of the row's symbol: "text.alignleft" unless the spinner in it
// is shown.
class PreviewSymbol : public QWidget {
public:
    explicit PreviewSymbol(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(RulePreviewRow::iconFrame, RulePreviewRow::iconFrame);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // A plain field, so whoever changes it must also call update().
    bool showsSymbol = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!showsSymbol)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = RulePreviewRow::symbolSize;
        // Centres the symbol: a side of 12 in a frame of 13 leaves 0.5 around it.
        const QRectF frame((width() - side) / 2, (height() - side) / 2, side, side);
        SystemSymbol::paint(painter, frame, QStringLiteral("text.alignleft"),
                            SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

// The spinner is made as a child of icon_, so icon_ has to be initialised first.
RulePreviewRow::RulePreviewRow(QWidget *parent)
    : QWidget(parent)
    , icon_(new PreviewSymbol)
    , spinner_(new ActivitySpinner(ActivitySpinner::miniSize * spinnerScale, std::nullopt, icon_))
    , text_(new ToneLabel(kitFont(textSize), ToneLabel::Tone::secondary))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(icon_, 0, Qt::AlignTop);
    text_->setWordWrap(true);
    row->addWidget(text_, 1, Qt::AlignTop);
    const QSize spinnerSize = spinner_->sizeHint();
    // No layout manages the spinner inside the symbol's frame, so it is centred and sized by hand.
    spinner_->move((iconFrame - spinnerSize.width()) / 2, (iconFrame - spinnerSize.height()) / 2);
    spinner_->resize(spinnerSize);
    spinner_->hide();
}

void RulePreviewRow::setContent(const QString &text, bool isWaiting)
{
    text_->setText(text);
    isWaiting_ = isWaiting;
    // Turned off in the same step as the spinner comes on, so the two are not drawn over each
    // other.
    static_cast<PreviewSymbol *>(icon_)->showsSymbol = !isWaiting;
    spinner_->setVisible(isWaiting);
    icon_->update();
}

QString RulePreviewRow::text() const
{
    return text_->text();
}

void RulePreviewRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius,
                               Palette::subtleFill().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
