/*
 * Draws a capsule that holds two chrome-free buttons: one shows the name and optional detail and
 * opens, the other shows a cross and removes. The chip paints only the capsule behind them and
 * passes their clicks to the two callbacks, either of which may be empty. When room is short the
 * open button elides the name and keeps the detail whole, so its size hints and its painting must
 * reckon the detail's width in the same way.
 */
#include "ui/organise/collections/collection_chip.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/return_presses_button.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/system_symbol.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

// The name and detail, drawn plainly (no button chrome).
class ChipOpenButton : public QAbstractButton {
public:
    // The name becomes the button's text, which the size hints and painting read back; the detail
    // is kept apart because it has its own font and colour.
    ChipOpenButton(const QString &name, const std::optional<QString> &detail) : detail_(detail)
    {
        setText(name);
        setFont(kitFont(CollectionChip::nameSize));
        setFocusPolicy(Qt::TabFocus);
        FocusRing::attach(this, 4);
        pressOnReturn(this);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // The width at which the name is shown whole.
    QSize sizeHint() const override { return sizeFor(QFontMetricsF(font()).horizontalAdvance(text())); }
    // A long name is cut short: the detail and the remove button stay.
    QSize minimumSizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // The smallest useful form is the first character with an ellipsis. The minimum matters
        // for very short names: a one-letter name is narrower than that form and needs only its
        // own width.
        return sizeFor(std::min(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(text().left(1) + QChar(0x2026))));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        const QFontMetricsF metrics(font());
        // The detail's room, with the gap before it, is set aside first and the name gets the
        // rest. With 100 of width, a gap of 4 and a detail 16 wide, the name is elided to 80.
        const qreal detailRoom = detail_ ? CollectionChip::spacing + detailWidth() : 0;
        const QString name = elidedText(metrics, text(), Qt::ElideRight, std::max<qreal>(0, width() - detailRoom), painter);
        // Measured after eliding, so the detail follows directly behind the name as drawn rather
        // than sitting at the right edge.
        const qreal nameWidth = metrics.horizontalAdvance(name);
        painter.setFont(font());
        painter.setPen(SystemColors::primaryLabel().resolved(appearance));
        // The extra unit of width keeps a rounding difference between measuring and drawing from
        // clipping the last letter.
        painter.drawText(QRectF(0, 0, nameWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, name);
        if (detail_) {
            painter.setFont(kitFont(CollectionChip::detailSize));
            painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
            painter.drawText(QRectF(nameWidth + CollectionChip::spacing, 0, width(), height()),
                             Qt::AlignLeft | Qt::AlignVCenter, *detail_);
        }
    }

private:
    qreal detailWidth() const
    {
        return detail_ ? QFontMetricsF(kitFont(CollectionChip::detailSize)).horizontalAdvance(*detail_) : 0;
    }

    // Shared by both size hints, which differ only in the name's width. The height is that of the
    // taller font, and both sizes are rounded up so that a fraction never costs the text a pixel.
    QSize sizeFor(qreal nameWidth) const
    {
        qreal width = nameWidth;
        qreal height = QFontMetricsF(font()).height();
        if (detail_) {
            width += CollectionChip::spacing + detailWidth();
            height = std::max(height, QFontMetricsF(kitFont(CollectionChip::detailSize)).height());
        }
        return QSize(int(std::ceil(width)), int(std::ceil(height)));
    }

private:
    std::optional<QString> detail_;
};

// The "xmark" symbol at 8 pt bold.
class ChipRemoveButton : public QAbstractButton {
public:
    // The button has no text, so the chip must give it an accessible name and a tool tip.
    ChipRemoveButton()
    {
        setFocusPolicy(Qt::TabFocus);
        FocusRing::attach(this, 0, FocusRing::Shape::ellipse);
        pressOnReturn(this);
        setCursor(Qt::PointingHandCursor);
    }

    // Leaves one unit around the cross on each side.
    QSize sizeHint() const override { return QSize(int(CollectionChip::crossSize) + 2, int(CollectionChip::crossSize) + 2); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = CollectionChip::crossSize;
        // Centred in whatever size the layout gives, so a larger button keeps the cross at its
        // drawn size and in the middle.
        const QRectF frame(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        SystemSymbol::paint(painter, frame, QStringLiteral("xmark"),
                            SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

CollectionChip::CollectionChip(const QString &name, const std::optional<QString> &detail, std::function<void()> onOpen,
                               std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent), name_(name), detail_(detail), open_(new ChipOpenButton(name, detail)), remove_(new ChipRemoveButton)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    layout->setSpacing(spacing);
    // The stretch gives spare width to the open button, which keeps the cross at the trailing end.
    layout->addWidget(open_, 1, Qt::AlignVCenter);
    layout->addWidget(remove_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    open_->setToolTip(plainToolTip(localize(QStringLiteral("Open “%@”"), {name})));
    // The detail is painted but is not part of the button's text, so assistive tools learn it only
    // from here: "Trips" with the detail "12" is announced as "Trips 12".
    open_->setAccessibleName(detail ? name + QLatin1Char(' ') + *detail : name);
    remove_->setToolTip(plainToolTip(localize(QStringLiteral("Remove from “%@”"), {name})));
    remove_->setAccessibleName(localize(QStringLiteral("Remove from %@"), {name}));
    // The callback moves into the connection and lives as long as it does, so whatever it refers
    // to must stay valid while the chip can be clicked.
    connect(open_, &QAbstractButton::clicked, this, [onOpen = std::move(onOpen)] {
        if (onOpen)
            onOpen();
    });
    connect(remove_, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] {
        if (onRemove)
            onRemove();
    });
}

void CollectionChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF bounds = QRectF(rect());
    // A radius of half the height makes the ends fully round: a chip 24 high gets a radius of 12.
    paintContinuousRoundedRect(painter, bounds, bounds.height() / 2, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
}

} // namespace glimora
