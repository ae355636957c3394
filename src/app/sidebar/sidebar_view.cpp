/*
 * Shows the library's navigation and turns clicks, arrow keys, drops and menu choices into calls
 * on the library model. The model holds the selection: the view writes it there, and the model's
 * change signal brings the highlight back. Fixed rows live as long as the view, while project rows
 * are matched by name against the model's list, kept where possible and faded in or out otherwise.
 * Counts, the projects hint and the texts have refresh methods of their own, which the constructor
 * runs once after connecting them to their signals.
 */
#include "app/sidebar/sidebar_view.h"

#include "app/sidebar/opacity_fade.h"
#include "app/sidebar/sidebar_header.h"
#include "app/sidebar/sidebar_project_row.h"
#include "app/sidebar/storage_summary_view.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "ui/kit/capture_drop.h"
#include "model/container_color.h"
#include "model/container_icon.h"
#include "platform/desktop_integration.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/sidebar_hint_card.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/sidebar_section_header.h"

#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace glimora {

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

// Menu titles take "&" as a mnemonic marker; the texts mean it literally.
QString menuTitle(const QString &text)
{
    // For example, "Edit Icon & Color…" becomes "Edit Icon && Color…", which the menu draws with a
    // single ampersand.
    QString title = text;
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Dismissing the hint eases out, a little quicker than the row changes.
const MotionCurve &hintDismissCurve()
{
    static const MotionCurve curve{Motion::hover().easing, SidebarView::hintDismissMs};
    return curve;
}

} // namespace

