/*
 * Exercises the collections overview against a fixture library: which collections a search keeps,
 * what cards and rows say about their members, and how clicks, menu entries and drops reach the
 * model. Apart from the plain search test, each test fills the fixture first and then builds an
 * Overview on its model, which shows the content and lays the cards out. Clicks and drops are
 * checked in the model they change. Library or membership changes whose effect on the display is
 * checked are followed by another setContent(), which must bring the existing widgets up to date
 * rather than replace them. Changes made in a test stay in its fixture, so later steps count on
 * top of earlier ones.
 */
#include "ui/organise/organise_test_support.h"

#include "foundation/app_language.h"
#include "foundation/localization.h"
#include "model/capture_drag_item.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/overview_grid.h"
#include "ui/kit_test_support.h"
#include "ui/organise/collections/collections_overview_content.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::OrganiseFixture;

// Keeps the order of the collections, so comparing the result checks their order as well as which
// ones are there.
QStringList names(const QList<CaptureCollection> &collections)
{
    QStringList result;
    for (const CaptureCollection &collection : collections)
        result.append(collection.name);
    return result;
}

// Works on the fixture's model, so declare the fixture first: locals are destroyed in reverse
// order, and the content must go before the model it uses.
struct Overview {
    explicit Overview(OrganiseFixture &f, const QString &search = {}, LibraryViewMode mode = LibraryViewMode::grid)
        : content(*f.model)
    {
        content.resize(900, 700);
        content.show();
        content.setContent(search, mode, std::nullopt);
        // A search that keeps nothing leaves no overview, hence the check. Laying the cards out
        // here lets a test call cardAt() straight away, without a turn of the event loop.
        if (content.overview())
            content.overview()->body()->layoutCards();
    }
    CollectionsOverviewContent content;
};

