#pragma once

#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "model/library_view_mode.h"
#include "model/project.h"
#include "model/project_filter.h"
#include "model/project_sort.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QMenu;

namespace glimora {

class ContainerOverview;
class ContentUnavailableView;
class DesktopIntegration;

// The projects overview: the library's projects whose names hold the
// search, passed through the filter and sort, as cards (large or regular)
// or rows, each opening its project, taking dropped captures into its
// folder and offering the project's actions. While the sidebar shows one
// project every other card is dimmed. With nothing to show it says why
// (the search or the filter).
//
// Only the cards in view exist; cards that scroll away are rebound to the
// projects coming into view, and an update rebinds only the cards whose
// project changed. The three newest captures each card previews are
// gathered in one pass over the library when a card first needs them.
class ProjectsOverviewContent : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString search; // as typed; blanks around it do not count
        ProjectFilter filter = ProjectFilter::all;
        ProjectSort sort = ProjectSort::name;
        LibraryViewMode viewMode = LibraryViewMode::grid;
        std::optional<QString> transition; // matched-geometry namespace
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    explicit ProjectsOverviewContent(LibraryViewModel &library, QWidget *parent = nullptr);
    ~ProjectsOverviewContent() override;

    // Where "Reveal in Finder" shows a folder; null: the real desktop.
    void setDesktopIntegration(DesktopIntegration *desktop);

    // Shows the projects for these inputs and the model's state now.
    void setInputs(const Inputs &inputs);

    // The projects shown for the inputs, in their order.
    static QList<Project> shownProjects(const LibraryViewModel &library, const QString &search, ProjectFilter filter,
                                        ProjectSort sort);
    // "project:<name>": the key of the card and of the project's own screen.
    static QString cardKey(const Project &project);
    // The key of the project the sidebar shows, if it shows one.
    static std::optional<QString> selectedKey(const LibraryViewModel &library);

    const QList<Project> &projects() const;
    // The cards or rows, or null while nothing is shown.
    ContainerOverview *overview() const;
    // The empty state, or null while projects are shown.
    ContentUnavailableView *emptyState() const;
    // Builds the actions menu of a shown project (what its card and row show).
    void buildMenu(QMenu &menu, int index);

private:
    struct Shown {
        Project project;
        ContainerAppearance look;
        LibraryViewModel::ProjectSummary summary;
        bool isDimmed = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    QWidget *makeCard(int index);
    QWidget *makeRow(int index);
    bool rebindRow(QWidget *row, int index);
    bool rebindCard(QWidget *card, int index);
    QList<Capture> previewCaptures(const Project &project);
    void showEmptyState(bool searching);
    DesktopIntegration &desktop();

    LibraryViewModel &library_;
    Inputs inputs_;
    QList<Shown> shown_;
    mutable QList<Project> projects_;
    // The newest captures of each project, gathered on first use per update.
    std::optional<QHash<QString, QList<Capture>>> previews_;
    QPointer<ContainerOverview> overview_;
    QPointer<ContentUnavailableView> emptyState_;
    std::optional<bool> emptyForSearch_;
    DesktopIntegration *desktop_ = nullptr;
    std::unique_ptr<DesktopIntegration> systemDesktop_;
};

} // namespace glimora