// Widgets are created first with empty titles, then the signals are connected, and the refresh
// calls at the end fill everything in.
SidebarView::SidebarView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent)
    , library_(library)
    , header_(new SidebarHeader([this] { library_.openSettings(); }, this))
    , list_(new SidebarRowList(this))
    , summary_(new StorageSummaryView(library, this))
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 1, 0); // the trailing divider
    stack->setSpacing(0);
    stack->addWidget(header_);
    // The list has the only stretch factor, so it takes the height the header and the summary
    // leave over.
    stack->addWidget(list_, 1);
    stack->addWidget(summary_);

    QVBoxLayout *rows = list_->rows();
    libraryHeader_ = new SidebarSectionHeader(QString());
    rows->addWidget(libraryHeader_);
    addFixedRow(SidebarItem::Case::allCaptures, PhosphorIcon::squaresFour);
    addFixedRow(SidebarItem::Case::recents, PhosphorIcon::clock);
    addFixedRow(SidebarItem::Case::favorites, PhosphorIcon::star);
    SidebarNavRow *desktopRow = addFixedRow(SidebarItem::Case::desktopScreenshots, PhosphorIcon::desktopTower);
    addFixedRow(SidebarItem::Case::smart, PhosphorIcon::lightbulb);
    addFixedRow(SidebarItem::Case::collections, PhosphorIcon::stack);

    addButton_ = new SidebarAddButton(PhosphorIcon::plus, QString(), QString(), false, [this] { addProject(); });
    // A click on the button must not take the keyboard focus from the list, or the arrow keys
    // would stop moving the selection.
    addButton_->setFocusPolicy(Qt::NoFocus);
    projectsHeader_ = new SidebarSectionHeader(QString(), addButton_);
    // The holder exists to put space above the section header, which the rows' uniform spacing
    // cannot do.
    auto *projectsHolder = new QWidget;
    auto *projectsLayout = new QVBoxLayout(projectsHolder);
    projectsLayout->setContentsMargins(0, projectsHeaderTopPadding, 0, 0);
    projectsLayout->addWidget(projectsHeader_);
    rows->addWidget(projectsHolder);

    hintHolder_ = new QWidget;
    auto *hintLayout = new QVBoxLayout(hintHolder_);
    hintLayout->setContentsMargins(0, hintVerticalPadding, 0, hintVerticalPadding);
    hintCard_ = new SidebarHintCard(QString(), [this] { dismissProjectsHint(); });
    hintCard_->dismissButton()->setFocusPolicy(Qt::NoFocus);
    hintLayout->addWidget(hintCard_);
    rows->addWidget(hintHolder_);

    // This row must stay the last widget before the stretch. refreshProjects() treats each widget
    // after it as a project row and casts it without a check.
    addFixedRow(SidebarItem::Case::projects, PhosphorIcon::folders);
    rows->addStretch(1);

    desktopRow->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(desktopRow, &QWidget::customContextMenuRequested, this,
            [this, desktopRow](const QPoint &position) { showMenu(desktopMenu(), desktopRow, position); });
    connect(list_, &SidebarRowList::moveCommand, this, &SidebarView::moveSelection);
    connect(list_, &SidebarRowList::focusChanged, this, [this](bool focused) { isFocused_ = focused; });
    // The ring must exist before the first refreshSelection(), which gives it a target.
    focusRing_ = FocusRing::attach(list_, SidebarNavRow::cornerRadius);

    for (auto signal : {&LibraryViewModel::capturesChanged, &LibraryViewModel::desktopCapturesChanged,
                        &LibraryViewModel::desktopConnectionChanged})
        connect(&library_, signal, this, &SidebarView::refreshCounts);
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, &SidebarView::refreshCounts);
    connect(&library_.collectionStore(), &CollectionStore::collectionsChanged, this, &SidebarView::refreshCounts);
    for (auto signal : {&LibraryViewModel::sidebarSelectionChanged, &LibraryViewModel::smartTabChanged})
        connect(&library_, signal, this, &SidebarView::refreshSelection);
    // The order matters: the rows are matched to the new project list first, because
    // refreshCounts() pairs rows and projects by index.
    connect(&library_, &LibraryViewModel::projectsChanged, this, [this] {
        refreshProjects();
        refreshCounts();
        refreshHint(true);
    });
    connect(&library_.metadata(), &MetadataStore::projectAppearancesChanged, this, &SidebarView::refreshProjects);
    connect(&library_, &LibraryViewModel::isScanningChanged, this, [this] { refreshHint(true); });
    // The signal reports changes of other settings too, so the key is compared before the hint is
    // looked at again.
    connect(&library_.defaults(), &UserDefaults::valueChanged, this, [this](const QString &changed) {
        if (changed == key(projectsHintDismissedKey))
            refreshHint(true);
    });

    recentsTimer_.setObjectName(QStringLiteral("recentsTimer"));
    // Each shot recounts and arms the next one, since time passing changes which captures are
    // recent without a signal from the model.
    recentsTimer_.setSingleShot(true);
    connect(&recentsTimer_, &QTimer::timeout, this, [this] {
        refreshRecentsCount();
        armRecentsTimer();
    });

    // Project rows are built before the last count and selection passes, so that those cover them
    // as well.
    applyTexts();
    refreshProjects();
    refreshCounts();
    refreshSelection();
    refreshHint(false);
}

SidebarView::~SidebarView()
{
    // The list loses focus as the children go, after this view's own part
    // is gone: its word must not reach this view then.
    disconnect(list_, nullptr, this, nullptr);
}

void SidebarView::setHintHiddenAfterProjects(int count)
{
    hintHiddenAfterProjects_ = count;
    // A changed limit takes effect at once, without a fade.
    refreshHint(false);
}

void SidebarView::setDesktopIntegration(DesktopIntegration *desktop)
{
    // The pointer is not owned and must stay valid while the view may use it. With null,
    // revealProject() falls back to an integration of the view's own.
    desktop_ = desktop;
}

SidebarNavRow *SidebarView::addFixedRow(SidebarItem::Case kind, PhosphorIcon icon)
{
    // The title stays empty until applyTexts() sets it, so a new kind of fixed row needs a case
    // there too.
    auto *row = new SidebarNavRow(SidebarNavRow::phosphorIcon(icon, rowIconSize), QString());
    fixedRows_.append({kind, row});
    list_->rows()->addWidget(row);
    // The kind is captured rather than a finished item, so the Smart row resolves its tab at the
    // moment of the click.
    connect(row, &SidebarNavRow::clicked, this, [this, kind] { select(itemFor(kind)); });
    return row;
}