// Drops `ids` in the application's drag type on `target`; whether it was accepted.
bool drop(QWidget &target, const QPointF &at, const QStringList &ids)
{
    // The events only borrow the mime data, so it has to outlive both of them.
    const std::unique_ptr<QMimeData> data = CaptureDragItem{ids}.toMimeData();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the accepted flag can be read on the next line.
    QApplication::sendEvent(&target, &enter);
    // A target that refuses the enter never gets a drop in a real drag, so the helper stops here
    // and reports a refusal.
    if (!enter.isAccepted())
        return false;
    QDropEvent event(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

// The search is trimmed and then matched anywhere in the name: "  INSP " becomes "insp", found at
// the start of "Inspiration" and inside "UX inspo". Case is folded, so "CAFÉ" finds "Café menus",
// but "cafe" finds nothing because e and é stay different letters.
TEST(CollectionsOverviewContent, SearchMatchesNamesAnywhereIgnoringCaseButNotAccents)
{
    QList<CaptureCollection> all;
    for (const char *name : {"Café menus", "Inspiration", "UX inspo", "Website"}) {
        CaptureCollection collection;
        // "Café" holds a two-byte UTF-8 character; reading it as Latin-1 would turn é into two
        // letters and break the accent cases.
        collection.name = QString::fromUtf8(name);
        all.append(collection);
    }
    // The first two rows are blank searches, one empty and one of spaces and a newline; both keep
    // every collection in its order. The search stays a plain C string so that it can be printed
    // when a row fails.
    const struct {
        const char *search;
        QStringList kept;
    } cases[] = {
        {"", {"Café menus", "Inspiration", "UX inspo", "Website"}},
        {"   \n", {"Café menus", "Inspiration", "UX inspo", "Website"}},
        {"  INSP ", {"Inspiration", "UX inspo"}},
        {"site", {"Website"}},
        {"cafe", {}},
        {"CAFÉ", {"Café menus"}},
        {"notes", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(CollectionsOverviewContent::keptCollections(all, QString::fromUtf8(c.search))), c.kept) << c.search;
}

// Goes from no match to all cards on one content widget, so the change between the two states is
// tested and not just each state by itself.
TEST(CollectionsOverviewContent, NoMatchShowsNoResultsAndClearingBringsTheCardsBack)
{
    // Declared first, so it is in force before any widget exists and until the last one is
    // destroyed.
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    f.addCollection(QStringLiteral("Alpha"));
    f.addCollection(QStringLiteral("Beta"));
    Overview overview(f, QStringLiteral("zzz"));
    // With no match the overview is gone altogether, not present with zero cards; callers must
    // check for null.
    EXPECT_EQ(overview.content.overview(), nullptr);
    // isVisibleTo() asks whether the widget would show inside its parent, so the answer does not
    // depend on the state of the window itself.
    ASSERT_TRUE(overview.content.emptyState()->isVisibleTo(&overview.content));
    EXPECT_EQ(overview.content.emptyState()->title(), QStringLiteral("No results"));
    EXPECT_EQ(overview.content.emptyState()->descriptionLines(), QStringList{QStringLiteral("No Collections match your search.")});
    EXPECT_EQ(overview.content.emptyState()->symbol(), QStringLiteral("magnifyingglass"));
    EXPECT_TRUE(overview.content.emptyState()->actions().isEmpty());

    // An empty search keeps everything, which is how the user leaves the no-results state; that
    // state offers no button of its own.
    overview.content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
    // The empty state is still asked for here, so it has to remain a valid widget while the cards
    // show; it is hidden.
    EXPECT_FALSE(overview.content.emptyState()->isVisibleTo(&overview.content));
    ASSERT_NE(overview.content.overview(), nullptr);
    EXPECT_EQ(names(overview.content.collections()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
}

// The count, size and previews come from members that are in the library now, not from the
// membership list. "Full" has both members present; "Missing" still lists one member that the
// library has lost.
TEST(CollectionsOverviewContent, CardsSummariseTheirPresentCapturesAndCarryTheScreenKey)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(3);
    const CaptureCollection full = f.addCollection(QStringLiteral("Full"), {ids[0], ids[2]});
    const CaptureCollection missing = f.addCollection(QStringLiteral("Missing"), {ids[1]});
    // Every member of "Missing" leaves the library.
    QList<Capture> captures = f.model->captures();
    // Index 1 is the middle of three, so it is ids[1] whether the list runs in the order added or
    // the reverse.
    captures.removeAt(1);
    // Only the library changes; nothing edits the collection, so the card has to find out for
    // itself that the member is absent.
    f.model->setCaptures(captures);

    Overview overview(f);
    ContainerCard *card = overview.content.cardAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title(), QStringLiteral("Full"));
    // Spells the key out once: "collection:" and the id in upper case without braces. The other
    // tests go through cardKey(), so this line is what holds the format itself.
    EXPECT_EQ(card->key(), QStringLiteral("collection:") + full.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(card->previewCaptures().size(), 2);
    // The number and its unit are joined by a no-break space, so the line cannot wrap between
    // them; a plain space here would not compare equal.
    EXPECT_EQ(card->countText(), QStringLiteral("2 captures · 4\u00A0kB"));
    EXPECT_TRUE(card->updatedText());

    ContainerCard *empty = overview.content.cardAt(1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->key(), CollectionsOverviewContent::cardKey(missing.id));
    // Without a present member the line is the bare count: no size follows it, and there is no
    // updated text either.
    EXPECT_EQ(empty->countText(), QStringLiteral("0 captures"));
    EXPECT_FALSE(empty->updatedText());
}

// Dimming depends on one collection being selected: with none selected no card is dimmed, and with
// one selected the others are.
TEST(CollectionsOverviewContent, OnlyTheSelectedCollectionsCardStaysUndimmed)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const CaptureCollection a = f.addCollection(QStringLiteral("A"));
    f.addCollection(QStringLiteral("B"));
    // Selects the Collections section as a whole, which is not a single collection, so
    // selectedKey() starts empty.
    f.model->setSidebarSelection(SidebarItem::collections());
    Overview overview(f);
    EXPECT_FALSE(overview.content.selectedKey());
    EXPECT_FALSE(overview.content.cardAt(0)->isDimmed());
    EXPECT_FALSE(overview.content.cardAt(1)->isDimmed());

    // The click sets the model's sidebar selection, and the content then takes its selected key
    // from there. No setContent() comes between, so the content has to follow the model by itself.
    overview.content.cardAt(0)->click();
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::collection(a.id));
    EXPECT_EQ(overview.content.selectedKey(), CollectionsOverviewContent::cardKey(a.id));
    EXPECT_FALSE(overview.content.cardAt(0)->isDimmed());
    EXPECT_TRUE(overview.content.cardAt(1)->isDimmed());
}

// Membership and event counts differ on purpose here: ids[0] is already a member and ids[1] is
// new, so the first drop adds one capture but records two events, one for each identifier handed
// over.
TEST(CollectionsOverviewContent, ADropAddsOnlyNewPresentCapturesAndCountsEveryIdentifier)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    const CaptureCollection collection = f.addCollection(QStringLiteral("Drops"), {ids[0]});
    Overview overview(f);
    ContainerCard *card = overview.content.cardAt(0);
    ASSERT_NE(card, nullptr);
    // Drop positions are in the card's own coordinates, as faceRect() is.
    const QPointF centre = card->faceRect().center();

    EXPECT_TRUE(drop(*card, centre, {ids[0], ids[1]}));
    // The new member goes to the front, so ids[1] comes before the older ids[0].
    EXPECT_EQ(f.memberPaths(collection.id), (QStringList{ids[1], ids[0]}));
    EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::drag), 2);

    // Strings that name no capture (another program's payload) are refused
    // and never taken for files.
    EXPECT_FALSE(drop(*card, centre, {QStringLiteral("/etc/passwd"), QStringLiteral("../x.png")}));
    // Still the two members from the first drop; neither string was added as a path.
    EXPECT_EQ(f.memberPaths(collection.id).size(), 2);

    // A payload of another shape is refused before the model sees it.
    QMimeData forged;
    // The type is right and the identifier is real, but the JSON is a bare array and not an object
    // with "captureIDs", so the shape alone decides the refusal.
    forged.setData(QString::fromLatin1(CaptureDragItem::mimeType), QByteArray("[\"") + ids[0].toUtf8() + "\"]");
    // Sent without a drag enter before it, so the drop handler has to check the payload itself.
    QDropEvent event(centre, Qt::CopyAction, &forged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &event);
    EXPECT_FALSE(event.isAccepted());
    // Two from the first drop and two from the strings that named no capture, which did reach the
    // model. The misshapen payload adds none.
    EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::drag), 4);
}

