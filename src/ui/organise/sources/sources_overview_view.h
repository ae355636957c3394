#pragma once

#include "library/library_view_model.h"
#include "model/container_color.h"
#include "model/library_view_mode.h"
#include "model/phosphor_icon.h"
#include "model/source_key.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_overview.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace glimora {


// The Sources screen: the library's captures grouped by where they came
// from (one group per website, the Desktop, and captures of unknown origin),
// as cards or rows that open the source's own capture list. The search text
// narrows the groups by their shown name, so the Desktop group is found by
// "Desktop Screenshots" in the interface language and never by its key.
//
// The groups are read from the model once per change of the captures, their
// metadata or the language; typing only filters what is already there.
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
    enum class Screen { noSources, noResults, overview };

    explicit SourcesOverviewView(LibraryViewModel &library, QWidget *parent = nullptr);

    // What the browser passes in: the search field's text, the containers'
    // view mode and the namespace of container transitions (none under
    // reduce motion). Rebuilds only what changed.
    void setInputs(const QString &search, LibraryViewMode viewMode, const std::optional<QString> &transition);

    // A group's look, derived from its key.
    static Group describe(const LibraryViewModel &library, const LibraryViewModel::SourceGroup &group);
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

private:
    void reloadGroups();
    void apply(bool force);
    bool isDimmed(const SourceKey &key) const;
    QWidget *makeCard(int index);
    bool rebindCard(QWidget *card, int index);
    QWidget *makeRow(int index);
    bool rebindRow(QWidget *row, int index);

    LibraryViewModel &library_;
    QList<Group> groups_;
    bool groupsStale_ = true;
    QList<int> visible_;
    QString search_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    std::optional<QString> transition_;
    Screen screen_ = Screen::noSources;
    QPointer<ContainerOverview> overview_;
    QPointer<ContentUnavailableView> empty_;
};

} // namespace glimora