SidebarItem SidebarView::itemFor(SidebarItem::Case kind) const
{
    // Project, collection and source have no fixed row of their own. They share the fallback below
    // with the projects kind.
    switch (kind) {
    case SidebarItem::Case::allCaptures: return SidebarItem::allCaptures();
    case SidebarItem::Case::recents: return SidebarItem::recents();
    case SidebarItem::Case::favorites: return SidebarItem::favorites();
    case SidebarItem::Case::desktopScreenshots: return SidebarItem::desktopScreenshots();
    case SidebarItem::Case::smart: return SidebarItem::smart(library_.smartTab()); // back to the tab used last
    case SidebarItem::Case::collections: return SidebarItem::collections();
    case SidebarItem::Case::projects:
    case SidebarItem::Case::project:
    case SidebarItem::Case::collection:
    case SidebarItem::Case::source: break;
    }
    return SidebarItem::projects();
}

bool SidebarView::highlights(SidebarItem::Case kind, const std::optional<SidebarItem> &selection)
{
    if (!selection)
        return false;
    const SidebarItem::Case selected = selection->kind();
    // A source lights up Smart and a single collection lights up Collections. A single project
    // does not light up All Projects, because its own row shows the selection.
    switch (kind) {
    case SidebarItem::Case::smart:
        return selected == SidebarItem::Case::smart || selected == SidebarItem::Case::source;
    case SidebarItem::Case::collections:
        return selected == SidebarItem::Case::collections || selected == SidebarItem::Case::collection;
    default:
        return selected == kind;
    }
}

void SidebarView::applyTexts()
{
    libraryHeader_->setTitle(localize(QStringLiteral("Library")));
    projectsHeader_->setTitle(localize(QStringLiteral("Projects")));
    addButton_->setText(localize(QStringLiteral("New")));
    const QString addHelp = localize(QStringLiteral("New Project (⇧⌘N)"));
    addButton_->setToolTip(plainToolTip(addHelp));
    addButton_->setAccessibleName(addHelp);
    for (const FixedRow &fixed : std::as_const(fixedRows_)) {
        switch (fixed.kind) {
        case SidebarItem::Case::allCaptures: fixed.row->setTitle(localize(QStringLiteral("All Captures"))); break;
        case SidebarItem::Case::recents: fixed.row->setTitle(localize(QStringLiteral("Recents"))); break;
        case SidebarItem::Case::favorites: fixed.row->setTitle(localize(QStringLiteral("Favorites"))); break;
        case SidebarItem::Case::desktopScreenshots:
            fixed.row->setTitle(localizeWithDefault(QStringLiteral("DesktopFolder"), QStringLiteral("Desktop")));
            break;
        case SidebarItem::Case::smart: fixed.row->setTitle(localize(QStringLiteral("Smart"))); break;
        case SidebarItem::Case::collections: fixed.row->setTitle(localize(QStringLiteral("Collections"))); break;
        case SidebarItem::Case::projects: fixed.row->setTitle(localize(QStringLiteral("All Projects"))); break;
        default: break;
        }
    }
    hintCard_->textLabel()->setText(localize(QStringLiteral("Folders inside Glimora become projects automatically.")));
    // A translated text may need another height, so the layout is told to ask the card again.
    hintCard_->updateGeometry();
    // The counts pass also sets the accessible names of Smart and Collections, which have to
    // follow the language.
    refreshCounts();
}

