// The capture browser's lists, identities, empty states, chips and back
// targets over an in-memory library.
#include "ui/browser/browser_pipeline.h"

#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;
namespace Pipeline = BrowserPipeline;

// In seconds, as addingSeconds() takes them, and a double so that an age such as 1.5 days can be
// given.
constexpr double day = 86'400;

// GoogleTest builds a new object of this class for each test, so no captures, selection or search
// text carry over from one to the next. Ages of captures and the pipeline's `now` come from the
// same fixture clock, which the expected buckets and counts depend on.
class BrowserPipelineTest : public ::testing::Test {
protected:
    // A landscape capture of 100,000 bytes, dated back from the fixture's clock. It returns the
    // builder and not a Capture, so a test can chain on whatever it needs to differ, such as the
    // format or the size.
    CaptureBuilder make(const QString &filename, double daysOld = 1)
    {
        return CaptureBuilder(fixture.libraryPath(), filename)
            .created(fixture.clock().now().addingSeconds(-daysOld * day))
            .pixels(1600, 1000)
            .size(100'000);
    }
    // Keeps the order of the list, so comparing the names checks the sorting as well as the
    // contents.
    QStringList names(const QList<Capture> &captures) const
    {
        QStringList result;
        for (const Capture &capture : captures)
            result.append(capture.filename);
        return result;
    }
    Pipeline::Lists run(const Pipeline::Choices &choices = {})
    {
        return Pipeline::run(*model, choices, fixture.clock().now());
    }
    // Runs the pipeline first and hands on only whether each list holds anything, so the state
    // always fits the model as it is at the call. The result may be empty; tests that follow it
    // with `->` count on a state being there.
    std::optional<Pipeline::EmptyState> empty(CaptureFilter filter = CaptureFilter::all)
    {
        const Pipeline::Lists lists = run({filter});
        return Pipeline::emptyState(*model, filter, !lists.shown.isEmpty(), !lists.refined.isEmpty());
    }

    // Has to stand before `model`, whose initialiser calls it. Members are destroyed in reverse,
    // so the model goes before the library it was made from.
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
};

TEST_F(BrowserPipelineTest, ListsRunThroughSearchRefinementCleanupFilterAndSort)
{
    // The ages of 100, 1, 40 and 1.5 days place the captures on both sides of the 30 day bucket
    // and give every sort order one clear answer.
    model->setCaptures({make("Invoice old.png", 100), make("Invoice new.png", 1),
                        make("Receipt.pdf", 40).format(CaptureFormat::pdf).pixels(600, 800),
                        make("Tall invoice.jpg", 1.5).format(CaptureFormat::jpeg).pixels(400, 3000)});
    model->setDesktopCaptures({make("Screenshot 1.png", 3).onDesktop()});

    // All Captures: the library only, newest first.
    EXPECT_EQ(names(run().shown), QStringList({"Invoice new.png", "Tall invoice.jpg", "Receipt.pdf", "Invoice old.png"}));

    // The search narrows the refined list; the filter only the shown one.
    model->setSearchText(QStringLiteral("invoice"));
    Pipeline::Lists lists = run({CaptureFilter::png});
    // The search ignores case and finds three of the four names. The JPEG stays in the refined
    // list and drops out only of the shown one, where the PNG filter applies.
    EXPECT_EQ(lists.refined.size(), 3);
    EXPECT_EQ(names(lists.shown), QStringList({"Invoice new.png", "Invoice old.png"}));

    // A shape refinement narrows the refined list before the filter.
    lists = run({CaptureFilter::all, std::nullopt, CaptureShape::veryTall});
    // The 400 by 3000 capture is the only one of that shape, and the search for "invoice" is still
    // set here.
    EXPECT_EQ(names(lists.refined), QStringList({"Tall invoice.jpg"}));

    // Cleanup applies its bucket over every source (Desktop included); the
    // bucket does nothing elsewhere.
    model->setSearchText(QString());
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    lists = run({CaptureFilter::all, std::nullopt, std::nullopt, CleanupBucket::olderThan30, CaptureSort::name});
    // Captures of 100 and 40 days pass, the Desktop screenshot of 3 days does not. Sorted by name,
    // "Invoice" comes before "Receipt", the reverse of newest first.
    EXPECT_EQ(names(lists.shown), QStringList({"Invoice old.png", "Receipt.pdf"}));
    lists = run({CaptureFilter::all, std::nullopt, std::nullopt, CleanupBucket::recentlyAdded, CaptureSort::oldest});
    // Oldest first puts 1.5 days before 1 day. The Desktop screenshot is left out at 3 days.
    EXPECT_EQ(names(lists.shown), QStringList({"Tall invoice.jpg", "Invoice new.png"}));
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    // Four library captures and one from the Desktop, none of them in a project. A bucket that
    // took effect here would leave two.
    EXPECT_EQ(run({CaptureFilter::all, std::nullopt, std::nullopt, CleanupBucket::olderThan30}).shown.size(), 5);
}

TEST_F(BrowserPipelineTest, IdentitiesFollowTheSelectionAlone)
{
    // A collection's identity is expected to hold its id in upper case without braces, so the
    // table spells the random id the same way.
    const QUuid id = QUuid::createUuid();
    // Single projects, collections and sources carry their own key in the identity and scale in;
    // the lists that lead to them slide. Both smart sections share "smart", so a move between them
    // leaves the identity unchanged.
    const struct {
        std::optional<SidebarItem> item;
        QString identity;
        Pipeline::Transition transition;
    } cases[] = {
        {std::nullopt, "none", Pipeline::Transition::slide},
        {SidebarItem::allCaptures(), "all", Pipeline::Transition::slide},
        {SidebarItem::recents(), "recents", Pipeline::Transition::slide},
        {SidebarItem::favorites(), "favorites", Pipeline::Transition::slide},
        {SidebarItem::desktopScreenshots(), "desktop", Pipeline::Transition::slide},
        {SidebarItem::projects(), "projects", Pipeline::Transition::slide},
        {SidebarItem::collections(), "collections", Pipeline::Transition::slide},
        {SidebarItem::project("Travel"), "project:Travel", Pipeline::Transition::scale},
        {SidebarItem::collection(id), "collection:" + id.toString(QUuid::WithoutBraces).toUpper(), Pipeline::Transition::scale},
        {SidebarItem::smart(SmartSection::rules), "smart", Pipeline::Transition::slide},
        {SidebarItem::smart(SmartSection::cleanup), "smart", Pipeline::Transition::slide},
        {SidebarItem::source(SourceKey::host("example.com")), "source:host:example.com", Pipeline::Transition::scale},
        {SidebarItem::source(SourceKey::desktop()), "source:desktop", Pipeline::Transition::scale},
        {SidebarItem::source(SourceKey::unknown()), "source:unknown", Pipeline::Transition::scale},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Pipeline::contentIdentity(c.item), c.identity);
        EXPECT_EQ(Pipeline::contentTransition(c.item, false), c.transition) << c.identity.toStdString();
        // With the second argument true, each item fades, whatever the table says for it.
        EXPECT_EQ(Pipeline::contentTransition(c.item, true), Pipeline::Transition::fade);
    }
}