// Cards and rows bound what they read by the library's real size, as the
// sidebar does, and hand each dropped identifier on once.
TEST(CollectionsOverviewContent, DropsAreBoundedByTheLibrarysSizeAndTakeEachIdentifierOnce)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    const CaptureCollection collection = f.addCollection(QStringLiteral("Bounded"));
    // The bound counts library and Desktop captures together, since a drag can carry either.
    const qsizetype libraryCaptures = f.model->captures().size() + f.model->desktopCaptures().size();
    const QString type = QString::fromLatin1(CaptureDragItem::mimeType);
    // Within what a drag of a million captures could weigh, far beyond this library's.
    QByteArray oversized = R"({"captureIDs":[")" + ids[0].toUtf8() + R"("],"pad":")";
    // The padding alone is as long as the largest payload allowed, so with the JSON around it the
    // whole is over the limit. It is otherwise well formed and names a real capture, which leaves
    // size as the reason to refuse it.
    oversized += QByteArray(CaptureDragItem::maximumPayloadBytes(libraryCaptures), 'x') + R"("})";
    QStringList tooMany;
    // The loop runs to and including the library's count, giving one identifier more than there
    // are captures. All are the same one, so the list must be refused by its length before repeats
    // are dropped.
    for (qsizetype i = 0; i <= libraryCaptures; ++i)
        tooMany.append(ids[0]);
    const QByteArray tooManyPayload = CaptureDragItem{tooMany}.toMimeData()->data(type);

    for (const LibraryViewMode mode : {LibraryViewMode::grid, LibraryViewMode::list}) {
        SCOPED_TRACE(mode == LibraryViewMode::grid ? "card" : "row");
        Overview overview(f, QString(), mode);
        // cardAt() serves the grid and rows() the list. value(0) gives a null pointer when there
        // are no rows, which the next check catches.
        QWidget *target = mode == LibraryViewMode::grid ? static_cast<QWidget *>(overview.content.cardAt(0))
                                                        : overview.content.overview()->rows().value(0);
        ASSERT_NE(target, nullptr);
        const QPointF at = QRectF(target->rect()).center();
        for (const QByteArray &payload : {oversized, tooManyPayload}) {
            QMimeData data;
            data.setData(type, payload);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            // Sent whatever became of the enter, so the bounds must hold in the drop handler as
            // well.
            QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
            EXPECT_FALSE(event.isAccepted());
        }
        EXPECT_TRUE(f.memberPaths(collection.id).isEmpty());
        // Zero events show that the payload was stopped before the model, unlike strings that
        // merely name no capture, which are counted.
        EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::drag), 0);
    }

    // Repeats within the bound reach the collection once each.
    Overview overview(f);
    ContainerCard *card = overview.content.cardAt(0);
    ASSERT_NE(card, nullptr);
    // Two identifiers are within the bound for a library of two captures. They are the same one,
    // so they come out as one member and one event.
    EXPECT_TRUE(drop(*card, card->faceRect().center(), {ids[1], ids[1]}));
    EXPECT_EQ(f.memberPaths(collection.id), QStringList{ids[1]});
    EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::drag), 1);
}