void SidebarView::refreshCounts()
{
    for (const FixedRow &fixed : std::as_const(fixedRows_)) {
        switch (fixed.kind) {
        case SidebarItem::Case::allCaptures: fixed.row->setCount(library_.captures().size()); break;
        case SidebarItem::Case::recents: refreshRecentsCount(); break;
        case SidebarItem::Case::favorites: fixed.row->setCount(library_.favouriteCaptures()); break;
        case SidebarItem::Case::desktopScreenshots:
            // A connected desktop with no captures counts 0, while a disconnected one passes no
            // count at all.
            fixed.row->setCount(library_.desktopConnection().isConnected()
                                    ? std::optional<qint64>(library_.desktopCaptures().size())
                                    : std::nullopt);
            break;
        case SidebarItem::Case::smart:
            // No count; assistive technology hears the plain name.
            fixed.row->setAccessibleName(localize(QStringLiteral("Smart")));
            break;
        case SidebarItem::Case::collections:
            fixed.row->setCount(library_.collectionStore().collections().size());
            fixed.row->setAccessibleName(localize(QStringLiteral("Collections")));
            break;
        case SidebarItem::Case::projects: fixed.row->setCount(library_.projects().size()); break;
        default: break;
        }
    }
    // The model recounts its projects with the lists it changes, before the
    // stores' observers hear, so a project's row recounts with the others.
    const QList<Project> &projects = library_.projects();
    // Rows may lag behind the model's list here, so both the bounds and the name are checked. With
    // rows A, B, C and projects A, C, only A is updated; the rest waits for refreshProjects().
    for (qsizetype index = 0; index < projectRows_.size() && index < projects.size(); ++index) {
        if (projectRows_[index]->project().name == projects[index].name)
            projectRows_[index]->setCount(projects[index].captureCount);
    }
}

void SidebarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer does not run while the view is hidden, so the count may be out of date and is
    // taken afresh before the timer starts again.
    refreshRecentsCount();
    armRecentsTimer();
}

void SidebarView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    recentsTimer_.stop();
}

void SidebarView::refreshRecentsCount()
{
    if (SidebarNavRow *recents = row(SidebarItem::recents()))
        recents->setCount(library_.recentCaptures());
}

void SidebarView::armRecentsTimer()
{
    // The delay is worked out from the library's clock each time, so a late shot does not push
    // back the ones after it. Starting a running timer restarts it, so repeated show events leave
    // one shot pending.
    recentsTimer_.start(millisecondsToNextMinute(library_.clock().now()));
}

void SidebarView::refreshSelection()
{
    const auto &selection = library_.sidebarSelection();
    for (const FixedRow &fixed : std::as_const(fixedRows_))
        fixed.row->setSelected(highlights(fixed.kind, selection));
    // A project row is matched by name through a freshly made item. With no selection the
    // comparison is false and the row is cleared.
    for (SidebarProjectRow *row : std::as_const(projectRows_))
        row->setSelected(selection == SidebarItem::project(row->project().name));
    // The list's focus shows on the selected row.
    SidebarNavRow *selected = nullptr;
    for (SidebarNavRow *candidate : list_->findChildren<SidebarNavRow *>())
        if (candidate->isSelected())
            selected = candidate;
    focusRing_->setTarget(selected);
}

void SidebarView::showProject(SidebarProjectRow *row, const Project &project)
{
    row->setProject(project);
    if (const auto appearanceOfProject = library_.metadata().appearanceForProject(project.url)) {
        row->setIcon(phosphorIcon(appearanceOfProject->icon));
        row->setIconTint(accentColor(appearanceOfProject->color));
    } else {
        // A row is reused across refreshes, so the icon and the tint must be reset when its
        // project no longer has an appearance.
        row->setIcon(PhosphorIcon::folder);
        row->setIconTint(std::nullopt);
    }
}

