/*
 * Stacks two labels and colours them for the light or dark appearance read from the widget's
 * palette. The texts and fonts are set once in the constructor, while the colours are worked out
 * there and again on each palette change.
 */
#include "ui/kit/container_editor_header.h"

#include "foundation/palette.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace glimora {

ContainerEditorHeader::ContainerEditorHeader(const QString &title, const QString &explanation, QWidget *parent)
    : QWidget(parent)
    , title_(new QLabel)
    , explanation_(new QLabel)
{
    // Before anything asks for the label's accessible interface.
    markAsHeading(title_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Plain text keeps QLabel from guessing at markup: a title typed as "<b>Work</b>" shows its
    // tags.
    title_->setTextFormat(Qt::PlainText);
    title_->setText(title);
    title_->setFont(kitFont(titleSize, QFont::DemiBold));
    explanation_->setTextFormat(Qt::PlainText);
    explanation_->setText(explanation);
    explanation_->setFont(kitFont(explanationSize));
    explanation_->setWordWrap(true);
    layout->addWidget(title_);
    layout->addWidget(explanation_);
    applyColours();
}

void ContainerEditorHeader::changeEvent(QEvent *event)
{
    // The labels are given resolved colours, which would otherwise stay those of the previous
    // appearance.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void ContainerEditorHeader::applyColours()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    setLabelColour(*title_, SystemColors::primaryLabel().resolved(appearance));
    setLabelColour(*explanation_, SystemColors::secondaryLabel().resolved(appearance));
}

} // namespace glimora
