/*
 * Checks how the library model sorts captures by where they came from, how old they are, how large
 * they are and what shape they have. Tests build captures with the fixture's builder, hand them to
 * the model as library and Desktop lists, and compare the groups, buckets or filtered names that
 * come back. Source URLs take a separate path: they go into the metadata store under the capture's
 * id, so a capture can change source without being handed over again. Calendar tests pass their
 * own reference date instead of the fixture's clock, which keeps week, month and year edges fixed.
 */
#include "library/library_view_model.h"
#include "library/source_summaries.h"
#include "library/time_group_boundaries.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::namesOf;
using test::LibraryFixture;
using Model = LibraryViewModel;

constexpr double day = 86'400;

// A QDateTime built without a time zone is in local time, so the calendar cases mean the same
// wall-clock day in whichever zone the tests run. The noon default keeps plain dates well away
// from midnight; cases about a day's edge pass the hour themselves.
Date localTime(int year, int month, int dayOfMonth, int hour = 12, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(hour, minute)));
}

// The summaries the Sources screen shows tell the same as the groups: the
// same sources in the same order, each with its count, bytes, newest
// modification and newest captures.
void expectSummariesMatchGroups(const Model &model, int newestCount)
{
    const QList<Model::SourceGroup> groups = model.sourceGroups();
    const QList<SourceSummary> summaries = summarizeSources(sourceSnapshot(model, newestCount));
    // The fatal check leaves this helper before the loop could index past the end of a shorter
    // summary list. It does not end the calling test, which goes on with its next line.
    ASSERT_EQ(summaries.size(), groups.size());
    for (qsizetype index = 0; index < groups.size(); ++index) {
        const Model::SourceGroup &group = groups[index];
        SCOPED_TRACE(group.id().toStdString());
        SourceSummary expected;
        expected.key = group.key;
        expected.captureCount = int(group.captures.size());
        for (const Capture &capture : group.captures) {
            expected.totalBytes += capture.fileSize;
            // An unset date takes the first capture's value, and after that a later one replaces
            // it. The maximum has to be searched for because groups are ordered by capture age,
            // not by modification time.
            if (!expected.lastUpdated || capture.modifiedAt > *expected.lastUpdated)
                expected.lastUpdated = capture.modifiedAt;
        }
        // Relies on the group being newest first already. mid() clamps, so a count of 0 gives an
        // empty list and a count beyond the group's size gives the whole group.
        expected.newest = group.captures.mid(0, newestCount);
        EXPECT_EQ(summaries[index], expected);
    }
}

class Sources : public ::testing::Test {
protected:
    // Captures start out 40 days old, and a test that cares about age overrides this with a later
    // created() call. The builder is returned rather than a finished capture so that further calls
    // can be chained.
    CaptureBuilder make(const QString &filename) const
    {
        return CaptureBuilder(fixture.libraryPath(), filename).created(now.addingSeconds(-40 * day));
    }
    void storeSourceURL(const Capture &capture, const QString &url)
    {
        model->metadata().setText(MetadataStore::TextField::sourceURL, url, capture.id);
    }

    // The order of these members matters: model and now are initialised from fixture, so it must
    // be declared before them. Destruction runs in reverse, so the model goes while the fixture
    // still exists.
    LibraryFixture fixture;
    std::unique_ptr<Model> model = fixture.makeModel();
    Date now = fixture.clock().now();
};

TEST_F(Sources, HostComesFromTheFirstSourceThatAnswers)
{
    const struct {
        const char *label;
        Capture capture;
        QString storedURL;
        std::optional<QString> host;
    } cases[] = {
        {"stored URL first", make("a.png").embeddedHost("Embedded.example").downloadedFrom("https://dl.example"),
         "HTTPS://WWW.Shop.Example/x", "shop.example"},
        {"bare stored domain", make("b.png"), "news.example.com", "news.example.com"},
        {"unusable stored text falls through", make("c.png").embeddedHost("Embedded.Example"), "   ",
         "Embedded.Example"},
        {"embedded host kept as written", make("d.png").embeddedHost("WWW.Mixed.Example").embeddedPage("https://p.example"),
         {}, "WWW.Mixed.Example"},
        {"blank embedded host counts as none", make("e.png").embeddedHost("").embeddedPage("https://www.Page.example/x"),
         {}, "page.example"},
        {"page URL without a host is final", make("f.png").embeddedPage("file:///tmp/x.html").downloadedFrom("https://dl.example"),
         {}, std::nullopt},
        {"download source last", make("g.png").downloadedFrom("https://www.DL.example/file.png"), {}, "dl.example"},
        {"nothing known", make("h.png"), {}, std::nullopt},
    };
    for (const auto &c : cases) {
        // The row with three spaces is not empty, so it really is stored and exercises the
        // fall-through. Rows with {} leave the store untouched.
        if (!c.storedURL.isEmpty())
            storeSourceURL(c.capture, c.storedURL);
        EXPECT_EQ(model->sourceHost(c.capture), c.host) << c.label;
    }
}

