#pragma once

#include "app/settings/settings_form_section.h"

#include <QPointer>

class QLabel;

namespace glimora {

class FormSwitch;
class GlimoraButton;
class LibraryViewModel;
class UpdaterBridge;

// The "About" section of the settings panel: the version always; with a
// configured build and an attached updater also the automatic-check switch
// and "Check for Updates…". It reads the update controller whenever it is
// shown and whenever the updater reports a change.
class UpdateSettingsSection : public SettingsFormSection {
    Q_OBJECT
public:
    explicit UpdateSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    QString versionText() const;
    FormSwitch *automaticSwitch() const { return automatic_; }
    GlimoraButton *checkButton() const { return check_; }
    // The rows shown only with an updater.
    QWidget *automaticRow() const { return automaticRow_; }
    QWidget *checkRow() const { return checkRow_; }

    // Re-reads the controller and its updater.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void followUpdater();

    LibraryViewModel &library_;
    QLabel *version_;
    FormSwitch *automatic_;
    GlimoraButton *check_;
    QWidget *automaticRow_ = nullptr;
    QWidget *checkRow_ = nullptr;
    QPointer<UpdaterBridge> followedUpdater_;
};

} // namespace glimora