TEST_F(BrowserPipelineTest, CaptureAreaIdentityNamesTheStateShown)
{
    // Runs the pipeline anew at each call, so a change to the model just before it is taken into
    // account.
    const auto identity = [&](LibraryViewMode mode = LibraryViewMode::grid, CaptureFilter filter = CaptureFilter::all) {
        return Pipeline::captureAreaIdentity(*model, run({filter}), mode);
    };
    // Neither captures nor a scan: the model is as the fixture made it.
    EXPECT_EQ(identity(), "nothing");
    model->setIsScanning(true);
    EXPECT_EQ(identity(), "scanning");
    model->setIsScanning(false);
    model->setCaptures({make("a.png")});
    // The view mode is part of the identity once there is content, so a switch from list to large
    // grid counts as a change.
    EXPECT_EQ(identity(LibraryViewMode::list), "content:list");
    EXPECT_EQ(identity(LibraryViewMode::largeGrid), "content:largeGrid");
    // The one capture is a PNG, so the PDF filter hides it without any search. The ending turns to
    // true below, when the search text is what leaves the list empty.
    EXPECT_EQ(identity(LibraryViewMode::grid, CaptureFilter::pdf), "empty:false");
    model->setSearchText(QStringLiteral("zzz"));
    EXPECT_EQ(identity(), "empty:true");
}

