#pragma once

#include "model/capture.h"
#include "model/collection.h"
#include "ui/kit/latest_job.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <optional>

class QLabel;

namespace glimora {

class InspectorSectionHeader;

class AddToCollectionPopover;
class CollectionChip;
class FlowLayout;
class LibraryViewModel;
class SidebarAddButton;

// The inspector's Collections section for the inspected captures: the
// heading, one chip per collection that holds at least one of them (marked
// "some" when it holds only some), and "Add to Collection", which opens a
// popover listing every collection with a membership toggle and "New
// Collection". A chip opens its collection or takes the captures out of it.
// Everything follows the collections, the captures and the phase at once;
// the only state of its own is whether the popover is open. Memberships
// are changed through the store and the model; no file is touched.
class CollectionsInspectorSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;
    static constexpr int chipSpacing = 6;
    static constexpr qreal headerSize = 12;
    static constexpr qreal headerIconSize = 12;
    static constexpr int popoverGap = 4;
    // From this many captures on, their memberships are worked out on a
    // worker; the chips shown stay until the result is in.
    static constexpr qsizetype membershipsOnWorkerFrom = 1000;
    using Memberships = QHash<QUuid, CollectionMembership>;

    explicit CollectionsInspectorSection(LibraryViewModel &library, QWidget *parent = nullptr);

    // The identifiers of the inspected captures (one capture, or the
    // selection in the inspector's order), and those captures as listed,
    // held as their files for what the user does here (none: by the ids).
    void setCaptureIds(const QStringList &ids, const QList<Capture> &held = {});
    const QStringList &captureIds() const { return captureIDs_; }
    // The same with the ids' memberships already worked out (on a worker)
    // for `collections`, a copy of the store's list: shown at once while
    // the store still holds that list, else worked out afresh.
    void setCaptureIds(const QStringList &ids, const Memberships &memberships,
                       const QList<CaptureCollection> &collections, const QList<Capture> &held = {});
    // Whether memberships are being worked out for the chips.
    bool isWorkingOutMemberships() const { return membershipJob_.isPending(); }

    // The chips shown, in the store's order.
    const QList<CollectionChip *> &chips() const { return chips_; }
    SidebarAddButton *addButton() const { return addButton_; }

    bool isShowingPopover() const;
    void showPopover();
    void hidePopover();
    AddToCollectionPopover *popover() const { return popover_; }

Q_SIGNALS:
    // The popover opened or closed (also by a click outside it).
    void popoverShownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ChipContent {
        QUuid id;
        QString name;
        bool isPartial = false;
        friend bool operator==(const ChipContent &, const ChipContent &) = default;
    };

    void refresh();
    void showMemberships(const QList<CaptureCollection> &collections, const Memberships &memberships);
    void showHelp();
    void rebuildChips(const QList<ChipContent> &content);
    void removeFromCollection(const QUuid &id);
    void newCollection();

    LibraryViewModel &library_;
    QStringList captureIDs_;
    QList<Capture> heldCaptures_;
    InspectorSectionHeader *header_;
    QWidget *chipArea_;
    FlowLayout *chipFlow_;
    QList<ChipContent> chipContent_;
    QList<CollectionChip *> chips_;
    SidebarAddButton *addButton_;
    QPointer<AddToCollectionPopover> popover_;
    LatestJob membershipJob_{ this };
};

} // namespace glimora
