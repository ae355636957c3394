/*
 * Stacks an optional title above a card that holds the rows. addRow() puts a row into the card's
 * own layout, which makes it a child of the card, and the card's paintEvent() walks those children
 * to place the hairlines. Nothing else records the rows, so their order and hidden state are read
 * afresh at each paint.
 */
#include "app/settings/settings_form_section.h"

#include "app/settings/settings_form_style.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The card under a section's rows. It paints the hairlines itself, between
// the rows that are shown, so hiding a row needs no separator bookkeeping.
class SettingsFormGroup : public QWidget {
public:
    explicit SettingsFormGroup(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        paintContinuousRoundedRect(painter, QRectF(rect()), SettingsFormStyle::groupCornerRadius,
                                   Palette::cardFill().resolved(appearance), Palette::border().resolved(appearance), 1);
        // Turned off so that the one-pixel hairlines keep hard edges.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor divider = Palette::divider().resolved(appearance);
        bool first = true;
        // Children come in the order they were added, which matches the rows from top to bottom as
        // long as none is raised or lowered.
        for (QObject *child : children()) {
            auto *row = qobject_cast<QWidget *>(child);
            // The card's layout is among the children too, and the cast turns it into null.
            if (!row || row->isHidden())
                continue;
            // A hairline belongs to the top of each shown row except the first. With three rows
            // and the middle one hidden, one line is drawn, at the third row's top.
            if (!first)
                painter.fillRect(QRect(SettingsFormStyle::rowHorizontalPadding, row->y(),
                                       width() - 2 * SettingsFormStyle::rowHorizontalPadding, 1),
                                 divider);
            first = false;
        }
    }
};

} // namespace

// rows_ is built on group_, so group_ must stay declared before it in the class.
SettingsFormSection::SettingsFormSection(std::function<QString()> title, QWidget *parent)
    : QWidget(parent)
    , titleText_(std::move(title))
    , group_(new SettingsFormGroup(this))
    , rows_(new QVBoxLayout(group_))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsFormStyle::headerSpacing);
    if (titleText_) {
        title_ = new QLabel(this);
        SettingsFormStyle::styleBody(*title_);
        // Has to follow styleBody(), which sets a font of its own.
        title_->setFont(kitFont(SettingsFormStyle::headerSize, QFont::DemiBold));
        title_->setContentsMargins(SettingsFormStyle::headerIndent, 0, 0, 0);
        title_->setText(titleText_());
        column->addWidget(title_);
    }
    // The rows bring their own padding. Without margins or spacing they touch, so a hairline at a
    // row's y lies right on the border between two rows.
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    column->addWidget(group_);
}

void SettingsFormSection::addRow(QWidget *row)
{
    rows_->addWidget(row);
}

void SettingsFormSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && title_)
        title_->setText(titleText_());
    QWidget::changeEvent(event);
}

} // namespace glimora
