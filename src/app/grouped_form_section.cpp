/*
 * Groups form rows in a rounded card under a small header. The section passes added rows to the
 * inner card, which stacks them and watches them being shown or hidden, so the dividers match what
 * is visible. Colours take two paths: the card resolves its own at each paint, while labels marked
 * as secondary text have theirs written into their palettes by applyColors() whenever a row is
 * added or the palette changes.
 */
#include "app/grouped_form_section.h"

#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace glimora {

namespace {

constexpr int cardRadius = 8;
constexpr int rowHorizontalPadding = 12;
constexpr int rowVerticalPadding = 8;
// Names the dynamic property that marks a label for applyColors(). descriptionLabel() sets it;
// labels without it keep their inherited colour.
const char *const secondaryRole = "glimoraSecondaryText";

} // namespace

// The rounded card behind the rows, with a hairline between visible rows.
class GroupedFormSection::Card : public QWidget {
public:
    explicit Card(QWidget *parent) : QWidget(parent)
    {
        rows_ = new QVBoxLayout(this);
        rows_->setContentsMargins(rowHorizontalPadding, 0, rowHorizontalPadding, 0);
        rows_->setSpacing(0);
    }

    void addRow(QWidget *row)
    {
        // Replaces margins the row had before. As the layout adds no spacing, the row's y position
        // is the exact boundary with the row above, leaving 8 pixels on either side of a divider.
        row->setContentsMargins(0, rowVerticalPadding, 0, rowVerticalPadding);
        row->installEventFilter(this);
        rows_->addWidget(row);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hiding or showing a row can change which one comes first, and with it which dividers are
        // due, so the card repaints. The event is only observed and still reaches the row.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            update();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        // A one-pixel pen is centred on its path, so the half-pixel inset makes it fill whole
        // pixels: at width 100 the left edge covers 0 to 1 and the right edge 99 to 100.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Palette::border().resolved(appearance), 1));
        painter.setBrush(Palette::cardFill().resolved(appearance));
        painter.drawRoundedRect(frame, cardRadius, cardRadius);

        // Without antialiasing the divider stays one crisp pixel; at whole coordinates it would
        // otherwise blur over two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Palette::divider().resolved(appearance), 1));
        // Marks that no visible row has been met yet. With rows A, hidden B and C, A draws
        // nothing, B is skipped and C draws one line at its top; if A is hidden too, C draws none.
        bool first = true;
        for (int i = 0; i < rows_->count(); ++i) {
            QWidget *row = rows_->itemAt(i)->widget();
            if (!row || row->isHidden())
                continue;
            if (!first)
                painter.drawLine(rowHorizontalPadding, row->y(), width() - rowHorizontalPadding, row->y());
            first = false;
        }
    }

private:
    QVBoxLayout *rows_ = nullptr;
};

GroupedFormSection::GroupedFormSection(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    header_ = new QLabel(this);
    header_->setTextFormat(Qt::PlainText);
    header_->setFont(kitFont(headerSize, QFont::DemiBold));
    // Indents the header by 6 pixels, half the 12 that the rows' content is set in.
    header_->setContentsMargins(rowHorizontalPadding / 2, 0, 0, 0);
    column->addWidget(header_);
    card_ = new Card(this);
    column->addWidget(card_);
    applyColors();
}

void GroupedFormSection::setHeader(const QString &text)
{
    header_->setText(text);
}

QString GroupedFormSection::header() const
{
    return header_->text();
}

void GroupedFormSection::addRow(QWidget *row)
{
    card_->addRow(row);
    // Needed after each row: its labels become descendants of the section only when the card takes
    // the row, so earlier calls could not find them.
    applyColors();
}

// The new row takes over both widgets but has no parent itself until addRow() or another owner
// receives it. The stretch between them pushes the control to the right edge.
QWidget *GroupedFormSection::labelledRow(QLabel *label, QWidget *control)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(label, 0, Qt::AlignVCenter);
    line->addStretch();
    line->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

QLabel *GroupedFormSection::rowLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(kitFont(labelSize));
    return label;
}

QLabel *GroupedFormSection::descriptionLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(kitFont(calloutSize));
    label->setWordWrap(true);
    label->setProperty(secondaryRole, true);
    return label;
}

void GroupedFormSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void GroupedFormSection::applyColors()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    // The search is recursive, so labels nested inside rows are reached too. An unset property
    // reads as false, which passes over ordinary labels and the header.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (!label->property(secondaryRole).toBool())
            continue;
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, secondary);
        label->setPalette(colors);
    }
}

} // namespace glimora
