// The duplicates review over real files: the screens it switches between,
// choosing the copy to keep and handing extras or whole groups to the Trash
// confirmation, choices that lose their copy, the location line, and that
// only cards and tiles in view are built and load thumbnails.
#include "ui/organise/duplicates/duplicates_review_view.h"

#include "ui/kit/confirmation_dialog.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "support/capture_builder.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/fake_thumbnail_service.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/painted_button.h"
#include "ui/kit/painted_button_set.h"
#include "ui/kit_test_support.h"
#include "ui/organise/duplicates/duplicate_card_layout.h"
#include "ui/organise/duplicates/duplicate_group_card.h"
#include "ui/organise/duplicates/duplicate_group_list.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Leaves the shared localisation in English for the tests that follow.
struct EnglishAfterwardsForCards {
    // Works from the destructor, so the language is also put back when a failed ASSERT returns
    // early.
    ~EnglishAfterwardsForCards() { Localization::shared().applyLanguage(AppLanguage::english); }
};

using test::CaptureBuilder;
using test::LibraryFixture;
using test::waitUntil;
using Checks = test::ControlledFutures<QList<DuplicateGroup>, QList<Capture>>;

// The tiles' buttons are painted by the card: a click lands on the card.
void click(DuplicateGroupCard *card, const PaintedButton *button)
{
    // A tile that is not built has no button. The ASSERT only leaves this helper, so the calling
    // test carries on and its own checks must notice that no click happened.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, button->geometry().center());
}

// A library of identical files, scanned, with the review on screen.
class ReviewTest : public ::testing::Test {
protected:
    // Puts the files on disk, scans them, shows the review and returns once the first groups are
    // listed. A failed wait ends only this method, so the tests still check firstCard() or handle
    // its group with care.
    void openWith(const QStringList &names)
    {
        // The id returned is the file's path, which lets tests ask the disk about it directly.
        for (const QString &name : names)
            ids.append(fixture.addCapture(name));
        model = test::openScannedLibrary(fixture);
        model->setSidebarSelection(SidebarItem::smart(SmartSection::duplicates));
        view = std::make_unique<DuplicatesView>(*model, &thumbnails.service());
        view->resize(1200, 900);
        view->show();
        // Groups stay listed while a newer check runs, so seeing groups is not enough; the check
        // has to be over too.
        ASSERT_TRUE(waitUntil([&] { return !model->duplicateGroups().isEmpty() && !model->isFindingDuplicates(); }));
    }
    // Ask again after each choice or check: the list may bind the group to another card, and a
    // card kept from before could then show something else.
    DuplicateGroupCard *firstCard() const { return view->groupList()->cardFor(0); }

    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    test::FakeThumbnails thumbnails;
    QStringList ids;
    std::unique_ptr<LibraryViewModel> model;
    // Declared last and so destroyed first, before the model, thumbnails and fixture it works
    // with.
    std::unique_ptr<DuplicatesView> view;
};

// Walks the main path: no choice and nothing to move, then a choice that turns the other four into
// extras, then the request to the model. The files stay where they are all the way.
TEST_F(ReviewTest, KeepingTheSecondOfFiveCopiesHandsTheOtherFourToTheTrashConfirmation)
{
    openWith({"a.png", "b.png", "c.png", "d.png", "e.png"});
    EXPECT_EQ(view->screen(), DuplicatesView::Screen::groups);
    DuplicateGroupCard *card = firstCard();
    ASSERT_NE(card, nullptr);
    // A copy of the list, so it still describes the group after the card is rebound.
    const QList<Capture> copies = card->group().captures;
    ASSERT_EQ(copies.size(), 5);
    EXPECT_EQ(card->titleText(), QStringLiteral("5 identical copies"));
    // Five copies are no wider than three; the card stops growing at three columns and adds rows.
    EXPECT_EQ(card->width(), 956);
    EXPECT_EQ(card->status(), QStringLiteral("Choose the copy to keep."));
    EXPECT_EQ(card->trashButton()->text(), QStringLiteral("Move Extra to Trash"));
    // Until a copy is chosen nothing counts as an extra, so there is nothing the button could
    // move.
    EXPECT_FALSE(card->trashButton()->isEnabled());
    for (int copy = 0; copy < 5; ++copy)
        EXPECT_FALSE(card->isExtra(copy));

    click(card, card->keepButton(1));
    card = firstCard(); // the card may be rebound on a new height
    EXPECT_EQ(card->status(), QStringLiteral("Keeping “") + copies[1].filename + QStringLiteral("”."));
    EXPECT_TRUE(card->isKept(1));
    EXPECT_EQ(card->keepButton(1)->text(), QStringLiteral("Keeping"));
    // The chosen copy's button is disabled, so pressing it again cannot undo the choice and leave
    // the group without one.
    EXPECT_FALSE(card->keepButton(1)->isEnabled());
    for (int copy : {0, 2, 3, 4})
        EXPECT_TRUE(card->isExtra(copy));
    EXPECT_EQ(card->trashButton()->text(), QStringLiteral("Move 4 Extras to Trash"));
    ASSERT_TRUE(card->trashButton()->isEnabled());

    card->trashButton()->click();
    QStringList requested;
    for (const Capture &target : model->trashTargets())
        requested.append(target.id);
    // The extras keep the group's order with index 1, the kept copy, left out.
    EXPECT_EQ(requested, QStringList({copies[0].id, copies[2].id, copies[3].id, copies[4].id}));
    // The model also remembers where the request came from.
    EXPECT_EQ(model->trashContext(), OrganiseVia::duplicates);
    for (const QString &id : ids)
        EXPECT_TRUE(QFile::exists(id)) << "nothing moves before the main confirmation";

    // The choice moves to another copy but cannot be cleared.
    click(card, card->keepButton(3));
    EXPECT_TRUE(firstCard()->isKept(3));
    EXPECT_FALSE(firstCard()->isKept(1));
}

