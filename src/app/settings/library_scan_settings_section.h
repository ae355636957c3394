#pragma once

#include "app/settings/settings_form_section.h"

class QLabel;

namespace glimora {

class ActivitySpinner;
class GlimoraButton;
class LibraryViewModel;

// The "Library" section: how many captures and projects the last scan
// indexed, when it ran (a spinner while a scan runs), and a manual rescan.
class LibraryScanSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    static constexpr qreal spinnerDiameter = 16;

    explicit LibraryScanSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    QLabel *captureCount() const { return captures_; }
    QLabel *projectCount() const { return projects_; }
    QLabel *lastScanned() const { return lastScanned_; }
    ActivitySpinner *spinner() const { return spinner_; }
    GlimoraButton *rescanButton() const { return rescan_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    LibraryViewModel &library_;
    QLabel *captures_;
    QLabel *projects_;
    QLabel *lastScanned_;
    ActivitySpinner *spinner_;
    GlimoraButton *rescan_;
};

} // namespace glimora
