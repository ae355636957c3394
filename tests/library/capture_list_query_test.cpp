// The browser's search lists worked out off the GUI thread: what a query
// brings equals the model's own lists for the same state, keystroke after
// keystroke over the worker's kept search texts.
#include "foundation/localization.h"
#include "library/capture_list_query.h"
#include "library/capture_search_index.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"

#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::namesOf;
using Order = CaptureListQuery::Order;

// Ages are given in days and turned into seconds with this; it is a double, so the product with
// `daysOld` needs no conversion.
constexpr double day = 86'400;

// Shared ground for the tests below: `fill()` gives the model its state, `query()` takes a
// snapshot of that state and runs it on a worker, and the tests compare what comes back with the
// model's own answer. GoogleTest builds a new fixture for each test, so the kept search texts in
// `index` carry over between the queries of one test but not between tests.
class CaptureListQueries : public ::testing::Test {
protected:
    // The age counts back from the fixture clock's time, read once into `now`, so the dates agree
    // with the `now` handed to the cleanup calls.
    CaptureBuilder make(const QString &filename, double daysOld) const
    {
        return CaptureBuilder(fixture.libraryPath(), filename).created(now.addingSeconds(-daysOld * day));
    }

    // A library whose captures differ in everything the lists read:
    // projects, dates, sizes, formats, kinds stored and inferred, tags,
    // favourites, views and a Desktop screenshot.
    void fill()
    {
        QList<Capture> captures;
        for (int index = 0; index < 60; ++index) {
            // The remainders by 2, 3, 4, 5 and 7 cut across each other, so a filter or sort does
            // not simply follow the list order. Index 4, for example, becomes "Report shot 4.jpg",
            // four days old, size 1040, inferred mobile. In total there are 20 invoices and 40
            // reports.
            CaptureBuilder capture = make(QStringLiteral("%1 shot %2.%3")
                                              .arg(index % 3 ? QStringLiteral("Report") : QStringLiteral("invoice"))
                                              .arg(index)
                                              .arg(index % 4 ? QStringLiteral("png") : QStringLiteral("jpg")),
                                          double(index % 7))
                                         .size(1000 + (index % 5) * 10)
                                         .format(index % 4 ? CaptureFormat::png : CaptureFormat::jpeg)
                                         .inferredKind(index % 2 ? CaptureKind::desktop : CaptureKind::mobile);
            // Twelve captures, 0, 5, up to 55, land in the project; the rest have none set here.
            if (index % 5 == 0)
                capture.inProject(QStringLiteral("Shop"));
            captures.append(capture.build());
        }
        model->setCaptures(captures);
        model->setDesktopCaptures({make(QStringLiteral("Screenshot shop.png"), 2).onDesktop().build()});
        MetadataStore &metadata = model->metadata();
        // Steps of six touch four neighbours in turn: 0 is a favourite, 1 gets a stored kind, 2 a
        // tag, 3 a view. The last step is 54, so the highest index used is 57, within the 60
        // captures.
        for (int index = 0; index < 60; index += 6) {
            metadata.setFavorite(true, captures[index].id);
            metadata.setKind(CaptureKind::selectedArea, captures[index + 1].id);
            metadata.addTag(QStringLiteral("Shopping"), captures[index + 2].id);
            metadata.markViewed(captures[index + 3].id);
        }
    }

    // The query of the model's state now, run on a worker as the browser does.
    CaptureListQuery::Result query(const SidebarItem &item, const QString &text, std::optional<Order> order)
    {
        // The captures and metadata entries are handed over here, on the calling thread; the
        // worker is given only the finished query and the index.
        std::optional<CaptureListQuery> made = CaptureListQuery::make(model->capturesForSidebarItem(item),
                                                                      model->metadata().entries(), text, order);
        EXPECT_TRUE(made.has_value()) << text.toStdString();
        // The expectation above records a failure but does not stop the function, so an empty
        // optional must not reach the dereference below.
        if (!made)
            return {};
        // The lambda holds references to the local `made` and to the member `index`. Waiting in
        // `result()` keeps both alive until the worker is done, and means that only one query at a
        // time uses the index.
        return QtConcurrent::run([&] { return made->run(index); }).result();
    }

    // Members are built in this order and destroyed in reverse: the model and the time both come
    // from the fixture, so it must stay first.
    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
    Date now = fixture.clock().now();
    CaptureSearchIndex index;
};