// The buttons are painted and not widgets, so the card has to supply hit testing, focus order and
// accessible children itself. This test goes through all three on one card with three tiles.
TEST_F(ReviewTest, TheTilesPaintedButtonsOpenRevealAndKeepByPointerKeyboardAndAssistiveTechnology)
{
    openWith({"a.png", "b.png", "c.png"});
    DuplicateGroupCard *card = firstCard();
    ASSERT_NE(card, nullptr);
    const QList<Capture> copies = card->group().captures;
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(card->openButton(0)->text(), QStringLiteral("Open"));
    EXPECT_EQ(card->revealButton(0)->text(), QStringLiteral("Reveal"));
    EXPECT_EQ(card->keepButton(0)->text(), QStringLiteral("Keep This"));
    // Index 3 is past the last of three copies and gives null, not a crash.
    EXPECT_EQ(card->openButton(3), nullptr);

    click(card, card->openButton(2));
    click(card, card->revealButton(1));
    // Whole lists are compared, so this also shows that Open revealed nothing and Reveal opened
    // nothing.
    EXPECT_EQ(fixture.desktop().opened, QList<QUrl>({copies[2].url()}));
    EXPECT_EQ(fixture.desktop().revealed, QList<QUrl>({copies[1].url()}));
    // Only the pill takes clicks: its corner and the gap beside it do not.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->openButton(0)->geometry().topLeft());
    // Three pixels to the right of the button's last column and ten down: beside the pill, at a
    // height where it would be hit.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->openButton(0)->geometry().topRight() + QPoint(3, 10));
    EXPECT_EQ(fixture.desktop().opened.size(), 1);

    // Pressing and moving off before the release clicks nothing.
    const QPoint keepCentre = card->keepButton(0)->geometry().center();
    QTest::mousePress(card, Qt::LeftButton, {}, keepCentre);
    EXPECT_TRUE(card->keepButton(0)->isPressed());
    // A move changes no button, hence NoButton, but reports the left one as still held, which is
    // what makes it part of the press.
    QMouseEvent away(QEvent::MouseMove, QPointF(keepCentre + QPoint(0, 60)), card->mapToGlobal(keepCentre + QPoint(0, 60)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(card, &away);
    QTest::mouseRelease(card, Qt::LeftButton, {}, keepCentre + QPoint(0, 60));
    EXPECT_FALSE(card->keepButton(0)->isPressed());
    EXPECT_FALSE(card->isKept(0));

    // The chosen copy's "Keeping" is disabled and takes no click; the extras'
    // buttons are dimmed with the rest of their tiles.
    click(card, card->keepButton(0));
    card = firstCard();
    ASSERT_TRUE(card->isKept(0));
    EXPECT_EQ(card->keepButton(0)->text(), QStringLiteral("Keeping"));
    EXPECT_FALSE(card->keepButton(0)->isEnabled());
    // The kept tile stays at full strength apart from its disabled button; on the other tiles all
    // three buttons are dimmed.
    EXPECT_DOUBLE_EQ(card->keepButton(0)->opacity(), GlimoraButton::disabledOpacity);
    EXPECT_DOUBLE_EQ(card->openButton(0)->opacity(), 1);
    for (int copy : {1, 2}) {
        for (const PaintedButton *button : {card->openButton(copy), card->revealButton(copy), card->keepButton(copy)})
            EXPECT_LT(button->opacity(), 1) << copy;
    }
    // An extra's Keep This is dimmed but still has its place, so the choice can be moved to it.
    EXPECT_GT(card->keepButton(1)->geometry().width(), 0);
    click(card, card->keepButton(0));
    EXPECT_TRUE(firstCard()->isKept(0));

    // Tab walks the enabled buttons (not "Keeping"), Space and Return press.
    card = firstCard();
    // Keyboard focus needs an active window, so the key presses below wait for that.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // Tab from where the window put the focus until the card has it.
    for (int i = 0; i < 20 && QApplication::focusWidget() != card; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view.get(), Qt::Key_Tab);
    // The loop above gives up after twenty Tabs, so a card that cannot be reached fails here and
    // does not hang.
    ASSERT_EQ(QApplication::focusWidget(), card);
    // A reference into this card, good only while the card lives; the check after Space confirms
    // that it is still the one shown.
    const PaintedButtonSet &buttons = card->tileButtons();
    // Tabbing into the card lands on its first enabled button.
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->openButton(0)));
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->revealButton(0)));
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->openButton(1))) << "the disabled Keeping is skipped";
    QTest::keyClick(card, Qt::Key_Tab);
    QTest::keyClick(card, Qt::Key_Tab);
    // Two Tabs from Open of copy 1: first Reveal, then Keep This.
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->keepButton(1)));
    QTest::keyClick(card, Qt::Key_Space);
    ASSERT_EQ(firstCard(), card) << "the card showing the choice keeps the focus";
    EXPECT_TRUE(card->isKept(1));
    EXPECT_TRUE(card->hasFocus());
    // Space moved the choice to copy 1, which disabled the button holding the focus. The next
    // enabled one is Open of copy 2.
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->openButton(2))) << "the focus moves on from Keeping";
    QTest::keyClick(card, Qt::Key_Tab);
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->keepButton(2)));
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_TRUE(card->isKept(2));
    // Keep This of copy 2 was the last button. Once it is disabled there is nothing after it to go
    // on to, so the focus steps back to Reveal.
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->revealButton(2)));
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_FALSE(card->hasFocus()) << "Tab past the last button leaves the card";
    // Only the disabled Keeping comes after Reveal of copy 2, so Tab hands over to the card's next
    // widget.
    EXPECT_EQ(QApplication::focusWidget(), card->menuButton());
    QTest::keyClick(card->menuButton(), Qt::Key_Backtab);
    EXPECT_TRUE(card->hasFocus());
    EXPECT_EQ(buttons.focusedIndex(), buttons.indexOf(card->revealButton(2))) << "Backtab comes back to the last button";

    // Assistive technology sees the buttons by their names, and presses them.
    QAccessibleInterface *cardAccessible = QAccessible::queryAccessibleInterface(card);
    ASSERT_NE(cardAccessible, nullptr);
    // Three tiles with three buttons each make nine. The card may have further children, such as
    // its menu button, which is why more are allowed; the painted ones come first.
    ASSERT_GE(cardAccessible->childCount(), 9);
    QStringList names;
    for (int index = 0; index < 9; ++index) {
        QAccessibleInterface *child = cardAccessible->child(index);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), QAccessible::Button);
        EXPECT_EQ(child->parent(), cardAccessible);
        // Child, parent and index have to agree, because assistive tools move through the tree in
        // both directions.
        EXPECT_EQ(cardAccessible->indexOfChild(child), index);
        names.append(child->text(QAccessible::Name));
    }
    // The choice ended on copy 2, so only the last name is "Keeping"; copies 0 and 1 offer Keep
    // This again.
    EXPECT_EQ(names, QStringList({"Open", "Reveal", "Keep This", "Open", "Reveal", "Keep This", "Open", "Reveal", "Keeping"}));
    EXPECT_TRUE(cardAccessible->child(8)->state().disabled);
    // Child 1 is Reveal of copy 0, the second button of the first tile.
    QAccessibleActionInterface *press = cardAccessible->child(1)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    // The first reveal was the mouse click on copy 1 further up; this press adds the second.
    EXPECT_EQ(fixture.desktop().revealed.size(), 2);
    EXPECT_EQ(fixture.desktop().revealed.last(), copies[0].url());
}