bool SidebarView::refreshProjectsInPlace()
{
    // The same projects in the same order, or some of them gone (a project
    // deleted): the rows stay where they are, and the gone ones fade out in
    // their places, as the full rebuild would leave them.
    const QList<Project> &projects = library_.projects();
    // More projects than rows means that a row has to be created, which is the full rebuild's
    // work.
    if (projects.size() > projectRows_.size())
        return false;
    QList<SidebarProjectRow *> staying;
    QList<SidebarProjectRow *> gone;
    // One pass in order. With rows A, B, C, D and projects A, C: A stays, B is gone, C matches the
    // second project and stays, and D is gone.
    for (SidebarProjectRow *row : std::as_const(projectRows_)) {
        const qsizetype next = staying.size();
        if (next < projects.size() && row->project().name == projects[next].name)
            staying.append(row);
        else
            gone.append(row);
    }
    // A renamed, new or reordered project leaves a project unmatched. Nothing has been changed up
    // to here, so the caller can still do the full rebuild.
    if (staying.size() != projects.size())
        return false;
    // Gone rows leave the list before they are retired, so later refreshes no longer count them as
    // live. They remain in the layout and hold their space until they are hidden.
    projectRows_ = staying;
    for (SidebarProjectRow *row : std::as_const(gone))
        retireProjectRow(row);
    // Rows and projects now have equal length and matching names, so one index serves both.
    for (qsizetype index = 0; index < projects.size(); ++index)
        showProject(projectRows_[index], projects[index]);
    return true;
}

void SidebarView::retireProjectRow(SidebarProjectRow *gone)
{
    // One may be handling the drop that moved its last capture, so it is
    // deleted later.
    gone->setAcceptDrops(false);
    // A fading row must not take clicks or open its menu for a project that no longer exists.
    gone->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<SidebarProjectRow> guarded(gone);
    // The fade hides the row before this callback runs. If a hidden row is retired, the callback
    // runs at once.
    OpacityFade::out(gone, Motion::hover(), [guarded] {
        if (guarded)
            guarded->deleteLater();
    });
}

