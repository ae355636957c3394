/*
 * Lays out the brand lockup and the settings button by hand, without a layout object. The size
 * hints and the resize handler share one content height, so both children stay centred on the same
 * line. Texts are set at construction and again when the language changes.
 */
#include "app/sidebar/sidebar_header.h"

#include "foundation/localization.h"
#include "ui/kit/header_icon_button.h"
#include "ui/vector/brand_lockup.h"

#include <QEvent>

namespace glimora {

// The lockup is created first, so the button stacks above it where the two overlap.
SidebarHeader::SidebarHeader(std::function<void()> openSettings, QWidget *parent)
    : QWidget(parent)
    , lockup_(new BrandLockup(wordmarkHeight, this))
    , settings_(new HeaderIconButton(PhosphorIcon::gearSix, QString(), false, false, HeaderIconButton::Emphasis::action,
                                     std::move(openSettings), this))
{
    // The settings button leaves the keyboard focus where it was.
    settings_->setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyTexts();
}

int SidebarHeader::contentHeight() const
{
    return std::max(lockup_->sizeHint().height(), settings_->sizeHint().height());
}

QSize SidebarHeader::sizeHint() const
{
    return {2 * horizontalPadding + lockup_->sizeHint().width(), topPadding + contentHeight() + bottomPadding};
}

QSize SidebarHeader::minimumSizeHint() const
{
    // The lockup's width is left out: when space is short the button may cover it, but the button
    // itself must fit.
    return {2 * horizontalPadding + settings_->sizeHint().width() + settingsTrailingPadding, sizeHint().height()};
}

void SidebarHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int height = contentHeight();
    const QSize lockupSize = lockup_->sizeHint();
    lockup_->setGeometry(horizontalPadding, topPadding + (height - lockupSize.height()) / 2, lockupSize.width(),
                         lockupSize.height());
    const QSize buttonSize = settings_->sizeHint();
    // Placed from the right edge: in a width of 260 a button 28 wide starts at 260 - 22 - 19 - 28
    // = 191.
    settings_->setGeometry(width() - horizontalPadding - settingsTrailingPadding - buttonSize.width(),
                           topPadding + (height - buttonSize.height()) / 2, buttonSize.width(), buttonSize.height());
}

void SidebarHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

void SidebarHeader::applyTexts()
{
    settings_->setHelp(localize(QStringLiteral("Settings (⌘,)")));
    // The tooltip names the shortcut; assistive technology hears the plain name.
    settings_->setAccessibleName(localize(QStringLiteral("Settings")));
}

} // namespace glimora