// Each entry only asks the model for something: editing opens a modal, deleting marks the
// collection for confirmation, and opening moves the sidebar selection.
TEST(CollectionsOverviewContent, TheCollectionMenuOpensEditsAndAsksToDelete)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const CaptureCollection collection = f.addCollection(QStringLiteral("Menu"));
    Overview overview(f);
    QMenu menu;
    // Entries go into the caller's menu; the index is the card's position, here the only
    // collection.
    overview.content.buildMenu(menu, 0);
    const QList<QAction *> actions = menu.actions();
    // Stops the test before the fixed indexes below could run past the end. The separator counts
    // as an action.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Open"));
    // "&" doubled, so the menu shows it rather than taking it for a
    // mnemonic mark ("Edit Icon _Color…").
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Edit Icon && Color…"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Delete Collection…"));
    EXPECT_TRUE(InterfaceStyle::isDestructive(*actions[3]));

    actions[1]->trigger();
    // The modal is optional and is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(f.model->activeModal());
    EXPECT_EQ(f.model->activeModal()->kind(), LibraryViewModel::Modal::Case::renameCollection);
    EXPECT_EQ(f.model->activeModal()->collection()->id, collection.id);
    actions[3]->trigger();
    EXPECT_EQ(f.model->collectionToDelete()->id, collection.id);
    // Choosing Delete must leave the collection in the store until the user confirms.
    EXPECT_TRUE(f.model->collectionStore().collectionWithID(collection.id));
    actions[0]->trigger();
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::collection(collection.id));
}

// The list offers what the cards do: a summary, the same four menu entries, drops, and a click
// that opens the collection.
TEST(CollectionsOverviewContent, ListRowsSummariseOpenAndTakeDrops)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    const CaptureCollection collection = f.addCollection(QStringLiteral("Rows"), {ids[0]});
    Overview overview(f, QString(), LibraryViewMode::list);
    ASSERT_NE(overview.content.overview(), nullptr);
    const QList<QWidget *> rows = overview.content.overview()->rows();
    ASSERT_EQ(rows.size(), 1);
    auto *row = qobject_cast<ContainerRow *>(rows.first());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title(), QStringLiteral("Rows"));
    // Only the start is compared, because more text may follow the count and size.
    EXPECT_TRUE(row->summaryText().startsWith(QStringLiteral("1 capture · 1\u00A0kB")));
    QMenu menu;
    row->buildMenu(menu);
    EXPECT_EQ(menu.actions().size(), 4);

    EXPECT_TRUE(drop(*row, QRectF(row->rect()).center(), {ids[1]}));
    EXPECT_EQ(f.memberPaths(collection.id).size(), 2);
    // The list follows the change at once.
    overview.content.setContent(QString(), LibraryViewMode::list, std::nullopt);
    ASSERT_FALSE(overview.content.overview()->rows().isEmpty());
    // Asked for again, so this test does not depend on the row widget surviving setContent();
    // NewCapturesCountWhereTheyAreMembers is the one that checks that.
    row = qobject_cast<ContainerRow *>(overview.content.overview()->rows().first());
    EXPECT_TRUE(row->summaryText().startsWith(QStringLiteral("2 captures")));
    row->click();
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::collection(collection.id));
}

