/*
 * Ties two pickers, theme and language, to two stored preferences in both directions. A user's
 * choice is read from the picker, compared with the stored value, written to the defaults and then
 * announced by a signal. A change notice from the defaults for either key leads the other way,
 * into showStoredValues(), which selects the stored rows again. Both pickers hold their rows in
 * the order of the enum's allCases, and retranslate() depends on that order to rename them by
 * index.
 */
#include "app/settings/appearance_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_segmented_picker.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "ui/kit/combo_box_fit.h"
#include "ui/kit/enum_picker_row.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/wheel_guard.h"

#include <QComboBox>
#include <QEvent>

namespace glimora {

AppearanceSettingsSection::AppearanceSettingsSection(UserDefaults &defaults, QWidget *parent)
    : SettingsFormSection([] { return localize("Appearance"); }, parent)
    , defaults_(defaults)
    , theme_(new SettingsSegmentedPicker)
    , language_(new QComboBox)
{
    for (const AppearancePreference preference : TextEnum<AppearancePreference>::allCases)
        enumPickerRow(*theme_, preference, [](AppearancePreference value) { return title(value); });
    theme_->setAccessibleName(localize("Theme"));
    addRow(new SettingsFormRow([] { return localize("Theme"); }, theme_));

    language_->setFont(kitFont(13));
    language_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_->setAccessibleName(localize("Language"));
    WheelGuard::install(*language_);
    for (const AppLanguage language : TextEnum<AppLanguage>::allCases)
        enumPickerRow(*language_, language, [](AppLanguage value) { return displayName(value); });
    addRow(new SettingsFormRow([] { return localize("Language"); }, language_));
    fitLanguagePicker();

    // Selecting needs the rows, so this comes after both pickers are filled.
    showStoredValues();
    // activated() is the user's choice only; setting the current row by
    // code emits nothing here.
    connect(theme_, &SettingsSegmentedPicker::activated, this, &AppearanceSettingsSection::themeChosen);
    connect(language_, &QComboBox::activated, this, &AppearanceSettingsSection::languageChosen);
    // Either key reselects both pickers, which is harmless for the unchanged one; other keys are
    // ignored.
    connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(appearancePreferenceKey) || key == QLatin1String(appLanguageKey))
            showStoredValues();
    });
}

void AppearanceSettingsSection::showStoredValues()
{
    selectEnumPickerRow(*theme_, storedAppearancePreference(defaults_));
    selectEnumPickerRow(*language_, storedAppLanguage(defaults_));
}

void AppearanceSettingsSection::themeChosen()
{
    const std::optional<AppearancePreference> chosen = enumPickerSelection<AppearancePreference>(*theme_);
    // Ends here when the picker yields no value or the user picked the row already stored, so
    // neither a write nor a signal follows.
    if (!chosen || *chosen == storedAppearancePreference(defaults_))
        return;
    // The write comes before the signal, so a receiver that reads the defaults finds the new
    // value.
    defaults_.setString(QString::fromLatin1(appearancePreferenceKey), rawValue(*chosen));
    Q_EMIT appearanceChanged(*chosen);
}

void AppearanceSettingsSection::languageChosen()
{
    const std::optional<AppLanguage> chosen = enumPickerSelection<AppLanguage>(*language_);
    if (!chosen || *chosen == storedAppLanguage(defaults_))
        return;
    // If these are the library's defaults, RootView sees this key change and applies the language,
    // which comes back here as a LanguageChange event.
    defaults_.setString(QString::fromLatin1(appLanguageKey), rawValue(*chosen));
    Q_EMIT languageChanged(*chosen);
}

void AppearanceSettingsSection::retranslate()
{
    for (int i = 0; i < theme_->count(); ++i)
        theme_->setSegmentTitle(i, title(TextEnum<AppearancePreference>::allCases[std::size_t(i)]));
    // Renaming items in place keeps the rows and the current selection; clearing and refilling the
    // box would lose the selection.
    for (int i = 0; i < language_->count(); ++i)
        language_->setItemText(i, displayName(TextEnum<AppLanguage>::allCases[std::size_t(i)]));
    theme_->setAccessibleName(localize("Theme"));
    language_->setAccessibleName(localize("Language"));
    // The new names may be wider or narrower, so the fit has to follow the renaming.
    fitLanguagePicker();
}

void AppearanceSettingsSection::fitLanguagePicker()
{
    fitToContents(*language_);
}

void AppearanceSettingsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
