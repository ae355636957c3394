/*
 * Paints the count, folder size and free space of the library as lines of text beside a status
 * slot, which holds either a drive glyph or a spinner. The connected model signals and a language
 * change all end in refresh(), which reads the model again, sets the spinner and asks for a new
 * layout and repaint. No figures are cached: the line methods ask the model each time they are
 * called. Height is measured with the same detailLines(), textWidth() and wrappedHeight() that
 * painting uses, so a change to one side must be made to the other or text will be cut off.
 */
#include "app/sidebar/storage_summary_view.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "foundation/phrase_breaks.h"
#include "library/library_view_model.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace glimora {

namespace {

QFont countFont() { return kitFont(StorageSummaryView::countSize, QFont::Medium); }
QFont detailFont() { return kitFont(StorageSummaryView::detailSize); }

} // namespace

StorageSummaryView::StorageSummaryView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent)
    , library_(library)
    , spinner_(new ActivitySpinner(ActivitySpinner::miniSize, std::nullopt, this))
{
    // With height-for-width set, a layout asks heightForWidth() for the width it gives, so the
    // footer grows when a detail line wraps.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The braced list deduces a single pointer type, so a signal added here must have the same
    // signature as the others.
    for (auto signal : {&LibraryViewModel::capturesChanged, &LibraryViewModel::folderSizeBytesChanged,
                        &LibraryViewModel::diskSpaceChanged, &LibraryViewModel::isScanningChanged,
                        &LibraryViewModel::captureMoveProgressChanged, &LibraryViewModel::captureTrashProgressChanged})
        connect(&library_, signal, this, &StorageSummaryView::refresh);
    // The connections report later changes only; this call sets the first spinner state and
    // accessible name.
    refresh();
}

QString StorageSummaryView::countLine() const
{
    const QString count = localize(QStringLiteral("%lld captures"), {qlonglong(library_.captures().size())});
    return localize(QStringLiteral("%@ indexed locally"), {count});
}

std::optional<QString> StorageSummaryView::sizeLine() const
{
    // Only an absent figure drops the line. A folder size of zero is still a figure and is shown.
    const auto bytes = library_.folderSizeBytes();
    if (!bytes)
        return std::nullopt;
    return localize(QStringLiteral("%@ in Glimora"), {formatByteCount(*bytes)});
}

std::optional<QString> StorageSummaryView::freeLine() const
{
    // The disk space as a whole can be absent, and so can the available figure within it; either
    // one drops the line.
    const auto &space = library_.diskSpace();
    if (!space || !space->availableBytes)
        return std::nullopt;
    return localize(QStringLiteral("%@ free on Mac"), {formatByteCount(*space->availableBytes)});
}

bool StorageSummaryView::isShowingSpinner() const
{
    return library_.isScanning() || library_.captureMoveProgress().has_value()
           || library_.captureTrashProgress().has_value();
}

// A move is reported before a trash, and both before a plain scan, so the most specific text wins
// when several are running. The result is empty when the spinner is not showing.
QString StorageSummaryView::statusHelp() const
{
    // Captures moving into a folder say how far they have come; the rescan
    // after them is the scan the spinner stands for.
    if (const auto &move = library_.captureMoveProgress()) {
        const QLocale locale = Localization::shared().locale();
        return localize(QStringLiteral("Moving captures… %@ of %@"), {locale.toString(move->done), locale.toString(move->total)});
    }
    if (const auto &trash = library_.captureTrashProgress()) {
        const QLocale locale = Localization::shared().locale();
        return localize(QStringLiteral("Moving captures to the Trash… %@ of %@"),
                        {locale.toString(trash->done), locale.toString(trash->total)});
    }
    return isShowingSpinner() ? localize(QStringLiteral("Scanning…")) : QString();
}

// With the present constants the slot starts at (22, 15) and measures 22 by 18. It does not depend
// on the widget's size, so the glyph, the spinner and the tooltip area share it.
QRectF StorageSummaryView::statusFrame() const
{
    // One point of divider above the padded row.
    return QRectF(horizontalPadding, 1 + verticalPadding, statusWidth, statusHeight);
}

QStringList StorageSummaryView::detailLines() const
{
    QStringList lines;
    for (const auto &line : {sizeLine(), freeLine()}) {
        if (line)
            lines << *line;
    }
    return lines;
}

qreal StorageSummaryView::textWidth(int width) const
{
    // At a width of 240 the text starts at 44 + 11 = 55 and ends at 240 - 22 = 218, leaving 163.
    // The lower limit of 1 keeps the width positive when the sidebar is very narrow.
    return std::max<qreal>(width - horizontalPadding - (statusFrame().right() + partSpacing), 1);
}

