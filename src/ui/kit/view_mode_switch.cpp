/*
 * Builds one button for each entry of modes_, in the same order, so an index into modes_ is also
 * the index of its button in buttons_. Clicks and calls from the owner both go through setMode(),
 * which stores the mode, relights the buttons and then emits modeChanged().
 */
#include "ui/kit/view_mode_switch.h"

#include "ui/kit/header_icon_button.h"
#include "ui/kit/radio_group_keys.h"

#include <QEvent>
#include <QHBoxLayout>

namespace glimora {

ViewModeSwitch::ViewModeSwitch(LibraryViewMode mode, std::vector<LibraryViewMode> modes, QWidget *parent)
    : QWidget(parent)
    , mode_(mode)
    , modes_(std::move(modes))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(buttonSpacing);
    for (const LibraryViewMode offered : modes_) {
        auto *button = new HeaderIconButton(symbolName(offered), title(offered), offered == mode_, false,
                                            HeaderIconButton::Emphasis::toggle, [this, offered] { setMode(offered); }, this);
        row->addWidget(button, 0, Qt::AlignVCenter);
        buttons_.push_back(button);
    }
    keys_ = new RadioGroupKeys(QList<QAbstractButton *>(buttons_.cbegin(), buttons_.cend()), int(buttons_.size()), this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewModeSwitch::setMode(LibraryViewMode mode)
{
    // An owner that answers modeChanged() by calling setMode() with the same mode stops here, so
    // the two don't call each other endlessly.
    if (mode == mode_)
        return;
    mode_ = mode;
    // Done before the signal, so a listener finds the new mode and its button already in step.
    refreshButtons();
    Q_EMIT modeChanged(mode);
}

HeaderIconButton *ViewModeSwitch::buttonFor(LibraryViewMode mode) const
{
    // With modes_ holding grid and list, list is found at index 1 and yields buttons_[1], while
    // largeGrid yields nullptr.
    for (size_t index = 0; index < modes_.size(); ++index)
        if (modes_[index] == mode)
            return buttons_[index];
    return nullptr;
}

QString ViewModeSwitch::symbolName(LibraryViewMode mode)
{
    switch (mode) {
    case LibraryViewMode::largeGrid:
        return QStringLiteral("square.grid.2x2");
    case LibraryViewMode::grid:
        return QStringLiteral("square.grid.3x3");
    case LibraryViewMode::list:
        return QStringLiteral("list.bullet");
    }
    return {};
}

void ViewModeSwitch::refreshButtons()
{
    for (size_t index = 0; index < modes_.size(); ++index)
        buttons_[index]->setActive(modes_[index] == mode_);
    // The Tab stop depends on which button is lit, so it is updated after the loop.
    keys_->updateTabStop();
}

void ViewModeSwitch::changeEvent(QEvent *event)
{
    // The help texts are the modes' titles in the interface language.
    if (event->type() == QEvent::LanguageChange)
        for (size_t index = 0; index < modes_.size(); ++index)
            buttons_[index]->setHelp(title(modes_[index]));
    QWidget::changeEvent(event);
}

} // namespace glimora