// A choice is held by the copy's id, which is its path. When the file moves the id is gone, and
// the choice must go with it even though the group lives on.
TEST_F(ReviewTest, AChoiceWhoseFileMovedAwayCountsNoMore)
{
    openWith({"a.png", "b.png"});
    DuplicateGroupCard *card = firstCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width(), 644);
    const Capture kept = card->group().captures[0];
    click(card, card->keepButton(0));
    // Two copies leave one extra, so the text stays in the singular.
    EXPECT_EQ(firstCard()->trashButton()->text(), QStringLiteral("Move Extra to Trash"));
    EXPECT_TRUE(firstCard()->trashButton()->isEnabled());

    // Moved into a project folder outside the application: a new id.
    QDir(fixture.libraryPath()).mkdir(QStringLiteral("Work"));
    // The content is unchanged, so the file is still a duplicate, now under another path and
    // therefore another id.
    ASSERT_TRUE(QFile::rename(kept.id, QDir(fixture.libraryPath()).filePath(QStringLiteral("Work/") + kept.filename)));
    fixture.clock().advance(1); // the scan lands after the last check
    model->rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(test::waitForScan(*model));
    // The old group stays listed during the new check, so the wait also demands that the moved
    // capture is no longer in it; otherwise the checks below could read the old state.
    ASSERT_TRUE(waitUntil([&] {
        return !model->isFindingDuplicates() && !model->duplicateGroups().isEmpty()
               && !model->duplicateGroups().first().captures.contains(kept);
    }));
    card = firstCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->status(), QStringLiteral("Choose the copy to keep."));
    // If the lost choice still counted, neither remaining copy would match it, both would be
    // extras, and the button would offer to move the last copies to the Trash.
    EXPECT_FALSE(card->trashButton()->isEnabled());
    for (int copy = 0; copy < card->group().captures.size(); ++copy)
        EXPECT_FALSE(card->isExtra(copy));
}