TEST_F(BrowserPipelineTest, EmptyStatesInTheirOrder)
{
    // Progress while the first scan runs, then the empty library.
    model->setIsScanning(true);
    // The same empty model gives progress while the scan runs and the empty library after it, so
    // the scan has to be asked about first.
    EXPECT_EQ(empty()->kind, Pipeline::EmptyState::Kind::progress);
    EXPECT_EQ(empty()->title, QStringLiteral("Indexing your captures…"));
    model->setIsScanning(false);
    EXPECT_EQ(empty()->kind, Pipeline::EmptyState::Kind::emptyLibrary);
    EXPECT_EQ(empty()->title, QStringLiteral("No captures yet"));

    // Both captures are 30 days old, so that Recents finds neither of them further down. One is in
    // a project and one is loose, so the library itself is not empty.
    model->setCaptures({make("a.png", 30).inProject("Travel"), make("loose.png", 30)});
    EXPECT_FALSE(empty().has_value());

    // A search without match wins over the filter; matches hidden by the
    // filter name it.
    model->setSearchText(QStringLiteral("zzz"));
    // The filter would hide everything too, but with no match at all the search is what the user
    // is told about.
    EXPECT_EQ(empty(CaptureFilter::pdf)->kind, Pipeline::EmptyState::Kind::search);
    model->setSearchText(QStringLiteral("a.png"));
    // Now the search does match one capture and only the filter hides it, so the text names the
    // filter.
    EXPECT_EQ(empty(CaptureFilter::pdf)->description, QStringLiteral("No captures match the “PDF” filter."));
    // Cleared so that the cases below are judged by their selection and not by the search.
    model->setSearchText(QString());

    // The selection's own states.
    model->setProjects({Project{QStringLiteral("Empty"), QUrl::fromLocalFile(fixture.libraryPath() + "/Empty")}});
    // None of these selections has a capture: the two in the model are neither favorites nor from
    // the Desktop, and the collection's id is a new one that no collection has, so its title falls
    // back to a general wording.
    const struct {
        SidebarItem item;
        QString title;
        QString symbol;
    } cases[] = {
        {SidebarItem::project("Empty"), "“Empty” is empty", "folder"},
        {SidebarItem::recents(), "No recent captures", "clock"},
        {SidebarItem::favorites(), "No favorites yet", "star"},
        {SidebarItem::source(SourceKey::desktop()), "Nothing from Desktop Screenshots", "globe"},
        {SidebarItem::source(SourceKey::host("example.com")), "Nothing from example.com", "globe"},
        {SidebarItem::desktopScreenshots(), "No captures", "photo.on.rectangle.angled"},
        {SidebarItem::collection(QUuid::createUuid()), "This Collection is empty", "square.stack"},
    };
    for (const auto &c : cases) {
        model->setSidebarSelection(c.item);
        // Stops the test here when no state is given, since the lines below dereference the
        // result.
        ASSERT_TRUE(empty().has_value()) << c.title.toStdString();
        EXPECT_EQ(empty()->title, c.title);
        EXPECT_EQ(empty()->symbol, c.symbol);
    }
    // A refinement is not the filter: an Unorganised list emptied by its
    // refinement tells that everything is in a project.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    // loose.png is in no project, but at 30 days old it is not from today, so the refined list is
    // empty as well.
    const Pipeline::Lists lists = run({CaptureFilter::all, TimeGroup::today});
    // The third argument says that nothing is shown, the fourth that the refined list is empty
    // too. With captures left in the refined list, the filter would be named instead.
    EXPECT_EQ(Pipeline::emptyState(*model, CaptureFilter::all, false, !lists.refined.isEmpty())->title,
              QStringLiteral("Everything is in a Project"));
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    EXPECT_EQ(Pipeline::emptyState(*model, CaptureFilter::all, false, false)->title, QStringLiteral("Nothing to review"));
}