TEST_F(CaptureListQueries, AgreeWithTheModelsOwnLists)
{
    fill();
    const QLocale locale = Localization::shared().locale();
    // No order means a search alone, whose result has no `shown` list.
    const std::optional<Order> orders[] = {
        std::nullopt,
        Order{CaptureFilter::all, CaptureSort::newest, locale},
        Order{CaptureFilter::mobile, CaptureSort::oldest, locale},
        Order{CaptureFilter::selectedArea, CaptureSort::lastViewed, locale},
        Order{CaptureFilter::png, CaptureSort::name, locale},
        Order{CaptureFilter::jpg, CaptureSort::size, locale},
    };
    const SidebarItem items[] = {SidebarItem::allCaptures(), SidebarItem::favorites(),
                                 SidebarItem::project(QStringLiteral("Shop")),
                                 SidebarItem::smart(SmartSection::unorganised)};
    // These cover a word found in a tag and a project but in no library file name, a word with
    // other case and outer spaces, a phrase with a space inside, a file ending, and a text that
    // matches nothing.
    const QString needles[] = {QStringLiteral("shop"), QStringLiteral(" INVOICE "), QStringLiteral("shot 1"),
                               QStringLiteral("png"), QStringLiteral("zzz")};
    for (const SidebarItem &item : items) {
        for (const QString &needle : needles) {
            // Worked out once per item and text, as the order affects only `shown`, not `visible`.
            const QList<Capture> visible = model->visibleCaptures(item, needle);
            for (const std::optional<Order> &order : orders) {
                const CaptureListQuery::Result result = query(item, needle, order);
                EXPECT_EQ(result.visible, visible) << needle.toStdString();
                // Stops the test before `shown` is dereferenced if the query left it out.
                ASSERT_EQ(result.shown.has_value(), order.has_value());
                if (order)
                    EXPECT_EQ(namesOf(*result.shown),
                              namesOf(model->filterAndSortCaptures(order->filter, order->sort, visible)))
                        << needle.toStdString() << " " << rawValue(order->sort).toStdString();
            }
        }
    }
}

// Cleanup's query takes the library's captures, joins the Desktop's on the
// worker and keeps the bucket's after the search, as the model lists them;
// its bucket counts ignore the search.
TEST_F(CaptureListQueries, CleanupBucketsAgreeWithTheModel)
{
    fill();
    QList<Capture> captures = model->captures();
    // The captures from `fill()` are at most six days old, so these add the ages and the large
    // size that cleanup looks at. This one matches both "invoice" and "old"; the 45-day one below
    // matches none of the texts and turns up only without a search.
    captures.append(make(QStringLiteral("old invoice.png"), 100).size(40'000'000).build());
    captures.append(make(QStringLiteral("month report.png"), 45).build());
    model->setCaptures(captures);
    model->setDesktopCaptures({make(QStringLiteral("Screenshot old.png"), 120).onDesktop().size(9'000'000).build()});
    // The counts are checked against the library and Desktop together, whatever the search text.
    const QList<Capture> all = model->captures() + model->desktopCaptures();
    const Order order{CaptureFilter::all, CaptureSort::newest, Localization::shared().locale()};
    for (const CleanupBucket bucket : allCases<CleanupBucket>()) {
        for (const QString &needle : {QString(), QStringLiteral("invoice"), QStringLiteral("old"), QStringLiteral("zzz")}) {
            // `make()` gives no query for a blank text, so the case without a search goes through
            // `ordering()`.
            std::optional<CaptureListQuery> made =
                needle.isEmpty() ? CaptureListQuery::ordering(model->captures(), model->metadata().entries(), order)
                                 : CaptureListQuery::make(model->captures(), model->metadata().entries(), needle, order);
            ASSERT_TRUE(made.has_value());
            // Must come before `run()`: the query so far holds only the library's captures, and
            // this adds the bucket, the time to measure ages from and the Desktop's captures.
            made->setCleanup(bucket, now, model->desktopCaptures());
            const CaptureListQuery::Result result = QtConcurrent::run([&] { return made->run(index); }).result();
            const QList<Capture> expected =
                model->cleanupCaptures(bucket, model->visibleCaptures(SidebarItem::smart(SmartSection::cleanup), needle), now);
            EXPECT_EQ(namesOf(result.visible), namesOf(expected)) << rawValue(bucket).toStdString() << " " << needle.toStdString();
            ASSERT_TRUE(result.cleanupCounts.has_value());
            // The counts are indexed by the bucket's enum value, so the enumerators have to stay
            // usable as positions.
            for (const CleanupBucket counted : allCases<CleanupBucket>())
                EXPECT_EQ((*result.cleanupCounts)[size_t(counted)], model->cleanupCaptures(counted, all, now).size());
        }
    }
}