// Moving a whole group keeps no copy, so it takes two confirmations: the card's own, tested here,
// and then the main one that follows from the model's targets.
TEST_F(ReviewTest, MovingAWholeGroupAsksFirstAndCancelRequestsNothing)
{
    openWith({"a.png", "b.png", "c.png"});
    DuplicateGroupCard *card = firstCard();
    // Built without a parent, so nothing else would delete the menu.
    std::unique_ptr<QMenu> menu(card->buildMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Move All to Trash…"));

    menu->actions().first()->trigger();
    ASSERT_TRUE(card->isConfirmingAll());
    EXPECT_EQ(card->confirmation()->title(), QStringLiteral("Move all 3 copies to the Trash?"));
    EXPECT_EQ(card->confirmation()->confirmButton()->text(), QStringLiteral("Move All to Trash"));
    card->confirmation()->cancel();
    // The confirmation may take a turn of the event loop to close, so its end is waited for.
    EXPECT_TRUE(waitUntil([&] { return !card->isConfirmingAll(); }));
    EXPECT_TRUE(model->trashTargets().isEmpty());

    // Opens the same confirmation directly, without the menu.
    card->confirmMoveAll();
    card->confirmation()->confirm();
    EXPECT_TRUE(waitUntil([&] { return !card->isConfirmingAll(); }));
    // All three copies are handed over, with none held back as the one to keep.
    EXPECT_EQ(model->trashTargets().size(), 3) << "the main confirmation still follows";
}

// The duplicate finder is replaced by one the test completes by hand: started() counts the checks,
// and succeed(n, groups) finishes the nth. That makes it possible to look at the review while a
// check is still running.
TEST(DuplicatesScreens, ProgressOnlyWithoutGroupsAndTheEmptyStateChecksAgainOnReturn)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    Checks checks;
    auto dependencies = fixture.dependencies();
    dependencies.findDuplicates = checks.function();
    LibraryViewModel model(dependencies);
    // Set by hand because no scan runs in this test to bring the library phase about.
    model.setPhase(LibraryViewModel::Phase::library);

    DuplicatesView view(model);
    view.resize(900, 600);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Coming on screen asks for a check: nothing has been checked yet.
    ASSERT_TRUE(waitUntil([&] { return checks.started() == 1; }));
    // Progress shows only while there are no groups to list; with groups the list stays, as the
    // end of the test checks.
    EXPECT_EQ(view.screen(), DuplicatesView::Screen::progress);
    EXPECT_TRUE(view.progress()->isVisible());

    // The first check finishes with no groups, which leads to the empty state.
    checks.succeed(0, {});
    ASSERT_TRUE(waitUntil([&] { return !model.isFindingDuplicates(); }));
    ASSERT_EQ(view.screen(), DuplicatesView::Screen::empty);
    ASSERT_NE(view.emptyState(), nullptr);
    EXPECT_EQ(view.emptyState()->title(), QStringLiteral("No duplicates found"));
    EXPECT_EQ(view.emptyState()->symbol(), QStringLiteral("square.on.square.dashed"));

    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return checks.started() == 2; })) << "Return is the manual Check Again";

    // Groups from the last check stay listed during the next one.
    const Capture copy = CaptureBuilder(fixture.libraryPath(), "x.png").size(10);
    const Capture other = CaptureBuilder(fixture.libraryPath(), "y.png").size(10);
    checks.succeed(1, {DuplicateGroup{QStringLiteral("h"), {copy, other}}});
    ASSERT_TRUE(waitUntil([&] { return view.screen() == DuplicatesView::Screen::groups && !model.isFindingDuplicates(); }));
    model.refreshDuplicates(true);
    // Not waited for: the check has to start within the call itself.
    ASSERT_EQ(checks.started(), 3);
    EXPECT_TRUE(model.isFindingDuplicates());
    EXPECT_EQ(view.screen(), DuplicatesView::Screen::groups);
    EXPECT_EQ(view.groupList()->groups().size(), 1);
    // Completes the third check, so none is left running when the model goes.
    checks.succeed(2, {});
}

