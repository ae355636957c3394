/*
 * Lays out a symbol and a title in one row and keeps both in the secondary label colour. The
 * symbol works out its colour through a callback that receives the appearance, while the title
 * holds a fixed palette colour that changeEvent has to renew.
 */
#include "ui/inspector/inspector_section_header.h"

#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/onboarding/symbol_glyph.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace glimora {

// The title label is made without a parent; adding it to the layout makes this widget its owner.
InspectorSectionHeader::InspectorSectionHeader(const QString &title, const QString &systemImage, QWidget *parent)
    : QWidget(parent), systemImage_(systemImage), title_(new QLabel(title))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new SymbolGlyph(systemImage, symbolSize, [](EffectiveAppearance appearance) {
        return SystemColors::secondaryLabel().resolved(appearance);
    }));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(kitFont(fontSize, QFont::DemiBold));
    markAsHeading(title_);
    layout->addWidget(title_);
    layout->addStretch(1);
    applyColour();
}

QString InspectorSectionHeader::title() const
{
    return title_->text();
}

void InspectorSectionHeader::setTitle(const QString &title)
{
    title_->setText(title);
}

void InspectorSectionHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColour();
    QWidget::changeEvent(event);
}

// Changes the label's palette, not this widget's own, so the call from changeEvent does not set
// off another palette change here.
void InspectorSectionHeader::applyColour()
{
    QPalette colours = title_->palette();
    colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    title_->setPalette(colours);
}

} // namespace glimora
