/*
 * Reports the size of the library and the time of its last scan, and lets the user start a scan.
 * The rescan button only asks the model; progress and results come back through its signals, each
 * of which runs the same refresh(). That method rebuilds all changing texts and states from the
 * model, so it doesn't matter which signal came first.
 */
#include "app/settings/library_scan_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace glimora {

LibraryScanSettingsSection::LibraryScanSettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("Library"); }, parent)
    , library_(library)
    , captures_(new QLabel)
    , projects_(new QLabel)
    , lastScanned_(new QLabel)
    , spinner_(new ActivitySpinner(spinnerDiameter))
    , rescan_(SettingsFormStyle::makeButton())
{
    for (QLabel *value : { captures_, projects_, lastScanned_ })
        SettingsFormStyle::styleBody(*value);
    addRow(new SettingsFormRow([] { return localize("Indexed captures"); }, captures_));
    addRow(new SettingsFormRow([] { return localize("Projects"); }, projects_));
    auto *lastScan = new SettingsFormRow([] { return localize("Last scanned"); }, lastScanned_);
    // The spinner shares the row with the date, and refresh() shows one or the other.
    lastScan->contents()->addWidget(spinner_);
    addRow(lastScan);
    addRow(new SettingsDescriptionRow(
        [] { return localize("New screenshots are picked up automatically while Glimora Pro is open."); }, { rescan_ }));

    connect(rescan_, &QAbstractButton::clicked, &library_, [this] { library_.rescanLibrary(ScanTrigger::manual); });
    for (auto signal : { &LibraryViewModel::capturesChanged, &LibraryViewModel::projectsChanged,
                         &LibraryViewModel::isScanningChanged, &LibraryViewModel::lastScanDateChanged,
                         &LibraryViewModel::rootURLChanged })
        connect(&library_, signal, this, &LibraryScanSettingsSection::refresh);
    // The counts and the date are formatted by locale, so they must be renewed when it changes,
    // besides the LanguageChange event handled below.
    connect(&Localization::shared(), &Localization::localeChanged, this, &LibraryScanSettingsSection::refresh);
    refresh();
}

void LibraryScanSettingsSection::refresh()
{
    const QLocale locale = Localization::shared().locale();
    captures_->setText(locale.toString(qlonglong(library_.captures().size())));
    projects_->setText(locale.toString(qlonglong(library_.projects().size())));
    const bool scanning = library_.isScanning();
    // Opposite conditions: during a scan the spinner takes the place of the date, which returns
    // when isScanningChanged reports the end.
    spinner_->setVisible(scanning);
    lastScanned_->setVisible(!scanning);
    if (const std::optional<Date> &date = library_.lastScanDate()) {
        // The locale is set right before formatting, so the date follows the same language as the
        // counts above.
        mediumDateTimeFormatter().setLocale(locale);
        lastScanned_->setText(mediumDateTimeFormatter().string(*date));
    } else {
        lastScanned_->setText(QStringLiteral("Not yet")); // stays English in every language
    }
    rescan_->setText(localize("Rescan Library"));
    // Needs a folder to scan and no scan under way. With a folder set, the button goes off as a
    // scan starts and on again as it ends; without one it stays off until rootURLChanged brings a
    // folder.
    rescan_->setEnabled(library_.rootURL().has_value() && !scanning);
}

void LibraryScanSettingsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