TEST(DuplicateCards, SizesTextsAndTheLocationLine)
{
    // Card widths for one, two and three or more copies.
    EXPECT_EQ(DuplicateCardLayout::maximumWidth(1), 332);
    // Each further column adds 312 to the width, 332 to 644 to 956, and the growth stops at three,
    // so five copies get the width of three.
    EXPECT_EQ(DuplicateCardLayout::maximumWidth(2), 644);
    EXPECT_EQ(DuplicateCardLayout::maximumWidth(5), 956);
    // 924 is the widest card less 32 and still holds three columns; 400 is too narrow for a second
    // one.
    EXPECT_EQ(DuplicateCardLayout::columnCount(924), 3);
    EXPECT_EQ(DuplicateCardLayout::columnCount(400), 1);

    LibraryFixture fixture;
    auto model = fixture.makeModel();
    const Date now = fixture.clock().now();
    // Three captures with different sources: the Desktop, none known, and a web host. Only the one
    // without a source also lacks pixel sizes.
    const Capture desktop = CaptureBuilder(fixture.libraryPath(), "Shot.png").onDesktop().created(now).pixels(1440, 900).size(2048);
    const Capture unknown = CaptureBuilder(fixture.libraryPath(), "a.png").created(now).size(2048);
    const Capture web = CaptureBuilder(fixture.libraryPath(), "b.png").created(now).embeddedHost("example.com").pixels(4, 3).size(2048);
    const DuplicateGroup group{QStringLiteral("h"), {desktop, unknown, web}};
    DuplicateGroupCard card(*model);
    card.bind(group, std::nullopt, DuplicateCardLayout(956, 3, 16));

    EXPECT_EQ(card.titleText(), QStringLiteral("3 identical copies"));
    EXPECT_TRUE(card.eachText().endsWith(QStringLiteral(" each")));
    EXPECT_TRUE(card.freedText().endsWith(QStringLiteral(" could be freed")));
    EXPECT_EQ(DuplicateGroupCard::copySize(group), 2048);
    // One copy always stays: 3 copies of 2048 bytes free 2 × 2048 = 4096.
    EXPECT_EQ(group.reclaimableBytes(), 4096);
    const QStringList desktopParts = card.locationText(desktop).split(QStringLiteral(" · "));
    // A missing detail is left out along with its separator, so the line without pixel sizes has
    // three parts and no empty one.
    ASSERT_EQ(desktopParts.size(), 4);
    EXPECT_EQ(desktopParts[0], QStringLiteral("Desktop Screenshots"));
    EXPECT_EQ(desktopParts[2], QStringLiteral("1440 × 900 px"));
    const QStringList unknownParts = card.locationText(unknown).split(QStringLiteral(" · "));
    ASSERT_EQ(unknownParts.size(), 3) << "no dimensions without pixel sizes";
    EXPECT_EQ(unknownParts[0], QStringLiteral("Unknown source"));
    EXPECT_EQ(card.locationText(web).split(QStringLiteral(" · ")).first(), QStringLiteral("example.com"));
    EXPECT_EQ(DuplicateGroupCard::trashTitle(1), QStringLiteral("Move Extra to Trash"));
    EXPECT_EQ(DuplicateGroupCard::trashTitle(2), QStringLiteral("Move 2 Extras to Trash"));
}