// Tries the cheap update first. Otherwise it takes the project rows out of the layout, reuses
// those whose name is still present, creates the missing ones, and puts the fading rows back
// beside their old neighbours.
void SidebarView::refreshProjects()
{
    if (refreshProjectsInPlace()) {
        refreshSelection();
        return;
    }
    // Rows are taken out of this map as their projects are met, so what remains at the end belongs
    // to projects that are gone.
    QHash<QString, SidebarProjectRow *> previous;
    for (SidebarProjectRow *row : std::as_const(projectRows_))
        previous.insert(row->project().name, row);
    // The projects of the first scan (the launch) appear at once: a fade per
    // row of a large library costs a frame and shows nothing new.
    const bool animated = library_.lastScanDate().has_value() && (!projectRows_.isEmpty() || isVisible());

    // The project rows sit between "All Projects" and the closing stretch,
    // together with rows still fading out. Each of those keeps its place
    // below the row it followed (its anchor; null at the top).
    QVBoxLayout *rows = list_->rows();
    // One layout pass for all the rows once they are in place: a row that
    // the layout showed by itself, later and one at a time, would lay out
    // hundreds of rows again for each.
    rows->setEnabled(false);
    const int first = rows->indexOf(row(SidebarItem::projects())) + 1;
    // For example, with A, X (already fading), B, C in the layout and projects A, C, D, both X and
    // B are filed under A. The new order becomes A, X, B, C, D.
    QHash<QWidget *, QList<QWidget *>> leavingAfter;
    QWidget *anchor = nullptr;
    QList<QWidget *> segment;
    // The closing stretch has no widget, so it is skipped and stays in the layout behind the rows.
    for (int index = first; index < rows->count(); ++index) {
        if (QWidget *widget = rows->itemAt(index)->widget())
            segment.append(widget);
    }
    QSet<QString> names;
    for (const Project &project : library_.projects())
        names.insert(project.name);
    for (QWidget *widget : std::as_const(segment)) {
        // This takes the widget out of the layout only. It keeps its parent and its visibility.
        rows->removeWidget(widget);
        auto *projectRow = static_cast<SidebarProjectRow *>(widget);
        // Membership is checked as well as the name: a row still fading out may bear the name of a
        // project that has since come back, and must not serve as an anchor.
        if (projectRows_.contains(projectRow) && names.contains(projectRow->project().name))
            anchor = widget;
        else
            leavingAfter[anchor].append(widget);
    }
    // Cleared only now, because the loop above still needed the old list to tell live rows from
    // fading ones.
    projectRows_.clear();

    int index = first;
    // Taking the entry removes it from the map, so no widget is inserted twice. The shared index
    // moves on past each inserted widget.
    const auto placeLeaving = [&](QWidget *after) {
        for (QWidget *leaving : leavingAfter.take(after))
            rows->insertWidget(index++, leaving);
    };
    // Fading rows that had no live row above them go directly below All Projects.
    placeLeaving(nullptr);
    for (const Project &project : library_.projects()) {
        SidebarProjectRow *row = previous.take(project.name);
        const bool inserted = row == nullptr;
        if (inserted) {
            // The lambdas outlive this loop's project reference, so they hold a copy of the name.
            // It stays right because a row is reused only for a project of the same name.
            const QString name = project.name;
            row = new SidebarProjectRow(
                project, [this, name](const CaptureDrop::Dropped &dropped) { return dropCaptures(dropped, name); },
                CaptureDrop::librarySizeOf(library_));
            connect(row, &SidebarNavRow::clicked, this, [this, name] { select(SidebarItem::project(name)); });
            row->setContextMenuPolicy(Qt::CustomContextMenu);
            // The project is read from the row when the menu opens, so the menu gets the latest
            // copy set by setProject().
            connect(row, &QWidget::customContextMenuRequested, this, [this, row](const QPoint &position) {
                showMenu(projectMenu(row->project()), row, position);
            });
        }
        showProject(row, project);
        rows->insertWidget(index++, row);
        projectRows_.append(row);
        // A row created in a visible list has to be shown explicitly. In a list not yet visible it
        // appears together with its parent.
        if (inserted && rows->parentWidget()->isVisible())
            row->show();
        if (inserted && animated)
            OpacityFade::in(row, Motion::hover());
        placeLeaving(row);
    }
    // Whatever is still unplaced goes to the end, so that no widget is left outside the layout.
    for (const QList<QWidget *> &orphans : std::as_const(leavingAfter)) {
        for (QWidget *leaving : orphans)
            rows->insertWidget(index++, leaving);
    }
    // Rows of projects that are gone fade out and go.
    for (SidebarProjectRow *gone : std::as_const(previous))
        retireProjectRow(gone);
    // With the rows in their final order the layout works again, and invalidating it makes it
    // compute the positions anew.
    rows->setEnabled(true);
    rows->invalidate();
    refreshSelection();
}

bool SidebarView::projectsHintDismissed() const
{
    return library_.defaults().boolValue(key(projectsHintDismissedKey));
}

bool SidebarView::showsProjectsHint() const
{
    // With a limit of 3 the hint shows for 0, 1 or 2 projects. It stays away during a scan, when
    // the number of projects may still change.
    return !projectsHintDismissed() && library_.projects().size() < hintHiddenAfterProjects_ && !library_.isScanning();
}

void SidebarView::refreshHint(bool animated)
{
    const bool shows = showsProjectsHint();
    // An effect on the holder means that a fade is under way. The holder is not hidden during a
    // fade-out, so visibility alone would wrongly suggest that a hint wanted again is already
    // fully shown.
    if (shows == !hintHolder_->isHidden() && !hintHolder_->graphicsEffect())
        return;
    // The quicker curve applies once the user has dismissed the hint. Other reasons to show or
    // hide it use the same curve as the rows.
    const MotionCurve &curve = projectsHintDismissed() ? hintDismissCurve() : Motion::hover();
    if (!animated) {
        hintHolder_->setGraphicsEffect(nullptr);
        hintHolder_->setVisible(shows);
    } else if (shows) {
        OpacityFade::in(hintHolder_, curve);
    } else {
        OpacityFade::out(hintHolder_, curve);
    }
}

