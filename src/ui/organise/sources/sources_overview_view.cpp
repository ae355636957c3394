/*
 * Groups the library's captures by source and shows them as cards or rows, or a message when there
 * are none to show. Capture and metadata changes go to requestGroups, which has a snapshot
 * summarised in the background; adopt turns the result into groups_, and apply filters these by
 * the search text and updates the widgets. visible_ holds indexes into groups_, so apply has to
 * run after groups_ is rebuilt. Cards and rows are addressed by their position in visible_, not in
 * groups_.
 */
#include "ui/organise/sources/sources_overview_view.h"

#include "foundation/localization.h"
#include "foundation/unfinished_future.h"
#include "library/future_outcome.h"
#include "services/metadata_store.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"

#include <QMenu>
#include <QVBoxLayout>

namespace glimora {

namespace {

// Nothing can be moved onto a source.
bool refuseDrop(const QStringList &)
{
    return false;
}

} // namespace

SourcesOverviewView::SourcesOverviewView(LibraryViewModel &library, QWidget *parent) : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&library_, &LibraryViewModel::capturesChanged, this, &SourcesOverviewView::requestGroups);
    connect(&library_, &LibraryViewModel::desktopCapturesChanged, this, &SourcesOverviewView::requestGroups);
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, &SourcesOverviewView::requestGroups);
    connect(&Localization::shared(), &Localization::bundleChanged, this, [this] {
        // The names and their order change with the language: the groups
        // are described again even where their figures stay.
        groupsStale_ = true;
        // For a large library apply clears groupsStale_ before the background read ends. If the
        // old summaries were still here, adopt would find equal figures, change nothing and leave
        // the names in the former language.
        summaries_.clear();
        apply(true);
    });
    // Forced, because a new selection changes which cards are dimmed while the list of visible
    // indexes stays the same.
    connect(&library_, &LibraryViewModel::sidebarSelectionChanged, this, [this] { apply(true); });
}

SourcesOverviewView::Group SourcesOverviewView::describe(const LibraryViewModel &library, const SourceSummary &source)
{
    Group group;
    group.key = source.key;
    group.name = library.sourceDisplayName(source.key);
    group.cardKey = QStringLiteral("source:") + sourceKeyID(source.key);
    switch (source.key.kind()) {
    case SourceKey::Case::host:
        group.icon = PhosphorIcon::globe;
        group.color = ContainerColor::grey;
        break;
    case SourceKey::Case::desktop:
        group.icon = PhosphorIcon::desktopTower;
        group.color = ContainerColor::teal;
        break;
    case SourceKey::Case::unknown:
        group.icon = PhosphorIcon::tray;
        group.color = ContainerColor::grey;
        break;
    }
    group.summary.captureCount = source.captureCount;
    group.summary.totalBytes = source.totalBytes;
    group.summary.lastUpdated = source.lastUpdated;
    group.previews = source.newest;
    return group;
}

QList<int> SourcesOverviewView::matching(const QList<Group> &groups, const QString &search)
{
    // A blank search matches every group. Otherwise names are compared without regard to case and
    // the order of groups is kept: with "example.org" and "Desktop", the search " DESK " gives the
    // index list {1}.
    const QString query = search.trimmed();
    QList<int> indexes;
    indexes.reserve(groups.size());
    for (int index = 0; index < groups.size(); ++index) {
        if (query.isEmpty() || groups[index].name.contains(query, Qt::CaseInsensitive))
            indexes.append(index);
    }
    return indexes;
}

QList<SourcesOverviewView::Group> SourcesOverviewView::visibleGroups() const
{
    QList<Group> shown;
    for (const int index : visible_)
        shown.append(groups_[index]);
    return shown;
}

void SourcesOverviewView::setInputs(const QString &search, LibraryViewMode viewMode,
                                    const std::optional<QString> &transition)
{
    const bool changed = search != search_ || viewMode != viewMode_ || transition != transition_;
    search_ = search;
    viewMode_ = viewMode;
    transition_ = transition;
    // Also forced when neither the overview nor a message exists yet, since unchanged inputs would
    // otherwise let apply return before building anything.
    apply(changed || !overview_ && !empty_);
}