// Compares pointers before and after: a rebuilt overview could show the right text and still lose
// the widgets the user is working with.
TEST(CollectionsOverviewContent, AMembershipChangeRebindsTheCardInPlace)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    const CaptureCollection collection = f.addCollection(QStringLiteral("Live"), {ids[0]});
    f.addCollection(QStringLiteral("Other"));
    Overview overview(f);
    ContainerOverview *before = overview.content.overview();
    ContainerCard *card = overview.content.cardAt(0);
    f.model->addCapturesToCollection({ids[1]}, collection.id);
    overview.content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
    EXPECT_EQ(overview.content.overview(), before);
    EXPECT_EQ(overview.content.cardAt(0), card);
    // "2 captures" is exactly ten characters, so the size that follows is left out of the
    // comparison.
    EXPECT_EQ(card->countText().left(10), QStringLiteral("2 captures"));
}

// The collection has one member throughout; only its path changes, first to one no capture has and
// then to ids[1]. A kept summary that was renewed only when the number of members changed would go
// stale here.
TEST(CollectionsOverviewContent, KeptSummariesFollowMembersChangedInPlace)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    const CaptureCollection collection = f.addCollection(QStringLiteral("Moves"), {ids[0]});
    Overview overview(f);
    EXPECT_EQ(overview.content.cardAt(0)->countText().left(9), QStringLiteral("1 capture"));
    // A member re-keyed to a path no capture has: the count drops.
    f.model->collectionStore().memberPathMoved(ids[0], f.fixture.libraryPath() + QStringLiteral("/elsewhere.png"));
    overview.content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
    EXPECT_EQ(overview.content.cardAt(0)->countText(), QStringLiteral("0 captures"));
    f.model->collectionStore().memberPathMoved(f.fixture.libraryPath() + QStringLiteral("/elsewhere.png"), ids[1]);
    overview.content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
    // value(0) gives an empty capture when there is no preview, so a failure shows as a wrong id
    // and not as a crash.
    EXPECT_EQ(overview.content.cardAt(0)->previewCaptures().value(0).id, ids[1]);
    EXPECT_TRUE(f.model->collectionStore().collectionWithID(collection.id));
}

// A card's count line shows the count and the size whole at the widths a
// window gives the overview: beside the sidebar (290) and the inspector (356)
// in the default window (1400) and a maximised one (1600); in the languages
// whose count is longest.
TEST(CollectionsOverviewContent, CountLinesStayWholeAtTheWindowsWidths)
{
    test::ScopedReduceMotion reduced(true);
    // Language and font belong to the whole application. The guard copies the font before the test
    // changes it, and puts both back even when a failed ASSERT leaves the test early.
    auto restore = qScopeGuard([font = QApplication::font()] {
        Localization::shared().applyLanguage(AppLanguage::english);
        QApplication::setFont(font);
    });
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    QList<Capture> captures = f.model->captures();
    captures[0].fileSize = 460;
    f.model->setCaptures(captures);
    // All seven collections hold the same single capture, so their count lines read alike and only
    // language and width vary.
    for (int index = 0; index < 7; ++index)
        f.addCollection(QStringLiteral("Collection %1").arg(index + 1), ids);

    for (const AppLanguage language : {AppLanguage::japanese, AppLanguage::german, AppLanguage::english}) {
        Localization::shared().applyLanguage(language);
        // The font follows the language and has to be set before the overview is built, so the
        // cards measure their text in the font that draws it.
        applyInterfaceFont(locale(language).language());
        Overview overview(f);
        // 1400 − 290 − 356 = 754 and 1600 − 290 − 356 = 954.
        for (const int width : {754, 954}) {
            overview.content.resize(width, 700);
            overview.content.overview()->body()->layoutCards();
            for (int index = 0; index < 7; ++index) {
                ContainerCard *card = overview.content.cardAt(index);
                ASSERT_NE(card, nullptr);
                const std::string where = rawValue(language).toStdString() + " at " + std::to_string(width);
                // shownCountText() is the line as it fits the card; equal to the full text means
                // nothing was shortened.
                EXPECT_EQ(card->shownCountText(), card->countText()) << where;
            }
        }
    }
}


