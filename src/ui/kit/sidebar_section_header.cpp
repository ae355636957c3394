/*
 * Lays out a title at the leading end of a fixed-height strip and an optional accessory at the
 * other end. The title's secondary label colour is resolved for one appearance and stored in the
 * label's own palette, so it is resolved again whenever the header's palette changes.
 */
#include "ui/kit/sidebar_section_header.h"

#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace glimora {

SidebarSectionHeader::SidebarSectionHeader(const QString &title, QWidget *accessory, QWidget *parent)
    : QWidget(parent)
    , title_(new QLabel(this))
    , accessory_(accessory)
{
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(kitFont(titleSize, QFont::DemiBold));
    title_->setText(title);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(leadingPadding, 0, trailingPadding, 0);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which holds the accessory at the trailing end.
    row->addStretch(1);
    if (accessory_)
        row->addWidget(accessory_, 0, Qt::AlignVCenter);
    setFixedHeight(int(headerHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyTitleColour();
}

QString SidebarSectionHeader::title() const
{
    return title_->text();
}

void SidebarSectionHeader::setTitle(const QString &title)
{
    title_->setText(title);
}

void SidebarSectionHeader::applyTitleColour()
{
    QPalette colours = title_->palette();
    // The appearance comes from the header's palette, since the label's own carries the colour set
    // here.
    colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    title_->setPalette(colours);
}

void SidebarSectionHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyTitleColour();
    QWidget::changeEvent(event);
}

} // namespace glimora