void SourcesOverviewView::reloadGroups()
{
    // Whatever is on its way is older than this.
    cancelUnfinished(pending_);
    // Cancelling may come too late for a read that has already ended. The new number makes its
    // callback return early, which is also why isUpdating_ is reset here and not left to that
    // callback.
    ++requests_;
    isUpdating_ = false;
    summaries_.clear();
    adopt(summarizeSources(sourceSnapshot(library_, ContainerCard::previewLimit)));
    groupsStale_ = false;
    hasRead_ = true;
}

void SourcesOverviewView::requestGroups()
{
    // Groups never read are read when they are first shown.
    if (groupsStale_)
        return;
    cancelUnfinished(pending_);
    const quint64 request = ++requests_;
    isUpdating_ = true;
    pending_ = summarize_(sourceSnapshot(library_, ContainerCard::previewLimit));
    // The view may be gone when the result is in: the watcher goes with it
    // (`then(this, …)` would not: Qt 6.4 runs that continuation into a view
    // being destroyed), and the worker only ever reads its own snapshot.
    whenEnded(pending_, this, [this, request](FutureOutcome<QList<SourceSummary>> done) {
        // A superseded read must not touch isUpdating_, which by now belongs to the newer request.
        if (request != requests_)
            return;
        isUpdating_ = false;
        // A read that ended without a result leaves the groups on screen as they were and emits no
        // groupsUpdated.
        if (!done.result)
            return;
        // An empty library yields a list equal to the initial empty one, so adopt returns false.
        // The first read has to reach apply all the same, or the loading screen would never give
        // way to "No sources yet".
        const bool first = !hasRead_;
        hasRead_ = true;
        // New figures redraw the cards in view even where the same groups
        // stay at the same places.
        if (adopt(std::move(*done.result)) || first)
            apply(true);
        Q_EMIT groupsUpdated();
    });
}

bool SourcesOverviewView::adopt(QList<SourceSummary> summaries)
{
    // Returns whether groups_ was rebuilt. Equal summaries are enough to skip the work only while
    // the groups are not stale, as names can change without the figures.
    if (summaries == summaries_ && !groupsStale_)
        return false;
    summaries_ = std::move(summaries);
    groups_.clear();
    groups_.reserve(summaries_.size());
    for (const SourceSummary &source : std::as_const(summaries_))
        groups_.append(describe(library_, source));
    return true;
}

void SourcesOverviewView::apply(bool force)
{
    // Remembered before the flag is cleared below, so that the early return for an unchanged index
    // list is not taken after a reload.
    const bool reload = groupsStale_;
    if (reload) {
        // Up to the limit, counting both kinds of captures together, the groups are read at once
        // and can be shown in this same call. Above it they are read in the background; until then
        // the view shows loading, or the previous groups if there were any.
        if (library_.captures().size() + library_.desktopCaptures().size() <= inlineSummaryLimit) {
            reloadGroups();
        } else {
            // Cleared first, because requestGroups returns without doing anything while the groups
            // are stale.
            groupsStale_ = false;
            requestGroups();
        }
    }
    if (!hasRead_) {
        // Nothing to show yet, not even "No sources yet".
        screen_ = Screen::loading;
        delete empty_;
        delete overview_;
        return;
    }
    const QList<int> visible = matching(groups_, search_);
    if (!force && !reload && visible == visible_)
        return;
    // Stored before any widget is updated: the callbacks given to the overview look up their group
    // through visible_.
    visible_ = visible;

    // The order of the tests matters: without any groups the message is "No sources yet" even if a
    // search is typed, and "No results" appears only when groups exist but none matches.
    screen_ = groups_.isEmpty() ? Screen::noSources : visible_.isEmpty() ? Screen::noResults : Screen::overview;
    delete empty_;
    if (screen_ != Screen::overview) {
        delete overview_;
        if (screen_ == Screen::noSources) {
            empty_ = new ContentUnavailableView(QStringLiteral("globe"), localize(QStringLiteral("No sources yet")));
            empty_->addDescriptionLine(
                localize(QStringLiteral("When Glimora Pro knows where a capture came from, it appears here grouped by website.")));
        } else {
            empty_ = new ContentUnavailableView(QStringLiteral("magnifyingglass"), localize(QStringLiteral("No results")));
            empty_->addDescriptionLine(localize(QStringLiteral("No sources match your search.")));
        }
        layout()->addWidget(empty_);
        empty_->show();
        return;
    }
    if (overview_ && overview_->viewMode() == viewMode_) {
        // In place: the scroll position, hover and focus stay.
        overview_->setItems(int(visible_.size()));
        return;
    }
    // Reached when there is no overview yet or the view mode has changed; the mode is given at
    // construction, so a new overview is built.
    delete overview_;
    overview_ = new ContainerOverview(
        int(visible_.size()), viewMode_, [this](int index) { return makeCard(index); },
        [this](int index) { return makeRow(index); });
    overview_->setRebinders([this](QWidget *card, int index) { return rebindCard(card, index); },
                            [this](QWidget *row, int index) { return rebindRow(row, index); });
    overview_->setItemKey([this](int index) { return groups_[visible_[index]].cardKey; });
    layout()->addWidget(overview_);
    overview_->show();
}

