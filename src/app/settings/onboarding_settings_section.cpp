/*
 * Builds one row with a description and a button, and passes the button's click on as
 * resetRequested() without resetting anything itself.
 */
#include "app/settings/onboarding_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "foundation/localization.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>

namespace glimora {

OnboardingSettingsSection::OnboardingSettingsSection(QWidget *parent)
    : SettingsFormSection([] { return localize("Onboarding"); }, parent)
    , reset_(SettingsFormStyle::makeButton(localize("Reset Onboarding…")))
{
    addRow(new SettingsDescriptionRow([] { return localize("Show the welcome screen and Glimora folder detection again."); },
                                      { reset_ }));
    connect(reset_, &QAbstractButton::clicked, this, &OnboardingSettingsSection::resetRequested);
}

void OnboardingSettingsSection::changeEvent(QEvent *event)
{
    // The title and the description are given as functions and renew themselves. The button got a
    // finished string, so its text has to be set again here.
    if (event->type() == QEvent::LanguageChange)
        reset_->setText(localize("Reset Onboarding…"));
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