// New captures reach the rows in view by their members: a capture at a
// member's path (its file came back) counts in its collection at once, one
// that no collection holds changes no row; the rows stay the same widgets.
TEST(CollectionsOverviewContent, NewCapturesCountWhereTheyAreMembers)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(1);
    // The next capture the fixture adds is "c1.png"; the collection holds
    // it before it is there.
    Capture waiting;
    // Membership goes by the path used as the id, so a capture with nothing else filled in can
    // stand for the absent file.
    waiting.id = f.fixture.libraryPath() + QStringLiteral("/c1.png");
    const CaptureCollection returning = f.addCollection(QStringLiteral("Returning"), {ids[0]});
    // Goes straight to the store because the path names no capture in the library yet.
    f.model->collectionStore().addCaptures({waiting}, returning.id);
    f.addCollection(QStringLiteral("Unrelated"), {ids[0]});
    Overview overview(f, QString(), LibraryViewMode::list);
    const QList<QWidget *> rows = overview.content.overview()->rows();
    ASSERT_EQ(rows.size(), 2);
    // Reads the row widgets taken at the start, so later calls are sound only while those widgets
    // live; the comparison of rows() comes before each later use.
    const auto summary = [&](int index) { return qobject_cast<ContainerRow *>(rows.at(index))->summaryText(); };
    // The space after "capture" keeps "1 captures" from passing as well.
    EXPECT_TRUE(summary(0).startsWith(QStringLiteral("1 capture "))) << summary(0).toStdString();
    const QString unrelated = summary(1);

    f.addCaptures(1);
    overview.content.setContent(QString(), LibraryViewMode::list, std::nullopt);
    EXPECT_EQ(overview.content.overview()->rows(), rows);
    EXPECT_TRUE(summary(0).startsWith(QStringLiteral("2 captures"))) << summary(0).toStdString();
    EXPECT_EQ(summary(1), unrelated);

    // This capture belongs to no collection, so both summaries must stay as they are.
    f.addCaptures(1);
    overview.content.setContent(QString(), LibraryViewMode::list, std::nullopt);
    EXPECT_EQ(overview.content.overview()->rows(), rows);
    EXPECT_TRUE(summary(0).startsWith(QStringLiteral("2 captures"))) << summary(0).toStdString();
    EXPECT_EQ(summary(1), unrelated);
}

// A capture arrives (a rescan after the extension saved it) and joins a
// collection while the user browses the middle of 300 collections, as rows
// and as cards: the view stays where it was, the rows and cards in view
// stay the same widgets, and the collection that grew shows its new count.
TEST(CollectionsOverviewContent, ANewCaptureKeepsTheUsersPlace)
{
    test::ScopedReduceMotion reduced(true);
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    // Names are padded to three digits, so index 7 gives "Collection 007". Members alternate
    // between the two captures, which leaves each collection with one.
    f.model->collectionStore().performBatch([&] {
        for (int index = 0; index < 300; ++index)
            f.addCollection(QStringLiteral("Collection %1").arg(index, 3, 10, QLatin1Char('0')), {ids[index % 2]});
    });
    for (const LibraryViewMode mode : {LibraryViewMode::list, LibraryViewMode::grid}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        Overview overview(f, QString(), mode);
        // Lets the layout settle, so the scroll bar has its real range before half of its maximum
        // is taken.
        QApplication::processEvents();
        OverviewGrid *body = overview.content.overview()->body();
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        const int scrolled = body->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        const QList<QWidget *> before = body->builtCards();
        ASSERT_GE(before.size(), 3);
        // The widget carries its collection's position as a property. Both passes share one
        // fixture, so the grid pass must land on another collection than the list pass grew, or
        // its count would read three.
        const int grown = before.at(1)->property("collectionIndex").toInt();
        const QUuid grownID = overview.content.collections().at(grown).id;

        const QString added = f.addCaptures(1).first();
        // The store takes captures, not ids; presentCaptures() looks the new id up in the library.
        f.model->collectionStore().addCaptures(f.model->presentCaptures({added}), grownID);
        overview.content.setContent(QString(), mode, std::nullopt);
        QApplication::processEvents();

        EXPECT_EQ(overview.content.overview()->body(), body) << "the overview was built again";
        EXPECT_EQ(body->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(body->builtCards(), before);
        QWidget *widget = before.at(1);
        // Rows and cards word their summaries through different methods, and the cast tells which
        // kind this pass built.
        const QString summary = qobject_cast<ContainerRow *>(widget) ? qobject_cast<ContainerRow *>(widget)->summaryText()
                                                                       : qobject_cast<ContainerCard *>(widget)->countText();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("2 captures"))) << summary.toStdString();
    }
}

} // namespace
} // namespace glimora
