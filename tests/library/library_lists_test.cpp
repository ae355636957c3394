/*
 * Checks which captures the model lists for a sidebar item, a search text, a filter and a sort
 * order, how the selection moves, and the counts and texts shown with the lists. No scan runs: the
 * tests put captures into the model with setCaptures() and setDesktopCaptures(), and set
 * favourites, tags and collections in its stores. A list comes from capturesForSidebarItem(), is
 * narrowed by the search in visibleCaptures() and then passes through filterAndSortCaptures().
 * Ages are counted back from the fixture's clock, so limits such as the seven days of Recents can
 * be met to the second.
 */
#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::namesOf;
using test::LibraryFixture;
using Model = LibraryViewModel;

// In seconds, 24 × 3,600, and a double so that half a day can be written as 0.5 * day.
constexpr double day = 86'400;

// A set, because selectedCaptureIDs() is one: order plays no part in the comparison.
QSet<QString> idsOf(std::initializer_list<Capture> captures)
{
    QSet<QString> ids;
    for (const Capture &capture : captures)
        ids.insert(capture.id);
    return ids;
}

// The other fields keep their defaults, which is enough for titles and project counts.
Project projectNamed(const QString &name)
{
    Project project;
    project.name = name;
    return project;
}

// The collection file outlives a test: names must not meet earlier ones.
QString uniqueName(const QString &name)
{
    // "Picks" becomes "Picks" followed by a random UUID, so a test has to compare with the name of
    // the collection it got back, not with the short one.
    return name + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The order of the members matters: model and now are initialised from fixture, so fixture has to
// be declared first. Destruction runs the other way round, and the model goes before the fixture
// it was made from.
class CaptureLists : public ::testing::Test {
protected:
    // A capture 40 days old unless told otherwise.
    CaptureBuilder make(const QString &filename) const
    {
        // Forty days lie well outside the seven of Recents. A test that needs another age calls
        // created() again, and the later call counts.
        return CaptureBuilder(fixture.libraryPath(), filename).created(ago(40 * day));
    }
    // Counted from the time at which the test object was made. Moving the fixture's clock later
    // does not shift it.
    Date ago(double seconds) const { return now.addingSeconds(-seconds); }
    MetadataStore &metadata() { return model->metadata(); }

    LibraryFixture fixture;
    std::unique_ptr<Model> model = fixture.makeModel();
    Date now = fixture.clock().now();
};

TEST_F(CaptureLists, EachSidebarItemListsItsCaptures)
{
    const Capture top = make("top.png").created(ago(3600));
    const Capture alpha = make("alpha.png").inProject("Alpha").created(ago(8 * day));
    // 604,800 seconds are exactly seven days, and Recents takes ages below that, so this capture
    // just misses it. Its folder differs from "Alpha" in case alone and must stay a project of its
    // own.
    const Capture lower = make("lower.jpg").inProject("alpha").created(ago(604'800))
                              .downloadedFrom("https://files.example.org/x.jpg");
    // On the Desktop and with a download address: the Desktop wins as its source, so the row for
    // example.com below stays empty.
    const Capture old = make("old.png").onDesktop().created(ago(30 * day)).downloadedFrom("https://example.com/a");
    // Created 100 days ago but captured tomorrow. The capture date takes precedence, and a date in
    // the future still counts as recent.
    const Capture future = make("future.png").onDesktop().created(ago(100 * day)).capturedAt(now.addingSeconds(day));
    model->setCaptures({top, alpha, lower});
    // Desktop captures are kept apart from the library's. All Captures leaves them out, while
    // Recents, Favorites, collections and the smart sections take them in.
    model->setDesktopCaptures({old, future});
    // The stored address has a capital letter in its host, yet the capture must be found under the
    // key "shop.example".
    metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://Shop.example/item"), top.id);
    // Marked in the opposite order of the list: Favorites must follow the lists, not the order of
    // marking.
    metadata().markFavorite(future.id);
    metadata().markFavorite(alpha.id);
    const CaptureCollection picks = model->collectionStore().createCollection(uniqueName("Picks"), {});
    // Never given to the model, so it stays a member of the collection but must not be listed.
    Capture gone = make("gone.png");
    model->collectionStore().addCaptures({future, gone, alpha}, picks.id);

    using Item = SidebarItem;
    // Expected names stand in list order, the library's captures first and then those of the
    // Desktop. Project names match with their case, so "ALPHA" finds nothing. Unorganised means
    // outside a project. A capture has one source here; alpha.png, with nothing recorded, falls to
    // the unknown one. Overview items such as Projects, Sources and Rules have no captures of
    // their own.
    const struct {
        std::optional<SidebarItem> item;
        QStringList expected;
    } cases[] = {
        {std::nullopt, {"top.png", "alpha.png", "lower.jpg"}},
        {Item::allCaptures(), {"top.png", "alpha.png", "lower.jpg"}},
        {Item::recents(), {"top.png", "future.png"}},
        {Item::favorites(), {"alpha.png", "future.png"}},
        {Item::desktopScreenshots(), {"old.png", "future.png"}},
        {Item::project("Alpha"), {"alpha.png"}},
        {Item::project("ALPHA"), {}},
        {Item::collection(picks.id), {"alpha.png", "future.png"}},
        {Item::collection(QUuid::createUuid()), {}},
        {Item::smart(SmartSection::unorganised), {"top.png", "old.png", "future.png"}},
        {Item::smart(SmartSection::cleanup), {"top.png", "alpha.png", "lower.jpg", "old.png", "future.png"}},
        {Item::smart(SmartSection::duplicates), {}},
        {Item::smart(SmartSection::sources), {}},
        {Item::smart(SmartSection::rules), {}},
        {Item::projects(), {}},
        {Item::collections(), {}},
        {Item::source(SourceKey::desktop()), {"old.png", "future.png"}},
        {Item::source(SourceKey::host("shop.example")), {"top.png"}},
        {Item::source(SourceKey::host("files.example.org")), {"lower.jpg"}},
        {Item::source(SourceKey::host("example.com")), {}},
        {Item::source(SourceKey::unknown()), {"alpha.png"}},
    };
    // Tells which row failed, as the items carry no printable name here.
    int row = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(namesOf(model->capturesForSidebarItem(c.item)), c.expected) << "row " << row;
        // A search text of nothing but white space is trimmed to an empty one and must not narrow
        // the list.
        EXPECT_EQ(namesOf(model->visibleCaptures(c.item, QStringLiteral(" \n"))), c.expected) << "row " << row;
        ++row;
    }
    EXPECT_EQ(namesOf(model->capturesForSmartSection(SmartSection::unorganised)),
              QStringList({"top.png", "old.png", "future.png"}));
}

TEST_F(CaptureLists, SearchFindsOneTokenInTheSearchedFieldsIgnoringCase)
{
    const Capture invoice = make("Invoice March.png");
    const Capture words = make("screen two words.png").inProject("Clients");
    // The download host is searched, but the embedded host and page are not: "hidden" must find
    // nothing although it stands in both.
    const Capture plain = make("plain.png").downloadedFrom("https://cdn.example.org/file.png")
                              .embeddedHost("hidden.example").embeddedPage("https://hidden.example/page");
    const Capture desk = make("desk shot.png").onDesktop();
    model->setCaptures({invoice, words, plain});
    model->setDesktopCaptures({desk});
    metadata().addTag(QStringLiteral("Receipt"), invoice.id);
    // Notes, like the viewport set below, are left out of the search, so "quarterly" and "phone"
    // find nothing.
    metadata().setText(MetadataStore::TextField::notes, QStringLiteral("quarterly numbers"), invoice.id);
    metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://billing.example.com/inv/42"),
                       invoice.id);
    metadata().setViewport(QStringLiteral("Phone · 390 × 844"), plain.id);

    // The text is trimmed and then looked for as one piece: "two words" matches and "words two"
    // does not. A stored source address is searched in full, so "inv/42" matches; of a download
    // address the host alone counts, so "file.png" finds nothing. "desk" fails under All Captures
    // because that list leaves the Desktop out, and matches under Unorganised.
    const struct {
        SidebarItem item;
        QString text;
        QStringList expected;
    } cases[] = {
        {SidebarItem::allCaptures(), "  invoice\n", {"Invoice March.png"}},
        {SidebarItem::allCaptures(), "RECEIPT", {"Invoice March.png"}},
        {SidebarItem::allCaptures(), "quarterly", {}},
        {SidebarItem::allCaptures(), "billing.example", {"Invoice March.png"}},
        {SidebarItem::allCaptures(), "inv/42", {"Invoice March.png"}},
        {SidebarItem::allCaptures(), "CDN.Example", {"plain.png"}},
        {SidebarItem::allCaptures(), "file.png", {}},
        {SidebarItem::allCaptures(), "hidden", {}},
        {SidebarItem::allCaptures(), "phone", {}},
        {SidebarItem::allCaptures(), "clients", {"screen two words.png"}},
        {SidebarItem::allCaptures(), "two words", {"screen two words.png"}},
        {SidebarItem::allCaptures(), "words two", {}},
        {SidebarItem::allCaptures(), "desk", {}},
        {SidebarItem::smart(SmartSection::unorganised), "DESK", {"desk shot.png"}},
        {SidebarItem::project("Clients"), "screen", {"screen two words.png"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(model->visibleCaptures(c.item, c.text)), c.expected) << c.text.toStdString();
}

// The list search reads prepared, case-folded texts; the single-capture test
// compares as QString does. Both must agree, also beyond ASCII.
TEST_F(CaptureLists, ListSearchAgreesWithTheSingleCaptureTest)
{
    // Names in which ignoring case is more than lower-casing ASCII: ß beside SS, the dotted
    // capital İ, the forms of sigma, and é written as one character or as two. A folding that
    // differs between the two searches would show on these.
    const QStringList names{
        "Straße.png", "STRASSE.png", "İstanbul.png", "istanbul.png", "ΣΊΣΥΦΟΣ.png", "σίσυφος.png",
        QString::fromUtf8("\xF0\x90\x90\x80\xF0\x90\x90\x81 deseret.png"), QString::fromUtf8("\xF0\x90\x90\xA8.png"),
        QString::fromUtf8("Kelvin 5\xE2\x84\xAA.png"), "café.png", QString::fromUtf8("cafe\xCC\x81.png"),
    };
    QList<Capture> captures;
    // The eleven names go into a project, so they are found both there and among all 211 captures.
    for (const QString &name : names)
        captures.append(make(name).inProject(QStringLiteral("Project")));
    // Enough other captures that a search in the project reads capture by
    // capture while All Captures reads everything in one pass.
    for (int filler = 0; filler < 200; ++filler)
        captures.append(make(QStringLiteral("filler %1.png").arg(filler)));
    model->setCaptures(captures);

    // The text with a zero character in it is built with its length of 3, because the conversion
    // would otherwise stop at the zero.
    const QStringList needles{
        "straße", "STRASSE", "ss", QString::fromUtf8("i\xCC\x87stanbul"), "istanbul", "İSTANBUL", "σίσυφοσ",
        "ΣΊΣΥΦΟΣ", "ς", QString::fromUtf8("\xF0\x90\x90\xA8"), QString::fromUtf8("\xF0\x90\x90\x80"), "k", "5k",
        "CAFÉ", QString::fromUtf8("e\xCC\x81"), QString::fromUtf8("\xCC\x81"), QString::fromUtf8("a\0b", 3), ".PNG",
    };
    for (const SidebarItem &item : {SidebarItem::allCaptures(), SidebarItem::project(QStringLiteral("Project"))}) {
        const QList<Capture> listed = model->capturesForSidebarItem(item);
        for (const QString &needle : needles) {
            // Nothing is fixed in advance about what matches. The expectation is what
            // captureMatchesSearch() says capture by capture, in the order of the list, so the
            // test demands agreement of the two searches.
            QStringList expected;
            for (const Capture &capture : listed) {
                if (model->captureMatchesSearch(capture, needle))
                    expected.append(capture.filename);
            }
            EXPECT_EQ(namesOf(model->visibleCaptures(item, needle)), expected) << needle.toStdString();
        }
    }
}

TEST_F(CaptureLists, FiltersReadTheStoredKindBeforeTheInferredOne)
{
    // The two marked captures carry an inferred kind that contradicts their name; the kind stored
    // below has to win over it.
    const Capture markedMobile = make("marked-mobile.png").inferredKind(CaptureKind::desktop);
    const Capture markedDesktop = make("marked-desktop.png").inferredKind(CaptureKind::mobile);
    const Capture area = make("area.jpg").format(CaptureFormat::jpeg).inferredKind(CaptureKind::selectedArea);
    // Without a stored or an inferred kind a capture passes the filter for all and the one for its
    // format, but none of those for a kind.
    const Capture noKind = make("no-kind.pdf").format(CaptureFormat::pdf);
    const Capture plain = make("plain.png").inferredKind(CaptureKind::desktop);
    const QList<Capture> all{markedMobile, markedDesktop, area, noKind, plain};
    model->setCaptures(all);
    metadata().setKind(CaptureKind::mobile, markedMobile.id);
    metadata().setKind(CaptureKind::desktop, markedDesktop.id);

    // The rows for png, jpg and pdf go by the format and ignore the kind, so marked-mobile.png is
    // listed under both mobile and png.
    const struct {
        CaptureFilter filter;
        QStringList expected;
    } cases[] = {
        {CaptureFilter::all, {"marked-mobile.png", "marked-desktop.png", "area.jpg", "no-kind.pdf", "plain.png"}},
        {CaptureFilter::desktop, {"marked-desktop.png", "plain.png"}},
        {CaptureFilter::mobile, {"marked-mobile.png"}},
        {CaptureFilter::selectedArea, {"area.jpg"}},
        {CaptureFilter::png, {"marked-mobile.png", "marked-desktop.png", "plain.png"}},
        {CaptureFilter::jpg, {"area.jpg"}},
        {CaptureFilter::pdf, {"no-kind.pdf"}},
    };
    // Oldest first keeps the list order: every capture has the same date.
    for (const auto &c : cases) {
        EXPECT_EQ(namesOf(model->filterAndSortCaptures(c.filter, CaptureSort::oldest, all)), c.expected)
            << rawValue(c.filter).toStdString();
        // The test for a single capture has to give the same answer as the filter over the whole
        // list.
        QStringList oneByOne;
        for (const Capture &capture : all) {
            if (model->captureMatchesFilter(capture, c.filter))
                oneByOne.append(capture.filename);
        }
        EXPECT_EQ(oneByOne, c.expected) << rawValue(c.filter).toStdString();
    }
}

TEST_F(CaptureLists, SortsAreStableWithNeverViewedCapturesLast)
{
    const Capture a = make("file10.png").size(200).created(ago(5 * day));
    // Created yesterday but captured ten days ago. The date sorts go by the capture date, so it
    // comes last under newest and first under oldest.
    const Capture b = make("File2.png").size(100).created(ago(1 * day)).capturedAt(ago(10 * day));
    const Capture c = make("file1.png").size(200).created(ago(5 * day));
    const Capture d = make("b.png").size(100).created(ago(2 * day));
    const Capture e = make("a.png").size(300).created(ago(5 * day));
    // This order decides ties: a, c and e share one date, a and c one size, b and d another.
    const QList<Capture> list{a, b, c, d, e};
    model->setCaptures(list);
    // The clock stamps the views: file10.png an hour ago, a.png two hours ago. The later view is
    // marked first, so the sort has to go by the time and not by the order of the calls.
    fixture.clock().set(ago(3600));
    metadata().markViewed(a.id);
    fixture.clock().set(ago(7200));
    metadata().markViewed(e.id);

    // Oldest is not newest reversed: the three captures from five days ago keep the list order in
    // both. Names compare numbers by value and ignore case, giving file1, File2, file10. Size runs
    // from 300 down to 100. For last viewed the two viewed captures lead, and the other three
    // follow in list order.
    const struct {
        CaptureSort sort;
        QStringList expected;
    } cases[] = {
        {CaptureSort::newest, {"b.png", "file10.png", "file1.png", "a.png", "File2.png"}},
        {CaptureSort::oldest, {"File2.png", "file10.png", "file1.png", "a.png", "b.png"}},
        {CaptureSort::name, {"a.png", "b.png", "file1.png", "File2.png", "file10.png"}},
        {CaptureSort::size, {"a.png", "file10.png", "file1.png", "File2.png", "b.png"}},
        {CaptureSort::lastViewed, {"file10.png", "a.png", "File2.png", "file1.png", "b.png"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(model->sortCaptures(list, c.sort)), c.expected) << rawValue(c.sort).toStdString();
}

// A list asked for again over unchanged data is handed out shared; every
// change a list depends on shows in the next one.
TEST_F(CaptureLists, RepeatedListsAreSharedAndFollowEveryChange)
{
    const Capture a = make("a.png").created(ago(3 * day)).inferredKind(CaptureKind::desktop);
    const Capture b = make("b.png").created(ago(2 * day)).inferredKind(CaptureKind::desktop);
    const Capture c = make("c.png").created(ago(1 * day)).inProject("Alpha");
    QList<Capture> list{a, b, c};
    model->setCaptures(list);
    // Asks for the same list in two steps, as a view would. For the second call to be shared, the
    // result of both steps has to be kept.
    const auto newest = [&] {
        return model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::newest,
                                            model->visibleCaptures(SidebarItem::allCaptures(), QString()));
    };
    const QList<Capture> first = newest();
    EXPECT_EQ(namesOf(first), (QStringList{"c.png", "b.png", "a.png"}));
    // isSharedWith() is true when both lists use the same storage. An equal list that was built
    // again would compare equal but fail here.
    EXPECT_TRUE(newest().isSharedWith(first));
    // Read once while still empty, so that a kept list exists which the change below has to
    // invalidate.
    const QList<Capture> favourites = model->visibleCaptures(SidebarItem::favorites(), QString());
    EXPECT_TRUE(favourites.isEmpty());

    metadata().toggleFavorite(b.id);
    EXPECT_EQ(namesOf(model->visibleCaptures(SidebarItem::favorites(), QString())), QStringList{"b.png"});
    // The date sort reads no metadata: still the same list.
    EXPECT_TRUE(newest().isSharedWith(first));

    // The stored kind takes a.png out of the desktop filter although its inferred kind is desktop.
    // Storing nullopt removes it again, and the inferred kind counts once more.
    metadata().setKind(CaptureKind::mobile, a.id);
    EXPECT_EQ(namesOf(model->filterAndSortCaptures(CaptureFilter::desktop, CaptureSort::newest, list)),
              QStringList{"b.png"});
    metadata().setKind(std::nullopt, a.id);
    EXPECT_EQ(namesOf(model->filterAndSortCaptures(CaptureFilter::desktop, CaptureSort::newest, list)),
              (QStringList{"b.png", "a.png"}));

    metadata().markViewed(a.id);
    EXPECT_EQ(namesOf(model->sortCaptures(list, CaptureSort::lastViewed)).first(), QStringLiteral("a.png"));
    // Without the step of 60 seconds both views would have the same time, and a.png would stay
    // first as the earlier one in the list.
    fixture.clock().advance(60);
    metadata().markViewed(c.id);
    EXPECT_EQ(namesOf(model->sortCaptures(list, CaptureSort::lastViewed)).first(), QStringLiteral("c.png"));

    metadata().addTag(QStringLiteral("needle"), c.id);
    EXPECT_EQ(namesOf(model->visibleCaptures(SidebarItem::allCaptures(), QStringLiteral("needle"))),
              QStringList{"c.png"});

    // A new scan result: the kept lists go with the old one.
    const Capture d = make("d.png").created(ago(0.5 * day));
    // Half a day old, so the new capture must lead the newest list. A list kept from before
    // setCaptures() would lack it.
    list.append(d);
    model->setCaptures(list);
    EXPECT_EQ(namesOf(newest()), (QStringList{"d.png", "c.png", "b.png", "a.png"}));
    EXPECT_EQ(namesOf(model->visibleCaptures(SidebarItem::project(QStringLiteral("Alpha")), QString())),
              QStringList{"c.png"});
}

TEST_F(CaptureLists, NameSortFollowsTheFileManagerCollatorAlsoForCapturesNotInTheModel)
{
    // Mixes the cases in which orderings differ: names that differ in case or accent alone,
    // numbers of one and two digits, and leading punctuation.
    const QStringList names{"Report 10.png", "report 9.png", "Report 9.png", "ärger.png", "Zebra.png",
                            "apple.png",     "Apple.png",    "12.png",       "2.png",     "_under.png",
                            "résumé.png",    "resume.png",   "Résumé 2.png", "image (3).png", "image (12).png"};
    QList<Capture> list;
    for (const QString &name : names)
        list.append(make(name));
    // The model knows the fifteen captures up to here. The two appended below are sorted with them
    // without being part of it.
    model->setCaptures(list);
    // A copy renamed since the scan sorts by the name it carries.
    Capture renamed = list[4];
    // The copy keeps the id of "Zebra.png". A sort that looked up the scanned name by id would
    // place it near the end instead of at its new name.
    renamed.filename = QStringLiteral("0 renamed.png");
    list.append(renamed);
    list.append(make("never scanned.png"));

    // The expectation is computed with the collator for the current language, so it follows that
    // language instead of spelling out an order.
    const QCollator collator = fileManagerNameCollator(Localization::shared().locale());
    QList<Capture> expected = list;
    // Stable, because names that compare as equal must keep their list order in the model's sort
    // as well.
    std::stable_sort(expected.begin(), expected.end(), [&](const Capture &x, const Capture &y) {
        return collator.compare(x.filename, y.filename) < 0;
    });
    EXPECT_EQ(namesOf(model->sortCaptures(list, CaptureSort::name)), namesOf(expected));
    // Fixed on its own: if the collator stopped reading numbers by value, both sides above would
    // change together and still agree.
    EXPECT_LT(namesOf(expected).indexOf("2.png"), namesOf(expected).indexOf("12.png"));
}

TEST_F(CaptureLists, ToggleAddsAsPrimaryAndRemovingThePrimaryMovesIt)
{
    const Capture a = make("a.png");
    const Capture b = make("b.png");
    model->setCaptures({a, b});

    // A toggled capture joins the selection and becomes its primary, so after both calls the
    // primary is b.
    model->toggleSelection(a.id);
    model->toggleSelection(b.id);
    EXPECT_EQ(model->selectedCaptureIDs(), idsOf({a, b}));
    EXPECT_EQ(model->primarySelectionID(), b.id);

    model->toggleSelection(a.id);
    EXPECT_EQ(model->selectedCaptureIDs(), idsOf({b}));
    EXPECT_EQ(model->primarySelectionID(), b.id) << "another primary stays";

    // Starts with b alone selected: a is added and becomes primary, its removal hands the primary
    // back to b, and removing b leaves neither a selection nor a primary.
    model->toggleSelection(a.id);
    model->toggleSelection(a.id);
    model->toggleSelection(b.id);
    EXPECT_TRUE(model->selectedCaptureIDs().isEmpty());
    EXPECT_EQ(model->primarySelectionID(), std::nullopt);

    // Set directly, to have a as primary with b beside it. With two captures there is one
    // candidate left after the removal, so the outcome is certain.
    model->setSelectedCaptureIDs(idsOf({a, b}));
    model->setPrimarySelectionID(a.id);
    model->toggleSelection(a.id);
    EXPECT_EQ(model->primarySelectionID(), b.id) << "the primary passes to a remaining capture";
}

TEST_F(CaptureLists, ShiftClickSelectsARangeAroundAFixedAnchor)
{
    QList<Capture> visible;
    for (const char *name : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"})
        visible.append(make(QString::fromLatin1(name)));
    model->setCaptures(visible);
    // Turns positions in the visible list into ids, so that ranges can be written as numbers.
    const auto ids = [&](std::initializer_list<int> positions) {
        QSet<QString> result;
        for (int position : positions)
            result.insert(visible[position].id);
        return result;
    };

    // The primary serves as the anchor. None is set yet, so the click selects one capture, which
    // becomes the anchor for the ranges that follow.
    model->extendSelection(visible[2].id, visible);
    EXPECT_EQ(model->selectedCaptureIDs(), ids({2})) << "no anchor: only the clicked capture";
    EXPECT_EQ(model->primarySelectionID(), visible[2].id);

    model->extendSelection(visible[4].id, visible);
    EXPECT_EQ(model->selectedCaptureIDs(), ids({2, 3, 4}));
    // The anchor is still position 2, so a click on 0 gives 0 to 2, and 3 and 4 leave the
    // selection. Were the primary to move with the click, the range would have run from 4.
    model->extendSelection(visible[0].id, visible);
    EXPECT_EQ(model->selectedCaptureIDs(), ids({0, 1, 2})) << "the second range replaces the first";
    EXPECT_EQ(model->primarySelectionID(), visible[2].id);

    // Holds positions 4 and 5 alone, so the anchor at 2 is not in this list and no range can be
    // drawn from it.
    const QList<Capture> elsewhere = visible.mid(4);
    model->extendSelection(visible[5].id, elsewhere);
    EXPECT_EQ(model->selectedCaptureIDs(), ids({5})) << "an anchor out of sight starts afresh";
    EXPECT_EQ(model->primarySelectionID(), visible[5].id);

    // Not even the clicked capture is in the empty list; it is selected all the same.
    model->extendSelection(visible[3].id, {});
    EXPECT_EQ(model->selectedCaptureIDs(), ids({3}));
}

TEST_F(CaptureLists, SelectAllAndSetSelectionKeepOrMoveThePrimary)
{
    const Capture a = make("a.png");
    const Capture b = make("b.png");
    const Capture c = make("c.png");
    model->setCaptures({a, b, c});

    // Makes b the primary before all are selected, and b has to keep that role.
    model->toggleSelection(b.id);
    model->selectAllVisible({a, b, c});
    EXPECT_EQ(model->selectedCaptureIDs(), idsOf({a, b, c}));
    EXPECT_EQ(model->primarySelectionID(), b.id);
    // b is not in this list, so the primary goes to the first capture of the list, which is c and
    // not a.
    model->selectAllVisible({c, a});
    EXPECT_EQ(model->primarySelectionID(), c.id);
    model->selectAllVisible({});
    EXPECT_TRUE(model->selectedCaptureIDs().isEmpty());
    EXPECT_EQ(model->primarySelectionID(), std::nullopt);

    // setSelection() receives a set without a primary, so the model has to choose one by comparing
    // it with the selection before.
    model->setSelection(idsOf({a}));
    EXPECT_EQ(model->primarySelectionID(), a.id);
    model->setSelection(idsOf({a, c}));
    EXPECT_EQ(model->primarySelectionID(), c.id) << "a growing selection moves to the added capture";
    model->setSelection(idsOf({c}));
    EXPECT_EQ(model->primarySelectionID(), c.id) << "a shrinking one keeps a surviving primary";
    // Two captures are new at once and c is gone. A set has no order, so either of the two may
    // become primary.
    model->setSelection(idsOf({a, b}));
    EXPECT_TRUE(model->primarySelectionID() == a.id || model->primarySelectionID() == b.id);
    model->setSelection(idsOf({a}));
    EXPECT_EQ(model->primarySelectionID(), a.id);
    model->setSelection({});
    EXPECT_EQ(model->primarySelectionID(), std::nullopt);

    // Setting the same selection again notifies nobody.
    model->setSelection(idsOf({b}));
    // Both spies are connected after the selection has been set to b, so they count the repeated
    // call alone.
    QSignalSpy selection(model.get(), &Model::selectedCaptureIDsChanged);
    QSignalSpy primary(model.get(), &Model::primarySelectionIDChanged);
    model->setSelection(idsOf({b}));
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(primary.count(), 0);
}

TEST_F(CaptureLists, SelectedCapturesFollowTheCombinedListAndSkipMissingOnes)
{
    const Capture a = make("a.png");
    const Capture b = make("b.png");
    const Capture desk = make("desk.png").onDesktop();
    model->setCaptures({a, b});
    model->setDesktopCaptures({desk});
    // The ids are given as a set with the Desktop capture first and one id that matches nothing.
    // The result follows the library list and then the Desktop list, and drops the unknown id.
    model->setSelectedCaptureIDs({desk.id, b.id, QStringLiteral("/nowhere/gone.png")});
    EXPECT_EQ(namesOf(model->selectedCaptures()), QStringList({"b.png", "desk.png"}));
}

TEST_F(CaptureLists, ASelectionsFirstCapturesAreFoundFromTheTopOfTheLists)
{
    const Capture a = make("a.png");
    const Capture b = make("b.png");
    const Capture c = make("c.png");
    const Capture desk = make("desk.png").onDesktop();
    // Built from the library list, the Desktop list and the selected ids. The ids come from both
    // lists and not in list order.
    const SelectedCaptures mixed{{a, b, c}, {desk}, {c.id, desk.id, a.id}};
    // The first argument is how many captures are wanted, the second how many listed ones may be
    // looked at. Here a is found, b passed over and c found, and the search ends.
    EXPECT_EQ(namesOf(*mixed.firstCaptures(2, 10)), QStringList({"a.png", "c.png"}));
    // The third capture lies in the Desktop list, so the search goes on there after the library's
    // three.
    EXPECT_EQ(namesOf(*mixed.firstCaptures(3, 10)), QStringList({"a.png", "c.png", "desk.png"}));
    // Every listed capture looked at: fewer than asked for is the answer.
    EXPECT_EQ(namesOf(*mixed.firstCaptures(5, 4)), QStringList({"a.png", "c.png", "desk.png"}));
    // Not all of them among the first looked at: no answer.
    EXPECT_EQ(mixed.firstCaptures(2, 2), std::nullopt);

    // The selection's set stands for the found captures' ids only when each
    // id was found, in one list.
    const struct {
        SelectedCaptures selection;
        QStringList names;
        // False for the mixed selection, which spans both lists, for the one with an unknown id,
        // and for an empty one, although an empty selection misses nothing.
        bool matchesIDs;
    } cases[] = {
        {mixed, {"a.png", "c.png", "desk.png"}, false},
        {{{a, b, c}, {desk}, {a.id, c.id}}, {"a.png", "c.png"}, true},
        {{{a, b, c}, {desk}, {desk.id}}, {"desk.png"}, true},
        {{{a, b, c}, {desk}, {a.id, b.id, c.id}}, {"a.png", "b.png", "c.png"}, true},
        {{{a, b, c}, {desk}, {a.id, QStringLiteral("/nowhere/gone.png")}}, {"a.png"}, false},
        {{{a, b, c}, {desk}, {}}, {}, false},
    };
    for (const auto &item : cases) {
        const SelectedCaptures::Found found = item.selection.found();
        EXPECT_EQ(namesOf(found.captures), item.names);
        EXPECT_EQ(found.matchesIDs, item.matchesIDs) << item.names.join(',').toStdString();
    }
}

TEST_F(CaptureLists, CountsTakeOnlyPresentCaptures)
{
    // At exactly seven days a capture is no longer recent; one second less, as in the next line,
    // and it is. With the one dated tomorrow that makes two.
    const Capture weekOld = make("week-old.png").created(ago(604'800));
    const Capture almostWeekOld = make("almost.png").created(ago(604'799));
    const Capture tomorrow = make("tomorrow.png").onDesktop().capturedAt(now.addingSeconds(day));
    model->setCaptures({weekOld, almostWeekOld});
    model->setDesktopCaptures({tomorrow});
    metadata().markFavorite(weekOld.id);
    metadata().markFavorite(tomorrow.id);
    // A favourite whose capture is in neither list. Three are marked, two are counted.
    metadata().markFavorite(make("gone.png").build().id);

    EXPECT_EQ(model->recentCaptures(), 2);
    EXPECT_EQ(model->favouriteCaptures(), 2);

    const CaptureCollection kept = model->collectionStore().createCollection(uniqueName("Kept"), {});
    // Both captures are members of the collection without being in the model, as after their files
    // were deleted.
    model->collectionStore().addCaptures({make("deleted 1.png"), make("deleted 2.png")}, kept.id);
    // Fetched again, because kept was returned before the captures were added and still describes
    // the empty collection.
    const CaptureCollection stored = *model->collectionStore().collectionWithID(kept.id);
    EXPECT_EQ(model->presentMembers(stored), 0);
    EXPECT_TRUE(model->capturesForSidebarItem(SidebarItem::collection(kept.id)).isEmpty());
    // The subtitle counts present captures, so it says 0 and not the 2 stored members.
    EXPECT_EQ(model->sidebarSubtitle(SidebarItem::collection(kept.id)),
              localize(QStringLiteral("%lld captures"), {0}));

    // The collection now has four members, of which two are present, one in each list.
    model->collectionStore().addCaptures({weekOld, tomorrow}, kept.id);
    EXPECT_EQ(model->presentMembers(*model->collectionStore().collectionWithID(kept.id)), 2);
}

TEST_F(CaptureLists, CountsReadInAMetadataChangeHandlerAreCurrent)
{
    // A view connected to the store before the model's lists were first
    // read still counts the change it is told about.
    std::unique_ptr<Model> fresh = fixture.makeModel();
    // No count can be -1, so the last check also fails if the handler was never called.
    int seen = -1;
    // Qt calls the receivers of a signal in the order they were connected. This one comes before
    // anything the model connects at its first read, so the count must be right without waiting
    // for such a connection.
    QObject::connect(&fresh->metadata(), &MetadataStore::entriesChanged, [&] { seen = fresh->favouriteCaptures(); });
    const Capture capture = make("a.png");
    fresh->setCaptures({capture});
    // The first read comes after the connection above. It gives the model a count of 0 that the
    // change below makes outdated.
    EXPECT_EQ(fresh->favouriteCaptures(), 0);
    fresh->metadata().markFavorite(capture.id);
    EXPECT_EQ(seen, 1);
}

TEST_F(CaptureLists, LocationLineTakesTheFirstPlaceThatIsKnown)
{
    // Has both a stored source address, set below, and a download address; the stored one comes
    // first. The captures here are never given to the model, as locationName() needs none of its
    // lists.
    const Capture stored = make("stored.png").downloadedFrom("https://dl.example.org/x.png");
    const Capture badURL = make("bad.png").downloadedFrom("https://dl.example.org/x.png");
    const Capture desk = make("desk.png").onDesktop();
    const Capture inProject = make("project.png").inProject("Alpha");
    // The embedded page is not used for the location line, so with nothing else known the library
    // folder itself is named.
    const Capture top = make("top.png").embeddedPage("https://embedded.example/page");
    metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://www.shop.example/item"), stored.id);
    // A stored text without a host is passed over, and the download host takes its place.
    metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("not a url"), badURL.id);

    EXPECT_EQ(model->locationName(stored), "www.shop.example");
    EXPECT_EQ(model->locationName(badURL), "dl.example.org");
    EXPECT_EQ(model->locationName(desk), localizeWithDefault(QStringLiteral("DesktopFolder"), QStringLiteral("Desktop")));
    EXPECT_EQ(model->locationName(inProject), "Alpha");
    EXPECT_EQ(model->locationName(top), localize(QStringLiteral("Glimora folder")));
}

TEST_F(CaptureLists, TitlesAndSubtitlesNameEachItem)
{
    model->setProjects({projectNamed("Alpha"), projectNamed("Beta")});
    const CaptureCollection picks = model->collectionStore().createCollection(uniqueName("Picks"), {});
    // Another capture built from the same file name has the same id, so the one given to the model
    // below counts as present and the subtitle says 1.
    model->collectionStore().addCaptures({make("a.png")}, picks.id);
    model->setCaptures({make("a.png")});
    const QUuid missing = QUuid::createUuid();

    using Item = SidebarItem;
    // No item reads as All Captures. A collection that does not exist gets a general title and an
    // empty subtitle. The number of collections is taken from the store, because its file may
    // still hold some from earlier tests.
    const struct {
        std::optional<SidebarItem> item;
        QString title;
        QString subtitle;
    } cases[] = {
        {std::nullopt, "All Captures", "Every screenshot and PDF in your Glimora folder."},
        {Item::allCaptures(), "All Captures", "Every screenshot and PDF in your Glimora folder."},
        {Item::recents(), "Recents", "Captures from the last 7 days."},
        {Item::favorites(), "Favorites", "Captures you’ve starred."},
        {Item::projects(), "Projects", localize("%lld Projects", {2})},
        {Item::collections(), "Collections",
         localize("%lld Collections", {qlonglong(model->collectionStore().collections().size())})},
        {Item::project("Alpha"), "Alpha", "Captures in the “Alpha” folder."},
        {Item::collection(picks.id), picks.name, localize("%lld captures", {1})},
        {Item::collection(missing), "Collection", ""},
        {Item::smart(SmartSection::sources), "Smart", "Where your captures came from."},
        {Item::smart(SmartSection::rules), "Smart", "Tidying you asked Glimora to do for you."},
        {Item::source(SourceKey::host("example.com")), "example.com", "Captures from example.com."},
        {Item::source(SourceKey::desktop()), "Desktop Screenshots", "Screenshots found on your connected Desktop."},
        {Item::source(SourceKey::unknown()), "Unknown source", "Captures with nothing recorded about where they came from."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(model->sidebarTitle(c.item), c.title);
        EXPECT_EQ(model->sidebarSubtitle(c.item), c.subtitle) << c.title.toStdString();
    }

    // Nothing is connected yet, so the subtitle asks for the connection. The two states set below
    // replace it without any Desktop scan.
    EXPECT_EQ(model->sidebarSubtitle(Item::desktopScreenshots()),
              localize(QStringLiteral("Connect your Desktop to find screenshots macOS saved there.")));
    model->setDesktopConnection(Model::DesktopConnection::needsReconnect(QStringLiteral("/gone"), QStringLiteral("x")));
    EXPECT_EQ(model->desktopSubtitle(), "Glimora Pro can no longer open this folder.");
    model->setDesktopConnection(Model::DesktopConnection::connected(QUrl::fromLocalFile(fixture.libraryPath())));
    EXPECT_EQ(model->desktopSubtitle(), "Screenshots on your Desktop, indexed where they are. Nothing has been moved.");
}

} // namespace
} // namespace glimora
