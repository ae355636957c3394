/*
 * Provides the padded horizontal rows that the settings sections are made of. The plain
 * constructor sets up the layout, and the labelled row and the description row build on it by
 * adding their widgets. Both keep their text as a function instead of a string, and changeEvent()
 * calls it again when the language changes.
 */
#include "app/settings/settings_form_row.h"

#include "app/settings/settings_form_style.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/kit_font.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace glimora {

SettingsFormRow::SettingsFormRow(QWidget *parent)
    : QWidget(parent)
    , contents_(new QHBoxLayout(this))
{
    contents_->setContentsMargins(SettingsFormStyle::rowHorizontalPadding, SettingsFormStyle::rowVerticalPadding,
                                  SettingsFormStyle::rowHorizontalPadding, SettingsFormStyle::rowVerticalPadding);
    contents_->setSpacing(SettingsFormStyle::rowSpacing);
    setMinimumHeight(SettingsFormStyle::rowMinimumHeight);
}

SettingsFormRow::SettingsFormRow(std::function<QString()> label, QWidget *value, QWidget *parent)
    : SettingsFormRow(parent)
{
    // The parameter is empty after the move, so from here on only labelText_ may be called.
    labelText_ = std::move(label);
    label_ = new QLabel(this);
    SettingsFormStyle::styleBody(*label_);
    label_->setText(labelText_());
    contents_->addWidget(label_);
    // Expanding and MinimumExpanding policies carry this flag, Preferred and Fixed do not. A value
    // with it shares the row directly with the label; for any other, a stretch fills the gap and
    // pushes the value to the trailing edge.
    if (value->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) {
        contents_->addWidget(value, 1);
    } else {
        contents_->addStretch(1);
        contents_->addWidget(value);
    }
}

void SettingsFormRow::changeEvent(QEvent *event)
{
    // A row from the plain constructor has no label and an empty labelText_, and calling an empty
    // std::function throws.
    if (event->type() == QEvent::LanguageChange && label_)
        label_->setText(labelText_());
    QWidget::changeEvent(event);
}

SettingsDescriptionRow::SettingsDescriptionRow(std::function<QString()> description, const QList<QWidget *> &controls,
                                               QWidget *parent)
    : SettingsFormRow(parent)
    , descriptionText_(std::move(description))
    // Body text: wrapped without a lone letter on its last line.
    , description_(new BalancedTitleLabel(kitFont(SettingsFormStyle::calloutSize), ToneLabel::Tone::secondary, this,
                                          balancedWrap::Wrap::body))
{
    SettingsFormStyle::styleCallout(*description_);
    // An empty function is allowed here and leaves the text blank until setDescription() supplies
    // one.
    if (descriptionText_)
        description_->setText(descriptionText_());
    // Stretch 1 gives the description the spare width, which keeps the controls at the trailing
    // end.
    contents()->addWidget(description_, 1);
    for (QWidget *control : controls)
        contents()->addWidget(control);
}

void SettingsDescriptionRow::setDescription(std::function<QString()> description)
{
    // The new function is called at once, so unlike in the constructor it must not be empty.
    descriptionText_ = std::move(description);
    description_->setText(descriptionText_());
}

void SettingsDescriptionRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && descriptionText_)
        description_->setText(descriptionText_());
    SettingsFormRow::changeEvent(event);
}

} // namespace glimora
