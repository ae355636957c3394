/*
 * Shows one page of a stacked layout: the lasting capture view, or a short-lived state view in its
 * place. update() picks the page from the lists, and showState() swaps it in and moves the focus.
 * Two strings steer this separately: the state key decides whether a state view is built again,
 * the identity whether the page fades in. Selection changes skip update() and go straight to the
 * capture view.
 */
#include "ui/browser/capture_area.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/browser/browser_progress_view.h"
#include "ui/browser/capture_view_slot.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/browser/desktop_views.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/kit/default_focus.h"

#include <QStackedLayout>

namespace glimora {

CaptureArea::CaptureArea(LibraryViewModel &library, Kind kind, std::function<void()> showAllCaptures, QWidget *parent)
    : QWidget(parent), library_(library), kind_(kind), showAllCaptures_(std::move(showAllCaptures))
{
    auto *layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The selection goes to the capture view as it changes; the lists stay.
    connect(&library_, &LibraryViewModel::selectedCaptureIDsChanged, this, [this] {
        // While a state is in front the capture view is left alone; the update() that brings it
        // back hands it the current selection anyway.
        if (captureView_ && stateView_ == captureView_)
            captureView_->setContent(shown_, library_.selectedCaptureIDs(), viewMode_);
    });
}

void CaptureArea::update(const BrowserPipeline::Lists &lists, CaptureFilter filter, LibraryViewMode viewMode)
{
    const QString identity = kind_ == Kind::desktop ? BrowserPipeline::desktopContentIdentity(library_, lists, viewMode)
                                                    : BrowserPipeline::captureAreaIdentity(library_, lists, viewMode);
    // Compared before the new identity is stored; the fade itself has to wait until the right page
    // is in front.
    const bool changed = identity != identity_;
    identity_ = identity;

    // Cleared first, so that emptyState() reports nothing while the captures or one of the
    // Desktop's own states are shown.
    emptyState_.reset();
    QString stateKey;
    // Left empty, it means that the captures are shown. Otherwise it builds the state view, and it
    // is called only if the one on screen can't be kept.
    std::function<QWidget *()> makeState;
    // The Desktop's own states are tested first; any other identity falls through to the empty
    // states shared with the other sections.
    if (kind_ == Kind::desktop && identity == QLatin1String("syncing")) {
        stateKey = identity;
        makeState = [] { return new BrowserProgressView(localize(QStringLiteral("Looking for screenshots…"))); };
    } else if (kind_ == Kind::desktop && identity == QLatin1String("nothing")) {
        stateKey = identity;
        makeState = [this] { return new DesktopEmptyView(library_); };
    } else {
        emptyState_ = BrowserPipeline::emptyState(library_, filter, !lists.shown.isEmpty(), !lists.refined.isEmpty());
        if (emptyState_) {
            const BrowserPipeline::EmptyState state = *emptyState_;
            stateKey = state.title + QLatin1Char('\n') + state.description;
            // Within this lambda `Kind` means the kind of the empty state, hiding the area's own
            // Kind.
            makeState = [this, state]() -> QWidget * {
                using Kind = BrowserPipeline::EmptyState::Kind;
                if (state.kind == Kind::progress)
                    return new BrowserProgressView(state.title);
                auto *view = new ContentUnavailableView(state.symbol, state.title);
                view->addDescriptionLine(state.description);
                if (state.kind == Kind::emptyLibrary) {
                    view->addAction(localize(QStringLiteral("Show Glimora Folder")), [this] { library_.revealLibraryFolder(); });
                    view->addAction(localize(QStringLiteral("Rescan")), [this] { library_.rescanLibrary(ScanTrigger::manual); });
                } else if (state.kind == Kind::filter) {
                    view->addAction(localize(QStringLiteral("Show All")), showAllCaptures_);
                }
                return view;
            };
        }
    }

    // A state shown in another language is built again in the current one.
    if (makeState)
        stateKey.prepend(Localization::shared().locale().name() + QLatin1Char('\n'));
    auto *stack = static_cast<QStackedLayout *>(layout());
    if (!makeState) {
        if (!captureView_) {
            captureView_ = makeCaptureView(library_);
            stack->addWidget(captureView_);
        }
        shown_ = lists.shown;
        viewMode_ = viewMode;
        captureView_->setContent(shown_, library_.selectedCaptureIDs(), viewMode_);
        // showState() discards the state view that this key described, so the key goes as well.
        stateKey_.clear();
        showState(captureView_);
    } else if (stateKey != stateKey_ || !stateView_ || stateView_ == captureView_) {
        stateKey_ = stateKey;
        QWidget *view = makeState();
        stack->addWidget(view);
        showState(view);
    }
    // A state whose text changes under the same identity is replaced without a fade.
    if (changed)
        fadeIn(stateView_);
}

void CaptureArea::showState(QWidget *view)
{
    auto *stack = static_cast<QStackedLayout *>(layout());
    // Needed beyond saving work: without it a call with the page already shown would go on to
    // delete that page below.
    if (stateView_ == view)
        return;
    // The focus is checked before the switch, because a page that gets hidden loses it.
    QPointer<QWidget> previous = stateView_;
    // The view that replaces the one with the focus (or comes while nothing
    // has it, as the grid after a launch's scan) takes it over.
    const bool takesFocus = (previous && hasFocusWithin(previous)) || hasNoFocus(this);
    stateView_ = view;
    stack->setCurrentWidget(view);
    if (takesFocus)
        takeDefaultFocus(view);
    // The capture view is kept for reuse; other pages are thrown away. deleteLater() waits for the
    // event loop, as the change can begin with a click on a button inside the old page.
    if (previous && previous != captureView_)
        previous->deleteLater();
}

} // namespace glimora