void SidebarView::dismissProjectsHint()
{
    // Nothing else writes the setting, so the card never comes back.
    library_.defaults().setBool(key(projectsHintDismissedKey), true);
    refreshHint(true);
}

SidebarHintCard *SidebarView::hintCard() const
{
    // A card that is fading out still counts as present, because the holder is hidden only when
    // the fade ends.
    return hintHolder_->isHidden() ? nullptr : hintCard_;
}

QList<SidebarNavRow *> SidebarView::navigationRows() const
{
    QList<SidebarNavRow *> result;
    QVBoxLayout *rows = list_->rows();
    for (int index = 0; index < rows->count(); ++index) {
        // Section headers, the hint and the stretch fail the cast and are skipped. A retired
        // project row is still listed until its fade has hidden it.
        if (auto *row = qobject_cast<SidebarNavRow *>(rows->itemAt(index)->widget()); row && !row->isHidden())
            result.append(row);
    }
    return result;
}

SidebarNavRow *SidebarView::row(const SidebarItem &item) const
{
    // Project items are looked up by name among the live rows, so a row that is fading out is not
    // found.
    if (const auto name = item.projectName()) {
        for (SidebarProjectRow *row : projectRows_) {
            if (row->project().name == *name)
                return row;
        }
        return nullptr;
    }
    // Other items match by kind alone. A collection or a source has no row here and yields null,
    // although highlights() lights up a related fixed row for it.
    for (const FixedRow &fixed : fixedRows_) {
        if (fixed.kind == item.kind())
            return fixed.row;
    }
    return nullptr;
}

void SidebarView::select(const SidebarItem &item)
{
    library_.setSidebarSelection(item);
    // After a click on a row the arrow keys should work from there, so the list takes the focus.
    list_->setFocus(Qt::MouseFocusReason);
    // Set directly as well, because setFocus() sends no focus event while the window is inactive
    // or when the list already has the focus.
    isFocused_ = true;
}

void SidebarView::moveSelection(SidebarMoveDirection direction)
{
    // The order comes from the model, not from the widgets, so moves do not depend on rows that
    // are fading out.
    const QList<SidebarItem> order = library_.sidebarOrder();
    if (order.isEmpty())
        return;
    const auto &selection = library_.sidebarSelection();
    const qsizetype position = selection ? order.indexOf(*selection) : -1;
    // With nothing selected, or a selection outside the order, any arrow key selects the first
    // item, left and right included.
    if (position < 0) {
        library_.setSidebarSelection(order.first());
        revealSelection();
        return;
    }
    // Moves stop at both ends without wrapping: in an order of 3, down at position 2 does nothing.
    // Left and right do nothing here either.
    if (direction == SidebarMoveDirection::up && position > 0)
        library_.setSidebarSelection(order.at(position - 1));
    else if (direction == SidebarMoveDirection::down && position + 1 < order.size())
        library_.setSidebarSelection(order.at(position + 1));
    else
        return;
    revealSelection();
}

void SidebarView::revealSelection()
{
    const auto &selection = library_.sidebarSelection();
    // A selection without a row of its own, such as a source, leaves the scroll position alone.
    SidebarNavRow *selected = selection ? row(*selection) : nullptr;
    if (!selected)
        return;
    // A row that has just come back may not be placed yet.
    list_->widget()->layout()->activate();
    // The vertical margin equals the list's bottom padding, so revealing the last row also brings
    // the space below it into view.
    list_->ensureWidgetVisible(selected, 0, SidebarRowList::bottomPadding);
}

bool SidebarView::dropCaptures(const QStringList &captureIDs, const QString &projectName)
{
    // The payload may come from any program: only identifiers of captures
    // the library already shows are passed on, never raw paths.
    QSet<QString> known;
    known.reserve(library_.captures().size() + library_.desktopCaptures().size());
    // Captures from the library and from the desktop both count as known, so either kind can be
    // dropped on a project.
    for (const QList<Capture> *list : {&library_.captures(), &library_.desktopCaptures()}) {
        for (const Capture &capture : *list)
            known.insert(capture.id);
    }
    const QStringList resolved = CaptureDragItem::resolvedIDs(captureIDs, known);
    // With no known capture left, the drop is refused and the model is not called.
    if (resolved.isEmpty())
        return false;
    return library_.moveCaptures(resolved, projectName);
}

