#include "app/settings/settings_view.h"

#include "app/appearance_applier.h"
#include "ui/kit/confirmation_dialog.h"
#include "app/settings/appearance_settings_section.h"
#include "app/settings/desktop_settings_section.h"
#include "app/settings/library_folder_settings_section.h"
#include "app/settings/library_scan_settings_section.h"
#include "app/settings/onboarding_settings_section.h"
#include "app/settings/privacy_settings_section.h"
#include "app/settings/settings_close_button.h"
#include "app/settings/settings_header.h"
#include "app/settings/settings_privacy_note.h"
#include "app/settings/storage_settings_section.h"
#include "app/settings/update_settings_section.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "services/thumbnail_service.h"
#include "statistics/analytics.h"
#include "ui/kit/scroller_style.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace glimora {

namespace {

// The hairline between the fixed header and the form.
class SettingsDivider : public QWidget {
public:
    explicit SettingsDivider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::divider().resolved(Palette::appearanceOf(palette())));
    }
};

// The case of `Target` in the same position as `value` among its own cases.
template <typename Target, typename Source>
Target samePosition(Source value)
{
    const auto &sources = TextEnum<Source>::allCases;
    const auto position = std::size_t(std::find(sources.begin(), sources.end(), value) - sources.begin());
    return TextEnum<Target>::allCases.at(position);
}

} // namespace

SettingsView::SettingsView(LibraryViewModel &library, QWidget *parent)
    : ModalPanel(new QWidget, parent)
    , library_(library)
    , header_(new SettingsHeader(content()))
    , scrollArea_(new QScrollArea(content()))
{
    auto *stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(header_);
    stack->addWidget(new SettingsDivider(content()));
    stack->addWidget(scrollArea_, 1);

    // The form lies on the panel's own background. setWidget() turns the
    // form's own fill on, so it is turned off again afterwards.
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // A container: Tab goes to the controls inside it, never to the area itself.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->viewport()->setAutoFillBackground(false);
    auto *form = new QWidget;
    buildForm(form);
    scrollArea_->setWidget(form);
    form->setAutoFillBackground(false);
    // The scroll bar runs down to the card's lower edge: its thumb stops
    // above the rounded corner there.
    ScrollerStyle::setEndInsets(*scrollArea_->verticalScrollBar(), 0, int(ModalPanel::cornerRadius) - ScrollerStyle::endInset);

    connect(header_->closeButton(), &QAbstractButton::clicked, &library_, &LibraryViewModel::closeModal);
    connect(appearance_, &AppearanceSettingsSection::appearanceChanged, this, &SettingsView::appearanceDidChange);
    connect(appearance_, &AppearanceSettingsSection::languageChanged, this, &SettingsView::languageDidChange);
    connect(storage_, &StorageSettingsSection::clearRequested, this, &SettingsView::clearThumbnailCache);
    connect(onboarding_, &OnboardingSettingsSection::resetRequested, this, [this] { setConfirmingOnboardingReset(true); });
    // Closing the settings ends this panel's state, even where the panel
    // itself is kept for the next opening.
    connect(&library_, &LibraryViewModel::activeModalChanged, this, [this] {
        const auto &modal = library_.activeModal();
        if (!modal || modal->kind() != LibraryViewModel::Modal::Case::settings)
            resetViewState();
    });

    setMaxHeight(maxHeight_);
}

SettingsView::~SettingsView() = default;

void SettingsView::buildForm(QWidget *form)
{
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(formHorizontalPadding, formVerticalPadding, formHorizontalPadding, formVerticalPadding);
    column->setSpacing(sectionSpacing);
    appearance_ = new AppearanceSettingsSection(library_.defaults());
    libraryFolder_ = new LibraryFolderSettingsSection(library_);
    desktop_ = new DesktopSettingsSection(library_);
    libraryScan_ = new LibraryScanSettingsSection(library_);
    storage_ = new StorageSettingsSection(library_);
    privacy_ = new PrivacySettingsSection(library_);
    updates_ = new UpdateSettingsSection(library_);
    onboarding_ = new OnboardingSettingsSection;
    auto *closing = new SettingsFormSection;
    privacyNote_ = new SettingsPrivacyNote;
    closing->addRow(privacyNote_);
    for (QWidget *section : std::initializer_list<QWidget *>{ appearance_, libraryFolder_, desktop_, libraryScan_, storage_,
                                                              privacy_, updates_, onboarding_, closing })
        column->addWidget(section);
    column->addStretch(1);
}

void SettingsView::setMaxHeight(int height)
{
    maxHeight_ = height;
    content()->setFixedSize(panelWidth, std::clamp(height, minimumPanelHeight, maximumPanelHeight));
    adjustSize();
}

void SettingsView::appearanceDidChange(AppearancePreference appearance)
{
    AppearanceApplier::shared().apply(appearance);
    library_.analytics().track(AnalyticsEvent::settingChanged(
        SettingChange::appearance(samePosition<SettingChange::AppearanceValue>(appearance))));
}

void SettingsView::languageDidChange(AppLanguage language)
{
    // The root view switches the language when the stored choice changes;
    // switching here too (a no-op when it already did) makes sure the
    // statistics environment below reads the new language.
    Localization::shared().applyLanguage(language);
    applyOverride(language, library_.defaults());
    library_.analytics().track(AnalyticsEvent::settingChanged(SettingChange::language(samePosition<LanguageValue>(language))));
    library_.analytics().updateEnvironment();
}

void SettingsView::clearThumbnailCache()
{
    library_.analytics().track(AnalyticsEvent::settingChanged(SettingChange::thumbnailCacheCleared()));
    // Deleting a large disk cache takes a while; the panel does not wait.
    ThumbnailService &thumbnails = ThumbnailService::shared();
    (void)QtConcurrent::run([&thumbnails] { thumbnails.clearCache(); });
    didClearCache_ = true;
    storage_->setDidClearCache(true);
}

void SettingsView::setConfirmingOnboardingReset(bool confirming)
{
    if (confirming == isConfirmingOnboardingReset_)
        return;
    isConfirmingOnboardingReset_ = confirming;
    if (confirming) {
        presentOnboardingResetConfirmation();
    } else if (confirmation_) {
        ConfirmationDialog *dialog = confirmation_;
        confirmation_ = nullptr;
        dialog->dismiss();
        dialog->deleteLater();
    }
}

ConfirmationDialog *SettingsView::makeOnboardingResetConfirmation(QWidget *parent)
{
    auto *dialog = new ConfirmationDialog(localize(QStringLiteral("Show Onboarding")),
                                          ConfirmationDialog::ConfirmRole::plain, parent);
    dialog->setTitle(localize(QStringLiteral("Show onboarding again?")));
    dialog->setMessage(localize(QStringLiteral("Your files will not be changed.")));
    return dialog;
}

void SettingsView::presentOnboardingResetConfirmation()
{
    ConfirmationDialog *dialog = makeOnboardingResetConfirmation(this);
    confirmation_ = dialog;
    connect(dialog, &ConfirmationDialog::confirmed, this, [this] {
        // Resetting closes this panel, and its owner may delete it at once:
        // run it once the dialog has finished.
        QTimer::singleShot(0, &library_, [library = &library_] { library->resetOnboarding(); });
    });
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (confirmation_ == dialog) {
            confirmation_ = nullptr;
            isConfirmingOnboardingReset_ = false;
        }
        dialog->deleteLater();
    });
    dialog->open();
}

void SettingsView::resetViewState()
{
    setConfirmingOnboardingReset(false);
    didClearCache_ = false;
    storage_->setDidClearCache(false);
}

} // namespace glimora