TEST_F(BrowserPipelineTest, DesktopCapturesAloneAreNotAnEmptyLibrary)
{
    // An empty library folder with a connected Desktop: Recents, the smart
    // sections and the Desktop source list the screenshots.
    model->setDesktopCaptures({make("Screenshot.png", 1).onDesktop()});
    // Each of these selections lists the Desktop screenshot although the library folder holds
    // nothing.
    for (const SidebarItem &item : {SidebarItem::recents(), SidebarItem::smart(SmartSection::unorganised),
                                    SidebarItem::source(SourceKey::desktop())}) {
        model->setSidebarSelection(item);
        EXPECT_FALSE(empty().has_value());
        EXPECT_EQ(Pipeline::captureAreaIdentity(*model, run(), LibraryViewMode::grid), "content:grid");
    }
    // All Captures lists the library folder only: its selection state, not
    // the empty library.
    model->setSidebarSelection(SidebarItem::allCaptures());
    // Two questions with different answers: the selection has nothing to show, yet the library
    // does not count as empty while the Desktop has captures.
    EXPECT_EQ(empty()->kind, Pipeline::EmptyState::Kind::selection);
    EXPECT_FALSE(Pipeline::libraryIsEmpty(*model));
}

TEST_F(BrowserPipelineTest, ChipCountsAndThePdfRule)
{
    // Two PNG files and one JPEG, with kinds that were only inferred. The first gets a stored kind
    // below that contradicts its inferred one.
    model->setCaptures({make("a.png").inferredKind(CaptureKind::desktop), make("b.png").inferredKind(CaptureKind::mobile),
                        make("c.jpg").format(CaptureFormat::jpeg).inferredKind(CaptureKind::mobile)});
    CaptureMetadata stored;
    stored.kind = CaptureKind::selectedArea;
    MetadataStore::Entries entries;
    // Entries are keyed by the capture's id, which is read back from the model so that it is the
    // one the model uses.
    entries.insert(model->captures()[0].id, stored);
    model->metadata().setEntries(entries);

    const Pipeline::Lists lists = run();
    QList<Pipeline::HeaderChip> chips = Pipeline::headerChips(*model, {}, lists.refined, {}, Pipeline::storedKinds(model->metadata()));
    QStringList ids;
    for (const auto &chip : chips)
        ids.append(chip.id);
    // The order is fixed: all, the kinds, then the formats. There is no PDF chip, since the list
    // holds no PDF and the filter is not set to it.
    EXPECT_EQ(ids, QStringList({"all", "desktop", "mobile", "selectedArea", "png", "jpg"}));
    EXPECT_EQ(chips[0].count, 3);
    // The desktop chip keeps its place at 0, unlike the PDF one.
    EXPECT_EQ(chips[1].count, 0); // the stored kind wins over the inferred one
    EXPECT_EQ(chips[2].count, 2);
    EXPECT_EQ(chips[3].count, 1);
    EXPECT_EQ(chips[4].count, 2);
    EXPECT_EQ(chips[5].count, 1);
    EXPECT_TRUE(chips[0].isSelected);
    EXPECT_EQ(chips[0].systemImage, QStringLiteral("sparkles"));

    // The pdf chip stays, with 0, while it is the filter.
    chips = Pipeline::headerChips(*model, {CaptureFilter::pdf}, lists.refined, {}, {});
    // The six chips from before and the PDF one. The test has to stop here on another size, as
    // last() needs a list that is not empty.
    ASSERT_EQ(chips.size(), 7);
    EXPECT_EQ(chips.last().id, "pdf");
    EXPECT_EQ(chips.last().count, 0);
    EXPECT_TRUE(chips.last().isSelected);
}