bool SidebarView::dropCaptures(const CaptureDrop::Dropped &dropped, const QString &projectName)
{
    // A drag of this process holds its captures' files.
    if (dropped.held.isEmpty())
        return dropCaptures(dropped.ids, projectName);
    return library_.moveHeldCaptures(dropped.held, projectName);
}

void SidebarView::addProject()
{
    // Outside the library phase the request is dropped without a message.
    if (library_.phase() != LibraryViewModel::Phase::library)
        return;
    library_.setActiveModal(LibraryViewModel::Modal::newProject());
}

void SidebarView::deleteProject(const Project &project)
{
    // The count is asked for now, because the project captured by the menu is a copy and its own
    // count may be old. An empty project and one with captures take different routes through the
    // model.
    if (library_.projectCaptureCount(project) < 1)
        library_.setProjectToDelete(project);
    else
        library_.setActiveModal(LibraryViewModel::Modal::deleteProject(project));
}

// Built anew for each request, so its entries match the connection state at that moment.
QMenu *SidebarView::desktopMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    if (library_.desktopConnection().isConnected()) {
        menu->addAction(menuTitle(localize(QStringLiteral("Sync Now"))), this,
                        [this] { library_.syncDesktop(true, false); });
        menu->addAction(menuTitle(localize(QStringLiteral("Show Desktop in Finder"))), this,
                        [this] { library_.revealDesktopFolder(); });
        menu->addSeparator();
        menu->addAction(menuTitle(localize(QStringLiteral("Disconnect Desktop"))), this,
                        [this] { library_.disconnectDesktop(); });
    } else {
        menu->addAction(menuTitle(localize(QStringLiteral("Connect Desktop…"))), this,
                        [this] { library_.chooseDesktopFolder(); });
    }
    return menu;
}

// The actions keep their own copies of the project, since the model's list may change while the
// menu is open.
QMenu *SidebarView::projectMenu(const Project &project, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(menuTitle(localize(QStringLiteral("Edit Icon & Color…"))), this,
                    [this, project] { library_.setActiveModal(LibraryViewModel::Modal::editProject(project)); });
    menu->addAction(menuTitle(localize(QStringLiteral("Reveal in Finder"))), this,
                    [this, project] { revealProject(project); });
    menu->addSeparator();
    QAction *remove = menu->addAction(menuTitle(localize(QStringLiteral("Delete Project…"))), this,
                                      [this, project] { deleteProject(project); });
    InterfaceStyle::markDestructive(*remove);
    return menu;
}

void SidebarView::showMenu(QMenu *menu, QWidget *row, const QPoint &position)
{
    // popup() returns immediately and nothing here keeps the pointer, so the menu has to delete
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The requested position is in the row's coordinates, while a popup needs global ones.
    menu->popup(row->mapToGlobal(position));
}

void SidebarView::revealProject(const Project &project)
{
    // The system integration is created on first use and kept for later calls. One passed to
    // setDesktopIntegration() takes precedence.
    if (!desktop_) {
        if (!systemDesktop_)
            systemDesktop_ = std::make_unique<SystemDesktopIntegration>();
        desktop_ = systemDesktop_.get();
    }
    // The file manager reports nothing back; neither does the sidebar.
    desktop_->revealFile(project.url);
}

void SidebarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.fillRect(rect(), Palette::sidebarBackground().resolved(appearance));
    // The divider is the last pixel column, at x = 259 in a width of 260. The layout's right
    // margin of 1 keeps the children from covering it.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), Palette::divider().resolved(appearance));
}

void SidebarView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

} // namespace glimora
