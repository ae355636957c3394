/*
 * Lays out the icon, the title above the wordmark, and the close button in one row. Only the title
 * is renewed here on a language change, since the close button renews its own texts. The button's
 * click is not connected here and is left to whoever takes closeButton().
 */
#include "app/settings/settings_header.h"

#include "app/settings/settings_close_button.h"
#include "app/settings/settings_form_style.h"
#include "foundation/localization.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/vector/brand_wordmark.h"
#include "ui/vector/glimora_app_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace glimora {

SettingsHeader::SettingsHeader(QWidget *parent)
    : QWidget(parent)
    , title_(new QLabel(this))
    , close_(new SettingsCloseButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    row->addWidget(new GlimoraAppIcon(iconSize, this), 0, Qt::AlignVCenter);

    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(titleSpacing);
    SettingsFormStyle::styleBody(*title_);
    // Replaces the body font that styleBody() has just set, so the order of these two calls
    // matters.
    title_->setFont(kitFont(titleSize, QFont::DemiBold));
    title_->setText(localize("Settings"));
    markAsHeading(title_);
    titles->addWidget(title_, 0, Qt::AlignLeft);
    titles->addWidget(new BrandWordmark(wordmarkHeight, wordmarkBaselineRatio, wordmarkAspectRatio, this), 0, Qt::AlignLeft);
    row->addLayout(titles);
    // Takes up the spare width, so the titles stay beside the icon and the close button sits at
    // the trailing edge.
    row->addStretch(1);
    row->addWidget(close_, 0, Qt::AlignVCenter);
    // Fixed vertically, so spare height in the panel goes to other widgets and not to the header.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SettingsHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        title_->setText(localize("Settings"));
    QWidget::changeEvent(event);
}

} // namespace glimora