// Without a search the query only filters and sorts the list it is given,
// as the model would; its result, kept by the model, is what the model
// answers next, unless the metadata changed while it was worked out.
TEST_F(CaptureListQueries, OrderListsWithoutSearchAsTheModelDoes)
{
    fill();
    const QLocale locale = Localization::shared().locale();
    const Order orders[] = {
        Order{CaptureFilter::all, CaptureSort::newest, locale},
        Order{CaptureFilter::mobile, CaptureSort::oldest, locale},
        Order{CaptureFilter::selectedArea, CaptureSort::lastViewed, locale},
        Order{CaptureFilter::png, CaptureSort::name, locale},
        Order{CaptureFilter::jpg, CaptureSort::size, locale},
    };
    for (const SidebarItem &item : {SidebarItem::allCaptures(), SidebarItem::project(QStringLiteral("Shop"))}) {
        const QList<Capture> visible = model->visibleCaptures(item, QString());
        for (const Order &order : orders) {
            const CaptureListQuery made = CaptureListQuery::ordering(visible, model->metadata().entries(), order);
            const CaptureListQuery::Result result = QtConcurrent::run([&] { return made.run(index); }).result();
            // The list given comes back in the same storage, not as an equal copy.
            EXPECT_TRUE(result.visible.isSharedWith(visible));
            ASSERT_TRUE(result.shown.has_value());
            EXPECT_EQ(namesOf(*result.shown), namesOf(model->filterAndSortCaptures(order.filter, order.sort, visible)))
                << rawValue(order.sort).toStdString();
        }
    }

    const QList<Capture> visible = model->visibleCaptures(SidebarItem::allCaptures(), QString());
    // A plain slice of three, not a real mobile list, so the model can return this storage only if
    // it kept what it was handed.
    const QList<Capture> sorted = model->captures().mid(0, 3);
    // Metadata changed while the list was worked out: not kept.
    const quint64 started = model->listMetadataVersion();
    // Moves the metadata version past `started`, so the result offered with the old version is
    // refused and the one offered with the current version is kept.
    model->metadata().setKind(CaptureKind::mobile, model->captures().at(5).id);
    EXPECT_FALSE(model->keepsSortedCaptures(CaptureFilter::mobile, CaptureSort::newest, visible));
    model->keepSortedCaptures(CaptureFilter::mobile, CaptureSort::newest, visible, started, sorted);
    EXPECT_FALSE(model->keepsSortedCaptures(CaptureFilter::mobile, CaptureSort::newest, visible));
    model->keepSortedCaptures(CaptureFilter::mobile, CaptureSort::newest, visible, model->listMetadataVersion(), sorted);
    ASSERT_TRUE(model->keepsSortedCaptures(CaptureFilter::mobile, CaptureSort::newest, visible));
    EXPECT_TRUE(model->filterAndSortCaptures(CaptureFilter::mobile, CaptureSort::newest, visible).isSharedWith(sorted));
}

// The worker's search texts follow the list and the records from one
// query to the next.
TEST_F(CaptureListQueries, FollowChangesBetweenKeystrokes)
{
    fill();
    const SidebarItem all = SidebarItem::allCaptures();
    // The 40 names with "Report"; the lower-case text finds them too.
    EXPECT_EQ(query(all, QStringLiteral("report"), std::nullopt).visible.size(), 40);
    // Only a record changes here, not the list. Capture 0 is an invoice, so the tag alone makes it
    // the 41st match.
    model->metadata().addTag(QStringLiteral("zebra report"), model->captures().at(0).id);
    EXPECT_EQ(query(all, QStringLiteral("report"), std::nullopt).visible.size(), 41);
    // Half the list goes: 20 of the remaining 30 are reports, and the tagged invoice makes 21.
    model->setCaptures(model->captures().mid(0, 30));
    EXPECT_EQ(query(all, QStringLiteral("report"), std::nullopt).visible.size(), 21);
    // Every capture matching: the item's own list, shared.
    const CaptureListQuery::Result every = query(all, QStringLiteral("shot"), std::nullopt);
    EXPECT_TRUE(every.visible.isSharedWith(model->captures()));
}

// `make()` answers with no query in both cases, so a caller has to check the optional and let the
// model search instead. The explicit length of 3 below keeps the null character inside the text,
// where a plain C string would end at "a".
TEST_F(CaptureListQueries, AreNotMadeWhereTheModelSearchesAtOnce)
{
    fill();
    const QList<Capture> captures = model->captures();
    EXPECT_FALSE(CaptureListQuery::make(captures, {}, QStringLiteral("  "), std::nullopt).has_value());
    // A text with the character that ends each search text is searched
    // field by field.
    EXPECT_FALSE(CaptureListQuery::make(captures, {}, QString::fromUtf8("a\0b", 3), std::nullopt).has_value());
}

} // namespace
} // namespace glimora
