#pragma once

#include "app/sidebar/sidebar_row_list.h"
#include "model/phosphor_icon.h"
#include "model/project.h"
#include "model/sidebar_item.h"
#include "ui/kit/capture_drop.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

class QMenu;

namespace glimora {

class DesktopIntegration;
class FocusRing;
class LibraryViewModel;
class SidebarAddButton;
class SidebarHeader;
class SidebarHintCard;
class SidebarNavRow;
class SidebarProjectRow;
class SidebarSectionHeader;
class StorageSummaryView;

// The sidebar of the main window: the brand header with the settings button,
// the navigation rows (library, smart, collections and one per project) and
// the storage summary at its foot. It keeps no library data: every row reads
// the model and its stores, and clicks, menus, drops and arrow keys act
// through the model. Its own state is the keyboard focus of the row list
// and the stored "projectsHintDismissed".
class SidebarView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *projectsHintDismissedKey = "projectsHintDismissed";
    static constexpr int defaultHintHiddenAfterProjects = 3;
    static constexpr qreal rowIconSize = 18;
    static constexpr int projectsHeaderTopPadding = 16;
    static constexpr int hintVerticalPadding = 4;
    // Dismissing the hint eases out over this long.
    static constexpr int hintDismissMs = 150;

    explicit SidebarView(LibraryViewModel &library, QWidget *parent = nullptr);
    ~SidebarView() override;

    // The number of projects from which the projects hint is no longer shown.
    int hintHiddenAfterProjects() const { return hintHiddenAfterProjects_; }
    void setHintHiddenAfterProjects(int count);
    // Where "Reveal in Finder" shows a project folder; null: the real desktop.
    // Not owned.
    void setDesktopIntegration(DesktopIntegration *desktop);

    // ---- Behaviour ----

    // A row's click: selects the item and gives the row list the focus, so
    // the arrow keys work at once.
    void select(const SidebarItem &item);
    // An arrow key over the row list, walking the model's sidebar order
    // without wrapping around.
    void moveSelection(SidebarMoveDirection direction);
    // Scrolls the row list so the selected row shows whole.
    void revealSelection();
    bool isFocused() const { return isFocused_; }
    // Captures dropped on the row of `projectName`: those the library knows
    // move into the project; false (the drop is refused) when none is known.
    bool dropCaptures(const QStringList &captureIDs, const QString &projectName);
    bool dropCaptures(const CaptureDrop::Dropped &dropped, const QString &projectName);
    // The add button of the Projects header: the new-project editor, only
    // while a library is open.
    void addProject();
    // "Delete Project…": the plain confirmation for an empty project, the
    // deletion dialog for one with captures.
    void deleteProject(const Project &project);
    bool projectsHintDismissed() const;
    bool showsProjectsHint() const;
    void dismissProjectsHint();

    // The context menus, built afresh for the current state (the caller owns
    // them).
    QMenu *desktopMenu(QWidget *parent = nullptr);
    QMenu *projectMenu(const Project &project, QWidget *parent = nullptr);

    // ---- Parts, for the main window, tests and the gallery ----

    SidebarHeader *header() const { return header_; }
    SidebarRowList *rowList() const { return list_; }
    StorageSummaryView *storageSummary() const { return summary_; }
    SidebarAddButton *addButton() const { return addButton_; }
    // The hint card while it is part of the list (possibly fading); null
    // once hidden.
    SidebarHintCard *hintCard() const;
    // The navigation rows in their visual order.
    QList<SidebarNavRow *> navigationRows() const;
    // The row whose click selects `item` (a `smart` item of any tab finds
    // the Smart row); null when there is none.
    SidebarNavRow *row(const SidebarItem &item) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct FixedRow {
        SidebarItem::Case kind;
        SidebarNavRow *row;
    };

    SidebarNavRow *addFixedRow(SidebarItem::Case kind, PhosphorIcon icon);
    // What a click on a fixed row selects now.
    SidebarItem itemFor(SidebarItem::Case kind) const;
    static bool highlights(SidebarItem::Case kind, const std::optional<SidebarItem> &selection);
    void applyTexts();
    void refreshCounts();
    void refreshRecentsCount();
    void armRecentsTimer();
    void refreshSelection();
    void refreshProjects();
    // The same projects in the same order, or some of them gone: the rows
    // take their new values where they stand, leaving the layout of
    // hundreds of rows alone.
    bool refreshProjectsInPlace();
    // A gone project's row fades out where it stands, then goes.
    void retireProjectRow(SidebarProjectRow *gone);
    void showProject(SidebarProjectRow *row, const Project &project);
    void refreshHint(bool animated);
    void showMenu(QMenu *menu, QWidget *row, const QPoint &position);
    void revealProject(const Project &project);

    LibraryViewModel &library_;
    DesktopIntegration *desktop_ = nullptr;
    std::unique_ptr<DesktopIntegration> systemDesktop_;
    int hintHiddenAfterProjects_ = defaultHintHiddenAfterProjects;
    bool isFocused_ = false;
    FocusRing *focusRing_ = nullptr;

    SidebarHeader *header_;
    SidebarRowList *list_;
    StorageSummaryView *summary_;
    SidebarSectionHeader *libraryHeader_ = nullptr;
    SidebarSectionHeader *projectsHeader_ = nullptr;
    SidebarAddButton *addButton_ = nullptr;
    QWidget *hintHolder_ = nullptr;
    SidebarHintCard *hintCard_ = nullptr;
    QList<FixedRow> fixedRows_;
    QList<SidebarProjectRow *> projectRows_;
    // The Recents count moves with the clock too: it is counted again at
    // every whole minute (and so at midnight) while the sidebar is shown.
    QTimer recentsTimer_;
};

} // namespace glimora
