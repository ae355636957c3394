#include "app/root_view.h"

#include "app/dialogs/error_alert.h"
#include "app/folder_unavailable_view.h"
#include "app/library_view.h"
#include "app/modal_content.h"
#include "app/settings/settings_view.h"
#include "foundation/app_language.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/modal_host.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QTimer>
#include <QVBoxLayout>

namespace glimora {

namespace {

RootView::Screen screenFor(const LibraryViewModel &library)
{
    using Phase = LibraryViewModel::Phase;
    switch (library.phase()) {
    case Phase::launching:
        return RootView::Screen::launching;
    case Phase::onboarding:
        return library.onboardingStage().isStory() ? RootView::Screen::story : RootView::Screen::setup;
    case Phase::library:
        return RootView::Screen::library;
    case Phase::folderUnavailable:
        return RootView::Screen::folderUnavailable;
    }
    return RootView::Screen::launching;
}

// The large indeterminate spinner, centred in the window.
QWidget *makeLaunchingScreen()
{
    auto *screen = new QWidget;
    auto *layout = new QVBoxLayout(screen);
    layout->addWidget(new ActivitySpinner(RootView::launchingSpinnerSize), 0, Qt::AlignCenter);
    return screen;
}

} // namespace

RootView::RootView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    screenArea_ = new QWidget;
    auto *screenLayout = new QVBoxLayout(screenArea_);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->setSpacing(0);

    host_ = new ModalHost(screenArea_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host_);

    // A click beside the settings panel closes it; beside an editor or a
    // sheet it does nothing. Escape goes through the model's own rule (the
    // scope question returns to the rule editor).
    host_->setOnBackdropTap([this] {
        const auto &modal = library_.activeModal();
        if (modal && modal->kind() == LibraryViewModel::Modal::Case::settings)
            library_.closeModal();
    });
    host_->setOnCancel([this] { library_.dismissModal(); });
    connect(host_, &ModalHost::dismissed, this, &RootView::releaseModalContent);

    connect(&library_, &LibraryViewModel::phaseChanged, this, &RootView::updateScreen);
    connect(&library_, &LibraryViewModel::onboardingStageChanged, this, &RootView::updateScreen);
    connect(&library_, &LibraryViewModel::activeModalChanged, this, &RootView::updateModal);
    connect(&library_.defaults(), &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(appLanguageKey))
            applyLanguage();
    });

    alert_ = new ErrorAlert(library_, this);
    applyLanguage();
    updateScreen();
    updateModal();
}

int RootView::modalMaxHeight() const
{
    return height() - modalHeightMargin;
}

void RootView::applyLanguage()
{
    // Localization does nothing when the locale is already current;
    // otherwise its tables switch and every widget gets LanguageChange.
    Localization::shared().applyLanguage(storedAppLanguage(library_.defaults()));
}

void RootView::updateScreen()
{
    const Screen wanted = screenFor(library_);
    // A new page of the story keeps the story screen: it reads its page itself.
    if (hasScreen_ && wanted == screen_)
        return;
    hasScreen_ = true;
    screen_ = wanted;

    // The old screen may be the sender of this change (a button of the
    // folder-unavailable screen): it goes once the change has run.
    if (screenWidget_) {
        screenWidget_->hide();
        screenArea_->layout()->removeWidget(screenWidget_);
        screenWidget_->deleteLater();
    }
    QWidget *next = nullptr;
    switch (wanted) {
    case Screen::launching:
        next = makeLaunchingScreen();
        break;
    case Screen::story:
        next = new WelcomeStoryView(library_);
        break;
    case Screen::setup:
        next = new OnboardingView(library_);
        break;
    case Screen::library:
        next = new LibraryView(library_);
        break;
    case Screen::folderUnavailable:
        next = new FolderUnavailableView(library_);
        break;
    }
    screenWidget_ = next;
    screenArea_->layout()->addWidget(next);
    next->show();
    // The new screen takes its first focus, so its keys work at once. One
    // whose control is not there yet (the grid before the first scan) holds
    // the focus itself meanwhile, so that activating the window does not
    // hand it to the first control of the window. Under a modal the content
    // takes none: the modal gives it back as it goes.
    if (!takeDefaultFocus(next))
        next->setFocus(Qt::OtherFocusReason);
}

void RootView::updateModal()
{
    const auto &modal = library_.activeModal();
    if (!modal) {
        // On its way out a view follows the model no more: the host shows
        // its last picture until it has gone (releaseModalContent).
        if (modalContent_)
            disconnect(&library_, nullptr, modalContent_, nullptr);
        host_->setPresented(false);
        return;
    }
    // The host keeps one slot; the views inside it change. A view replaced
    // while its own button runs (an editor's Save turning into the scope
    // question) goes once that has returned.
    if (!modalSlot_) {
        modalSlot_ = new QWidget;
        auto *slotLayout = new QVBoxLayout(modalSlot_);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        host_->setModal(modalSlot_);
    }
    if (modalContent_) {
        modalContent_->hide();
        modalSlot_->layout()->removeWidget(modalContent_);
        modalContent_->deleteLater();
    }
    modalContent_ = makeModalContent(library_, *modal);
    modalSlot_->layout()->addWidget(modalContent_);
    // Shown now rather than by the layout's queued show: the host measures
    // the modal on the next layout pass, which must find the new view.
    modalContent_->show();
    updateModalMaxHeight();
    host_->setPresented(true);
}

void RootView::releaseModalContent()
{
    // A closed view lets go of itself once off the screen; one presented
    // meanwhile stays.
    if (library_.activeModal() || !modalContent_)
        return;
    modalContent_->hide();
    modalSlot_->layout()->removeWidget(modalContent_);
    modalContent_->deleteLater();
    modalContent_ = nullptr;
}

void RootView::updateModalMaxHeight()
{
    if (auto *settings = qobject_cast<SettingsView *>(modalContent_.data()))
        settings->setMaxHeight(modalMaxHeight());
}

void RootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateModalMaxHeight();
}

void RootView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The model launches once; later calls find it past launching.
    QTimer::singleShot(0, &library_, [library = &library_] { library->launch(); });
}

} // namespace glimora
