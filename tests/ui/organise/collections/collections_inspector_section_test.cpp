/*
 * Exercises the inspector section that shows which collections hold the inspected captures, and
 * the popover that adds or removes them. Captures and collections go into the fixture's model
 * first; a Section then takes the capture ids and shows a chip for each collection holding at
 * least one of them. Remove buttons and popover rows change the store, and the tests read the
 * result back from the store, the membership events and the chips. Some work is left to the event
 * loop, so tests call settle() or wait for the memberships where a result comes later.
 */
#include "ui/organise/organise_test_support.h"

#include "services/collection_store.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/organise/collections/add_to_collection_popover.h"
#include "ui/organise/collections/collection_chip.h"
#include "ui/organise/collections/collections_inspector_section.h"
#include "ui/organise/collections/popover_row.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QPainterPath>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::OrganiseFixture;

// Holds the section, shown with its captures already set. It works on the fixture's model, so the
// fixture must be declared before it and outlive it.
struct Section {
    Section(OrganiseFixture &f, const QStringList &ids) : section(*f.model)
    {
        section.setCaptureIds(ids);
        section.resize(280, 200);
        section.show();
    }
    // Runs what the section deferred to the next turn of the event loop.
    static void settle() { QTest::qWait(0); QCoreApplication::processEvents(); }

    CollectionsInspectorSection section;
};

QStringList chipTexts(const CollectionsInspectorSection &section)
{
    QStringList texts;
    // A chip with a detail reads “name|detail”: “C|some” for a collection holding part of the
    // inspected captures, plain “C” for one holding them all.
    for (const CollectionChip *chip : section.chips())
        texts.append(chip->name() + (chip->detail() ? QLatin1Char('|') + *chip->detail() : QString()));
    return texts;
}

bool isSelectedForAssistiveTechnology(PopoverRow *row)
{
    return QAccessible::queryAccessibleInterface(row)->state().selected;
}

TEST(CollectionsInspectorSection, ACaptureInNoCollectionShowsOnlyTheHeadingAndTheButton)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    f.addCollection(QStringLiteral("Elsewhere"));
    Section s(f, ids);
    EXPECT_TRUE(s.section.chips().isEmpty());
    EXPECT_TRUE(s.section.addButton()->toolTip().contains(QStringLiteral("Add to Collection")));
    s.section.addButton()->click();
    ASSERT_TRUE(s.section.isShowingPopover());
    EXPECT_EQ(s.section.popover()->titleText(), QStringLiteral("Add to Collection"));
}

TEST(CollectionsInspectorSection, ManyCapturesShowTheMembershipsOfTheStoreAsItIsNow)
{
    OrganiseFixture f;
    // With this many captures the memberships may not be ready when the setter returns, so the
    // chips are read once isWorkingOutMemberships() is false.
    const QStringList ids = f.addCaptures(int(CollectionsInspectorSection::membershipsOnWorkerFrom) + 200);
    const CaptureCollection everything = f.addCollection(QStringLiteral("Everything"), ids);
    f.addCollection(QStringLiteral("First ten"), ids.mid(0, 10));
    f.addCollection(QStringLiteral("None of them"));
    Section s(f, ids);
    ASSERT_TRUE(test::waitUntil([&] { return !s.section.isWorkingOutMemberships(); }));
    EXPECT_EQ(chipTexts(s.section), (QStringList{ "Everything", "First ten|some" }));

    // Memberships worked out before the store changed are not shown: the
    // store's memberships as they are now are.
    CollectionStore &store = f.model->collectionStore();
    // A copy by value: it keeps the members as they were when the store changes below, so the
    // memberships made from it go out of date.
    const QList<CaptureCollection> before = store.collections();
    const CollectionsInspectorSection::Memberships stale = CollectionStore::membershipsIn(before, ids);
    // Five captures leave “Everything”, which held them all and now counts as “some”. “First ten”
    // loses none, since the removal names one collection.
    store.removeMembers(ids.mid(0, 5), everything.id);
    s.section.setCaptureIds(ids, stale, before);
    ASSERT_TRUE(test::waitUntil([&] { return !s.section.isWorkingOutMemberships(); }));
    EXPECT_EQ(chipTexts(s.section), (QStringList{ "Everything|some", "First ten|some" }));
}

