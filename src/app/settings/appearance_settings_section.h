#pragma once

#include "app/settings/settings_form_section.h"
#include "foundation/app_language.h"
#include "foundation/appearance_preference.h"

class QComboBox;

namespace glimora {

class SettingsSegmentedPicker;
class UserDefaults;

// The "Appearance" section: the theme as a segmented control and the
// interface language as a pop-up menu, both showing what `defaults` hold
// under "appearancePreference" and "appLanguage". Choosing writes the
// stored value and reports it, but only when it differs from the stored
// one; showing the section and changes made elsewhere report nothing.
class AppearanceSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit AppearanceSettingsSection(UserDefaults &defaults, QWidget *parent = nullptr);

    SettingsSegmentedPicker *themePicker() const { return theme_; }
    QComboBox *languagePicker() const { return language_; }

Q_SIGNALS:
    // The user changed a stored setting; it is already written.
    void appearanceChanged(AppearancePreference appearance);
    void languageChanged(AppLanguage language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitLanguagePicker();
    void showStoredValues();
    void retranslate();
    void themeChosen();
    void languageChosen();

    UserDefaults &defaults_;
    SettingsSegmentedPicker *theme_;
    QComboBox *language_;
};

} // namespace glimora