// Kept counts follow every change that can alter them: a new list (a
// changed copy has storage of its own) and newly stored kinds.
TEST_F(BrowserPipelineTest, KeptChipCountsFollowTheListAndTheStoredKinds)
{
    QList<Capture> captures{make("a.png").inferredKind(CaptureKind::desktop), make("b.jpg").format(CaptureFormat::jpeg)};
    // One memo is used for all the calls below, so counts kept from an earlier call would show up
    // as wrong numbers.
    Pipeline::FilterCountsMemo memo;
    const QHash<QString, CaptureKind> none;
    EXPECT_EQ(memo.counts(captures, none), Pipeline::filterCounts(captures, none));

    // A QList copy shares its storage until it is written to. The write on the next line detaches
    // it, so the list changes its storage while its length stays the same.
    QList<Capture> changed = captures;
    changed[1].inferredKind = CaptureKind::mobile;
    // Same length and same ids as before; only a kind inside one capture differs.
    EXPECT_EQ(memo.counts(changed, none)[size_t(CaptureFilter::mobile)], 1);
    changed.append(make("c.pdf").format(CaptureFormat::pdf));
    EXPECT_EQ(memo.counts(changed, none)[size_t(CaptureFilter::pdf)], 1);

    QHash<QString, CaptureKind> stored;
    // a.png was inferred as desktop. Its stored kind moves it to selectedArea while the list
    // itself stays as it was, so the memo has to look at both of its inputs.
    stored.insert(changed[0].id, CaptureKind::selectedArea);
    const auto &counts = memo.counts(changed, stored);
    EXPECT_EQ(counts[size_t(CaptureFilter::desktop)], 0);
    EXPECT_EQ(counts[size_t(CaptureFilter::selectedArea)], 1);
    // A second call with the same inputs has to agree with a count made from scratch.
    EXPECT_EQ(memo.counts(changed, stored), Pipeline::filterCounts(changed, stored));
}

TEST_F(BrowserPipelineTest, CleanupCountsIgnoreTheSearchAndTheSelection)
{
    // Ages of 100, 1 and 50 days, and 95 days for the Desktop screenshot added next. Only big.png,
    // at 90,000,000 bytes, differs in size.
    model->setCaptures({make("old.png", 100), make("new.png", 1), make("big.png", 50).size(90'000'000)});
    model->setDesktopCaptures({make("desk.png", 95).onDesktop()});
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    const Date now = fixture.clock().now();
    const auto counts = Pipeline::cleanupCounts(*model, std::nullopt, std::nullopt, now);
    // The first value is all four captures but new.png, that is 100, 50 and 95 days. The second is
    // the two past 90 days, old.png and desk.png, which shows that the Desktop is counted too.
    EXPECT_EQ(counts, (std::array<qsizetype, 4>{4 - 1, 2, 1, 1}));
    model->setSearchText(QStringLiteral("old"));
    // The search would leave only old.png in the list, yet the counts stay the same.
    EXPECT_EQ(Pipeline::cleanupCounts(*model, std::nullopt, std::nullopt, now), counts);

    const QList<Pipeline::HeaderChip> chips = Pipeline::headerChips(*model, {}, run().refined, counts, {});
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips[1].id, "olderThan90");
    // No bucket is named in the choices, so this is the one selected by default.
    EXPECT_TRUE(chips[1].isSelected);
    EXPECT_EQ(chips[1].count, 2);
}