bool SourcesOverviewView::isDimmed(const SourceKey &key) const
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    const std::optional<SourceKey> selected = selection ? selection->sourceKey() : std::nullopt;
    // Nothing is dimmed unless a source is selected; then every source but that one is.
    return selected && *selected != key;
}

void SourcesOverviewView::open(const SourceKey &key)
{
    // Opening only sets the library's selection. This view hears of it through
    // sidebarSelectionChanged, like any other change of selection.
    library_.setSidebarSelection(SidebarItem::source(key));
}

QWidget *SourcesOverviewView::makeCard(int index)
{
    // The values here are placeholders; rebindCard fills in the real ones, so new and reused cards
    // share one path.
    auto *card = new ContainerCard(QString(), PhosphorIcon::globe, Palette::accent(), {}, {}, QString(), std::nullopt, false,
                                   refuseDrop, [](QMenu &) {});
    card->setClock(&library_.clock());
    rebindCard(card, index);
    connect(card, &QAbstractButton::clicked, this, [this, card] {
        // The position is read from the card at the time of the click, because rebinding can give
        // the same card another source. The range check covers a list that has become shorter
        // since.
        const int shown = card->property("sourceIndex").toInt();
        if (shown >= 0 && shown < visible_.size())
            open(groups_[visible_[shown]].key);
    });
    return card;
}

bool SourcesOverviewView::rebindCard(QWidget *widget, int index)
{
    auto *card = qobject_cast<ContainerCard *>(widget);
    if (!card || index < 0 || index >= visible_.size())
        return false;
    const Group &group = groups_[visible_[index]];
    // The key is copied, since the menu callback may run after groups_ has been rebuilt and the
    // reference to the group is gone.
    const SourceKey key = group.key;
    card->rebind(group.name, group.icon, accentColor(group.color), group.previews, group.summary,
                 group.cardKey, transition_, isDimmed(key), refuseDrop, [this, key](QMenu &menu) {
                     menu.addAction(localize(QStringLiteral("Open")), this, [this, key] { open(key); });
                 });
    card->setProperty("sourceIndex", index);
    return true;
}

QWidget *SourcesOverviewView::makeRow(int index)
{
    auto *row = new ContainerRow(QString(), PhosphorIcon::globe, Palette::accent(), {}, std::nullopt, [](QMenu &) {});
    row->setClock(&library_.clock());
    rebindRow(row, index);
    connect(row, &QAbstractButton::clicked, this, [this, row] {
        const int shown = row->property("sourceIndex").toInt();
        if (shown >= 0 && shown < visible_.size())
            open(groups_[visible_[shown]].key);
    });
    return row;
}

bool SourcesOverviewView::rebindRow(QWidget *widget, int index)
{
    auto *row = qobject_cast<ContainerRow *>(widget);
    // Returning false reports that this widget cannot show the item: it is not a row, or the
    // position lies outside the visible list.
    if (!row || index < 0 || index >= visible_.size())
        return false;
    const Group &group = groups_[visible_[index]];
    const SourceKey key = group.key;
    row->rebind(group.name, group.icon, accentColor(group.color), group.summary, std::nullopt,
                [this, key](QMenu &menu) {
                    menu.addAction(localize(QStringLiteral("Open")), this, [this, key] { open(key); });
                });
    // Must follow each rebind, as the click handler set up in makeRow finds its source through
    // this property.
    row->setProperty("sourceIndex", index);
    return true;
}

} // namespace glimora
