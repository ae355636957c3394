#pragma once

#include "app/settings/settings_form_section.h"

class QLabel;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;

// The "Storage on This Mac" section: the library folder's size, the free
// space of its volume and the button that clears the thumbnail cache. After
// a clear the button reads "Cleared" and stays disabled for as long as the
// section lives.
class StorageSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit StorageSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    QLabel *folderSize() const { return folderSize_; }
    QLabel *freeSpace() const { return freeSpace_; }
    GlimoraButton *clearButton() const { return clear_; }

    // Shows the cache as cleared (or not).
    void setDidClearCache(bool cleared);

Q_SIGNALS:
    // The user asked to clear the thumbnail cache.
    void clearRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    LibraryViewModel &library_;
    QLabel *folderSize_;
    QLabel *freeSpace_;
    GlimoraButton *clear_;
    bool didClearCache_ = false;
};

} // namespace glimora