TEST_F(Sources, GroupsComeHostsFirstThenDesktopThenUnknown)
{
    QList<Capture> library;
    // Sizes grow with the position in the list, 100 for the first capture, 200 for the second and
    // so on, so group totals differ: zeta adds up to 600 bytes and alpha to 1500. A mix-up between
    // groups then shows in the summaries.
    const auto add = [&](const QString &name, const QString &storedURL, double daysOld) {
        Capture capture = make(name).created(now.addingSeconds(-daysOld * day)).size(100 * (library.size() + 1));
        library.append(capture);
        if (!storedURL.isEmpty())
            storeSourceURL(capture, storedURL);
        return capture;
    };
    add("zeta 1.png", "https://zeta.example/a", 3);
    add("zeta 2.png", "https://ZETA.example/b", 1);
    add("zeta 3.png", "https://zeta.example/c", 2);
    add("alpha 1.png", "https://alpha.example", 5);
    add("alpha 2.png", "https://alpha.example", 5);
    add("alpha 3.png", "https://alpha.example", 6);
    add("single.png", "https://single.example", 1);
    add("unknown.png", {}, 1);
    // Embedded hosts keep their case, so this one forms a group of its own beside "zeta.example"
    // instead of joining it.
    library.append(make("shouting.png").embeddedHost("ZETA.EXAMPLE"));
    model->setCaptures(library);
    // Five captures make this the largest group, and their download host matches an existing one.
    // They must still end up together under "desktop", after the hosts, because location outranks
    // both origin and size here.
    QList<Capture> desktop;
    for (int i = 0; i < 5; ++i)
        desktop.append(make(QStringLiteral("desk %1.png").arg(i)).onDesktop().downloadedFrom("https://zeta.example"));
    model->setDesktopCaptures(desktop);

    const QList<Model::SourceGroup> groups = model->sourceGroups();
    QStringList ids;
    for (const Model::SourceGroup &group : groups)
        ids.append(group.id());
    // Hosts with more captures come first: alpha and zeta have three each, the other two have one.
    // Alpha leads zeta although zeta's captures are newer, so the tie is not settled by age.
    // "single" precedes "ZETA", which plain character-code order would reverse.
    EXPECT_EQ(ids, QStringList({"host:alpha.example", "host:zeta.example", "host:single.example", "host:ZETA.EXAMPLE",
                                "desktop", "unknown"}));
    ASSERT_EQ(groups.size(), 6);
    // Newest first; the two equally old alpha captures keep list order.
    EXPECT_EQ(namesOf(groups[0].captures), QStringList({"alpha 1.png", "alpha 2.png", "alpha 3.png"}));
    EXPECT_EQ(namesOf(groups[1].captures), QStringList({"zeta 2.png", "zeta 3.png", "zeta 1.png"}));
    EXPECT_EQ(groups[4].key, SourceKey::desktop());
    EXPECT_EQ(groups[4].captures.size(), 5);
    EXPECT_EQ(namesOf(groups[5].captures), QStringList({"unknown.png"}));
    // The counts cover no captures at all, a cut within the larger groups, and more than the
    // largest group holds.
    for (const int newestCount : {0, 2, 10})
        expectSummariesMatchGroups(*model, newestCount);

    // A changed source URL regroups at once.
    storeSourceURL(library[7], QStringLiteral("https://single.example/x"));
    // The capture at index 7 was the one without a source. It now makes a pair with "single.png",
    // the unknown group disappears, and "desktop" becomes last, all without another setCaptures
    // call.
    EXPECT_EQ(model->sourceGroups()[2].id(), "host:single.example");
    EXPECT_EQ(model->sourceGroups().last().id(), "desktop");
    expectSummariesMatchGroups(*model, 2);
}

