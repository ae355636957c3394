#include "app/library_view.h"

#include "app/app_commands.h"
#include "app/column_splitter.h"
#include "app/dialogs/library_confirmation_dialogs.h"
#include "app/reveal_inset.h"
#include "app/sidebar/sidebar_view.h"
#include "app/statistics_notice_bar.h"
#include "app/dialogs/usage_statistics_prompt.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "ui/kit/tab_chain.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/inspector/inspector_view.h"
#include "ui/browser/sidebar_visibility.h"

#include <QDialog>
#include <QGuiApplication>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace glimora {

namespace {

enum Column { sidebarIndex = 0, browserIndex = 1, inspectorIndex = 2 };

} // namespace

LibraryView::LibraryView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library), sidebarVisibility_(new SidebarVisibility(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    splitter_ = new ColumnSplitter;
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_);

    sidebarColumn_ = new QWidget;
    auto *sidebarLayout = new QVBoxLayout(sidebarColumn_);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->addWidget(new SidebarView(library_));
    sidebarColumn_->setMinimumWidth(sidebarMinimumWidth);
    // The sidebar draws the line between it and the browser.
    ColumnSplitter::setDrawsTrailingLine(*sidebarColumn_);
    sidebarColumn_->setMaximumWidth(sidebarMaximumWidth);

    // The browser with the notice bar in an inset below it: the bar takes
    // room under the browser instead of covering it, and none while hidden.
    browserColumn_ = new QWidget;
    auto *browserLayout = new QVBoxLayout(browserColumn_);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->setSpacing(0);
    browser_ = new CaptureBrowserView(library_, *sidebarVisibility_);
    browserLayout->addWidget(browser_, 1);
    noticeBar_ = new StatisticsNoticeBar(library_);
    noticeInset_ = new RevealInset(noticeBar_);
    browserLayout->addWidget(noticeInset_, 0);

    // The inspector starts below a clear band level with the browser's top bar.
    inspectorColumn_ = new QWidget;
    auto *inspectorLayout = new QVBoxLayout(inspectorColumn_);
    inspectorLayout->setContentsMargins(0, inspectorTopBand, 0, 0);
    inspectorLayout->setSpacing(0);
    inspectorLayout->addWidget(new InspectorView(library_), 1);
    inspectorColumn_->setMinimumWidth(inspectorMinimumWidth);
    inspectorColumn_->setMaximumWidth(inspectorMaximumWidth);

    splitter_->addWidget(sidebarColumn_);
    splitter_->addWidget(browserColumn_);
    splitter_->addWidget(inspectorColumn_);
    splitter_->setStretchFactor(sidebarIndex, 0);
    splitter_->setStretchFactor(browserIndex, 1);
    splitter_->setStretchFactor(inspectorIndex, 0);
    // Only the inspector closes by dragging: pulled past its minimum it
    // collapses, which stores it as hidden.
    splitter_->setCollapsible(inspectorIndex, true);
    splitter_->setSizes({sidebarIdealWidth, 1000, inspectorIdealWidth});
    connect(splitter_, &QSplitter::splitterMoved, this, &LibraryView::inspectorResized);

    connect(sidebarVisibility_, &SidebarVisibility::visibleChanged, sidebarColumn_, &QWidget::setVisible);
    connect(&library_.defaults(), &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(showInspectorKey))
            updateInspector();
    });
    updateInspector();

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &LibraryView::applicationStateChanged);
    connect(&library_, &LibraryViewModel::shouldAskAboutUsageStatisticsChanged, this, &LibraryView::updatePrompt);
    connect(&library_.analytics(), &Analytics::needsUsagePromptChanged, this, &LibraryView::updatePrompt);
    // The notice's inset follows the condition under which the bar draws.
    connect(&library_, &LibraryViewModel::showsStatisticsNoticeChanged, this, &LibraryView::updateNoticeInset);
    connect(&library_, &LibraryViewModel::shouldAskAboutUsageStatisticsChanged, this, &LibraryView::updateNoticeInset);
    updateNoticeInset();

    dialogs_ = new LibraryConfirmationDialogs(library_, this);
}

