/*
 * Shows which collections hold the inspected captures and lets the user change that. New
 * identifiers or a change in the store lead to memberships, worked out here, on a worker or by the
 * caller; showMemberships() turns them into chip contents, and rebuildChips() replaces the widgets
 * when those contents differ. The popover is made anew for each opening and deletes itself on
 * closing, so popover_ can turn null between two calls. Held captures, when present, take
 * precedence over the identifiers when removing or when creating a collection.
 */
#include "ui/organise/collections/collections_inspector_section.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "statistics/analytics.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/kit/flow_layout.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/system_colors.h"
#include "ui/organise/collections/add_to_collection_popover.h"
#include "ui/organise/collections/collection_chip.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace glimora {

CollectionsInspectorSection::CollectionsInspectorSection(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    header_ = new InspectorSectionHeader(localize(QStringLiteral("Collections")), QStringLiteral("square.stack"));
    column->addWidget(header_);

    chipArea_ = new QWidget;
    chipFlow_ = new FlowLayout(chipSpacing, chipArea_);
    // A hidden widget takes no room in the column, so without chips there is no double gap between
    // the heading and the button.
    chipArea_->hide();
    column->addWidget(chipArea_);

    addButton_ = new SidebarAddButton(PhosphorIcon::plus, localize(QStringLiteral("Add to Collection")),
                                      localize(QStringLiteral("Add to Collection")), false, [this] { showPopover(); });
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(addButton_);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);

    connect(&library_.collectionStore(), &CollectionStore::collectionsChanged, this, &CollectionsInspectorSection::refresh);
    // Comes last, because it reaches the add button's tooltip and the chip area, which must exist
    // by then.
    refresh();
}

void CollectionsInspectorSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        header_->setTitle(localize(QStringLiteral("Collections")));
        addButton_->setText(localize(QStringLiteral("Add to Collection")));
        addButton_->setHelp(localize(QStringLiteral("Add to Collection")));
    }
}

void CollectionsInspectorSection::setCaptureIds(const QStringList &ids, const QList<Capture> &held)
{
    // Updated before the comparison below: the same identifiers can arrive with other held
    // captures, and an open popover must get the new ones.
    heldCaptures_ = held;
    if (popover_)
        popover_->setHeldCaptures(held);
    if (ids == captureIDs_)
        return;
    captureIDs_ = ids;
    // The popover belongs to the captures it was opened for.
    hidePopover();
    refresh();
}

void CollectionsInspectorSection::setCaptureIds(const QStringList &ids, const Memberships &memberships,
                                                const QList<CaptureCollection> &collections, const QList<Capture> &held)
{
    const bool same = ids.size() == captureIDs_.size() && (ids.isSharedWith(captureIDs_) || ids == captureIDs_);
    captureIDs_ = ids;
    heldCaptures_ = held;
    if (popover_)
        popover_->setHeldCaptures(held);
    if (!same)
        hidePopover();
    showHelp();
    // The copy in `collections` keeps its data alive, so a store that changes its list has to
    // detach from it. Shared data therefore means the memberships still fit; an equal but separate
    // list merely costs a fresh calculation.
    if (!collections.isSharedWith(library_.collectionStore().collections())) {
        refresh();
        return;
    }
    membershipJob_.cancel();
    showMemberships(collections, memberships);
}

void CollectionsInspectorSection::refresh()
{
    showHelp();
    const CollectionStore &store = library_.collectionStore();
    // 999 identifiers are handled at once, 1000 go to the worker. The direct path cancels a
    // pending job first, so that an older result cannot replace these chips.
    if (captureIDs_.size() < membershipsOnWorkerFrom) {
        membershipJob_.cancel();
        showMemberships(store.collections(), store.memberships(captureIDs_));
        return;
    }
    // Hashing tens of thousands of ids would hold up the GUI thread; a
    // change of the store meanwhile starts a newer job, whose result wins.
    const QList<CaptureCollection> collections = store.collections();
    // The job gets copies, not the members, so it reads nothing the GUI thread may change
    // meanwhile. The same list is used to show the result, so names and memberships match.
    const QStringList ids = captureIDs_;
    membershipJob_.start<Memberships>(
        [collections, ids] { return CollectionStore::membershipsIn(collections, ids); },
        [this, collections](const Memberships &memberships) { showMemberships(collections, memberships); });
}

void CollectionsInspectorSection::showMemberships(const QList<CaptureCollection> &collections,
                                                  const Memberships &memberships)
{
    QList<ChipContent> content;
    for (const CaptureCollection &collection : collections) {
        // A collection missing from the hash counts as none and gets no chip. With A partly held,
        // B missing and C held in full, the chips are A marked "some" and C without a mark.
        const CollectionMembership membership = memberships.value(collection.id, CollectionMembership::none);
        if (membership != CollectionMembership::none)
            content.append({collection.id, collection.name, membership == CollectionMembership::some});
    }
    // Equal contents leave the widgets alone, so a store change that does not concern them keeps
    // hover and focus.
    if (content != chipContent_ || chips_.size() != content.size())
        rebuildChips(content);
}

