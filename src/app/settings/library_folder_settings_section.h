#pragma once

#include "app/settings/settings_form_section.h"

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class SettingsPathValue;

// The "Glimora Folder" section: where the library folder is, with buttons
// to show it in the file manager and to choose another one.
class LibraryFolderSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit LibraryFolderSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    SettingsPathValue *location() const { return location_; }
    GlimoraButton *revealButton() const { return reveal_; }
    GlimoraButton *changeButton() const { return change_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    LibraryViewModel &library_;
    SettingsPathValue *location_;
    GlimoraButton *reveal_;
    GlimoraButton *change_;
};

} // namespace glimora