// The list reuses cards for other groups, so a press belongs to the copy it began on and not to
// the place on the card.
TEST(DuplicateCards, AHeldTileButtonLetsGoWhenAnotherGroupTakesTheCard)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    // Puts the file in the library folder and builds a capture with the same name for it.
    const auto copy = [&](const char *name) {
        fixture.addCapture(QString::fromLatin1(name));
        return CaptureBuilder(fixture.libraryPath(), QString::fromLatin1(name)).build();
    };
    const DuplicateGroup first{QStringLiteral("h1"), {copy("a.png"), copy("b.png")}};
    const DuplicateGroup second{QStringLiteral("h2"), {copy("c.png"), copy("d.png")}};
    DuplicateGroupCard card(*model);
    card.bind(first, std::nullopt, DuplicateCardLayout(644, 2, 16));
    card.show();

    // "Open" of a.png held while the review rebinds the card to another
    // group (a scroll or a new check): the release opens nothing.
    const QPoint open = card.openButton(0)->geometry().center();
    QTest::mousePress(&card, Qt::LeftButton, {}, open);
    // Both groups have two copies and the same layout, so the release lands on Open of c.png. A
    // press that outlived the change would open a file the user never pressed.
    card.bind(second, std::nullopt, DuplicateCardLayout(644, 2, 16));
    QTest::mouseRelease(&card, Qt::LeftButton, {}, open);
    EXPECT_TRUE(fixture.desktop().opened.isEmpty());

    // The same copies shown again keep a held press.
    QTest::mousePress(&card, Qt::LeftButton, {}, open);
    // Same group, new choice: the tiles still show the same copies, so the press goes on and the
    // release opens c.png. The tile is an extra by now, which does not stop Open.
    card.bind(second, second.captures[1].id, DuplicateCardLayout(644, 2, 16));
    QTest::mouseRelease(&card, Qt::LeftButton, {}, open);
    EXPECT_EQ(fixture.desktop().opened, QList<QUrl>{second.captures[0].url()});
}

TEST(DuplicateCards, TheTileButtonsNeverOverlapButTakeASecondRow)
{
    struct Case {
        DuplicateCardLayout::ActionWidths widths;
        qreal column;
        int rows;
    };
    // Before padding and gaps: 60 + 70 + 80 = 210 goes into 300. In the second, 60 + 70 = 130 fits
    // but 130 + 110 = 240 is over 230. In the third, 110 + 120 is already 230, so no two share a
    // line.
    const Case cases[] = {
        {{60, 70, 80, 76}, 300, 1},   // all on one line
        {{60, 70, 110, 96}, 230, 2},  // Keep This alone on the next line
        {{110, 120, 110, 96}, 230, 3}, // each on its own line
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(DuplicateCardLayout::actionRowCount(c.column - 2 * DuplicateCardLayout::tilePadding, c.widths), c.rows);
        // The width is worked back from the wanted column, one column plus the padding on both
        // sides; the next line confirms that the layout arrives at it.
        DuplicateCardLayout layout(2 * DuplicateCardLayout::gridPadding + c.column, 1, 16);
        ASSERT_EQ(layout.column, c.column);
        // The row count does not take the choice into account, so choosing a copy cannot change a
        // tile's height; the frames have to fit in both states.
        for (const bool kept : {false, true}) {
            // Set before the frames and the tile height are read, because both depend on it; a new
            // layout starts with one row, as checked at the end.
            layout.actionRows = DuplicateCardLayout::actionRowCount(c.column - 2 * DuplicateCardLayout::tilePadding, c.widths);
            const auto frames = layout.actionFrames(c.widths, kept);
            // The tile at the origin, in the coordinates the frames use.
            const QRect tile(QPoint(0, 0), QSizeF(layout.column, layout.tileHeight).toSize());
            EXPECT_FALSE(frames.open.intersects(frames.reveal));
            EXPECT_FALSE(frames.reveal.intersects(frames.keep));
            EXPECT_FALSE(frames.open.intersects(frames.keep));
            for (const QRect &frame : {frames.open, frames.reveal, frames.keep})
                EXPECT_TRUE(tile.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width();
        }
    }
    // A tile is as tall as its rows of buttons need.
    DuplicateCardLayout oneRow(2 * DuplicateCardLayout::gridPadding + 300, 1, 16);
    EXPECT_EQ(oneRow.actionRows, 1);
}

TEST(DuplicateCards, TheLocationLinesAreAsTallAsTheFontThatDrawsThem)
{
    EnglishAfterwardsForCards restore;
    // Measured before the language changes; the height follows the current language, so the order
    // of the two calls matters.
    const qreal latin = DuplicateCardLayout::locationLineHeight();
    EXPECT_GE(latin, QFontMetricsF(DuplicateCardLayout::detailFont()).lineSpacing());
    Localization::shared().applyLanguage(AppLanguage::japanese);
    // Japanese words come from a fallback font with taller lines.
    QTextLayout text(localize(QStringLiteral("Unknown source")), DuplicateCardLayout::detailFont());
    text.beginLayout();
    QTextLine line = text.createLine();
    // Counts the leading too, so this height can be compared with a line height that includes it.
    line.setLeadingIncluded(true);
    // Wide enough to keep the words on one line, so only the height of that line matters.
    line.setLineWidth(1000);
    text.endLayout();
    EXPECT_GE(DuplicateCardLayout::locationLineHeight(), line.height());
    // Made after the switch to Japanese, so its location area must have room for the taller lines.
    DuplicateCardLayout layout(956, 3, 16);
    EXPECT_GE(layout.locationRect().height(), DuplicateCardLayout::locationLines * line.height());
}

// Checks at the top, the middle and the end of 2,000 groups that cards and thumbnail loads match
// what is in view, with neither missing nor extra loads.
TEST(DuplicateList, OnlyCardsAndTilesInViewAreBuiltAndLoadThumbnails)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    test::FakeThumbnails thumbnails;
    QList<DuplicateGroup> groups;
    for (int index = 0; index < 2000; ++index) {
        DuplicateGroup group{QStringLiteral("h%1").arg(index), {}};
        // Gives groups of two to five copies in turn. With three columns, five copies need a
        // second row of tiles, so cards differ in height and the list cannot find them by a fixed
        // step.
        for (int copy = 0; copy < 2 + index % 4; ++copy)
            group.captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("g%1-%2.png").arg(index).arg(copy)).size(100));
        groups.append(group);
    }
    DuplicateGroupList list(*model, &thumbnails.service());
    list.resize(1100, 800);
    list.show();
    list.setGroups(groups);
    QApplication::processEvents();

    const auto check = [&] {
        // The part of the content on screen, in the list's scrolled coordinates, the same ones
        // cardTop() uses.
        const QRectF view(0, list.verticalScrollBar()->value(), list.viewport()->width(), list.viewport()->height());
        int tilesInView = 0;
        int loading = 0;
        const QList<DuplicateGroupCard *> cards = list.cards();
        // Four is the most allowed at once out of 2,000; anything more means cards out of view
        // were built.
        EXPECT_LE(cards.size(), 4);
        for (DuplicateGroupCard *card : cards) {
            const int index = int(groups.indexOf(card->group()));
            const QPointF origin(DuplicateCardLayout::listPadding, list.cardTop(index));
            EXPECT_TRUE(view.intersects(QRectF(origin, card->size())));
            for (int copy = 0; copy < card->group().captures.size(); ++copy) {
                // Tile rectangles are relative to the card, so they are moved to its place in the
                // list before comparing.
                if (view.intersects(card->cardLayout().tileRect(copy).translated(origin)))
                    ++tilesInView;
            }
            loading += int(card->loadingCaptureIDs().size());
        }
        // Without this, a list that built no cards would pass, since zero loads would equal zero
        // tiles.
        EXPECT_GT(tilesInView, 0);
        EXPECT_EQ(loading, tilesInView);
    };
    check();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    check();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    check();
    // The content ends 24 below the last card. The list is scrolled to the end here, so card 1999
    // is built and can be asked for its height; the tolerance of 1 takes up rounding.
    EXPECT_NEAR(list.contentHeight(), list.cardTop(1999) + list.cardFor(1999)->height() + 24, 1);
}


