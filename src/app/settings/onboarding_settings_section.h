#pragma once

#include "app/settings/settings_form_section.h"

namespace glimora {

class GlimoraButton;

// The "Onboarding" section: one row offering to show the welcome screen and
// the folder setup again. The button only asks; the panel confirms.
class OnboardingSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit OnboardingSettingsSection(QWidget *parent = nullptr);

    GlimoraButton *resetButton() const { return reset_; }

Q_SIGNALS:
    void resetRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    GlimoraButton *reset_;
};

} // namespace glimora