TEST(CollectionsInspectorSection, ASomeChipBecomesPlainOnceThePopoverAddsTheRest)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(3);
    // Two of the three inspected captures are members, which gives the chip its “some” and the row
    // its minus. The row's detail, 2, is the number of members and becomes 3 once the last one
    // joins.
    const CaptureCollection c = f.addCollection(QStringLiteral("C"), {ids[0], ids[1]});
    f.addCollection(QStringLiteral("D"));
    Section s(f, ids);
    EXPECT_EQ(chipTexts(s.section), QStringList{QStringLiteral("C|some")});
    EXPECT_TRUE(s.section.addButton()->toolTip().contains(QStringLiteral("Add the selected captures to a Collection")));

    s.section.showPopover();
    AddToCollectionPopover *popover = s.section.popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->titleText(), QStringLiteral("Add 3 captures to"));
    ASSERT_EQ(popover->collectionRows().size(), 2);
    PopoverRow *row = popover->collectionRows()[0];
    EXPECT_EQ(row->title(), QStringLiteral("C"));
    EXPECT_EQ(row->detail(), QStringLiteral("2"));
    EXPECT_EQ(row->mark().icon, PhosphorIcon::minus);
    EXPECT_FALSE(row->mark().accent);
    EXPECT_FALSE(isSelectedForAssistiveTechnology(row));
    EXPECT_FALSE(popover->collectionRows()[1]->mark().icon);

    // A partly checked row adds what is missing: one capture joins, yet three events are counted,
    // one for each inspected capture. The same row object is read again afterwards, so the popover
    // must update its rows in place rather than rebuild them.
    row->click();
    EXPECT_EQ(f.memberPaths(c.id).size(), 3);
    EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::menu), 3);
    EXPECT_EQ(chipTexts(s.section), QStringList{QStringLiteral("C")});
    // The popover stays open and follows.
    EXPECT_TRUE(s.section.isShowingPopover());
    EXPECT_EQ(row->mark().icon, PhosphorIcon::check);
    EXPECT_TRUE(row->mark().accent);
    EXPECT_EQ(row->detail(), QStringLiteral("3"));
    EXPECT_TRUE(isSelectedForAssistiveTechnology(row));

    // A checked row takes every inspected capture out; the chip goes.
    row->click();
    EXPECT_TRUE(f.memberPaths(c.id).isEmpty());
    EXPECT_EQ(f.membershipEvents(MembershipAction::removed, MembershipVia::menu), 3);
    EXPECT_TRUE(s.section.chips().isEmpty());
    EXPECT_FALSE(row->mark().icon);
}

TEST(CollectionsInspectorSection, RemovingASomeChipTakesOutOnlyMembersAndCountsEveryCapture)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(4);
    // The collection holds captures 0, 1 and 3, and the section inspects 0, 1 and 2. Removing
    // takes out 0 and 1 and leaves 3, while the event count is 3 because capture 2 is counted
    // without being a member.
    const CaptureCollection c = f.addCollection(QStringLiteral("C"), {ids[0], ids[1], ids[3]});
    Section s(f, ids.mid(0, 3));
    ASSERT_EQ(s.section.chips().size(), 1);
    s.section.chips().first()->removeButton()->click();
    Section::settle();
    EXPECT_EQ(f.memberPaths(c.id), QStringList{ids[3]});
    EXPECT_EQ(f.membershipEvents(MembershipAction::removed, MembershipVia::menu), 3);
    EXPECT_TRUE(s.section.chips().isEmpty());
}

TEST(CollectionsInspectorSection, AChipOpensItsCollectionAndNamesItInItsHelp)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    // A name containing markup: the accessible name is plain text and keeps it as it is, but the
    // tool tip must escape it, or Qt would take it for rich text.
    const CaptureCollection c = f.addCollection(QStringLiteral("<b>Bold</b>"), ids);
    Section s(f, ids);
    ASSERT_EQ(s.section.chips().size(), 1);
    CollectionChip *chip = s.section.chips().first();
    EXPECT_EQ(chip->removeButton()->accessibleName(), QStringLiteral("Remove from <b>Bold</b>"));
    EXPECT_TRUE(chip->openButton()->toolTip().contains(QStringLiteral("Open “&lt;b&gt;Bold&lt;/b&gt;”")));
    chip->openButton()->click();
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::collection(c.id));
}

TEST(CollectionsInspectorSection, ThePopoverListsNothingYetOrScrollsBeyondItsLimit)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    {
        // Each Section in a block ends with it, so a new section and popover are made for each
        // number of collections.
        Section s(f, ids);
        s.section.showPopover();
        // isVisibleTo() asks whether the label would show along with the popover, whether or not
        // the popover itself is on screen.
        EXPECT_TRUE(s.section.popover()->emptyLabel()->isVisibleTo(s.section.popover()));
        EXPECT_EQ(s.section.popover()->emptyLabel()->text(), QStringLiteral("No Collections yet."));
        EXPECT_FALSE(s.section.popover()->list()->isVisibleTo(s.section.popover()));
        EXPECT_EQ(s.section.popover()->newCollectionRow()->title(), QStringLiteral("New Collection"));
    }
    f.addCollection(QStringLiteral("One"));
    f.addCollection(QStringLiteral("Two"));
    {
        Section s(f, ids);
        s.section.showPopover();
        // Two rows of 28 and one point more: 57.
        EXPECT_EQ(s.section.popover()->list()->height(), 2 * 28 + 1);
    }
    for (int index = 0; index < 20; ++index)
        f.addCollection(QStringLiteral("Many %1").arg(index));
    Section s(f, ids);
    s.section.showPopover();
    // 22 rows of 28 come to at least 616, more than the list may take, so its height stops at the
    // limit.
    EXPECT_EQ(s.section.popover()->list()->height(), AddToCollectionPopover::maximumListHeight);
    EXPECT_EQ(s.section.popover()->width(), AddToCollectionPopover::contentWidth + int(AddToCollectionPopover::arrowLength));
}