void CollectionsInspectorSection::showHelp()
{
    const QString help = captureIDs_.size() < 2 ? QStringLiteral("Add to Collection")
                                                : QStringLiteral("Add the selected captures to a Collection");
    addButton_->setToolTip(plainToolTip(help));
}

void CollectionsInspectorSection::rebuildChips(const QList<ChipContent> &content)
{
    chipContent_ = content;
    qDeleteAll(chips_);
    chips_.clear();
    for (const ChipContent &chip : content) {
        const QUuid id = chip.id;
        LibraryViewModel *library = &library_;
        auto *widget = new CollectionChip(
            chip.name, chip.isPartial ? std::optional<QString>(QStringLiteral("some")) : std::nullopt,
            [library, id] { library->setSidebarSelection(SidebarItem::collection(id)); },
            // Queued: removing rebuilds the chips, this one among them.
            [this, id] { QTimer::singleShot(0, this, [this, id] { removeFromCollection(id); }); });
        chipFlow_->addWidget(widget);
        chips_.append(widget);
    }
    chipArea_->setVisible(!chips_.isEmpty());
    updateGeometry();
}

// Held captures go through the model. The identifiers go straight to the store, so this path
// reports the change to the analytics itself, and with no identifiers it reports nothing.
void CollectionsInspectorSection::removeFromCollection(const QUuid &id)
{
    if (!heldCaptures_.isEmpty()) {
        library_.removeFromCollection(heldCaptures_, id);
        return;
    }
    // Counted once per inspected capture, members or not.
    if (!captureIDs_.isEmpty()) {
        library_.analytics().track(
            AnalyticsEvent::collectionMembershipChanged(MembershipAction::removed, MembershipVia::menu),
            int(captureIDs_.size()));
    }
    library_.collectionStore().removeMembers(captureIDs_, id);
}

bool CollectionsInspectorSection::isShowingPopover() const
{
    // After closing, the popover lives on until its deferred deletion, so a non-null pointer alone
    // does not mean it is shown.
    return popover_ && popover_->isVisible();
}

void CollectionsInspectorSection::showPopover()
{
    if (isShowingPopover())
        return;
    auto *popover = new AddToCollectionPopover(library_, captureIDs_, [this] { newCollection(); }, this);
    popover->setHeldCaptures(heldCaptures_);
    popover->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->installEventFilter(this);
    popover_ = popover;
    popover->adjustSize();

    // Beside the button, its arrow pointing at the button's leading edge;
    // kept on the screen.
    const QPoint anchor = addButton_->mapToGlobal(QPoint(0, addButton_->height() / 2));
    QPoint topLeft(anchor.x() - popoverGap - popover->width(), anchor.y() - popover->height() / 2);
    if (const QScreen *screen = addButton_->screen()) {
        const QRect available = screen->availableGeometry();
        // The inner max keeps the bounds in order for a popover taller than the screen, which
        // std::clamp requires. With the anchor at 850, a height of 400 and a screen from 0 to 899,
        // the top moves from 650 to 499.
        topLeft.setY(std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() - popover->height())));
        topLeft.setX(std::max(topLeft.x(), available.left()));
    }
    popover->move(topLeft);
    // Worked out after the clamping, so the arrow still meets the button: 850 - 499 = 351 in that
    // example.
    popover->setArrowY(anchor.y() - topLeft.y());
    popover->show();
    Q_EMIT popoverShownChanged(true);
}

void CollectionsInspectorSection::hidePopover()
{
    if (popover_)
        popover_->close();
}

// The signal waits a turn and reads the state then, so a popover reopened in between is reported
// as shown.
bool CollectionsInspectorSection::eventFilter(QObject *watched, QEvent *event)
{
    // A popover destroyed while shown hides as a plain QWidget: it is checked
    // for its type first, as reading the pointer would cast it to one.
    if (event->type() == QEvent::Hide && qobject_cast<AddToCollectionPopover *>(watched) && watched == popover_)
        QTimer::singleShot(0, this, [this] { Q_EMIT popoverShownChanged(isShowingPopover()); });
    return QWidget::eventFilter(watched, event);
}

void CollectionsInspectorSection::newCollection()
{
    // The popover goes first; the editor is asked for on the next turn, so
    // it never opens over a popover still closing.
    hidePopover();
    const QStringList ids = captureIDs_;
    const QList<Capture> held = heldCaptures_;
    LibraryViewModel *library = &library_;
    // Tied to the model and using only copies, so the editor can still open if this section is
    // destroyed before the next turn.
    QTimer::singleShot(0, &library_, [library, ids, held] {
        if (library->phase() != LibraryViewModel::Phase::library)
            return;
        library->setActiveModal(held.isEmpty() ? LibraryViewModel::Modal::newCollection(ids)
                                               : LibraryViewModel::Modal::newCollection(held));
    });
}

} // namespace glimora
