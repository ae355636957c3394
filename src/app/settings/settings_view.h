#pragma once

#include "foundation/app_language.h"
#include "foundation/appearance_preference.h"
#include "ui/kit/modal_panel.h"

class QScrollArea;

namespace glimora {

class AppearanceSettingsSection;
class ConfirmationDialog;
class DesktopSettingsSection;
class LibraryFolderSettingsSection;
class LibraryScanSettingsSection;
class LibraryViewModel;
class OnboardingSettingsSection;
class PrivacySettingsSection;
class SettingsHeader;
class SettingsPrivacyNote;
class StorageSettingsSection;
class UpdateSettingsSection;

// The settings panel shown in the window's modal: a fixed header with the
// close button and, under a hairline, one scrolling grouped form with the
// appearance and language, the library folder, the Desktop source, the
// library scan, storage, usage statistics, version and updates, the
// onboarding and a closing privacy note.
//
// It keeps no library data: it shows the model's state as it changes and
// acts through the model, its statistics, the shared thumbnail service and
// the stored preferences. Its own state (the cache was cleared, the
// onboarding reset is being confirmed) lasts while the settings stay open.
class SettingsView : public ModalPanel {
    Q_OBJECT
public:
    static constexpr int panelWidth = 620;
    static constexpr int minimumPanelHeight = 420;
    static constexpr int maximumPanelHeight = 740;
    static constexpr int formHorizontalPadding = 20;
    static constexpr int formVerticalPadding = 20;
    static constexpr int sectionSpacing = 20;

    explicit SettingsView(LibraryViewModel &library, QWidget *parent = nullptr);
    ~SettingsView() override;

    // The panel never grows taller than this (the window content's height
    // minus the modal margin): its card is this tall, kept between 420 and
    // 740, and the form scrolls inside it.
    void setMaxHeight(int height);
    int maxHeight() const { return maxHeight_; }

    // What a change of the stored settings does, after the picker stored it.
    void appearanceDidChange(AppearancePreference appearance);
    void languageDidChange(AppLanguage language);
    void clearThumbnailCache();

    bool didClearCache() const { return didClearCache_; }
    bool isConfirmingOnboardingReset() const { return isConfirmingOnboardingReset_; }
    // Presents or dismisses the onboarding-reset confirmation.
    void setConfirmingOnboardingReset(bool confirming);

    SettingsHeader *header() const { return header_; }
    QScrollArea *scrollArea() const { return scrollArea_; }
    AppearanceSettingsSection *appearanceSection() const { return appearance_; }
    LibraryFolderSettingsSection *libraryFolderSection() const { return libraryFolder_; }
    DesktopSettingsSection *desktopSection() const { return desktop_; }
    LibraryScanSettingsSection *librarySection() const { return libraryScan_; }
    StorageSettingsSection *storageSection() const { return storage_; }
    PrivacySettingsSection *privacySection() const { return privacy_; }
    UpdateSettingsSection *updateSection() const { return updates_; }
    OnboardingSettingsSection *onboardingSection() const { return onboarding_; }
    SettingsPrivacyNote *privacyNote() const { return privacyNote_; }
    // The onboarding-reset question, unwired and not shown.
    static ConfirmationDialog *makeOnboardingResetConfirmation(QWidget *parent);
    // The onboarding-reset confirmation while it is presented.
    ConfirmationDialog *onboardingResetConfirmation() const { return confirmation_; }

private:
    void buildForm(QWidget *form);
    void resetViewState();
    void presentOnboardingResetConfirmation();

    LibraryViewModel &library_;
    int maxHeight_ = maximumPanelHeight;
    bool didClearCache_ = false;
    bool isConfirmingOnboardingReset_ = false;

    SettingsHeader *header_;
    QScrollArea *scrollArea_;
    AppearanceSettingsSection *appearance_ = nullptr;
    LibraryFolderSettingsSection *libraryFolder_ = nullptr;
    DesktopSettingsSection *desktop_ = nullptr;
    LibraryScanSettingsSection *libraryScan_ = nullptr;
    StorageSettingsSection *storage_ = nullptr;
    PrivacySettingsSection *privacy_ = nullptr;
    UpdateSettingsSection *updates_ = nullptr;
    OnboardingSettingsSection *onboarding_ = nullptr;
    SettingsPrivacyNote *privacyNote_ = nullptr;
    ConfirmationDialog *confirmation_ = nullptr;
};

} // namespace glimora
