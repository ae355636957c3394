/*
 * Shows an indexing or search state as a real spinner widget with a title painted beneath it. The
 * layout only reserves blank space for the text, so paintEvent must work out the spinner's
 * position from the same constants.
 */
#include "ui/browser/browser_progress_view.h"

#include "foundation/palette.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {
constexpr int spinnerSize = 24;
constexpr int titleGap = 10;
constexpr qreal titleSize = 13;
} // namespace

BrowserProgressView::BrowserProgressView(const QString &title, QWidget *parent) : QWidget(parent), title_(title)
{
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(new ActivitySpinner(spinnerSize), 0, Qt::AlignHCenter);
    layout->addSpacing(titleGap + QFontMetrics(kitFont(titleSize)).height());
    layout->addStretch(1);
    setAccessibleName(title);
}

void BrowserProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(kitFont(titleSize));
    painter.setPen(SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    // The spinner sits above the middle by half the reserved title space. With height 200 and font
    // height 16: 100 + 12 - 13 = 99, the spinner's bottom edge.
    const int spinnerBottom = height() / 2 + spinnerSize / 2 - (titleGap + QFontMetrics(painter.font()).height()) / 2;
    painter.drawText(QRect(0, spinnerBottom + titleGap, width(), QFontMetrics(painter.font()).height() + 2),
                     Qt::AlignHCenter | Qt::AlignTop, title_);
}

} // namespace glimora