qreal StorageSummaryView::wrappedHeight(const QFont &font, const QString &text, qreal width)
{
    // The rectangle is tall enough never to limit the text, so only the width decides where lines
    // break. The text passes through withPhrasesHeld() as it does in painting, which keeps both at
    // the same breaks.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), wrapFlags, withPhrasesHeld(text)).height();
}

// The count takes one line and each detail as many as it wraps to. Two details add 3 above the
// first and 1 between them, besides their own heights. The result is never below the status slot's
// 18, so the glyph fits even beside short text.
qreal StorageSummaryView::contentHeight(int width) const
{
    const qreal textWidth = this->textWidth(width);
    qreal texts = QFontMetricsF(countFont()).height();
    const QStringList details = detailLines();
    if (!details.isEmpty()) {
        texts += lineSpacing + (details.size() - 1) * detailSpacing;
        for (const QString &line : details)
            texts += wrappedHeight(detailFont(), line, textWidth);
    }
    return std::max(texts, statusHeight);
}

bool StorageSummaryView::hasHeightForWidth() const
{
    return true;
}

int StorageSummaryView::heightForWidth(int width) const
{
    // Rounded up so that a fractional text height does not lose its last row. The smallest result
    // is 1 + 28 + 18 = 47.
    return int(std::ceil(1 + 2 * verticalPadding + contentHeight(width)));
}

QSize StorageSummaryView::sizeHint() const
{
    const qreal width = 2 * horizontalPadding + statusWidth + partSpacing
                        + QFontMetricsF(countFont()).horizontalAdvance(countLine());
    // The preferred width fits the count uncut, but the height follows the width the footer has
    // now, since details may wrap there.
    const int shownWidth = width > 0 && this->width() > 0 ? this->width() : int(std::ceil(width));
    return {int(std::ceil(width)), heightForWidth(shownWidth)};
}

QSize StorageSummaryView::minimumSizeHint() const
{
    // The text is left out of the minimum, 44 + 22 + 11 = 77, because the count can be elided and
    // the details can wrap.
    return {int(2 * horizontalPadding + statusWidth + partSpacing), sizeHint().height()};
}

void StorageSummaryView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.fillRect(QRectF(0, 0, width(), 1), Palette::divider().resolved(appearance));

    const QRectF status = statusFrame();
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    // The spinner is a child widget placed over the same slot, so the glyph is left out while it
    // shows.
    if (!isShowingSpinner()) {
        QRectF symbol(0, 0, driveSymbolSize, driveSymbolSize);
        symbol.moveCenter(status.center());
        SystemSymbol::paint(painter, symbol, QStringLiteral("internaldrive"), secondary);
    }

    const qreal left = status.right() + partSpacing;
    const qreal textWidth = this->textWidth(width());
    qreal y = status.top();
    // The count is one line, cut at its end; the figures below wrap.
    const QFontMetricsF countMetrics(countFont());
    painter.setFont(countFont());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    painter.drawText(QRectF(left, y, textWidth, countMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     elidedText(countMetrics, countLine(), Qt::ElideRight, textWidth, painter));
    // From here the steps repeat those of contentHeight(): one lineSpacing after the count, then
    // detailSpacing between details.
    y += countMetrics.height() + lineSpacing;

    painter.setFont(detailFont());
    painter.setPen(secondary);
    for (const QString &line : detailLines()) {
        const qreal height = wrappedHeight(detailFont(), line, textWidth);
        // Japanese lines end between phrases.
        painter.drawText(QRectF(left, y, textWidth, height), Qt::AlignLeft | Qt::AlignVCenter | wrapFlags,
                         withPhrasesHeld(line));
        y += height + detailSpacing;
    }
}

void StorageSummaryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize spinnerSize = spinner_->sizeHint();
    QRect frame(QPoint(0, 0), spinnerSize);
    // The spinner has no layout of its own to place it, so it is centred on the slot by hand.
    frame.moveCenter(statusFrame().center().toPoint());
    spinner_->setGeometry(frame);
}

void StorageSummaryView::changeEvent(QEvent *event)
{
    // A new language can change the wrapping as well as the words, so the whole refresh is needed,
    // not just a repaint.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

bool StorageSummaryView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The help is built when it is asked for, so it gives the progress at that moment.
        // Anywhere outside the slot, or with no work running, an open tooltip is closed.
        if (isShowingSpinner() && statusFrame().contains(help->pos()))
            QToolTip::showText(help->globalPos(), plainToolTip(statusHelp()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void StorageSummaryView::refresh()
{
    spinner_->setVisible(isShowingSpinner());
    // Assistive technology reads the footer as one element.
    QStringList lines{countLine()};
    for (const auto &line : {sizeLine(), freeLine()}) {
        if (line)
            lines << *line;
    }
    setAccessibleName(withPlainSpaces(lines.join(QStringLiteral(", "))));
    // A detail line that appears, goes or wraps differently changes the height, so the layout has
    // to ask again before a repaint is enough.
    updateGeometry();
    update();
}

} // namespace glimora
