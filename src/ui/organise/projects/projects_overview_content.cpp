/*
 * Shows the library's projects as cards or rows, or an explanation when none match. Each setInputs
 * call searches, filters and sorts the projects into the shown_ snapshot, then updates the
 * existing overview, builds a new one or switches to the empty state. Cards and rows carry their
 * position in the "overviewIndex" property, and their clicks and menus look that position up in
 * shown_ at the moment of use. The property and the snapshot therefore have to change together.
 */
#include "ui/organise/projects/projects_overview_content.h"

#include "foundation/localization.h"
#include "model/capture_date.h"
#include "model/container_color.h"
#include "model/container_icon.h"
#include "platform/desktop_integration.h"
#include "services/metadata_store.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"
#include "ui/organise/projects/project_actions_menu.h"

#include <QMenu>
#include <QVBoxLayout>

namespace glimora {

ProjectsOverviewContent::ProjectsOverviewContent(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

ProjectsOverviewContent::~ProjectsOverviewContent() = default;

ContainerOverview *ProjectsOverviewContent::overview() const
{
    return overview_;
}

ContentUnavailableView *ProjectsOverviewContent::emptyState() const
{
    return emptyState_;
}

// Null is allowed and makes desktop() fall back to the system integration.
void ProjectsOverviewContent::setDesktopIntegration(DesktopIntegration *desktop)
{
    desktop_ = desktop;
}

// An integration that was set wins; otherwise the system one is created on first need and reused
// afterwards.
DesktopIntegration &ProjectsOverviewContent::desktop()
{
    if (!desktop_) {
        if (!systemDesktop_)
            systemDesktop_ = std::make_unique<SystemDesktopIntegration>();
        return *systemDesktop_;
    }
    return *desktop_;
}

// The search runs first, and the library then filters and orders what is left. Surrounding spaces
// and case are ignored, so " web " finds "Website", and a search of spaces alone keeps every
// project.
QList<Project> ProjectsOverviewContent::shownProjects(const LibraryViewModel &library, const QString &search,
                                                      ProjectFilter filter, ProjectSort sort)
{
    const QString trimmed = search.trimmed();
    QList<Project> matching;
    for (const Project &project : library.projects()) {
        // Only the name is searched, never the project's captures.
        if (trimmed.isEmpty() || project.name.contains(trimmed, Qt::CaseInsensitive))
            matching.append(project);
    }
    return library.sortedProjects(matching, filter, sort);
}

// Must build the same form as selectedKey, because setInputs compares the two: a project named
// Work gives "project:Work" in both.
QString ProjectsOverviewContent::cardKey(const Project &project)
{
    return QStringLiteral("project:") + project.name;
}

// Empty when nothing, or something other than a project, is selected; no card is dimmed then.
std::optional<QString> ProjectsOverviewContent::selectedKey(const LibraryViewModel &library)
{
    const auto &selection = library.sidebarSelection();
    if (selection && selection->kind() == SidebarItem::Case::project)
        return QStringLiteral("project:") + selection->projectName().value_or(QString());
    return std::nullopt;
}

// The list is rebuilt from shown_ on each call, so a reference kept from an earlier call sees its
// contents replaced.
const QList<Project> &ProjectsOverviewContent::projects() const
{
    projects_.clear();
    for (const Shown &shown : shown_)
        projects_.append(shown.project);
    return projects_;
}

void ProjectsOverviewContent::setInputs(const Inputs &inputs)
{
    const QList<Project> projects = shownProjects(library_, inputs.search, inputs.filter, inputs.sort);
    const QHash<QString, LibraryViewModel::ProjectSummary> summaries = library_.projectSummaries();
    const std::optional<QString> selected = selectedKey(library_);
    QList<Shown> shown;
    shown.reserve(projects.size());
    for (const Project &project : projects) {
        const ContainerAppearance look = library_.metadata().appearanceForProject(project.url).value_or(ContainerAppearance());
        // With A selected, A stays clear and B is dimmed. If the search or filter hides A, all the
        // shown projects are dimmed. A project without a summary gets a default one.
        shown.append({project, look, summaries.value(project.name), selected.has_value() && *selected != cardKey(project)});
    }
    // Previews follow the captures, which may have changed with anything else.
    previews_.reset();

    // Has to be worked out before inputs_ is overwritten, or the comparison would always hold.
    // Search, filter and sort are left out because they change only which items are shown, not how
    // the overview is built.
    const bool sameBody = inputs.viewMode == inputs_.viewMode && inputs.transition == inputs_.transition;
    inputs_ = inputs;
    // shown_ must hold the new projects before the overview is touched, since its callbacks read
    // from it; the old list is kept only to detect a change.
    const QList<Shown> previous = std::exchange(shown_, shown);

    if (shown_.isEmpty()) {
        // Deleting a child widget also takes it out of the layout, so the empty state does not
        // share the space with it.
        delete overview_;
        showEmptyState(!inputs.search.trimmed().isEmpty());
        return;
    }
    delete emptyState_;
    emptyForSearch_.reset();

    if (overview_ && sameBody) {
        // In place: cards and rows in view show their projects again,
        // following them where they moved (a change of dimming alone
        // animates); the scroll position, hover and focus stay.
        if (previous != shown_)
            overview_->setItems(int(shown_.size()));
        return;
    }

    // Reached when there is no overview yet, or when the view mode or transition differs from the
    // last call.
    delete overview_;
    overview_ = new ContainerOverview(
        int(shown_.size()), inputs_.viewMode, [this](int index) { return makeCard(index); },
        [this](int index) { return makeRow(index); });
    overview_->setRebinders([this](QWidget *card, int index) { return rebindCard(card, index); },
                            [this](QWidget *row, int index) { return rebindRow(row, index); });
    // The key comes from the name and not the position, so a project that moves from index 3 to
    // index 0 keeps its key.
    overview_->setItemKey([this](int index) { return cardKey(shown_[index].project); });
    layout()->addWidget(overview_);
    overview_->show();
}

void ProjectsOverviewContent::showEmptyState(bool searching)
{
    // The same view stays while the reason is the same, for example when one unmatched search
    // replaces another. Going from an unmatched filter to an unmatched search builds a new one.
    if (emptyState_ && emptyForSearch_ == searching)
        return;
    delete emptyState_;
    emptyForSearch_ = searching;
    emptyState_ = new ContentUnavailableView(searching ? QStringLiteral("magnifyingglass") : QStringLiteral("folder"), {});
    emptyState_->addDescriptionLine({});
    // Captures the reason by value and localizes inside, so the texts can be made again after this
    // function has returned.
    emptyState_->followLanguage([searching]() -> ContentUnavailableView::Texts {
        if (searching)
            return {localize(QStringLiteral("No results")), {localize(QStringLiteral("No Projects match your search."))}, {}};
        return {localize(QStringLiteral("Nothing to show")), {localize(QStringLiteral("No Projects match this filter."))}, {}};
    });
    layout()->addWidget(emptyState_);
    emptyState_->show();
}

// The first card after a setInputs call fetches the previews of all projects at once and the
// others reuse them. Rows never ask, so the list mode does not fetch them.
QList<Capture> ProjectsOverviewContent::previewCaptures(const Project &project)
{
    // The model keeps them until the captures change.
    if (!previews_)
        previews_ = library_.newestProjectCaptures(ContainerCard::previewLimit);
    return previews_->value(project.name);
}

// An index outside the snapshot leaves the menu empty.
void ProjectsOverviewContent::buildMenu(QMenu &menu, int index)
{
    if (index >= 0 && index < shown_.size())
        buildProjectActionsMenu(menu, library_, desktop(), shown_[index].project);
}

QWidget *ProjectsOverviewContent::makeCard(int index)
{
    const Shown &item = shown_[index];
    const Project project = item.project;
    LibraryViewModel *model = &library_;
    // The menu follows the project the card shows when it opens.
    const auto shownBy = std::make_shared<QPointer<ContainerCard>>();
    // The menu callback is needed before the card's address is known, so it goes through a shared
    // holder that is filled right after construction. The holder's QPointer turns null if the card
    // is destroyed.
    auto *card = new ContainerCard(
        project.name, phosphorIcon(item.look.icon), accentColor(item.look.color), previewCaptures(project),
        item.summary, cardKey(project), inputs_.transition, item.isDimmed,
        [model, name = project.name](const CaptureDrop::Dropped &dropped) {
            // The project name is copied into the drop action, so a card that comes to show
            // another project needs a new action; rebindCard supplies it.
            return CaptureDrop::moveDropped(*model, dropped, name);
        },
        [this, shownBy](QMenu &menu) {
            if (*shownBy)
                buildMenu(menu, (*shownBy)->property("overviewIndex").toInt());
        });
    *shownBy = card;
    card->setClock(&library_.clock());
    card->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    card->setProperty("overviewIndex", index);
    // Connected once for the card's lifetime. Because the index is read at the click, the
    // connection stays right after the card is rebound to another project.
    connect(card, &QAbstractButton::clicked, this, [this, card] {
        const int shownIndex = card->property("overviewIndex").toInt();
        if (shownIndex >= 0 && shownIndex < shown_.size())
            library_.setSidebarSelection(SidebarItem::project(shown_[shownIndex].project.name));
    });
    return card;
}

// Returns false, leaving the widget untouched, when it is not a card or the index is out of range.
bool ProjectsOverviewContent::rebindCard(QWidget *widget, int index)
{
    auto *card = qobject_cast<ContainerCard *>(widget);
    if (!card || index < 0 || index >= shown_.size())
        return false;
    const Shown &item = shown_[index];
    const Project project = item.project;
    LibraryViewModel *model = &library_;
    card->rebind(project.name, phosphorIcon(item.look.icon), accentColor(item.look.color),
                 previewCaptures(project), item.summary, cardKey(project), inputs_.transition, item.isDimmed,
                 [model, name = project.name](const CaptureDrop::Dropped &dropped) {
                     return CaptureDrop::moveDropped(*model, dropped, name);
                 },
                 [this, card](QMenu &menu) { buildMenu(menu, card->property("overviewIndex").toInt()); });
    // Clicks and the menu follow this index, so it must change along with the project on display.
    card->setProperty("overviewIndex", index);
    return true;
}

// The row starts with placeholder values and rebindRow fills it, so creation and reuse share one
// path. The click is connected here and not in rebindRow, where each reuse would add another
// connection.
QWidget *ProjectsOverviewContent::makeRow(int index)
{
    auto *row = new ContainerRow(QString(), PhosphorIcon::folder, Palette::accent(), {}, std::nullopt, nullptr);
    row->setClock(&library_.clock());
    rebindRow(row, index);
    connect(row, &QAbstractButton::clicked, this, [this, row] {
        const int shownIndex = row->property("overviewIndex").toInt();
        if (shownIndex >= 0 && shownIndex < shown_.size())
            library_.setSidebarSelection(SidebarItem::project(shown_[shownIndex].project.name));
    });
    return row;
}

bool ProjectsOverviewContent::rebindRow(QWidget *widget, int index)
{
    auto *row = qobject_cast<ContainerRow *>(widget);
    if (!row || index < 0 || index >= shown_.size())
        return false;
    const Shown &item = shown_[index];
    const Project project = item.project;
    LibraryViewModel *model = &library_;
    // Rows have no previews, no key and are never dimmed.
    row->rebind(project.name, phosphorIcon(item.look.icon), accentColor(item.look.color), item.summary,
                ContainerRow::DropAction([model, name = project.name](const CaptureDrop::Dropped &dropped) {
                    return CaptureDrop::moveDropped(*model, dropped, name);
                }),
                [this, row](QMenu &menu) { buildMenu(menu, row->property("overviewIndex").toInt()); });
    row->setProperty("overviewIndex", index);
    row->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    return true;
}

} // namespace glimora
