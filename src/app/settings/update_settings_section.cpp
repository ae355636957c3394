/*
 * Shows the app's version and, when the update controller offers them, the controls for update
 * checks. refresh() copies the controller's state into the widgets and then makes sure the
 * updater's bridge is followed, whose state changes call refresh() again. The user's input runs
 * the other way, from a click to the controller, and a refresh follows it.
 */
#include "app/settings/update_settings_section.h"

#include "app/settings/form_switch.h"
#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "app/updater_bridge.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>
#include <QLabel>

namespace glimora {

UpdateSettingsSection::UpdateSettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("About"); }, parent)
    , library_(library)
    , version_(new QLabel)
    , automatic_(new FormSwitch({}))
    , check_(SettingsFormStyle::makeButton())
{
    SettingsFormStyle::styleBody(*version_);
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addRow(new SettingsFormRow([] { return localize("Version"); }, version_));
    automaticRow_ = new SettingsFormRow([] { return localize("Check for updates automatically"); }, automatic_);
    addRow(automaticRow_);
    checkRow_ = new SettingsDescriptionRow(
        [] {
            return localize(
                "Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.");
        },
        { check_ });
    addRow(checkRow_);

    // Only the user's changes reach the updater.
    connect(automatic_, &QAbstractButton::clicked, this, [this](bool on) {
        library_.updates().setAutomaticallyChecksForUpdates(on);
        // Reading the state back makes the switch show what the controller now holds, not merely
        // what was clicked.
        refresh();
    });
    connect(check_, &QAbstractButton::clicked, this, [this] {
        library_.updates().checkForUpdates();
        refresh();
    });

    retranslate();
    refresh();
}

QString UpdateSettingsSection::versionText() const
{
    return version_->text();
}

void UpdateSettingsSection::refresh()
{
    const SoftwareUpdateController &updates = library_.updates();
    version_->setText(updates.versionString());
    const bool offersUpdates = updates.showsCheckForUpdates();
    // The whole rows are hidden, so the label and description go together with their control.
    automaticRow_->setVisible(offersUpdates);
    checkRow_->setVisible(offersUpdates);
    // setChecked() does not emit clicked, so showing the stored state does not write it back to
    // the controller.
    automatic_->setChecked(updates.automaticallyChecksForUpdates());
    check_->setEnabled(updates.canCheckForUpdates());
    followUpdater();
}

// A bridge attached after this section was made is followed from the next
// refresh on, so a check that starts or ends updates the button at once.
void UpdateSettingsSection::followUpdater()
{
    // The cast gives null when there is no updater or it is of another kind, and then nothing is
    // followed. The second test keeps to one connection per bridge; without it each refresh would
    // add another, and a single state change would run refresh() many times over.
    auto *bridge = dynamic_cast<UpdaterBridge *>(library_.updates().updater().get());
    if (!bridge || bridge == followedUpdater_.data())
        return;
    // The QPointer turns null when the bridge is destroyed, so a later bridge at the same address
    // is still recognised as new.
    followedUpdater_ = bridge;
    connect(bridge, &UpdaterBridge::stateChanged, this, &UpdateSettingsSection::refresh);
}

// The texts the rows do not renew themselves.
void UpdateSettingsSection::retranslate()
{
    automatic_->setAccessibleName(localize("Check for updates automatically"));
    check_->setText(localize("Check for Updates…"));
}

void UpdateSettingsSection::showEvent(QShowEvent *event)
{
    SettingsFormSection::showEvent(event);
    // The controller may have changed while the section was hidden without a signal reaching it,
    // for instance before a bridge was followed.
    refresh();
}

void UpdateSettingsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