// The review appears with its groups already known (they were found while
// another section was shown): the tiles in view load their thumbnails at
// once, without waiting for a scroll.
TEST(DuplicateList, TilesInViewLoadWhenTheReviewFirstAppears)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    test::FakeThumbnails thumbnails;
    QList<DuplicateGroup> groups;
    for (int index = 0; index < 20; ++index) {
        DuplicateGroup group{QStringLiteral("h%1").arg(index), {}};
        for (int copy = 0; copy < 2; ++copy)
            group.captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("g%1-%2.png").arg(index).arg(copy)).size(100));
        groups.append(group);
    }
    QWidget review;
    // Owned by its parent widget, which deletes it.
    auto *list = new DuplicateGroupList(*model, &thumbnails.service(), &review);
    list->resize(1100, 800);
    // The groups arrive before anything is shown, the reverse of the test above, so showing the
    // review has to start the loading.
    list->setGroups(groups);
    review.resize(1100, 800);
    review.show();
    QApplication::processEvents();

    const QList<DuplicateGroupCard *> cards = list->cards();
    ASSERT_FALSE(cards.isEmpty());
    int loading = 0;
    for (DuplicateGroupCard *card : cards)
        loading += int(card->loadingCaptureIDs().size());
    // Only that loading begins is checked; OnlyCardsAndTilesInViewAreBuiltAndLoadThumbnails
    // compares the exact numbers.
    EXPECT_GT(loading, 0) << "no tile in view loads its thumbnail";
}

