/*
 * Shows the model's Desktop connection and offers the actions that suit it. Control runs in a
 * circle: the buttons only call the model, and the model's change signals bring refresh(), which
 * rewrites the status, count, description and buttons from the model's current state. Nothing
 * about the connection is stored here, so refresh() can run at any time and in any order of
 * signals.
 */
#include "app/settings/desktop_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "app/settings/settings_path_value.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>
#include <QLabel>

namespace glimora {

DesktopSettingsSection::DesktopSettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("Desktop Screenshots"); }, parent)
    , library_(library)
    , status_(new SettingsPathValue)
    , count_(new QLabel)
    , sync_(SettingsFormStyle::makeButton())
    , disconnect_(SettingsFormStyle::makeButton())
    , connect_(SettingsFormStyle::makeButton())
{
    addRow(new SettingsFormRow([] { return localize("Status"); }, status_));
    SettingsFormStyle::styleBody(*count_);
    countRow_ = new SettingsFormRow([] { return localize("Screenshots found"); }, count_);
    addRow(countRow_);
    // Starts without a text; refresh() supplies the one that fits the connection.
    description_ = new SettingsDescriptionRow({}, { sync_, disconnect_, connect_ });
    addRow(description_);

    connect(sync_, &QAbstractButton::clicked, &library_, [this] { library_.syncDesktop(true, false); });
    connect(disconnect_, &QAbstractButton::clicked, &library_, &LibraryViewModel::disconnectDesktop);
    connect(connect_, &QAbstractButton::clicked, &library_, &LibraryViewModel::chooseDesktopFolder);
    // One list can hold these signals because their member pointers have the same type; a signal
    // with other parameters would need its own connect.
    for (auto signal : { &LibraryViewModel::desktopConnectionChanged, &LibraryViewModel::desktopCapturesChanged,
                         &LibraryViewModel::isSyncingDesktopChanged })
        connect(&library_, signal, this, &DesktopSettingsSection::refresh);
    // Has to stay last: refresh() uses countRow_ and description_, which are assigned in this body
    // and not in the initializer list.
    refresh();
}

void DesktopSettingsSection::refresh()
{
    const LibraryViewModel::DesktopConnection &connection = library_.desktopConnection();
    const bool connected = connection.isConnected();
    // The folder's path is read only in the connected case; the other two pass no path and a
    // message instead.
    switch (connection.kind()) {
    case LibraryViewModel::DesktopConnection::Case::connected:
        status_->show(connection.url().toLocalFile(), {});
        break;
    case LibraryViewModel::DesktopConnection::Case::needsReconnect:
        status_->show(std::nullopt, localize("Needs reconnecting"));
        break;
    case LibraryViewModel::DesktopConnection::Case::disconnected:
        status_->show(std::nullopt, localize("Not connected"));
        break;
    }
    // Formatted in the app's own locale, so the digits and grouping match the chosen interface
    // language. The text is set even while the row is hidden.
    count_->setText(Localization::shared().locale().toString(qlonglong(library_.desktopCaptures().size())));
    countRow_->setVisible(connected);
    if (connected)
        description_->setDescription([] {
            return localize("Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, "
                            "renamed or deleted, and your tags and notes are kept.");
        });
    else
        description_->setDescription([] {
            return localize("Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.");
        });
    sync_->setText(localize("Sync Now"));
    // Blocks a second sync from this button while one runs; isSyncingDesktopChanged brings
    // refresh() back to enable it again.
    sync_->setEnabled(!library_.isSyncingDesktop());
    // Visibility hangs on one flag, so the button sets exclude each other: connected shows Sync
    // Now and Disconnect, anything else shows only Connect Desktop.
    sync_->setVisible(connected);
    disconnect_->setText(localize("Disconnect"));
    disconnect_->setVisible(connected);
    connect_->setText(localize("Connect Desktop…"));
    connect_->setVisible(!connected);
    group()->update();
}

void DesktopSettingsSection::changeEvent(QEvent *event)
{
    // The button texts, status and count are plain strings set by refresh(), so a new language
    // needs a full run of it.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