TEST(CollectionsInspectorSection, NewCollectionClosesThePopoverFirstThenOpensTheEditor)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(3);
    Section s(f, ids);
    s.section.showPopover();
    std::vector<QString> order;
    // Both signals write into one list, so it shows the order they came in and not just that they
    // came.
    QObject::connect(&s.section, &CollectionsInspectorSection::popoverShownChanged, [&](bool shown) {
        if (!shown)
            order.push_back(QStringLiteral("closed"));
    });
    QObject::connect(f.model.get(), &LibraryViewModel::activeModalChanged, [&] { order.push_back(QStringLiteral("editor")); });
    s.section.popover()->newCollectionRow()->click();
    EXPECT_FALSE(s.section.isShowingPopover());
    // Right after the click the popover is closed but no editor is asked for yet; that follows
    // when the event loop runs in settle().
    EXPECT_FALSE(f.model->activeModal());
    Section::settle();
    ASSERT_TRUE(f.model->activeModal());
    EXPECT_EQ(f.model->activeModal()->kind(), LibraryViewModel::Modal::Case::newCollection);
    EXPECT_EQ(f.model->activeModal()->adding(), ids);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("closed"), QStringLiteral("editor")}));

    // Outside the library phase the popover only closes.
    f.model->setActiveModal(std::nullopt);
    f.model->setPhase(LibraryViewModel::Phase::onboarding);
    s.section.showPopover();
    s.section.popover()->newCollectionRow()->click();
    Section::settle();
    EXPECT_FALSE(s.section.isShowingPopover());
    EXPECT_FALSE(f.model->activeModal());
}

// The popover's window is shaped like its bubble, whether or not the window
// system blends translucent windows: the corners beside the rounded panel and
// the arrow are no part of the window (without a compositor they would show
// black).
TEST(CollectionsInspectorSection, ThePopoverWindowHasTheShapeOfItsBubble)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    f.addCollection(QStringLiteral("One"));
    f.addCollection(QStringLiteral("Two"));
    Section s(f, ids);
    QTest::mouseClick(s.section.addButton(), Qt::LeftButton);
    AddToCollectionPopover *popover = s.section.popover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->isWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));

    const QRegion shape = popover->mask();
    const int panelRight = AddToCollectionPopover::contentWidth - 1;
    const int bottom = popover->height() - 1;
    // (12, 1) and (1, 12) lie just inside the top and left edges, beyond the curve of the rounded
    // corner.
    for (const QPoint inside : {QPoint(panelRight / 2, bottom / 2), QPoint(12, 1), QPoint(1, 12)})
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(0, 0), QPoint(panelRight, 0), QPoint(0, bottom), QPoint(panelRight, bottom),
                                 QPoint(popover->width() - 1, 0), QPoint(popover->width() - 1, bottom)})
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
    // The arrow beyond the panel is part of the window, and only the arrow.
    const int arrowColumn = panelRight + int(AddToCollectionPopover::arrowLength) / 2;
    // Counted so that the loop cannot pass on a column the arrow never reaches.
    int arrowPixels = 0;
    for (int y = 0; y <= bottom; ++y) {
        const bool inArrow = popover->bubble().contains(QPointF(arrowColumn + 0.5, y + 0.5));
        arrowPixels += inArrow ? 1 : 0;
        // The bubble is a path and the mask is made of whole pixels, so they may disagree at an
        // edge. That is accepted where the centres of the pixels above and below fall on different
        // sides of the outline: for y = 40 these are 39.5 and 41.5.
        if (inArrow != shape.contains(QPoint(arrowColumn, y))) {
            // An edge pixel may round either way.
            const bool nearEdge = popover->bubble().contains(QPointF(arrowColumn + 0.5, y - 0.5)) !=
                                  popover->bubble().contains(QPointF(arrowColumn + 0.5, y + 1.5));
            EXPECT_TRUE(nearEdge) << "arrow column at y " << y;
        }
    }
    EXPECT_GT(arrowPixels, 0);
}

TEST(CollectionsInspectorSection, RowsShowTheirBackgroundOnlyUnderThePointer)
{
    PopoverRow row(QStringLiteral("Row"), QStringLiteral("1,234"), {});
    EXPECT_EQ(row.backgroundColor().alpha(), 0);
    // The events are sent straight to the row, so the test needs neither a shown window nor a real
    // pointer.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(row.isHovering());
    EXPECT_GT(row.backgroundColor().alpha(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_FALSE(row.isHovering());
    EXPECT_EQ(row.backgroundColor().alpha(), 0);
    EXPECT_EQ(row.sizeHint().height(), 28);
}

} // namespace
} // namespace glimora
