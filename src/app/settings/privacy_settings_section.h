#pragma once

#include "app/settings/settings_form_section.h"

namespace glimora {

class FormSwitch;
class LibraryViewModel;
class TextLinkButton;

// The "Privacy" section of the settings panel: the two statistics switches,
// each followed by its explanation, and the "What’s shared?" link. The
// switches show the statistics facade's flags at every change of them; only
// the user's own clicks write through the facade.
class PrivacySettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit PrivacySettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    FormSwitch *totalsSwitch() const { return totals_; }
    FormSwitch *sharingSwitch() const { return sharing_; }
    // The link row; hidden when the build sets no statistics page.
    QWidget *linkRow() const { return linkRow_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void retranslate();

    LibraryViewModel &library_;
    FormSwitch *totals_;
    FormSwitch *sharing_;
    TextLinkButton *link_;
    QWidget *linkRow_ = nullptr;
};

} // namespace glimora