bool LibraryView::focusNextPrevChild(bool next)
{
    // One chain for the window: the sidebar, the browser (its top bar with
    // the search field, the section's controls, the captures) and the
    // inspector, each in reading order. Sections and inspector panes are
    // rebuilt as the user moves; the chain is worked out afresh each time.
    QList<QWidget *> chain;
    for (QWidget *column : {sidebarColumn_, browserColumn_, inspectorColumn_})
        chain += TabChain::stops(column);
    return TabChain::moveFocus(chain, next) || QWidget::focusNextPrevChild(next);
}

bool LibraryView::showsInspector() const
{
    const QString key = QString::fromLatin1(showInspectorKey);
    return !library_.defaults().contains(key) || library_.defaults().boolValue(key);
}

void LibraryView::updateInspector()
{
    const bool shown = showsInspector();
    if (shown == !inspectorColumn_->isHidden())
        return;
    inspectorColumn_->setVisible(shown);
    if (shown) {
        // A column collapsed by dragging comes back at its ideal width.
        QList<int> sizes = splitter_->sizes();
        if (sizes.value(inspectorIndex) < inspectorMinimumWidth) {
            const int total = sizes.value(browserIndex) + sizes.value(inspectorIndex);
            sizes[inspectorIndex] = inspectorIdealWidth;
            sizes[browserIndex] = std::max(0, total - inspectorIdealWidth);
            splitter_->setSizes(sizes);
        }
    }
}

void LibraryView::inspectorResized()
{
    if (inspectorColumn_->isHidden() || splitter_->sizes().value(inspectorIndex) > 0)
        return;
    library_.defaults().setBool(QString::fromLatin1(showInspectorKey), false);
}

LibraryView::~LibraryView()
{
    // Back to the model's own order once the browser is gone.
    if (commands_)
        commands_->setVisibleCaptures({});
}

void LibraryView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored from the dock or minimised state is not a new
    // appearance of the library view.
    if (event->spontaneous())
        return;
    library_.evaluateStatisticsNotice();
    // Commands that follow the visible order (a new collection from the
    // selection) read it from the browser while the library is shown.
    if (!commands_ && window()) {
        commands_ = window()->findChild<AppCommands *>();
        if (commands_)
            commands_->setVisibleCaptures([browser = QPointer<CaptureBrowserView>(browser_)] {
                return browser ? browser->shownCaptures() : QList<Capture>();
            });
    }
    // The sheet needs the window on screen first.
    QTimer::singleShot(0, this, &LibraryView::updatePrompt);
}

void LibraryView::updateNoticeInset()
{
    noticeInset_->setRevealed(library_.showsStatisticsNotice() && !library_.shouldAskAboutUsageStatistics());
}

void LibraryView::applicationStateChanged(Qt::ApplicationState state)
{
    // The view is discarded with a delay when another phase takes the
    // window; activation counts only while the library is open.
    if (state != Qt::ApplicationActive || library_.phase() != LibraryViewModel::Phase::library)
        return;
    library_.syncDesktopIfStale();
    library_.analytics().appDidBecomeActive();
}

void LibraryView::updatePrompt()
{
    const bool due = library_.shouldAskAboutUsageStatistics() && library_.analytics().needsUsagePrompt();
    if (!due) {
        if (promptSheet_)
            promptSheet_->close();
        return;
    }
    if (promptSheet_ || !isVisible())
        return;

    promptSheet_ = new QDialog(window());
    promptSheet_->setObjectName(QStringLiteral("usagePromptSheet"));
    promptSheet_->setWindowModality(Qt::WindowModal);
    promptSheet_->setAttribute(Qt::WA_DeleteOnClose);
    auto *sheetLayout = new QVBoxLayout(promptSheet_);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *prompt = new UsageStatisticsPrompt(library_);
    sheetLayout->addWidget(prompt);
    connect(prompt, &UsageStatisticsPrompt::dismissRequested, promptSheet_, &QDialog::accept);
    // However the sheet goes (a button, Escape, the window manager), the
    // question is not asked again in this run; the consent is whatever the
    // prompt stored.
    connect(promptSheet_, &QDialog::finished, this, [this] { library_.setShouldAskAboutUsageStatistics(false); });
    promptSheet_->open();
}

} // namespace glimora