// Every capture of a library can be one file: a group of 20,000 copies
// builds only the tiles in and near view, loads the thumbnails of those in
// view, and keeps to that as it scrolls; the tiles' buttons act on the
// copies they show, and the choice of the copy to keep shows on tiles built
// later.
TEST(DuplicateList, AHugeGroupBuildsOnlyTheTilesNearViewAsItScrolls)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    test::FakeThumbnails thumbnails;
    constexpr int copies = 20000;
    DuplicateGroup huge{QStringLiteral("huge"), {}};
    for (int copy = 0; copy < copies; ++copy)
        huge.captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("copy%1.png").arg(copy)).size(100));
    DuplicateGroupList list(*model, &thumbnails.service());
    list.resize(1100, 800);
    list.show();
    list.setGroups({huge});
    QApplication::processEvents();
    DuplicateGroupCard *card = list.cardFor(0);
    ASSERT_NE(card, nullptr);

    // The copies whose tiles are in view now.
    const auto copiesInView = [&] {
        // The visible area in the card's coordinates: with the list scrolled to 1000 and a card
        // top of 24, it would begin at 976.
        const QRectF view(0, list.verticalScrollBar()->value() - list.cardTop(0), card->width(),
                          list.viewport()->height());
        QList<int> shown;
        // Goes through all the copies by their layout, so the expected tiles do not depend on what
        // the card says it has built.
        for (int copy = 0; copy < copies; ++copy) {
            if (view.intersects(card->cardLayout().tileRect(copy)))
                shown.append(copy);
        }
        return shown;
    };
    // Ends by choosing a copy, so each call also moves the choice, and the scroll that follows has
    // to carry it to tiles not yet built.
    const auto check = [&](const char *where) {
        SCOPED_TRACE(where);
        const QList<int> shown = copiesInView();
        // An empty list has no middle copy to click further down.
        ASSERT_FALSE(shown.isEmpty());
        const QList<int> built = card->builtCopies();
        // Leaves room for tiles built ahead above and below the view, but ties their number to
        // what is visible and not to the 20,000 copies.
        EXPECT_LE(built.size(), 3 * shown.size()) << "tiles far from view are built";
        QStringList shownIDs;
        for (int copy : shown) {
            EXPECT_TRUE(built.contains(copy)) << copy;
            shownIDs.append(huge.captures[copy].id);
        }
        QStringList loading = card->loadingCaptureIDs();
        // Loads may be listed in another order than the tiles, so both sides are sorted first.
        loading.sort();
        shownIDs.sort();
        EXPECT_EQ(loading, shownIDs);
        // Keep This on a tile in view keeps its copy.
        const int middle = shown[shown.size() / 2];
        // The middle one of the tiles in view, away from those that may be cut off at an edge, so
        // its button can be hit.
        click(card, card->keepButton(middle));
        EXPECT_EQ(card->status(), QStringLiteral("Keeping “copy%1.png”.").arg(middle));
        EXPECT_EQ(card->keepButton(middle)->text(), QStringLiteral("Keeping"));
    };
    check("at the top");
    // The renders are waited for, since the loads reported above have only been requested at that
    // point.
    EXPECT_TRUE(waitUntil([&] { return thumbnails.renders() >= int(copiesInView().size()); }))
        << "the tiles in view load no thumbnails";

    // A few turns of the wheel, then the scroller dragged down.
    for (int turn = 0; turn < 5; ++turn) {
        // An angle of −120 is one notch of an ordinary wheel, downwards; the empty point says
        // there is no pixel-exact distance.
        QWheelEvent wheel(QPointF(400, 400), list.viewport()->mapToGlobal(QPointF(400, 400)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
    }
    // If the wheel had not scrolled, the next check would only repeat the one at the top.
    ASSERT_GT(list.verticalScrollBar()->value(), 0);
    check("after the wheel");
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    check("half-way");
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    check("at the end");
    // The tiles built again at the top show their copies as extras.
    list.verticalScrollBar()->setValue(0);
    // The tile is there right after the scroll bar moves, without a turn of the event loop.
    ASSERT_NE(card->keepButton(0), nullptr);
    // The last choice was made at the end of the list, so copy 0 comes back as an extra that can
    // be chosen, although its tile was out of view at the time.
    EXPECT_EQ(card->keepButton(0)->text(), QStringLiteral("Keep This"));
    EXPECT_LT(card->openButton(0)->opacity(), 1) << "an extra is not dimmed";
    EXPECT_TRUE(card->trashButton()->isEnabled());
    // Counts the renders of the whole test, so the jumps to the middle and the end must not load
    // the thousands of tiles in between.
    EXPECT_LT(thumbnails.renders(), 400) << "thumbnails load for tiles out of view";
}

} // namespace
} // namespace glimora
