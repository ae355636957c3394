#pragma once

#include "library/library_view_model.h"
#include "library/source_summaries.h"
#include "model/container_color.h"
#include "model/library_view_mode.h"
#include "model/phosphor_icon.h"
#include "model/source_key.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_overview.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {


// The Sources screen: the library's captures grouped by where they came
// from (one group per website, the Desktop, and captures of unknown origin),
// as cards or rows that open the source's own capture list. The search text
// narrows the groups by their shown name, so the Desktop group is found by
// "Desktop Screenshots" in the interface language and never by its key.
//
// The groups are worked out when the view first shows and on a change of
// the language: here and now for a small library, else on a worker thread
// from a snapshot, the first view staying blank until they are in (at
// 50,000 captures that takes the worker about a tenth of a second, which
// would be one long event on the GUI thread). A change of the captures or
// their metadata has them worked out again on a worker, and the cards and
// rows follow by diff once the result is in (the scroll position, focus and
// hover stay). A result older than the latest request is dropped. Typing
// only filters what is already there.
class SourcesOverviewView : public QWidget {
    Q_OBJECT
public:
    struct Group {
        SourceKey key = SourceKey::unknown();
        QString name;
        PhosphorIcon icon = PhosphorIcon::globe;
        ContainerColor color = ContainerColor::grey;
        QString cardKey; // the identity of the source's own capture list
        LibraryViewModel::ProjectSummary summary;
        QList<Capture> previews;
    };
    enum class Screen { loading, noSources, noResults, overview };
    // Up to this many captures the groups are worked out on the GUI thread
    // (a few milliseconds), so that a small library shows them at once.
    static constexpr qsizetype inlineSummaryLimit = 2'000;

    explicit SourcesOverviewView(LibraryViewModel &library, QWidget *parent = nullptr);

    // What the browser passes in: the search field's text, the containers'
    // view mode and the namespace of container transitions (none under
    // reduce motion). Rebuilds only what changed.
    void setInputs(const QString &search, LibraryViewMode viewMode, const std::optional<QString> &transition);

    // A group's look, derived from its key, and its figures.
    static Group describe(const LibraryViewModel &library, const SourceSummary &source);
    // The indexes of `groups` whose name contains the trimmed query
    // (ignoring case), in order; all of them for an empty query.
    static QList<int> matching(const QList<Group> &groups, const QString &search);

    Screen screen() const { return screen_; }
    const QList<Group> &groups() const { return groups_; }
    // The groups shown now, in order.
    QList<Group> visibleGroups() const;
    ContainerOverview *overview() const { return overview_; }
    ContentUnavailableView *emptyState() const { return empty_; }
    // Opens a source's capture list, as a click on its card does.
    void open(const SourceKey &key);
    // True while groups worked out after a change are still to come.
    bool isUpdating() const { return isUpdating_; }
    // Where the groups are worked out after a change: a worker thread, or
    // what a test puts in its place to decide when they arrive.
    using Summarizer = std::function<QFuture<QList<SourceSummary>>(const SourceSnapshot &snapshot)>;
    void setSummarizer(Summarizer summarize) { summarize_ = std::move(summarize); }

Q_SIGNALS:
    // The groups worked out after a change are shown.
    void groupsUpdated();

private:
    // Works the groups out here and now.
    void reloadGroups();
    // Has the groups worked out again off the GUI thread after a change.
    void requestGroups();
    // Takes the groups of `summaries`; false when they are the ones shown.
    bool adopt(QList<SourceSummary> summaries);
    void apply(bool force);
    bool isDimmed(const SourceKey &key) const;
    QWidget *makeCard(int index);
    bool rebindCard(QWidget *card, int index);
    QWidget *makeRow(int index);
    bool rebindRow(QWidget *row, int index);

    LibraryViewModel &library_;
    QList<Group> groups_;
    QList<SourceSummary> summaries_;
    // Not read yet, or read for another language: the next apply() works
    // them out.
    bool groupsStale_ = true;
    // No groups were worked out yet: the view shows nothing until they are.
    bool hasRead_ = false;
    Summarizer summarize_ = summarizeSourcesInBackground;
    QFuture<QList<SourceSummary>> pending_;
    // Counts requests, so that only the latest one's result applies.
    quint64 requests_ = 0;
    bool isUpdating_ = false;
    QList<int> visible_;
    QString search_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    std::optional<QString> transition_;
    Screen screen_ = Screen::loading;
    QPointer<ContainerOverview> overview_;
    QPointer<ContentUnavailableView> empty_;
};

} // namespace glimora