TEST_F(Sources, CleanupBucketsUseStrictAgesAndTheLargeFileThreshold)
{
    // Exactly 30 days, 30 × 86,400 = 2,592,000 seconds, is not yet older than 30; the next capture
    // is one second past the limit.
    const Capture thirty = make("thirty.png").created(now.addingSeconds(-2'592'000));
    const Capture thirtyAndOne = make("thirty-one.png").created(now.addingSeconds(-2'592'001));
    // Captured 90 days and one second ago but created now. It must count as old and stay out of
    // the recently added, which shows that the capture date wins over the creation date.
    const Capture ninetyAndOne = make("ninety-one.png").capturedAt(now.addingSeconds(-7'776'001)).created(now);
    const Capture twoDays = make("two-days.png").created(now.addingSeconds(-172'800));
    const Capture future = make("future.png").created(now.addingSeconds(day));
    const QList<Capture> list{thirty, thirtyAndOne, ninetyAndOne, twoDays, future};
    model->setCaptures(list);

    // Buckets overlap: the oldest capture appears here and again under 90 days. Results keep the
    // order of the list passed in.
    EXPECT_EQ(namesOf(model->cleanupCaptures(CleanupBucket::olderThan30, list, now)),
              QStringList({"thirty-one.png", "ninety-one.png"}));
    EXPECT_EQ(namesOf(model->cleanupCaptures(CleanupBucket::olderThan90, list, now)), QStringList({"ninety-one.png"}));
    // The two-day-old capture sits exactly on the limit of 172,800 seconds and is left out, while
    // a date in the future counts as recent.
    EXPECT_EQ(namesOf(model->cleanupCaptures(CleanupBucket::recentlyAdded, list, now)), QStringList({"future.png"}));
}

TEST_F(Sources, LargeFileThresholdIsThreeMediansOverEveryCapture)
{
    // The threshold never falls below 5,000,000, which also serves an empty library. An even count
    // uses the upper of the two middle values: 1, 2, 3 and 4 MB give 3 MB, times three is 9 MB.
    // Four files of 1 MB would give 3 MB and are raised to the floor.
    const struct {
        QList<qint64> sizes;
        qint64 threshold;
    } cases[] = {
        {{}, 5'000'000},
        {{4'000'000, 1'000'000, 3'000'000, 2'000'000}, 9'000'000},
        {{1'000'000, 1'000'000, 1'000'000, 1'000'000}, 5'000'000},
        {{10'000'000, 1'000'000, 2'000'000}, 6'000'000},
    };
    for (const auto &c : cases) {
        QList<Capture> captures;
        for (qint64 size : c.sizes)
            captures.append(make(QStringLiteral("%1.png").arg(captures.size())).size(size));
        // The last capture sits on the Desktop: the whole combined list counts.
        model->setCaptures(captures.mid(0, qMax<qsizetype>(0, captures.size() - 1)));
        // qMax keeps the split point at zero for the empty case. The last row shows why both lists
        // must count: 10 and 1 MB alone have 10 MB as upper middle value, but with the Desktop's 2
        // MB the median is 2 MB and the threshold 6 MB.
        model->setDesktopCaptures(captures.mid(qMax<qsizetype>(0, captures.size() - 1)));
        EXPECT_EQ(model->largeFileThreshold(), c.threshold);
    }

    // With 1, 2 and 10 MB the threshold is 6 MB: a file of exactly that is large.
    const QList<Capture> candidates{make("exact.png").size(6'000'000), make("below.png").size(5'999'999)};
    // The threshold comes from the captures the model still holds from the last row, not from the
    // candidates passed in. Their own median would put it at 18 MB and leave the result empty.
    EXPECT_EQ(namesOf(model->cleanupCaptures(CleanupBucket::largeFiles, candidates, now)), QStringList({"exact.png"}));
}

TEST_F(Sources, TimeGroupsFollowTheCalendarAcrossAWeekStartAndAYearChange)
{
    // Thursday 2 January 2025, noon: the week began on Monday 30 December
    // (or Sunday 29 December), in the previous year.
    const Date reference = localTime(2025, 1, 2);
    const TimeGroupBoundaries mondayWeeks(reference, Qt::Monday);
    const TimeGroupBoundaries sundayWeeks(reference, Qt::Sunday);
    // A date after the reference, such as 9 January, counts as today. 29 December separates the
    // two week starts: it opens the Sunday week, but lies before the Monday week and in another
    // month, so there it falls through to older.
    const struct {
        Date date;
        TimeGroup monday;
        TimeGroup sunday;
    } cases[] = {
        {localTime(2025, 1, 2, 0, 0), TimeGroup::today, TimeGroup::today},
        {localTime(2025, 1, 9), TimeGroup::today, TimeGroup::today},
        {localTime(2025, 1, 1, 23, 59), TimeGroup::yesterday, TimeGroup::yesterday},
        {localTime(2025, 1, 1, 0, 0), TimeGroup::yesterday, TimeGroup::yesterday},
        {localTime(2024, 12, 31), TimeGroup::thisWeek, TimeGroup::thisWeek},
        {localTime(2024, 12, 30, 0, 0), TimeGroup::thisWeek, TimeGroup::thisWeek},
        {localTime(2024, 12, 29, 23, 59), TimeGroup::older, TimeGroup::thisWeek},
        {localTime(2024, 12, 28), TimeGroup::older, TimeGroup::older},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mondayWeeks.groupOf(c.date), c.monday) << c.date.toQDateTime().toLocalTime().toString().toStdString();
        EXPECT_EQ(sundayWeeks.groupOf(c.date), c.sunday) << c.date.toQDateTime().toLocalTime().toString().toStdString();
    }

    // Monday 20 January: yesterday lies in the previous week, the rest of
    // January is this month.
    const TimeGroupBoundaries laterInJanuary(localTime(2025, 1, 20), Qt::Monday);
    EXPECT_EQ(laterInJanuary.groupOf(localTime(2025, 1, 19)), TimeGroup::yesterday);
    EXPECT_EQ(laterInJanuary.groupOf(localTime(2025, 1, 18)), TimeGroup::thisMonth);
    // The month's first minute still belongs to it; one minute earlier is already older.
    EXPECT_EQ(laterInJanuary.groupOf(localTime(2025, 1, 1, 0, 0)), TimeGroup::thisMonth);
    EXPECT_EQ(laterInJanuary.groupOf(localTime(2024, 12, 31, 23, 59)), TimeGroup::older);
}

TEST_F(Sources, RefinementNarrowsByTimeGroupAndShape)
{
    const Date reference = localTime(2025, 1, 2);
    // The sizes sit close to the limits: 104 to 100 still passes as square, 106 to 100 does not.
    // The PDF is given no pixel size and must match none of the shapes.
    const QList<Capture> list{
        make("nearly square.png").pixels(100, 104).created(reference),
        make("portrait.png").pixels(100, 106).created(reference),
        make("wide.png").pixels(250, 100).created(reference.addingSeconds(-day)),
        make("pages.pdf").format(CaptureFormat::pdf).created(reference),
        make("tall.png").pixels(40, 100).created(localTime(2024, 11, 5)),
    };
    const auto refined = [&](std::optional<TimeGroup> group, std::optional<CaptureShape> shape) {
        return namesOf(model->refineCaptures(list, group, shape, reference));
    };
    EXPECT_EQ(refined(std::nullopt, CaptureShape::square), QStringList({"nearly square.png"}));
    // Shapes are not exclusive. At 40 by 100 the tall capture is both portrait and very tall, just
    // as the wide one is both landscape and very wide.
    EXPECT_EQ(refined(std::nullopt, CaptureShape::portrait), QStringList({"portrait.png", "tall.png"}));
    EXPECT_EQ(refined(std::nullopt, CaptureShape::veryTall), QStringList({"tall.png"}));
    EXPECT_EQ(refined(std::nullopt, CaptureShape::landscape), QStringList({"wide.png"}));
    EXPECT_EQ(refined(std::nullopt, CaptureShape::veryWide), QStringList({"wide.png"}));
    EXPECT_EQ(refined(TimeGroup::today, std::nullopt), QStringList({"nearly square.png", "portrait.png", "pages.pdf"}));
    EXPECT_EQ(refined(TimeGroup::today, CaptureShape::portrait), QStringList({"portrait.png"}));
    EXPECT_EQ(refined(TimeGroup::yesterday, std::nullopt), QStringList({"wide.png"}));
    EXPECT_EQ(refined(TimeGroup::older, std::nullopt), QStringList({"tall.png"}));

    const QList<Capture> unchanged = model->refineCaptures(list, std::nullopt, std::nullopt, reference);
    // With no filter set the list must come back sharing its storage with the input. An equal list
    // that was built anew would fail here.
    EXPECT_TRUE(unchanged.isSharedWith(list));
}

TEST_F(Sources, SmartSectionAndSourceSubtitles)
{
    EXPECT_EQ(model->smartSectionSubtitle(SmartSection::unorganised),
              "Captures that are not in a Project yet, from every source.");
    EXPECT_EQ(model->smartSectionSubtitle(SmartSection::duplicates),
              "Captures whose files are exactly the same, byte for byte.");
    EXPECT_EQ(model->smartSectionSubtitle(SmartSection::cleanup),
              "Captures worth a second look. Nothing here is removed for you.");
    EXPECT_EQ(model->sourceDisplayName(SourceKey::host("Example.com")), "Example.com");
}

} // namespace
} // namespace glimora
