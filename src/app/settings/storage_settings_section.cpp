/*
 * Shows two sizes and a clear button, whose changing texts are all written by refresh(). Model
 * signals, a locale or language change and setDidClearCache() lead there, and it works everything
 * out afresh from the model and didClearCache_, so repeated calls do no harm. The section does not
 * clear the cache itself: a click only emits clearRequested(), and the button changes once
 * setDidClearCache() is called.
 */
#include "app/settings/storage_settings_section.h"

#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/plain_selection.h"

#include <QEvent>
#include <QLabel>

namespace glimora {

namespace {

// A byte count, or "Unknown", which stays English in every language.
QString byteCountText(const std::optional<qint64> &bytes)
{
    // Tests whether a count is present, not its value, so zero bytes is formatted as a size.
    return bytes ? formatByteCount(*bytes) : QStringLiteral("Unknown");
}

} // namespace

StorageSettingsSection::StorageSettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("Storage on This Mac"); }, parent)
    , library_(library)
    , folderSize_(new QLabel)
    , freeSpace_(new QLabel)
    , clear_(SettingsFormStyle::makeButton())
{
    SettingsFormStyle::styleBody(*folderSize_);
    SettingsFormStyle::styleBody(*freeSpace_);
    addRow(new SettingsFormRow([] { return localize("Glimora folder size"); }, folderSize_));
    addRow(new SettingsFormRow([] { return localize("Free disk space"); }, freeSpace_));
    addRow(new SettingsDescriptionRow([] { return localize("Thumbnails are cached on this Mac to keep scrolling fast."); },
                                      { clear_ }));

    connect(clear_, &QAbstractButton::clicked, this, &StorageSettingsSection::clearRequested);
    connect(&library_, &LibraryViewModel::folderSizeBytesChanged, this, &StorageSettingsSection::refresh);
    connect(&library_, &LibraryViewModel::diskSpaceChanged, this, &StorageSettingsSection::refresh);
    connect(&Localization::shared(), &Localization::localeChanged, this, &StorageSettingsSection::refresh);
    refresh();
}

// Passing false enables the button again; SettingsView does so when it resets its state after the
// settings close.
void StorageSettingsSection::setDidClearCache(bool cleared)
{
    didClearCache_ = cleared;
    refresh();
}

void StorageSettingsSection::refresh()
{
    showFormattedText(*folderSize_, byteCountText(library_.folderSizeBytes()));
    const std::optional<DiskSpace> &disk = library_.diskSpace();
    // Reads "Unknown" in two cases: there is no disk information, or there is some without an
    // available size.
    showFormattedText(*freeSpace_, byteCountText(disk ? disk->availableBytes : std::nullopt));
    clear_->setText(didClearCache_ ? localize("Cleared") : localize("Clear Thumbnail Cache"));
    clear_->setEnabled(!didClearCache_);
}

void StorageSettingsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
