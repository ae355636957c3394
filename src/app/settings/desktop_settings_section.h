#pragma once

#include "app/settings/settings_form_section.h"

class QLabel;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class SettingsDescriptionRow;
class SettingsFormRow;
class SettingsPathValue;

// The "Desktop Screenshots" section: the state of the Desktop source, how
// many screenshots it found while connected, and the buttons of that state
// (Sync Now and Disconnect, or Connect Desktop…).
class DesktopSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit DesktopSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    SettingsPathValue *status() const { return status_; }
    SettingsFormRow *countRow() const { return countRow_; }
    QLabel *count() const { return count_; }
    SettingsDescriptionRow *descriptionRow() const { return description_; }
    GlimoraButton *syncButton() const { return sync_; }
    GlimoraButton *disconnectButton() const { return disconnect_; }
    GlimoraButton *connectButton() const { return connect_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    LibraryViewModel &library_;
    SettingsPathValue *status_;
    QLabel *count_;
    SettingsFormRow *countRow_;
    GlimoraButton *sync_;
    GlimoraButton *disconnect_;
    GlimoraButton *connect_;
    SettingsDescriptionRow *description_;
};

} // namespace glimora