TEST_F(BrowserPipelineTest, ProjectChipsCountRecentActivityStrictly)
{
    const Date now = fixture.clock().now();
    const QString root = fixture.libraryPath();
    model->setProjects({Project{"Busy", QUrl::fromLocalFile(root + "/Busy")}, Project{"Stale", QUrl::fromLocalFile(root + "/Stale")},
                        Project{"Empty", QUrl::fromLocalFile(root + "/Empty")}});
    Capture busy = CaptureBuilder(root, "a.png").inProject("Busy");
    // Set on the finished capture, because activity goes by the time of change and the builder
    // call here gives none.
    busy.modifiedAt = now.addingSeconds(-10);
    Capture stale = CaptureBuilder(root, "b.png").inProject("Stale");
    // 604,800 seconds are exactly seven days, which puts this capture on the edge of the week.
    stale.modifiedAt = now.addingSeconds(-604'800);
    model->setCaptures({busy, stale});
    // Three projects, two of which hold a capture. A limit that took in the edge would count Stale
    // as recent next to Busy and raise that number from 1 to 2.
    EXPECT_EQ(Pipeline::projectFilterCounts(*model, now), (std::array<qsizetype, 4>{3, 2, 1, 1}));
}

TEST_F(BrowserPipelineTest, ContainersAndBackTargets)
{
    const QString root = fixture.libraryPath();
    model->setProjects({Project{"Travel", QUrl::fromLocalFile(root + "/Travel")}});
    model->setSidebarSelection(SidebarItem::project("Travel"));
    auto context = Pipeline::containerContext(*model);
    // Stops the test before the dereferences below if the project gives no context.
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->key, "project:Travel");
    EXPECT_EQ(context->icon, PhosphorIcon::folder);
    // The test chooses neither icon nor colour, so these are what a project has without a choice.
    EXPECT_EQ(context->accent, ContainerColor::teal);
    EXPECT_EQ(Pipeline::backTarget(*model)->title, "All Projects");
    // The title and the destination are checked apart, since the title is only a label and the
    // destination is what gets selected.
    EXPECT_EQ(Pipeline::backTarget(*model)->destination, SidebarItem::projects());

    // A source goes back to Sources without a container; a deleted
    // collection has neither.
    model->setSidebarSelection(SidebarItem::source(SourceKey::host("example.com")));
    // A source has no container and still has a way back, so the back target cannot be derived
    // from the context alone.
    EXPECT_FALSE(Pipeline::containerContext(*model).has_value());
    EXPECT_EQ(Pipeline::backTarget(*model)->destination, SidebarItem::smart(SmartSection::sources));
    EXPECT_EQ(Pipeline::backTarget(*model)->title, "Sources");
    // A new random id matches no collection in the model, which is the same case as one that was
    // deleted while selected.
    model->setSidebarSelection(SidebarItem::collection(QUuid::createUuid()));
    EXPECT_FALSE(Pipeline::backTarget(*model).has_value());
    model->setSidebarSelection(SidebarItem::allCaptures());
    // All Captures lies at the top level, so there is nowhere to go back to.
    EXPECT_FALSE(Pipeline::backTarget(*model).has_value());
}

TEST_F(BrowserPipelineTest, SearchSurfacesAndRefineMenus)
{
    // The three overviews search their own entries; whatever else is selected, or nothing at all,
    // searches captures.
    EXPECT_EQ(Pipeline::searchSurface(SidebarItem::projects()), SearchSurface::projects);
    EXPECT_EQ(Pipeline::searchSurface(SidebarItem::collections()), SearchSurface::collections);
    EXPECT_EQ(Pipeline::searchSurface(SidebarItem::smart(SmartSection::sources)), SearchSurface::sources);
    EXPECT_EQ(Pipeline::searchSurface(SidebarItem::desktopScreenshots()), SearchSurface::captures);
    EXPECT_EQ(Pipeline::searchSurface(std::nullopt), SearchSurface::captures);

    // The function gets only the item and no model, so the answer rests on the kind of selection
    // and the sections may be empty.
    for (const SidebarItem &item : {SidebarItem::source(SourceKey::unknown()), SidebarItem::smart(SmartSection::unorganised),
                                    SidebarItem::smart(SmartSection::cleanup)})
        EXPECT_TRUE(Pipeline::showsRefineControls(item));
    // The project name and the null id belong to nothing in the model, which does not matter for
    // the same reason.
    for (const SidebarItem &item : {SidebarItem::allCaptures(), SidebarItem::recents(), SidebarItem::favorites(),
                                    SidebarItem::project("x"), SidebarItem::collection(QUuid()),
                                    SidebarItem::desktopScreenshots()})
        EXPECT_FALSE(Pipeline::showsRefineControls(item));
    EXPECT_FALSE(Pipeline::showsRefineControls(std::nullopt));
}

} // namespace
} // namespace glimora
