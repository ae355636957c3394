/*
 * Builds the columns of the capture browser: a header on top, then a capture list, an overview of
 * containers or one of the smart tabs. Constructors stack the widgets into column_ and connect
 * them, and refresh() then fills them from the browser and the library view model. A user's choice
 * travels the other way: the widget's signal calls a setter on the browser or the model, and the
 * widgets take the resulting value at the next refresh. Building must therefore come before
 * refreshing, since refresh() uses the pointers that the build steps set.
 */
#include "ui/browser/browser_section.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "model/container_icon.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "ui/browser/browser_chip_bar.h"
#include "ui/browser/browser_divider.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_controls.h"
#include "ui/browser/container_overview_content.h"
#include "ui/browser/fit_or_nothing_label.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/kit/flow_layout.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit/view_mode_switch.h"
#include "ui/organise/duplicates/duplicates_review_view.h"
#include "ui/organise/sources/sources_overview_view.h"
#include "ui/organise/rules/rules_view.h"
#include "ui/organise/collections/collections_overview_content.h"
#include "ui/organise/projects/projects_overview_content.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

namespace glimora {

namespace {

const std::vector<LibraryViewMode> allModes{LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list};

bool matchesName(const QString &name, const QString &search)
{
    const QString trimmed = search.trimmed();
    return trimmed.isEmpty() || name.contains(trimmed, Qt::CaseInsensitive);
}

// The row with a view-mode switch at its trailing end, under the overview headers.
QWidget *switchRow(ViewModeSwitch *modeSwitch, QWidget *leading = nullptr)
{
    // The row has no parent yet; it gets one when the caller adds it to a layout.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(CaptureBrowserView::horizontalPadding, 12, CaptureBrowserView::horizontalPadding, 12);
    layout->setSpacing(10);
    // One of the two must fill the row, as the stretch is what pushes the switch to the trailing
    // end when there is no leading widget.
    if (leading)
        layout->addWidget(leading, 1);
    else
        layout->addStretch(1);
    layout->addWidget(modeSwitch);
    return row;
}

} // namespace

// ---- BrowserSection ----------------------------------------------------------

BrowserSection::BrowserSection(CaptureBrowserView &browser, QWidget *parent) : QWidget(parent), browser_(browser)
{
    // Subclasses append to this layout from top to bottom, so the order of their calls is the
    // order on screen.
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

LibraryViewModel &BrowserSection::library() const
{
    return browser_.library();
}

void BrowserSection::addHeader(bool showsSubtitle)
{
    header_ = new BrowserSectionHeader(library(), showsSubtitle);
    column_->addWidget(header_);
}

void BrowserSection::addCaptureList(bool desktop)
{
    // Default values are enough here because refreshCaptureList() replaces them with the browser's
    // choices. Everything below goes to the layout column_ points at when this runs, which
    // SmartSectionView relies on to place the list inside its exchangeable content.
    CaptureControls::Values values;
    controls_ = new CaptureControls(values);
    chipBar_ = new BrowserChipBar(controls_);
    column_->addWidget(chipBar_);
    column_->addWidget(new BrowserDivider);
    area_ = new CaptureArea(library(), desktop ? CaptureArea::Kind::desktop : CaptureArea::Kind::captures,
                            [this] { browser_.setFilter(CaptureFilter::all); });
    column_->addWidget(area_, 1);

    // A chip reports only a string, and whether it names a cleanup bucket or a capture filter
    // depends on the selection. The selection is read at the time of the click, so the same chip
    // bar serves both Cleanup and the other sections. An id that does not parse changes nothing.
    connect(chipBar_, &BrowserChipBar::chipChosen, this, [this](const QString &id) {
        if (library().sidebarSelection() && library().sidebarSelection()->smartSection() == SmartSection::cleanup) {
            if (const auto bucket = fromRaw<CleanupBucket>(id))
                browser_.setCleanupBucket(*bucket);
        } else if (const auto filter = fromRaw<CaptureFilter>(id)) {
            browser_.setFilter(*filter);
        }
    });
    // The controls keep no authority over these choices: the browser stores them, and
    // refreshCaptureList() hands them back through setValues.
    connect(controls_, &CaptureControls::refineTimeChosen, this, [this](std::optional<TimeGroup> time) { browser_.setRefineTime(time); });
    connect(controls_, &CaptureControls::refineShapeChosen, this, [this](std::optional<CaptureShape> shape) { browser_.setRefineShape(shape); });
    connect(controls_, &CaptureControls::sortChosen, this, [this](CaptureSort sort) { browser_.setSort(sort); });
    connect(controls_, &CaptureControls::viewModeChosen, this, [this](LibraryViewMode mode) { browser_.setViewMode(mode); });
}

void BrowserSection::refreshCaptureList()
{
    // Needs addCaptureList() to have run, because chipBar_, controls_ and area_ are used without a
    // check. Choices and lists both come from the browser, so chips, pickers and captures describe
    // the same state.
    const BrowserPipeline::Choices choices = browser_.choices();
    const BrowserPipeline::Lists &lists = browser_.lists();
    const bool cleanup = library().sidebarSelection() && library().sidebarSelection()->smartSection() == SmartSection::cleanup;
    // Outside Cleanup these zeros fill the argument, and the browser is not asked for its cleanup
    // counts at all.
    const std::array<qsizetype, 4> none{};
    // The memo belongs to the section, so filter counts outlive a single refresh. It also outlives
    // a rebuild of the smart content, which is harmless because it is keyed on the list and the
    // stored kinds, not on the widgets.
    chipBar_->setChips(BrowserPipeline::headerChips(library(), choices, lists.refined,
                                                    cleanup ? browser_.cleanupCounts() : none, browser_.storedKinds(),
                                                    &filterCounts_));
    controls_->setValues({BrowserPipeline::showsRefineControls(library().sidebarSelection()), choices.refineTime,
                          choices.refineShape, choices.sort, browser_.viewMode()});
    area_->update(lists, choices.filter, browser_.viewMode());
}

// ---- CapturesSection -------------------------------------------------------------

CapturesSection::CapturesSection(CaptureBrowserView &browser, QWidget *parent) : BrowserSection(browser, parent)
{
    addHeader(true);
    addCaptureList(false);
}

void CapturesSection::refresh()
{
    header_->refresh();
    refreshCaptureList();
}

// ---- DesktopSection --------------------------------------------------------------

DesktopSection::DesktopSection(CaptureBrowserView &browser, QWidget *parent) : BrowserSection(browser, parent)
{
    addHeader(true);
    addCaptureList(true);
}

std::optional<SectionAction> DesktopSection::action() const
{
    LibraryViewModel &model = library();
    SectionAction action;
    action.title = localize(QStringLiteral("Sync Now"));
    action.icon = PhosphorIcon::arrowsClockwise;
    action.help = localize(QStringLiteral("Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open."));
    action.isBusy = model.isSyncingDesktop();
    // The last sync result takes precedence, even while another sync is running. Without a result,
    // the text about auto-sync appears only when idle, so a first sync in progress leaves the
    // status unset.
    if (model.desktopSyncResult())
        action.status = *model.desktopSyncResult();
    else if (!model.isSyncingDesktop())
        action.status = QStringLiteral("Auto-sync on");
    // The capture refers to the view model itself and not to this section or the local name, so
    // the closure stays usable after action() returns, for as long as the model lives.
    action.perform = [&model] { model.syncDesktop(true, true); };
    return action;
}

void DesktopSection::refresh()
{
    // The action is built anew each time because its busy flag and status are plain values that
    // would otherwise go stale.
    header_->refresh(action());
    refreshCaptureList();
}

// ---- ProjectsSection -------------------------------------------------------------

ProjectsSection::ProjectsSection(CaptureBrowserView &browser, QWidget *parent) : BrowserSection(browser, parent)
{
    addHeader(true);
    auto *pickers = new QWidget;
    auto *pickerRow = new FlowLayout(10, pickers);
    sort_ = new MenuPickerButton(
        [] { return localize(QStringLiteral("Sort by")); },
        [] {
            QStringList sorts;
            // A row number doubles as the enum value: int(sort) selects the row and
            // ProjectSort(row) turns it back. This holds only while allCases yields the cases in
            // the order of their values, starting at 0 without gaps.
            for (const ProjectSort sort : allCases<ProjectSort>())
                sorts.append(title(sort));
            return sorts;
        },
        int(browser.projectSort()));
    viewMode_ = new ViewModeSwitch(browser.containerViewMode(), allModes);
    pickerRow->addWidget(sort_);
    pickerRow->addWidget(viewMode_);
    chipBar_ = new BrowserChipBar(pickers);
    column_->addWidget(chipBar_);
    column_->addWidget(new BrowserDivider);
    overview_ = new ProjectsOverviewContent(library());
    column_->addWidget(overview_, 1);

    // The ids are the raw values that refresh() puts into the chips, so they convert back to the
    // filter they came from.
    connect(chipBar_, &BrowserChipBar::chipChosen, this, [this](const QString &id) {
        if (const auto filter = fromRaw<ProjectFilter>(id))
            browser_.setProjectFilter(*filter);
    });
    connect(sort_, &MenuPickerButton::currentChanged, this, [this](int row) { browser_.setProjectSort(ProjectSort(row)); });
    connect(viewMode_, &ViewModeSwitch::modeChanged, this, [this](LibraryViewMode mode) { browser_.setContainerViewMode(mode); });
}

void ProjectsSection::refresh()
{
    LibraryViewModel &model = library();
    SectionAction action{localize(QStringLiteral("New Project")), PhosphorIcon::plus,
                         localize(QStringLiteral("New Project (⇧⌘N)")), false, std::nullopt, [&model] {
                             // The phase is tested when the action is performed, not when
                             // refresh() builds it, so a header built earlier cannot open the
                             // dialog outside the library phase.
                             if (model.phase() == LibraryViewModel::Phase::library)
                                 model.setActiveModal(LibraryViewModel::Modal::newProject());
                         }};
    header_->refresh(action);

    // The array has four entries and is indexed by the filter's numeric value below. A new
    // ProjectFilter case needs a larger array and a matching count, or the index runs past the
    // end.
    const std::array<qsizetype, 4> counts = BrowserPipeline::projectFilterCounts(model, browser_.now());
    QList<BrowserPipeline::HeaderChip> chips;
    for (const ProjectFilter filter : allCases<ProjectFilter>())
        chips.append({rawValue(filter), title(filter), QString(), counts[size_t(filter)], filter == browser_.projectFilter()});
    chipBar_->setChips(chips);
    sort_->setCurrent(int(browser_.projectSort()));
    viewMode_->setMode(browser_.containerViewMode());

    // Unlike the capture area, which is given finished lists, the overview receives the search
    // text and the choices themselves.
    overview_->setInputs({model.searchText(), browser_.projectFilter(), browser_.projectSort(), browser_.containerViewMode(),
                       browser_.transitionNamespace()});
}

// ---- CollectionsSection -------------------------------------------------------------

CollectionsSection::CollectionsSection(CaptureBrowserView &browser, QWidget *parent) : BrowserSection(browser, parent)
{
    addHeader(true);
    viewMode_ = new ViewModeSwitch(browser.containerViewMode(), allModes);
    // There are no filter chips or sort picker here, so the switch gets a row of its own instead
    // of a place in a chip bar.
    column_->addWidget(switchRow(viewMode_));
    column_->addWidget(new BrowserDivider);
    overview_ = new CollectionsOverviewContent(library());
    column_->addWidget(overview_, 1);
    connect(viewMode_, &ViewModeSwitch::modeChanged, this, [this](LibraryViewMode mode) { browser_.setContainerViewMode(mode); });
}

void CollectionsSection::refresh()
{
    LibraryViewModel &model = library();
    SectionAction action{localize(QStringLiteral("New Collection")), PhosphorIcon::plus,
                         localize(QStringLiteral("New Collection (⌥⌘N)")), false, std::nullopt, [&model] {
                             // As with new projects, the phase is checked at the moment of use; in
                             // any other phase the action does nothing.
                             if (model.phase() == LibraryViewModel::Phase::library)
                                 model.setActiveModal(LibraryViewModel::Modal::newCollection());
                         }};
    header_->refresh(action);
    viewMode_->setMode(browser_.containerViewMode());

    overview_->setContent(model.searchText(), browser_.containerViewMode(), browser_.transitionNamespace());
}

// ---- SmartSectionView -------------------------------------------------------------

std::optional<SectionAction> SmartSectionView::actionFor(LibraryViewModel &library, SmartSection section)
{
    switch (section) {
    case SmartSection::duplicates:
        return SectionAction{localize(QStringLiteral("Check Again")), PhosphorIcon::arrowsClockwise,
                             localize(QStringLiteral("Compare your captures again")), library.isFindingDuplicates(),
                             std::nullopt, [&library] { library.refreshDuplicates(true); }};
    case SmartSection::rules:
        return SectionAction{localize(QStringLiteral("New Rule")), PhosphorIcon::plus,
                             localize(QStringLiteral("Write a new rule")), false, std::nullopt,
                             [&library] { library.setActiveModal(LibraryViewModel::Modal::editRule()); }};
    // These sections have no header action. They are listed by name instead of under a default, so
    // that a compiler can warn when a new SmartSection is not handled.
    case SmartSection::unorganised:
    case SmartSection::cleanup:
    case SmartSection::sources:
        break;
    }
    return std::nullopt;
}

// The starting tab falls back to Unorganised in two cases: when nothing is selected, and when the
// selection is not a smart section. It must be settled before the body runs, as both the tab bar
// and buildContent() read it.
SmartSectionView::SmartSectionView(CaptureBrowserView &browser, QWidget *parent)
    : BrowserSection(browser, parent),
      tab_(browser.library().sidebarSelection().value_or(SidebarItem::smart(SmartSection::unorganised)).smartSection().value_or(SmartSection::unorganised))
{
    // The header's own subtitle is off because this section places one below the tabs.
    addHeader(false);
    // Choosing a tab only moves the sidebar selection. The content is exchanged in refresh(), so a
    // selection made elsewhere takes the same path.
    tabs_ = new SmartTabBar(tab_, [this](SmartSection section) { library().setSidebarSelection(SidebarItem::smart(section)); });
    auto *tabRow = new QWidget;
    auto *tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(CaptureBrowserView::horizontalPadding, 10, CaptureBrowserView::horizontalPadding, 0);
    tabLayout->addWidget(tabs_);
    tabLayout->addStretch(1);
    column_->addWidget(tabRow);
    subtitle_ = new FitOrNothingLabel;
    auto *subtitleRow = new QWidget;
    auto *subtitleLayout = new QHBoxLayout(subtitleRow);
    subtitleLayout->setContentsMargins(CaptureBrowserView::horizontalPadding, 8, CaptureBrowserView::horizontalPadding, 0);
    subtitleLayout->addWidget(subtitle_);
    column_->addWidget(subtitleRow);
    buildContent();
}

void SmartSectionView::buildContent()
{
    // Deleting the content also deletes its child widgets, so the pointers to them must be cleared
    // at once. refresh() tests area_ and sources_ to learn which kind of content exists, and a
    // stale pointer would send it to a destroyed widget. The header, tabs and subtitle lie outside
    // the content and survive.
    delete content_;
    chipBar_ = nullptr;
    controls_ = nullptr;
    area_ = nullptr;
    sources_ = nullptr;
    viewMode_ = nullptr;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The capture list helpers add to the section's column: point them at the content.
    QVBoxLayout *sectionColumn = std::exchange(column_, layout);
    switch (tab_) {
    case SmartSection::unorganised:
    case SmartSection::cleanup:
        addCaptureList(false);
        break;
    case SmartSection::sources:
        viewMode_ = new ViewModeSwitch(browser_.containerViewMode(), allModes);
        connect(viewMode_, &ViewModeSwitch::modeChanged, this, [this](LibraryViewMode mode) { browser_.setContainerViewMode(mode); });
        layout->addWidget(switchRow(viewMode_));
        layout->addWidget(new BrowserDivider);
        sources_ = new SourcesOverviewView(library());
        layout->addWidget(sources_, 1);
        break;
    // Duplicates and Rules set neither area_ nor sources_, so refresh() updates only the header
    // and subtitle around them.
    case SmartSection::duplicates:
        layout->addSpacing(12);
        layout->addWidget(new BrowserDivider);
        layout->addWidget(new DuplicatesView(library()), 1);
        break;
    case SmartSection::rules:
        layout->addSpacing(12);
        layout->addWidget(new BrowserDivider);
        layout->addWidget(new RulesView(library()), 1);
        break;
    }
    // The section's column must be back in place before the next line, which would otherwise add
    // the content to its own layout.
    column_ = sectionColumn;
    content_ = content;
    column_->addWidget(content, 1);
    // On a rebuild the section may already be on screen; showing the content explicitly makes it
    // visible before refresh() starts the fade.
    content->show();
}

void SmartSectionView::refresh()
{
    LibraryViewModel &model = library();
    // A selection that is not a smart section keeps the current tab, so the content is not rebuilt
    // when the selection has moved elsewhere.
    const SmartSection tab =
        model.sidebarSelection() && model.sidebarSelection()->smartSection() ? *model.sidebarSelection()->smartSection() : tab_;
    // The exchange comes first so that the code below fills the new widgets in the same pass.
    // Going from Cleanup to Sources, buildContent() leaves area_ null and sets sources_, and the
    // second branch further down then runs.
    if (tab != tab_) {
        tab_ = tab;
        tabs_->setSelection(tab_);
        buildContent();
        // This has to follow buildContent(), which replaces the widget content_ points to.
        fadeIn(content_);
        fadeIn(subtitle_);
    }
    header_->refresh(actionFor(model, tab_));
    subtitle_->setText(model.sidebarSubtitle(model.sidebarSelection()));
    if (area_) {
        refreshCaptureList();
    } else if (sources_) {
        viewMode_->setMode(browser_.containerViewMode());
        sources_->setInputs(model.searchText(), browser_.containerViewMode(), browser_.transitionNamespace());
    }
}

// ---- BrowserStateSection ---------------------------------------------------------

BrowserStateSection::BrowserStateSection(CaptureBrowserView &browser, QWidget *content, QWidget *parent)
    : BrowserSection(browser, parent), content_(content)
{
    // Adding the widget to the layout makes this section its parent, so it is destroyed along with
    // the section. The content must not be null, and no header is created here.
    column_->addWidget(content, 1);
    content->show();
}

} // namespace glimora
