/*
 * Shows the library folder's path and passes two button clicks straight to the model. The section
 * changes nothing itself: once the model has another root, rootURLChanged runs refresh(), which
 * reads it again.
 */
#include "app/settings/library_folder_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "app/settings/settings_path_value.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>
#include <QHBoxLayout>

namespace glimora {

LibraryFolderSettingsSection::LibraryFolderSettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("Glimora Folder"); }, parent)
    , library_(library)
    , location_(new SettingsPathValue)
    , reveal_(SettingsFormStyle::makeButton())
    , change_(SettingsFormStyle::makeButton())
{
    addRow(new SettingsFormRow([] { return localize("Location"); }, location_));
    auto *buttons = new SettingsFormRow;
    // The stretch takes up the free width and pushes both buttons to the end of the row.
    buttons->contents()->addStretch(1);
    buttons->contents()->addWidget(reveal_);
    buttons->contents()->addWidget(change_);
    addRow(buttons);

    connect(reveal_, &QAbstractButton::clicked, &library_, &LibraryViewModel::revealLibraryFolder);
    connect(change_, &QAbstractButton::clicked, &library_, &LibraryViewModel::chooseLibraryFolder);
    connect(&library_, &LibraryViewModel::rootURLChanged, this, &LibraryFolderSettingsSection::refresh);
    refresh();
}

void LibraryFolderSettingsSection::refresh()
{
    const std::optional<QUrl> &root = library_.rootURL();
    // Without a root the path is empty and the message stands in for it.
    location_->show(root ? std::optional<QString>(root->toLocalFile()) : std::nullopt, localize("No folder selected"));
    reveal_->setText(localize("Reveal in Finder"));
    // There is nothing to reveal without a folder. The change button stays enabled, since it is
    // the way to choose one.
    reveal_->setEnabled(root.has_value());
    change_->setText(localize("Change Folder…"));
}

void LibraryFolderSettingsSection::changeEvent(QEvent *event)
{
    // The button texts and the message are set as plain strings, so refresh() has to fetch them
    // again in the new language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
