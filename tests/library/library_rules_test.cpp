/*
 * Exercises capture rules through a LibraryViewModel: which captures a rule matches, how often it
 * acts, how its file moves end, and what is saved and reported. Most tests wrap a LibraryFixture
 * in a Harness that owns the model, then either scan a real folder or hand the model a made-up
 * list of captures. Rules enter through the rule store or through the model's save and apply
 * calls, and the outcome is read from the metadata, the collections, the disk and the recorded
 * statistics. Scans, file moves and backlog runs end after the call that starts them, so results
 * are read once the model's state says they are done. The rule file is shared by all models of the
 * process, so the rules are emptied again when a test ends.
 */
#include "library/library_view_model.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/library_scanner.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "statistics/analytics_event.h"
#include "support/controlled_futures.h"
#include "support/held_scans.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::recordedCount;
using test::waitUntil;
using Model = LibraryViewModel;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;
using Scope = CaptureRule::Scope;

// Rules and listed captures share this one date. A test that cares about scope sets its own dates
// around it, for example a start 3600 s later.
const Date someDay = Date::fromUnixSeconds(1'740'000'000);

// Builds a rule in memory; nothing acts until it is stored or handed to the model. A new id is
// drawn on each call, so two rules with equal content still leave separate marks. The scope and
// the enabled flag keep the defaults of CaptureRule, and tests that need other values set them on
// the result.
CaptureRule makeRule(const QString &name, const Condition &condition, const Action &action)
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = name;
    rule.condition = condition;
    rule.action = action;
    rule.createdAt = someDay;
    rule.activeFrom = someDay;
    return rule;
}

// A capture that exists only in the model's list.
Capture listedCapture(const QString &name, qint64 bytes = 1000, std::optional<int> width = 10,
                      std::optional<int> height = 10)
{
    // The format stays at its default, which the png rules of these tests match. A test that wants
    // a PDF has to set the format itself, since the file name does not decide it.
    Capture capture;
    // The tests rebuild this id from the same prefix to look up marks. No file is created at the
    // path, so such captures suit rules that tag or favourite, not rules that move files.
    capture.id = QStringLiteral("/nowhere/") + name;
    capture.filename = name;
    capture.fileSize = bytes;
    // The default 10 × 10 has the ratio 1.0, so a capture listed just for its file size also
    // satisfies the square rule in the shape test.
    capture.pixelWidth = width;
    capture.pixelHeight = height;
    capture.createdAt = someDay;
    return capture;
}

// A model over the fixture, with its statistics counting and no rules left
// behind by an earlier model of this process (the rule file is shared).
struct Harness {
    // Setup and the statistics consent are in place before the model is built from the
    // dependencies. Leaving out `scans` passes an empty function on, and openLibrary then still
    // finds the fixture's real files; passing one lets a test decide when a scan ends.
    explicit Harness(LibraryFixture &fixture, std::function<QFuture<ScanResult>(const QUrl &)> scans = {})
    {
        fixture.storeCompletedSetup();
        test::allowStatistics(fixture.defaults());
        auto dependencies = fixture.dependencies();
        dependencies.scanFolder = std::move(scans);
        model = std::make_unique<Model>(dependencies);
        model->ruleStore().setRules({});
    }

    ~Harness()
    {
        // Emptying the store is not enough, because its own save is delayed: the explicit save
        // puts the empty list on disk before another model reads the file. Both lines use `model`,
        // so a test that resets it has to install another one before the harness goes.
        model->ruleStore().setRules({});
        model->ruleStore().save();
    }

    // Opens the remembered library and waits for its first scan.
    void openLibrary()
    {
        // Both conditions are needed. Not scanning could also mean that the scan has not begun,
        // and the scan date shows that one has finished.
        model->launch();
        EXPECT_TRUE(waitUntil([&] { return !model->isScanning() && model->lastScanDate().has_value(); }));
    }

    // Pretends one scan has finished over `captures`, with no library open.
    void listCaptures(const QList<Capture> &captures)
    {
        // The scan date matters as much as the list: without it a rule about library captures is
        // held back as waiting for the first scan.
        model->setCaptures(captures);
        model->setLastScanDate(someDay);
    }

    // Goes past the editor's path: no readiness check, no sheet and no run over the backlog. The
    // rule acts at the next applyRules or rescan.
    CaptureRule store(const CaptureRule &rule) { return model->ruleStore().upsert(rule); }
    // The ids, as text, of the rules that have dealt with this capture, in the order they were
    // added. Comparing the whole list therefore checks the order of the rules too.
    QStringList marks(const QString &captureID) const { return model->metadata().metadataFor(captureID).appliedRuleIDs; }
    // An unknown id falls back to the count of a default rule, so this value alone does not tell a
    // rule that has not acted from one that is not stored.
    qint64 appliedCount(const QUuid &id) const { return model->ruleStore().ruleWithID(id).value_or(CaptureRule()).appliedCount; }
    // Gives nullopt when the rule has no row. Tests rely on this to see that a report was cleared
    // or that a deleted rule left nothing behind.
    std::optional<Model::RuleActivity> activity(const QUuid &id) const
    {
        const auto found = model->ruleActivity().constFind(id);
        return found == model->ruleActivity().cend() ? std::nullopt : std::optional<Model::RuleActivity>(*found);
    }

    // Held by pointer so that the constructor can prepare the dependencies first, and so that a
    // test can drop the model midway and put another in its place.
    std::unique_ptr<Model> model;
};

// Ids are paths compared as text, so the path goes through the standardising that captures use; a
// different spelling of the same file would find no record.
QString pathIn(const LibraryFixture &fixture, const QString &relative)
{
    return Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(relative));
}

// ---- The engine ---------------------------------------------------------------

TEST(RuleEngine, ARuleActsOncePerCaptureAcrossRescans)
{
    // Two captures and two rescans have to give a count of 2, not 4: the mark left by the first
    // run keeps the rule away from the same capture in the second.
    LibraryFixture fixture;
    const QString first = fixture.addCapture(QStringLiteral("one.png"));
    const QString second = fixture.addCapture(QStringLiteral("two.png"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;
    EXPECT_TRUE(model.applyRules().isEmpty()) << "no rules";

    // The padding is part of the test: the tag has to arrive on the captures as "Review", without
    // the blanks and the line break.
    CaptureRule tagging = harness.store(makeRule(QStringLiteral("Tag"), Condition::formatIs(CaptureFormat::png),
                                                 Action::addTag(QStringLiteral("  Review \n"))));
    // Switched off, nameless or unusable rules never run.
    CaptureRule off = makeRule(QStringLiteral("Off"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    off.isEnabled = false;
    harness.store(off);
    harness.store(makeRule(QStringLiteral("Empty domain"), Condition::sourceDomainEquals(QStringLiteral(" ")),
                           Action::favourite()));

    for (int scan = 0; scan < 2; ++scan) {
        model.rescanLibrary(ScanTrigger::manual);
        ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    }

    for (const QString &id : {first, second}) {
        EXPECT_EQ(model.metadata().metadataFor(id).tags, QStringList{QStringLiteral("Review")});
        EXPECT_EQ(harness.marks(id), QStringList{uuidText(tagging.id)});
        // Both rules that must not run would have set the favourite, so this one flag covers the
        // switched-off rule and the one with a blank domain.
        EXPECT_FALSE(model.metadata().metadataFor(id).isFavorite);
    }
    EXPECT_EQ(harness.appliedCount(tagging.id), 2);
    EXPECT_TRUE(model.applyRules().isEmpty()) << "nothing new to do";
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::rulesApplied()), 2) << "one event counting both captures";

    // Clearing the marks lets it act again.
    model.metadata().removeAppliedRule(uuidText(tagging.id));
    EXPECT_EQ(model.applyRules().value(tagging.id), 2);
    // The count adds up actions, not distinct captures: 2 from the rescans and 2 more after the
    // marks were removed.
    EXPECT_EQ(harness.appliedCount(tagging.id), 4);
    EXPECT_EQ(model.metadata().metadataFor(first).tags.size(), 1) << "the tag is not repeated";
}

// A rescan works the rules out beside its walk, from the rules and records
// as they stood when it started; what changes before its list comes in is
// what the run acts on: an edit is kept, a rule switched off acts no more.
TEST(RuleEngine, ARescanActsOnTheRulesAndRecordsAsTheyAreWhenItsListComesIn)
{
    LibraryFixture fixture;
    const QString edited = fixture.addCapture(QStringLiteral("edited.png"));
    const QString plain = fixture.addCapture(QStringLiteral("plain.png"));
    test::HeldScans scans;
    Harness harness(fixture, scans.function());
    harness.openLibrary();
    Model &model = *harness.model;
    const CaptureRule tagging = harness.store(
        makeRule(QStringLiteral("Tag"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("png"))));
    const CaptureRule favouring =
        harness.store(makeRule(QStringLiteral("Favourite"), Condition::formatIs(CaptureFormat::png), Action::favourite()));
    // Runs `meanwhile` between the start of a rescan and the arrival of its list. The hold is set
    // before the rescan so that the scan cannot slip through, and isHolding is awaited so that the
    // change falls after the scan was asked for. A failed ASSERT in here leaves just this lambda;
    // the test itself goes on to its next checks.
    const auto rescanWhile = [&](const std::function<void()> &meanwhile) {
        scans.hold();
        model.rescanLibrary(ScanTrigger::manual);
        ASSERT_TRUE(waitUntil([&] { return scans.isHolding(); }));
        meanwhile();
        scans.release();
        ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    };

    rescanWhile([&] { model.metadata().addTag(QStringLiteral("mine"), edited); });
    // The hand-made tag comes first because it was there when the rule acted. Writing back a
    // record copied at the start of the scan would have lost it.
    EXPECT_EQ(model.metadata().metadataFor(edited).tags, (QStringList{QStringLiteral("mine"), QStringLiteral("png")}));
    EXPECT_EQ(model.metadata().metadataFor(plain).tags, QStringList{QStringLiteral("png")});
    // Marks follow the order in which the rules were stored, so tagging comes before favouring.
    const QStringList both{uuidText(tagging.id), uuidText(favouring.id)};
    for (const QString &id : {edited, plain}) {
        EXPECT_EQ(harness.marks(id), both);
        EXPECT_TRUE(model.metadata().metadataFor(id).isFavorite);
    }

    // A new file is needed to see the difference, because the first two already carry both marks
    // and neither rule would touch them again.
    const QString added = fixture.addCapture(QStringLiteral("added.png"));
    rescanWhile([&] {
        CaptureRule off = *model.ruleStore().ruleWithID(favouring.id);
        off.isEnabled = false;
        harness.store(off);
    });
    EXPECT_EQ(model.metadata().metadataFor(added).tags, QStringList{QStringLiteral("png")});
    EXPECT_EQ(harness.marks(added), QStringList{uuidText(tagging.id)});
    EXPECT_FALSE(model.metadata().metadataFor(added).isFavorite) << "the rule was switched off before the list came in";
    // Two captures from the first rescan and the added one make 3 for the tag rule, while the rule
    // switched off in time stays at 2.
    EXPECT_EQ(harness.appliedCount(tagging.id), 3);
    EXPECT_EQ(harness.appliedCount(favouring.id), 2);
}

// Stores one rule per shape and reads the marks to learn which shapes a capture satisfied. All
// rules run together, so a capture may collect several marks, and an empty list means that no
// shape fits.
TEST(RuleEngine, ShapeSizeAndScopeBoundaries)
{
    LibraryFixture fixture;
    Harness harness(fixture);

    struct Case {
        const char *name;
        int width;
        int height;
        // Listed in the order of allCases<CaptureShape>(), since the rules are stored in that
        // order and the marks keep it.
        QStringList shapes;
    };
    // The shape depends on width divided by height. 951 / 1000 = 0.951 and 1.04 are still square,
    // exactly 0.95 and 1.05 belong to no shape, and 1.06 is landscape. The limits 2.5 and 0.4
    // themselves count as very wide and very tall, and such captures stay landscape or portrait as
    // well.
    const Case cases[] = {
        {"wide-screen", 1920, 1080, {"landscape"}},
        {"square", 1000, 1000, {"square"}},
        {"nearly-square", 1040, 1000, {"square"}},
        {"just-square", 951, 1000, {"square"}},
        {"ratio-1.05", 1050, 1000, {}},
        {"ratio-0.95", 950, 1000, {}},
        {"ratio-1.06", 1060, 1000, {"landscape"}},
        {"ratio-2.5", 2500, 1000, {"landscape", "veryWide"}},
        {"ratio-0.4", 400, 1000, {"portrait", "veryTall"}},
    };
    QList<Capture> captures;
    for (const Case &c : cases)
        captures.append(listedCapture(QString::fromLatin1(c.name), 1000, c.width, c.height));
    Capture pdf = listedCapture(QStringLiteral("document.pdf"), 1000, std::nullopt, std::nullopt);
    pdf.format = CaptureFormat::pdf;
    captures.append(pdf);
    // A megabyte is 1,000,000 bytes here and the comparison is strict: 5,000,000 bytes are not
    // more than 5 MB, one byte more is.
    captures.append(listedCapture(QStringLiteral("exactly-5MB"), 5'000'000));
    captures.append(listedCapture(QStringLiteral("over-5MB"), 5'000'001));
    // The largest value a 64-bit size can hold. If any capture could satisfy the overflowing rule
    // below, it would be this one.
    captures.append(listedCapture(QStringLiteral("largest"), LLONG_MAX));
    harness.listCaptures(captures);

    // Marks hold rule ids, so this leads from an id back to its shape. The two size rules are not
    // in it, and shapesOf passes over their marks.
    QHash<QUuid, QString> shapeOfRule;
    for (CaptureShape shape : allCases<CaptureShape>()) {
        const CaptureRule rule = harness.store(makeRule(rawValue(shape), Condition::shapeIs(shape), Action::favourite()));
        shapeOfRule.insert(rule.id, rawValue(shape));
    }
    const CaptureRule overFive
        = harness.store(makeRule(QStringLiteral("Over 5"), Condition::fileSizeGreaterThanMB(5), Action::favourite()));
    // n × 1,000,000 does not fit in 64 bits: nothing can be larger.
    const CaptureRule overflowing = harness.store(
        makeRule(QStringLiteral("Huge"), Condition::fileSizeGreaterThanMB(LLONG_MAX / 100), Action::favourite()));

    harness.model->applyRules();

    const auto shapesOf = [&](const QString &name) {
        QStringList shapes;
        for (const QString &mark : harness.marks(QStringLiteral("/nowhere/") + name)) {
            const auto id = uuidFromText(mark);
            if (id && shapeOfRule.contains(*id))
                shapes.append(shapeOfRule.value(*id));
        }
        return shapes;
    };
    for (const Case &c : cases)
        EXPECT_EQ(shapesOf(QString::fromLatin1(c.name)), c.shapes) << c.name;
    EXPECT_EQ(shapesOf(QStringLiteral("document.pdf")), QStringList()) << "no pixel sizes, no shape";
    EXPECT_FALSE(harness.marks(QStringLiteral("/nowhere/exactly-5MB")).contains(uuidText(overFive.id)));
    EXPECT_TRUE(harness.marks(QStringLiteral("/nowhere/over-5MB")).contains(uuidText(overFive.id)));
    EXPECT_TRUE(harness.marks(QStringLiteral("/nowhere/largest")).contains(uuidText(overFive.id)));
    // LLONG_MAX / 100 is about 9.2e16, and times 1,000,000 that is about 9.2e22, while 64 bits end
    // near 9.2e18. A product that wrapped round could come out small or negative and match
    // ordinary files, so a single match here shows a lost overflow check.
    EXPECT_EQ(harness.appliedCount(overflowing.id), 0);
}

// A capture is dated by its embedded capture time if it has one, and by its file date otherwise;
// the start of the scope is inclusive. Two captures carry both dates, pointing to opposite sides
// of the start, so using the wrong one would swap which of them is chosen.
TEST(RuleEngine, FutureOnlyRulesJudgeCapturesByTheirCaptureDate)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    const Date start = someDay.addingSeconds(3600);

    Capture capturedAtStart = listedCapture(QStringLiteral("at-start"));
    capturedAtStart.embedded = EmbeddedCaptureMetadata();
    capturedAtStart.embedded.edit().capturedAt = start;
    capturedAtStart.createdAt = start.addingSeconds(-7200); // the file date does not count
    // Just the id and the dates are changed, so this copy keeps the filename "at-start"; the id is
    // what keeps the two apart. The test needs edit() on the copy to leave the first capture's
    // time at `start`.
    Capture capturedBefore = capturedAtStart;
    capturedBefore.id = QStringLiteral("/nowhere/before");
    capturedBefore.embedded.edit().capturedAt = start.addingSeconds(-1);
    capturedBefore.createdAt = start.addingSeconds(7200);
    Capture createdAfter = listedCapture(QStringLiteral("created-after"));
    createdAfter.createdAt = start.addingSeconds(1);
    Capture createdBefore = listedCapture(QStringLiteral("created-before"));
    createdBefore.createdAt = start.addingSeconds(-1);
    harness.listCaptures({capturedAtStart, capturedBefore, createdAfter, createdBefore});

    CaptureRule rule = makeRule(QStringLiteral("New"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    rule.scope = Scope::futureOnly;
    rule.activeFrom = start;
    harness.store(rule);

    // The two are at-start, by its embedded time, and created-after, by its file date one second
    // past the start.
    EXPECT_EQ(harness.model->applyRules().value(rule.id), 2);
    EXPECT_TRUE(harness.model->metadata().metadataFor(capturedAtStart.id).isFavorite);
    EXPECT_FALSE(harness.model->metadata().metadataFor(capturedBefore.id).isFavorite);
    EXPECT_TRUE(harness.model->metadata().metadataFor(createdAfter.id).isFavorite);
    EXPECT_FALSE(harness.model->metadata().metadataFor(createdBefore.id).isFavorite);
    // A mark would tell later runs that the rule is done with this capture, and it would then be
    // passed over even if the rule's scope came to include it.
    EXPECT_TRUE(harness.marks(createdBefore.id).isEmpty()) << "a capture out of scope is not marked";
}

// A file is moved once in a run, yet each move rule that is considered marks and counts every
// capture it matched. To Alpha and To Beta therefore both give 2, although one file went to each
// project. Without the mark for To Beta, the next run would carry loose.png on from Alpha.
TEST(RuleEngine, TheFirstMatchingMoveWins)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Alpha"));
    fixture.addProject(QStringLiteral("Beta"));
    fixture.addCapture(QStringLiteral("loose.png"));
    fixture.addCapture(QStringLiteral("filed.png"), QStringLiteral("Alpha"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;

    const QUuid collection = model.collectionStore().createCollection(QStringLiteral("Moved"), {}).id;
    // Stored ahead of the moves, so that the collection takes in both captures in the same run
    // that changes their paths.
    const CaptureRule collect = harness.store(
        makeRule(QStringLiteral("Collect"), Condition::formatIs(CaptureFormat::png), Action::addToCollection(collection)));
    const CaptureRule toAlpha = harness.store(
        makeRule(QStringLiteral("To Alpha"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Alpha"))));
    const CaptureRule toBeta = harness.store(
        makeRule(QStringLiteral("To Beta"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Beta"))));
    // No project of this name exists. The rule is missing from the expected marks too, so it has
    // not used up its turn on these captures.
    const CaptureRule toGone = harness.store(
        makeRule(QStringLiteral("To Gone"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Gone"))));

    // The counts come back before the files have moved. Paths, marks and members are read after
    // captureMoveProgress is empty, because until then they may still be under the old paths.
    const QHash<QUuid, int> counts = model.applyRules();
    EXPECT_EQ(counts.value(toAlpha.id), 2);
    EXPECT_EQ(counts.value(toBeta.id), 2);
    EXPECT_FALSE(counts.contains(toGone.id)) << "a rule whose project is missing is not considered";
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress(); })) << "the files move on a thread of their own";

    // The loose capture went to the first project; the one already in it to
    // the second.
    const QString loose = pathIn(fixture, QStringLiteral("Alpha/loose.png"));
    const QString filed = pathIn(fixture, QStringLiteral("Beta/filed.png"));
    EXPECT_TRUE(QFile::exists(loose));
    EXPECT_TRUE(QFile::exists(filed));
    const QStringList expectedMarks{uuidText(collect.id), uuidText(toAlpha.id), uuidText(toBeta.id)};
    EXPECT_EQ(harness.marks(loose), expectedMarks) << "marks follow the file";
    EXPECT_EQ(harness.marks(filed), expectedMarks);
    QStringList members;
    const std::optional<CaptureCollection> collected = model.collectionStore().collectionWithID(collection);
    ASSERT_TRUE(collected.has_value());
    for (const auto &member : collected->members)
        members.append(member.path);
    // Sorted because the order of members is not what is tested; Alpha's path then comes before
    // Beta's, as in the expected list.
    members.sort();
    EXPECT_EQ(members, (QStringList{loose, filed})) << "memberships follow the file";

    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); })) << "the run rescans";
    QStringList found;
    for (const Capture &capture : model.captures())
        found.append(capture.id);
    found.sort();
    EXPECT_EQ(found, (QStringList{loose, filed}));
    // The marks moved along with the records, so the new paths count as dealt with. Marks left
    // under the old paths would make every rule match again here.
    EXPECT_TRUE(model.applyRules().isEmpty());
}

// One file is deleted after the scan has listed it, so the rule still matches it but its move has
// to fail. The other file's arrival in Done shows that one failure does not end the run.
TEST(RuleEngine, AFailedMoveIsReportedAndTheRunGoesOn)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Done"));
    const QString vanishing = fixture.addCapture(QStringLiteral("a-vanishing.png"));
    fixture.addCapture(QStringLiteral("b-staying.png"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;
    ASSERT_TRUE(QFile::remove(vanishing));

    const CaptureRule move = harness.store(
        makeRule(QStringLiteral("File"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Done"))));
    EXPECT_EQ(model.applyRules().value(move.id), 2) << "every matched capture counts";
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress(); }));

    ASSERT_TRUE(model.errorMessage().has_value());
    // The text after the colon is the reason for the failure, which the test leaves open and
    // prints if the start does not fit.
    EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("“a-vanishing.png” could not be moved to “Done”: ")))
        << model.errorMessage()->toStdString();
    EXPECT_TRUE(QFile::exists(pathIn(fixture, QStringLiteral("Done/b-staying.png"))));
    // The file got no new path, so its mark is found under the one it was listed with.
    EXPECT_EQ(harness.marks(vanishing), QStringList{uuidText(move.id)}) << "not tried again";
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed))), 1);
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
}

// A member keeps what finds its file again after a move outside the app:
// identifier, size and creation date, as for a capture added by hand.
TEST(RuleEngine, ACollectionRuleKeepsTheFileFactsOfEachMember)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("first.png"));
    fixture.addCapture(QStringLiteral("second.png"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;
    const QUuid collection = model.collectionStore().createCollection(QStringLiteral("Kept"), {}).id;
    harness.store(makeRule(QStringLiteral("Collect"), Condition::formatIs(CaptureFormat::png), Action::addToCollection(collection)));

    // The size is the number of rules that acted, not of captures: one entry, for Collect.
    ASSERT_EQ(model.applyRules().size(), 1);

    const std::optional<CaptureCollection> collected = model.collectionStore().collectionWithID(collection);
    ASSERT_TRUE(collected.has_value());
    ASSERT_EQ(collected->members.size(), 2);
    for (const auto &member : collected->members) {
        SCOPED_TRACE(member.path.toStdString());
        const auto capture = std::find_if(model.captures().cbegin(), model.captures().cend(),
                                          [&](const Capture &known) { return known.id == member.path; });
        // Checked before the iterator is read, as a member whose path matches no listed capture
        // would leave it at the end.
        ASSERT_NE(capture, model.captures().cend());
        EXPECT_EQ(member.fileID, capture->fileID);
        EXPECT_EQ(member.fileSize, std::optional<qint64>(capture->fileSize));
        // A member keeps a converted form of the creation date, so the expected value has to go
        // through the same conversion.
        EXPECT_EQ(member.fileCreatedAt, CaptureCollection::Member::storedFileDate(capture->createdAt));
    }
}

// Four captures under three rules could send a signal for every single change. The spies check
// that each store gathers them into one signal for the run and one for the moves.
TEST(RuleEngine, ARunThatMovesCapturesNotifiesOnce)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Done"));
    for (int i = 0; i < 4; ++i)
        fixture.addCapture(QStringLiteral("shot %1.png").arg(i));
    test::HeldScans scans;
    Harness harness(fixture, scans.function());
    harness.openLibrary();
    Model &model = *harness.model;
    // The rescan after the moves (whose own notifications are not counted
    // here) waits until the counts are read.
    scans.hold();
    const QUuid collection = model.collectionStore().createCollection(QStringLiteral("Filed"), {}).id;
    harness.store(makeRule(QStringLiteral("Collect"), Condition::formatIs(CaptureFormat::png), Action::addToCollection(collection)));
    harness.store(makeRule(QStringLiteral("Tag"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("filed"))));
    const CaptureRule move = harness.store(
        makeRule(QStringLiteral("File"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Done"))));
    // The spies start after the collection and the rules are stored, so that creating the
    // collection is not part of the counts.
    QSignalSpy entries(&model.metadata(), &MetadataStore::entriesChanged);
    QSignalSpy collections(&model.collectionStore(), &CollectionStore::collectionsChanged);

    // The run sends its own signals before applyRules returns; the two counts of 1 that follow are
    // read without a wait in between.
    EXPECT_EQ(model.applyRules().value(move.id), 4);

    // Once for what the run changes, and once more when the moved files'
    // records and memberships follow them.
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(collections.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress(); }));
    EXPECT_EQ(entries.count(), 2);
    EXPECT_EQ(collections.count(), 2);
    scans.release();
    for (int i = 0; i < 4; ++i) {
        const QString moved = pathIn(fixture, QStringLiteral("Done/shot %1.png").arg(i));
        EXPECT_TRUE(QFile::exists(moved));
        EXPECT_EQ(model.metadata().metadataFor(moved).tags, QStringList{QStringLiteral("filed")});
        // One mark each for Collect, Tag and File.
        EXPECT_EQ(harness.marks(moved).size(), 3);
    }
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
}

// With the Desktop source set to the library folder, one file is listed both
// as a library capture and as a Desktop screenshot.
TEST(RuleEngine, AFileListedTwiceIsActedOnOnce)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    Model &model = *harness.model;
    const Capture listed = listedCapture(QStringLiteral("shot.png"));
    // The copy has the same id and another source. The shared id is what makes the two listings
    // one file for marks and counts.
    Capture onDesktop = listed;
    onDesktop.source = CaptureSource::desktop;
    harness.listCaptures({listed});
    model.setDesktopCaptures({onDesktop});
    const CaptureRule tag = harness.store(
        makeRule(QStringLiteral("Tag"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("seen"))));

    // A 2 here would mean that the rule was applied per listing and not per file.
    EXPECT_EQ(model.applyRules().value(tag.id), 1);
    EXPECT_EQ(harness.marks(listed.id), QStringList{uuidText(tag.id)});
    EXPECT_EQ(harness.appliedCount(tag.id), 1);

    // A rule that only the Desktop listing satisfies still acts on it.
    const CaptureRule desktopOnly = harness.store(
        makeRule(QStringLiteral("Desktop"), Condition::isDesktopScreenshot(), Action::favourite()));
    EXPECT_EQ(model.applyRules().value(desktopOnly.id), 1);
    EXPECT_EQ(harness.marks(listed.id), (QStringList{uuidText(tag.id), uuidText(desktopOnly.id)}));
}

// A move made once per listing would go back to a path that is already empty and end in an error.
// Hence the checks that no error is shown and that the old path has no record.
TEST(RuleEngine, AFileListedTwiceIsMovedOnce)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Done"));
    const QString id = fixture.addCapture(QStringLiteral("shot.png"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;
    ASSERT_EQ(model.captures().size(), 1);
    // Copied from the scanned capture, so that both listings agree on the id and the file's facts
    // and differ just in the source.
    Capture onDesktop = model.captures().first();
    onDesktop.source = CaptureSource::desktop;
    model.setDesktopCaptures({onDesktop});
    const CaptureRule move = harness.store(
        makeRule(QStringLiteral("File"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Done"))));

    EXPECT_EQ(model.applyRules().value(move.id), 1);
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress(); }));
    // The rescan after the move, and the rules it runs, change nothing: the
    // file left the Desktop list with its path.
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning() && !model.captureMoveProgress(); }));

    const QString moved = pathIn(fixture, QStringLiteral("Done/shot.png"));
    EXPECT_TRUE(QFile::exists(moved));
    EXPECT_FALSE(model.errorMessage().has_value()) << model.errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(harness.marks(moved), QStringList{uuidText(move.id)});
    EXPECT_FALSE(model.metadata().entries().contains(id)) << "nothing is left under the old path";
    EXPECT_EQ(harness.appliedCount(move.id), 1);
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
}

// ---- A rule is on disk before it moves a file -----------------------------------

// Stores and runs a rule moving every PNG into "Done", as the scope dialog's
// Save does, with the store's delayed save far off (a kill comes before it).
CaptureRule saveRuleFilingEveryPngInDone(Model &model, LibraryFixture &fixture)
{
    // One hour in milliseconds, far longer than a test runs. A rule found on disk was therefore
    // written because the run asked for it and not by the delayed save.
    model.ruleStore().setSaveDelay(3'600'000);
    const CaptureRule rule =
        makeRule(QStringLiteral("File"), Condition::formatIs(CaptureFormat::png), Action::moveToProject(QStringLiteral("Done")));
    // nullopt means that there is nothing to tell the editor. Writing the rules and moving the
    // files can still fail afterwards, and such failures show up in errorMessage instead.
    EXPECT_EQ(model.applyRule(rule, Scope::existingAndFuture, fixture.clock().now(), false), std::nullopt);
    return rule;
}

// A move rule saved over existing captures: from the moment the first file
// has moved, the file on disk holds the rule, so a kill then keeps it beside
// what it moved.
TEST(a_saved_rule_survives_a_kill, TheRuleIsOnDiskOnceTheFirstFileHasMoved)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Done"));
    for (const char *name : {"a.png", "b.png", "c.png"})
        fixture.addCapture(QString::fromLatin1(name));
    // The work waits before its second file until the disk has been looked at.
    std::atomic<int> moving = 0;
    QSemaphore lookedAt;
    // Installed before the Harness takes the fixture's dependencies. The files move on a thread of
    // their own, which calls this hook, so the counter is atomic and the waiting goes through a
    // semaphore.
    fixture.setBeforeCaptureMove([&](const Capture &) {
        // fetch_add gives the value before the addition: 0 lets the first file pass, 1 stops the
        // second, 2 lets the third pass. The limit of 20 s keeps a test that fails early from
        // blocking the move for good.
        if (moving.fetch_add(1) == 1)
            lookedAt.tryAcquire(1, 20000);
    });
    // Declared after `moving` and `lookedAt`, which the hook refers to, so the model is destroyed
    // before them.
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;

    const CaptureRule rule = saveRuleFilingEveryPngInDone(model, fixture);
    // The test takes a.png to be the first file moved, the one that arrives while the second is
    // held back.
    const QString firstMoved = pathIn(fixture, QStringLiteral("Done/a.png"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(firstMoved); }, 20000));

    // What a kill now leaves: the file as it is, read by a store of its own.
    const RuleStore onDisk(model.ruleStore().fileURL());
    // Let go as soon as the file has been read and before the next ASSERT, so that a failed check
    // does not leave the move waiting while the test is taken down.
    lookedAt.release();
    ASSERT_TRUE(onDisk.ruleWithID(rule.id).has_value()) << "the rule is not in rules.json";
    EXPECT_EQ(onDisk.ruleWithID(rule.id)->action, rule.action);

    // Dropped without the quit's save, as a kill would; the rule stays.
    ASSERT_TRUE(waitUntil([&] { return test::isQuiet(model); }, 20000));
    // With the delayed save cancelled, what the file holds afterwards comes from the write made
    // ahead of the moves.
    model.ruleStore().cancelPendingSave();
    harness.model.reset();
    // The model and its store are gone, so the file is looked up at its default place.
    EXPECT_TRUE(RuleStore(RuleStore::defaultFileURL()).ruleWithID(rule.id).has_value());
    // The harness empties the shared rule file through its model when it goes, so there has to be
    // one again.
    harness.model = fixture.makeModel();
}

// When the rules cannot be written, the run moves nothing and says so; the
// captures stay unmarked, and the rule's next run moves them once it can.
TEST(RuleEngine, AMoveRuleThatCannotBeWrittenMovesNothing)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Done"));
    const QString shot = fixture.addCapture(QStringLiteral("a.png"));
    Harness harness(fixture);
    harness.openLibrary();
    Model &model = *harness.model;
    // A folder where the file goes cannot be replaced by it.
    const QString file = model.ruleStore().fileURL();
    // mkpath cannot make a folder below a plain file, so a rule file that is already there has to
    // go first.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(QDir(file).filePath(QStringLiteral("in the way"))));

    const CaptureRule rule = saveRuleFilingEveryPngInDone(model, fixture);
    ASSERT_TRUE(waitUntil([&] { return model.errorMessage().has_value() && test::isQuiet(model); }, 20000));
    EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("Glimora Pro could not save your rules (")))
        << model.errorMessage()->toStdString();
    EXPECT_TRUE(QFile::exists(shot));
    // A mark would make later runs pass over this capture, and the file would stay where it is
    // even after the rules can be written again.
    EXPECT_TRUE(harness.marks(shot).isEmpty()) << "left for the rule's next run";
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::errorShown(AnalyticsError::rules(AnalyticsErrorRulesCode::ruleFailed))), 1);

    // Has to be done for the harness too, whose last save goes to the same path.
    ASSERT_TRUE(QDir(file).removeRecursively());
    // Cleared by hand, so that the check at the end sees nothing but errors of the second attempt.
    model.setErrorMessage(std::nullopt);
    model.rescanLibrary(ScanTrigger::manual);
    const QString moved = pathIn(fixture, QStringLiteral("Done/a.png"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(moved) && test::isQuiet(model); }, 20000));
    EXPECT_EQ(harness.marks(moved), QStringList{uuidText(rule.id)});
    EXPECT_TRUE(RuleStore(file).ruleWithID(rule.id).has_value());
    EXPECT_FALSE(model.errorMessage().has_value());
}

// ---- A stored rule's run over the whole library ---------------------------------

// The reports rules' rows show once their runs are applied (held while a
// scan runs), caught as they appear: the tests' reports go after 0.1 s.
class Reports {
public:
    // Create this before the run can end: it learns of reports through the signal and does not
    // look at rows that are already there.
    explicit Reports(Model &model)
    {
        connection_ = QObject::connect(&model, &Model::ruleActivityChanged, [this, &model] {
            // Goes through all rows at each signal and keeps the finished ones. A later report for
            // the same rule replaces the earlier text, and a row that the model clears stays in
            // shown_.
            for (auto it = model.ruleActivity().cbegin(); it != model.ruleActivity().cend(); ++it) {
                if (it->kind() == Model::RuleActivity::Case::finished)
                    shown_.insert(it.key(), it->text());
            }
        });
    }
    // The connection was made without a context object, so Qt would go on calling the lambda with
    // a dangling `this` after this object is gone. The model outlives a Reports declared after it.
    ~Reports() { QObject::disconnect(connection_); }

    // Waits for the rule's report and gives its text.
    QString of(const QUuid &id)
    {
        // After a timeout the test goes on with an empty text, so the caller's comparison fails as
        // well.
        EXPECT_TRUE(waitUntil([&] { return shown_.contains(id); })) << "no report";
        return shown_.value(id);
    }

private:
    QMetaObject::Connection connection_;
    QHash<QUuid, QString> shown_;
};

// What the scope dialog's Save does for a new rule over the backlog.
void applyToEverything(Harness &harness, const CaptureRule &rule, Date now)
{
    // Returns with the run merely started; callers wait for its end through Reports::of.
    EXPECT_EQ(harness.model->applyRule(rule, Scope::existingAndFuture, now, /*resetApplied=*/false), std::nullopt);
}

TEST(RuleEngine, AStoredRuleIsWorkedOutOffTheWindowAndAppliedAsOneBatch)
{
    const struct {
        const char *name;
        Action action; // the collection of addToCollection is made per case
        bool collect;
        // The move row says 2 although wide-2.png lies in Done from the start: the report counts
        // the matched captures, not the files that changed place.
        const char *report;
    } cases[] = {
        {"tag", Action::addTag(QStringLiteral(" Wide ")), false, "Added tag to 2 captures"},
        {"favourite", Action::favourite(), false, "Added 2 captures to Favorites"},
        {"move", Action::moveToProject(QStringLiteral("Done")), false, "Moved 2 captures"},
        {"collection", Action::favourite(), true, "Added 2 captures to the Collection"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        LibraryFixture fixture;
        fixture.addProject(QStringLiteral("Done"));
        // 4 × 3 gives a ratio of 1.33, which is landscape; 3 × 4 gives 0.75, which the rule has to
        // leave alone.
        fixture.addCapture(QStringLiteral("wide-1.png"), {}, QSize(4, 3));
        fixture.addCapture(QStringLiteral("wide-2.png"), QStringLiteral("Done"), QSize(4, 3));
        const QString tall = fixture.addCapture(QStringLiteral("tall.png"), {}, QSize(3, 4));
        Harness harness(fixture);
        harness.openLibrary();
        Model &model = *harness.model;
        const QUuid collection = model.collectionStore().createCollection(QStringLiteral("Wide"), {}).id;
        const Action action = row.collect ? Action::addToCollection(collection) : row.action;
        const CaptureRule rule = makeRule(QStringLiteral("Wide"), Condition::shapeIs(CaptureShape::landscape), action);
        // Attached before the run starts, because the count of one further down stands for
        // everything the run does to the records.
        QSignalSpy entries(&model.metadata(), &MetadataStore::entriesChanged);
        Reports reports(model);

        applyToEverything(harness, rule, fixture.clock().now());
        // Stored at once; the captures change when the batch comes back.
        EXPECT_TRUE(model.ruleStore().ruleWithID(rule.id).has_value());
        // These checks come before anything lets the event loop run again, so the batch cannot
        // have landed yet. A wait placed above them would make them unreliable.
        EXPECT_EQ(harness.activity(rule.id), Model::RuleActivity::applying());
        EXPECT_TRUE(model.metadata().entries().isEmpty());

        EXPECT_EQ(reports.of(rule.id), QString::fromUtf8(row.report));
        EXPECT_EQ(harness.appliedCount(rule.id), 2);
        EXPECT_EQ(recordedCount(model, AnalyticsEvent::rulesApplied()), 2);
        const bool moves = action.kind() == Action::Kind::moveToProject;
        // The one already in Done stays; the loose one moves there.
        const QStringList wide{pathIn(fixture, moves ? QStringLiteral("Done/wide-1.png") : QStringLiteral("wide-1.png")),
                               pathIn(fixture, QStringLiteral("Done/wide-2.png"))};
        for (const QString &id : wide) {
            SCOPED_TRACE(id.toStdString());
            EXPECT_TRUE(QFile::exists(id));
            // Tags and favourite are both compared for every kind of action, so a tag rule that
            // also set the favourite, or the reverse, would show.
            const CaptureMetadata record = model.metadata().metadataFor(id);
            EXPECT_EQ(record.appliedRuleIDs, QStringList{uuidText(rule.id)});
            EXPECT_EQ(record.tags, action.kind() == Action::Kind::addTag ? QStringList{QStringLiteral("Wide")} : QStringList());
            EXPECT_EQ(record.isFavorite, action.kind() == Action::Kind::favourite);
        }
        EXPECT_EQ(model.metadata().metadataFor(tall), CaptureMetadata()) << "not matched, not marked";
        QStringList members;
        // Held here: a range over a member of the temporary would outlive it.
        const std::optional<CaptureCollection> collected = model.collectionStore().collectionWithID(collection);
        ASSERT_TRUE(collected);
        for (const auto &member : collected->members)
            members.append(member.path);
        members.sort();
        QStringList expectedMembers = row.collect ? wide : QStringList();
        expectedMembers.sort();
        EXPECT_EQ(members, expectedMembers);
        // A move sends a second signal when the records follow the files, so the single one is
        // expected of the other rows.
        if (!moves)
            EXPECT_EQ(entries.count(), 1) << "one batch";
        ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
        EXPECT_TRUE(model.applyRules().isEmpty()) << "nothing left to do";
    }
}

TEST(RuleEngine, WhatChangesWhileARunIsWorkedOutIsKeptAndTakenIntoAccount)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    Model &model = *harness.model;
    QList<Capture> captures;
    // All but now-matching carry the embedded host example.com, so four match at the start. The
    // edits below take no-longer-matching out and bring now-matching in: the report still says 4,
    // but for a different four.
    for (const char *name : {"kept-tag", "kept-favourite", "no-longer-matching", "now-matching", "untouched"}) {
        Capture capture = listedCapture(QString::fromLatin1(name));
        if (capture.filename != QLatin1String("now-matching")) {
            EmbeddedCaptureMetadata embedded;
            embedded.hostname = QStringLiteral("example.com");
            capture.embedded = embedded;
        }
        captures.append(capture);
    }
    harness.listCaptures(captures);
    const auto id = [&](int index) { return captures.at(index).id; };
    const CaptureRule tagging = makeRule(QStringLiteral("Example"), Condition::sourceDomainEquals(QStringLiteral("example.com")),
                                         Action::addTag(QStringLiteral("example")));

    Reports reports(model);
    // The lists are read before the batch lands, as the window's counts are:
    // the batch brings their columns along, and the edits below patch them.
    EXPECT_EQ(model.favouriteCaptures(), 0);
    applyToEverything(harness, tagging, fixture.clock().now());
    // The user's edits land before the run's batch does.
    model.metadata().addTag(QStringLiteral("mine"), id(0));
    model.metadata().toggleFavorite(id(1));
    model.metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://other.org"), id(2));
    model.metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://www.example.com/a"), id(3));
    EXPECT_EQ(reports.of(tagging.id), QStringLiteral("Added tag to 4 captures"));

    const QStringList marked{uuidText(tagging.id)};
    const QStringList both{QStringLiteral("mine"), QStringLiteral("example")};
    const QStringList tagged{QStringLiteral("example")};
    // The user's tag comes first, as it was on the record before the batch landed.
    EXPECT_EQ(model.metadata().metadataFor(id(0)).tags, both) << "an added tag is kept";
    EXPECT_TRUE(model.metadata().metadataFor(id(1)).isFavorite) << "a favourite is kept";
    EXPECT_EQ(model.metadata().metadataFor(id(1)).tags, tagged);
    EXPECT_TRUE(model.metadata().metadataFor(id(2)).appliedRuleIDs.isEmpty()) << "its new source no longer matches";
    EXPECT_TRUE(model.metadata().metadataFor(id(2)).tags.isEmpty());
    EXPECT_EQ(model.metadata().metadataFor(id(3)).tags, tagged) << "its new source matches";
    for (const int index : {0, 1, 3, 4})
        EXPECT_EQ(model.metadata().metadataFor(id(index)).appliedRuleIDs, marked) << index;
    EXPECT_EQ(harness.appliedCount(tagging.id), 4);
    QStringList favouriteIDs;
    for (const Capture &capture : model.capturesForSidebarItem(SidebarItem::favorites()))
        favouriteIDs.append(capture.id);
    EXPECT_EQ(favouriteIDs, QStringList{id(1)}) << "the lists show the edit made meanwhile";

    // A scan's list and a second rule arrive while a run is worked out:
    // it is worked out again over them, and both rules report.
    const CaptureRule favourites = makeRule(QStringLiteral("All"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    const CaptureRule collected = makeRule(QStringLiteral("Also"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("png")));
    applyToEverything(harness, favourites, fixture.clock().now());
    // The new capture is not in the list that the favourites run started from, so that run cannot
    // report it unless it is worked out anew.
    captures.append(listedCapture(QStringLiteral("scanned-meanwhile")));
    harness.listCaptures(captures);
    model.applyRules(); // what the scan's follow-ups run
    applyToEverything(harness, collected, fixture.clock().now());
    // Five captures and the one that came in meanwhile make 6. Keeping the first working-out would
    // give 5, and adding both together 11.
    EXPECT_EQ(reports.of(favourites.id), QStringLiteral("Added 6 captures to Favorites"));
    EXPECT_EQ(reports.of(collected.id), QStringLiteral("Added tag to 6 captures"));
    const CaptureMetadata scanned = model.metadata().metadataFor(captures.last().id);
    EXPECT_TRUE(scanned.isFavorite);
    EXPECT_EQ(scanned.tags, QStringList{QStringLiteral("png")});
    // The marks come in the order in which the two rules were applied, even though both runs
    // overlapped.
    EXPECT_EQ(scanned.appliedRuleIDs, (QStringList{uuidText(favourites.id), uuidText(collected.id)}));
    EXPECT_EQ(model.metadata().metadataFor(id(0)).tags, (QStringList{QStringLiteral("mine"), QStringLiteral("example"), QStringLiteral("png")}));
    EXPECT_EQ(harness.appliedCount(favourites.id), 6) << "counted once";
    EXPECT_EQ(model.favouriteCaptures(), 6);
}

// ---- Saving, readiness and activity -------------------------------------------

class ControlledScans : public test::ControlledFutures<ScanResult, QUrl> {
public:
    // Takes the folder from the latest scan asked for, so that the result names the one the model
    // is waiting for. At least one scan has to have started, as the index would otherwise be -1.
    ScanResult emptyResult(Date scannedAt) const
    {
        ScanResult result;
        result.rootURL = argument(started() - 1);
        result.scannedAt = scannedAt;
        return result;
    }
};

TEST(RuleEngine, AMoveBeforeTheDesktopSynchronisesIsOneMoveOneCountAndNoAlert)
{
    // Real scans whose ends the test decides: the Desktop synchronisation
    // that a rule's move starts ends before the library's rescan.
    LibraryScanner scanner;
    ControlledScans scans;
    qsizetype released = 0;
    // Ends every scan asked for so far that has not been ended yet. `released` lives outside the
    // lambda, so repeated calls do not end a scan twice. The real scan is made here and result()
    // blocks until it is done, so the list shows the disk at the time of release and not at the
    // time of the request.
    const auto releaseStarted = [&] {
        for (; released < scans.started(); ++released)
            scans.succeed(released, scanner.scan(scans.argument(released)).result());
    };
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Bug Reports"));
    const QString desktop = fixture.makeFolder(QStringLiteral("Desktop"));
    Harness harness(fixture, scans.function());
    Model &model = *harness.model;
    model.launch();
    // Releases on every check, because a scan may be asked for after launch has returned.
    ASSERT_TRUE(waitUntil([&] {
        releaseStarted();
        return !model.isScanning() && model.lastScanDate().has_value();
    }));
    // The answer is laid ready before the call that asks for a folder.
    fixture.picker().willChoose(QUrl::fromLocalFile(desktop));
    model.chooseDesktopFolder();
    ASSERT_TRUE(waitUntil([&] { return model.desktopConnection().isConnected() && !model.isSyncingDesktop(); }));
    const CaptureRule move = harness.store(makeRule(QStringLiteral("Bug reports"), Condition::formatIs(CaptureFormat::png),
                                                    Action::moveToProject(QStringLiteral("Bug Reports"))));

    // Added after the first scan and the Desktop connection, so the model learns of the file
    // through the rescan below.
    const QString arrived = fixture.addCapture(QStringLiteral("new-gh-2.png"));
    const QString filed = pathIn(fixture, QStringLiteral("Bug Reports/new-gh-2.png"));
    model.rescanLibrary(ScanTrigger::change);
    ASSERT_TRUE(waitUntil([&] {
        // Releasing stops once the file has moved: the rescan that the move starts has to stay
        // open, so that the synchronisation is the first to end.
        if (QFile::exists(filed))
            return true;
        releaseStarted();
        return false;
    }));
    // The rule moved it and, once the move is applied (which marks and
    // counts it), started both a rescan and a synchronisation; the
    // synchronisation ends first.
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress() && !model.isSyncingDesktop(); }));
    EXPECT_FALSE(model.errorMessage().has_value()) << model.errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(harness.appliedCount(move.id), 1);

    ASSERT_TRUE(waitUntil([&] {
        releaseStarted();
        return !model.isScanning();
    }));
    EXPECT_FALSE(model.errorMessage().has_value()) << model.errorMessage().value_or(QString()).toStdString();
    // The rescan has by now brought in the file under its new path and run the rules over it; the
    // count stays at 1 because the mark came along.
    EXPECT_EQ(harness.appliedCount(move.id), 1);
    EXPECT_EQ(harness.marks(filed), QStringList{uuidText(move.id)});
    EXPECT_FALSE(model.metadata().entries().contains(arrived)) << "no record under the old path";
    ASSERT_EQ(model.captures().size(), 1);
    EXPECT_EQ(model.captures().first().id, filed);
}

// The first scan is started and left open, so there is no list yet to judge the rule against.
// saveRule gives nullopt all the same: waiting is not an error, and the save is carried out when
// the scan ends.
TEST(RuleSaving, SavingBeforeTheFirstScanWaitsAndStoresNothing)
{
    LibraryFixture fixture;
    ControlledScans scans;
    Harness harness(fixture, scans.function());
    Model &model = *harness.model;
    model.launch();
    ASSERT_EQ(scans.started(), 1);

    const CaptureRule rule
        = makeRule(QStringLiteral("Receipts"), Condition::sourceDomainContains(QStringLiteral("shop")), Action::favourite());
    model.setActiveModal(Model::Modal::editRule(rule));
    EXPECT_EQ(model.saveRule(rule), std::nullopt);
    EXPECT_TRUE(model.isRulePending(rule.id));
    EXPECT_EQ(harness.activity(rule.id), Model::RuleActivity::checking());
    EXPECT_FALSE(model.ruleStore().ruleWithID(rule.id).has_value());
    EXPECT_EQ(model.activeModal(), Model::Modal::editRule(rule)) << "the editor stays open";

    // Listening starts before the scan is let go, as the report shows for a short time and could
    // otherwise be missed.
    Reports reports(model);
    scans.succeed(0, scans.emptyResult(fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_FALSE(model.isRulePending(rule.id));
    EXPECT_TRUE(model.ruleStore().ruleWithID(rule.id).has_value());
    // An empty library has no matches to ask about, so the waiting save stores the rule and closes
    // the editor without the scope sheet.
    EXPECT_EQ(model.activeModal(), std::nullopt);
    EXPECT_EQ(reports.of(rule.id), QStringLiteral("No matching captures"));
}

TEST(RuleSaving, TheScopeSheetShowsTheUnappliedMatches)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    QList<Capture> captures;
    for (int i = 0; i < 12; ++i)
        captures.append(listedCapture(QStringLiteral("capture-%1").arg(i)));
    Capture pdf = listedCapture(QStringLiteral("other.pdf"));
    pdf.format = CaptureFormat::pdf;
    captures.append(pdf);
    harness.listCaptures(captures);
    Model &model = *harness.model;

    const CaptureRule rule
        = makeRule(QStringLiteral("Review"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("review")));
    // A mark of the new rule's id (left from some earlier life) keeps that capture out.
    model.metadata().appendAppliedRuleIDs({uuidText(rule.id)}, captures.at(0).id);
    model.setActiveModal(Model::Modal::editRule(rule));
    EXPECT_EQ(model.saveRule(rule), std::nullopt);
    // Of 13 captures the PDF does not match and capture-0 is kept out by its mark: 12 − 1 = 11.
    EXPECT_EQ(model.activeModal(), Model::Modal::ruleScope(rule, 11));
    EXPECT_FALSE(model.ruleStore().ruleWithID(rule.id).has_value()) << "nothing is stored before the sheet's Save";
    EXPECT_FALSE(model.isRulePending(rule.id));

    // The sheet's Save with the backlog included.
    const Model::RuleChangeKind kind = model.ruleChangeKind(rule);
    EXPECT_EQ(kind, Model::RuleChangeKind::created);
    Reports reports(model);
    // The last argument is false for a created rule, so the mark on capture-0 stays and the report
    // agrees with the 11 on the sheet.
    EXPECT_EQ(model.applyRule(rule, Scope::existingAndFuture, fixture.clock().now(), kind == Model::RuleChangeKind::edited),
              std::nullopt);
    EXPECT_EQ(model.activeModal(), std::nullopt);
    EXPECT_EQ(reports.of(rule.id), QStringLiteral("Added tag to 11 captures"));
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::ruleSaved(RuleConditionKind::formatIs, RuleActionKind::addTag,
                                                              RuleScopeKind::existingAndFuture, false)),
              1);

    // Editing the condition counts every match, marks included, and the
    // sheet's Save clears the marks first.
    CaptureRule edited = *model.ruleStore().ruleWithID(rule.id);
    // Changing the condition alone already makes this an edit. The lines after it put the old
    // condition back and change the action instead, and the 12 on the sheet shows that this counts
    // as an edit too.
    edited.condition = Condition::fileSizeGreaterThanMB(1000);
    EXPECT_EQ(model.ruleChangeKind(edited), Model::RuleChangeKind::edited);
    edited.condition = Condition::formatIs(CaptureFormat::png);
    edited.action = Action::favourite();
    EXPECT_EQ(model.saveRule(edited), std::nullopt);
    EXPECT_EQ(model.activeModal(), Model::Modal::ruleScope(edited, 12));
    // A second collector is needed: `reports` still holds the first text under the same rule id
    // and would return it at once.
    Reports editedReports(model);
    EXPECT_EQ(model.applyRule(edited, Scope::existingAndFuture, fixture.clock().now(), true), std::nullopt);
    EXPECT_EQ(editedReports.of(rule.id), QStringLiteral("Added 12 captures to Favorites"));
    // This capture was left out the first time, so it can be a favourite only if its mark was
    // cleared before the run.
    EXPECT_TRUE(model.metadata().metadataFor(captures.at(0).id).isFavorite);
}

TEST(RuleSaving, TheCountFollowsChangesOfTheStoredSourceURL)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    Model &model = *harness.model;
    Capture embedded = listedCapture(QStringLiteral("embedded"));
    EmbeddedCaptureMetadata tags;
    tags.hostname = QStringLiteral("example.com");
    embedded.embedded = tags;
    Capture downloaded = listedCapture(QStringLiteral("downloaded"));
    downloaded.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://other.org/a.png")));
    const Capture plain = listedCapture(QStringLiteral("plain"));
    Capture onDesktop = listedCapture(QStringLiteral("desktop"));
    onDesktop.source = CaptureSource::desktop;
    harness.listCaptures({embedded, downloaded, plain});
    model.setDesktopCaptures({onDesktop});

    const CaptureRule equals = makeRule(QStringLiteral("Example"), Condition::sourceDomainEquals(QStringLiteral("example.com")),
                                        Action::favourite());
    const CaptureRule contains = makeRule(QStringLiteral("Other"), Condition::sourceDomainContains(QStringLiteral("other")),
                                          Action::favourite());
    // Counts as for a newly created rule; the first number belongs to "equals example.com" and the
    // second to "contains other".
    const auto counts = [&] {
        return std::pair(model.countRuleMatches(equals, Model::RuleChangeKind::created),
                         model.countRuleMatches(contains, Model::RuleChangeKind::created));
    };
    // The embedded host satisfies the first rule and the download address the second; the other
    // two captures have no source yet.
    EXPECT_EQ(counts(), std::pair(1, 1));

    // Each step changes one stored source URL; the stored host wins over
    // what the file says, Desktop screenshots included, and a blank or
    // unreadable one leaves the file's host in force.
    const struct {
        const char *step;
        QString id;
        // Addresses come as a user may type them. "EXAMPLE.com" has no scheme and is in capitals,
        // yet has to count as example.com.
        QString sourceURL;
        std::pair<int, int> expected;
    } steps[] = {
        {"stored over the embedded host", embedded.id, QStringLiteral("https://www.other.org/page"), {0, 2}},
        {"stored over the download source", downloaded.id, QStringLiteral("EXAMPLE.com"), {1, 1}},
        {"stored on a capture with no source", plain.id, QStringLiteral("example.com/x"), {2, 1}},
        {"stored on a Desktop screenshot", onDesktop.id, QStringLiteral("https://sub.other.org"), {2, 2}},
        {"cleared: the embedded host again", embedded.id, QString(), {3, 1}},
        {"unreadable: the download source again", downloaded.id, QStringLiteral("https://"), {2, 2}},
        {"changed once more", plain.id, QStringLiteral("example.net"), {1, 2}},
    };
    // The steps build on each other, so their order matters. After the fifth, embedded, downloaded
    // and plain all stand for example.com and just the Desktop one for other.org, which gives {3,
    // 1}.
    for (const auto &step : steps) {
        model.metadata().setText(MetadataStore::TextField::sourceURL, step.sourceURL, step.id);
        EXPECT_EQ(counts(), step.expected) << step.step;
    }

    // Replacing every record at once agrees with the step by step changes.
    model.metadata().setEntries({});
    // Without stored addresses the files' own sources decide again, so the pair is the one from
    // the start.
    EXPECT_EQ(counts(), std::pair(1, 1));
}

TEST(RuleSaving, ReenablingKeepsTheStoredScope)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    Model &model = *harness.model;
    // Ten minutes after the date of the old capture, which puts that capture outside the scope.
    const Date start = someDay.addingSeconds(600);
    Capture old = listedCapture(QStringLiteral("old"));
    harness.listCaptures({old});

    CaptureRule rule = makeRule(QStringLiteral("Fresh"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    rule.scope = Scope::futureOnly;
    rule.activeFrom = start;
    rule.isEnabled = false;
    rule = harness.store(rule);

    CaptureRule switchedOn = rule;
    switchedOn.isEnabled = true;
    EXPECT_EQ(model.ruleChangeKind(switchedOn), Model::RuleChangeKind::reenabled);
    EXPECT_EQ(model.countRuleMatches(switchedOn, Model::RuleChangeKind::reenabled), 0) << "dated before its start";

    // Nothing in scope matches, so the rule is switched on without a sheet. Its scope and start
    // have to survive this; a start reset to now or a wider scope would change which captures it
    // acts on.
    model.setRuleEnabled(true, rule);
    const CaptureRule stored = *model.ruleStore().ruleWithID(rule.id);
    EXPECT_TRUE(stored.isEnabled);
    EXPECT_EQ(stored.scope, Scope::futureOnly);
    EXPECT_EQ(stored.activeFrom, start);
    EXPECT_FALSE(model.metadata().metadataFor(old.id).isFavorite);
    EXPECT_EQ(model.activeModal(), std::nullopt);
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::ruleChanged(RuleChangeAction::enabled)), 1);

    // Off again, then on with a new capture in its scope: the sheet asks.
    model.setRuleEnabled(false, stored);
    EXPECT_FALSE(model.ruleStore().ruleWithID(rule.id)->isEnabled);
    EXPECT_FALSE(harness.activity(rule.id).has_value());
    Capture fresh = listedCapture(QStringLiteral("fresh"));
    // Dated exactly at the start, which belongs to the scope. The old capture is still outside it,
    // so the sheet counts 1.
    fresh.createdAt = start;
    harness.listCaptures({old, fresh});
    model.setRuleEnabled(true, *model.ruleStore().ruleWithID(rule.id));
    ASSERT_TRUE(model.activeModal().has_value());
    EXPECT_EQ(model.activeModal()->kind(), Model::Modal::Case::ruleScope);
    EXPECT_EQ(model.activeModal()->matches(), 1);
}

TEST(RuleSaving, ReadinessFollowsTheSourcesARuleReads)
{
    LibraryFixture fixture;
    Harness harness(fixture);
    Model &model = *harness.model;
    const CaptureRule desktopRule
        = makeRule(QStringLiteral("Desktop"), Condition::isDesktopScreenshot(), Action::favourite());
    const CaptureRule webRule = makeRule(QStringLiteral("Web"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    using Case = Model::RuleReadiness::Case;

    // No scan yet: the library rule waits, the Desktop rule does not.
    EXPECT_EQ(model.ruleReadiness(webRule).kind(), Case::wait);
    EXPECT_EQ(model.ruleReadiness(desktopRule).kind(), Case::ready);
    // A ready rule with nothing to count is stored and applied at once.
    EXPECT_EQ(model.saveRule(desktopRule), std::nullopt);
    EXPECT_TRUE(model.ruleStore().ruleWithID(desktopRule.id).has_value());

    model.setDesktopConnection(Model::DesktopConnection::needsReconnect(QStringLiteral("/Desktop"), QStringLiteral("gone")));
    const Model::RuleReadiness blocked = model.ruleReadiness(desktopRule);
    EXPECT_EQ(blocked.kind(), Case::blocked);
    EXPECT_TRUE(blocked.reason().startsWith(QStringLiteral("Glimora Pro cannot read your Desktop")));
    // Keeps the id, the name and in effect the condition; the new action is what sets it apart
    // from the stored rule.
    CaptureRule renamedDesktopRule = desktopRule;
    renamedDesktopRule.condition = Condition::isDesktopScreenshot();
    renamedDesktopRule.action = Action::addTag(QStringLiteral("desk"));
    EXPECT_EQ(model.saveRule(renamedDesktopRule), blocked.reason()) << "the editor shows why";

    // Takes the rule past waiting for a first scan, so that the unavailable folder is what
    // decides.
    model.setLastScanDate(someDay);
    model.setPhase(Model::Phase::folderUnavailable);
    EXPECT_TRUE(model.ruleReadiness(webRule).reason().startsWith(QStringLiteral("Glimora Pro could not finish reading")));

    CaptureRule nameless = webRule;
    nameless.name = QStringLiteral(" \n");
    // The folder is still unavailable here, yet the text is about the name: the name is checked
    // ahead of the readiness.
    EXPECT_EQ(model.saveRule(nameless), QStringLiteral("Please give the rule a name."));
}

TEST(RuleActivity, TheReportIsHeldDuringAScanClearedLaterAndDeletionCancelsTheClearing)
{
    LibraryFixture fixture;
    ControlledScans scans;
    Harness harness(fixture, scans.function());
    Model &model = *harness.model;
    model.launch();
    // Ends the scan made by launch with an empty list, so the PDF rule has nothing to match and
    // its later report says so.
    scans.succeed(0, scans.emptyResult(fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    const CaptureRule rule = harness.store(
        makeRule(QStringLiteral("PDFs"), Condition::formatIs(CaptureFormat::pdf), Action::favourite()));

    // Renamed while a scan runs: stored at once, the report waits.
    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(model.isScanning());
    CaptureRule renamed = rule;
    renamed.name = QStringLiteral("Documents");
    EXPECT_EQ(model.saveRule(renamed), std::nullopt);
    EXPECT_EQ(model.ruleStore().ruleWithID(rule.id)->name, QStringLiteral("Documents"));
    EXPECT_EQ(harness.activity(rule.id), Model::RuleActivity::applying());
    // The run is over, but its report is kept in pendingRuleReport while the scan goes on, and the
    // row still shows the rule as being applied.
    ASSERT_TRUE(waitUntil([&] { return model.pendingRuleReport().has_value(); })) << "the run ends first";
    EXPECT_EQ(harness.activity(rule.id), Model::RuleActivity::applying());

    scans.succeed(1, scans.emptyResult(fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    // Read straight after the wait, because the row is taken away again a moment later.
    EXPECT_EQ(harness.activity(rule.id), Model::RuleActivity::finished(QStringLiteral("No matching captures")));
    EXPECT_FALSE(model.pendingRuleReport().has_value());
    EXPECT_TRUE(waitUntil([&] { return !harness.activity(rule.id).has_value(); }, 2000)) << "cleared after a while";

    // Deleting the rule right after a report drops it and its clearing.
    model.finishRuleActivity(3, rule.action, rule.id);
    // The handle is copied out before the deletion, which removes it from the map; its cancelled
    // state could not be read there afterwards.
    const TaskHandle clearing = model.ruleActivityTasks().value(rule.id);
    ASSERT_TRUE(clearing.isValid());
    model.deleteRule(rule.id);
    // A clearing left to run would later act on the row of a rule that is gone.
    EXPECT_TRUE(clearing.isCancelled());
    EXPECT_FALSE(model.ruleActivityTasks().contains(rule.id));
    EXPECT_FALSE(harness.activity(rule.id).has_value());
    EXPECT_FALSE(model.ruleStore().ruleWithID(rule.id).has_value());
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::ruleChanged(RuleChangeAction::deleted)), 1);
}

// Three projects each hold an a.png, and the rules send each to the next
// project: the files take each other's names in one run. Each is listed at
// once where it went, once, with its record, and the projects' counts are
// right before the rescan after the run says so.
TEST(RuleMoves, FilesTakingEachOthersPathsAreEachListedWhereTheyWent)
{
    LibraryFixture fixture;
    // Alpha's is tall (→ Beta), Beta's square (→ Zed), Zed's wide (→ Alpha).
    const QString alpha = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Alpha"), QSize(3, 6));
    const QString beta = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Beta"), QSize(5, 5));
    const QString zed = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Zed"), QSize(6, 3));
    test::HeldScans scans;
    // This test builds its model without a Harness, so it has to empty the rules itself, here
    // before launch and through ClearedRules at the end.
    fixture.storeCompletedSetup();
    auto dependencies = fixture.dependencies();
    dependencies.scanFolder = scans.function();
    Model model(dependencies);
    model.ruleStore().setRules({});
    model.launch();
    ASSERT_TRUE(waitUntil([&] { return model.lastScanDate().has_value() && !model.isScanning(); }));
    ASSERT_EQ(model.captures().size(), 3);
    // All three files are called a.png, so the notes are what shows whether a record went along
    // with its own file or was left to the one that took over its path.
    const QHash<QString, QString> noteOf{{alpha, QStringLiteral("tall")}, {beta, QStringLiteral("square")},
                                         {zed, QStringLiteral("wide")}};
    for (auto it = noteOf.cbegin(); it != noteOf.cend(); ++it)
        model.metadata().setText(MetadataStore::TextField::notes, it.value(), it.key());

    // Declared after `model` and therefore destroyed before it, while the reference to the store
    // is still valid. It also runs when an ASSERT ends the test early.
    struct ClearedRules {
        RuleStore &store;
        ~ClearedRules()
        {
            store.setRules({});
            store.save();
        }
    } cleared{model.ruleStore()};
    QList<CaptureRule> rules;
    // The moves form a ring: Alpha to Beta, Beta to Zed, Zed to Alpha. Every target name is taken
    // at the start, so no order of plain moves would do, and records moved one by one could
    // overwrite each other.
    for (const auto &[shape, project] : {std::pair{CaptureShape::portrait, "Beta"}, std::pair{CaptureShape::square, "Zed"},
                                         std::pair{CaptureShape::landscape, "Alpha"}}) {
        CaptureRule rule = makeRule(QString::fromLatin1(project), Condition::shapeIs(shape),
                                    Action::moveToProject(QString::fromLatin1(project)));
        rule.scope = Scope::existingAndFuture;
        rules.append(rule);
    }
    model.ruleStore().setRules(rules);
    // Holds back the rescan that follows the moves, so the first check sees the lists as the moves
    // left them and not as a new scan would repair them.
    scans.hold();
    model.applyRules();
    ASSERT_TRUE(waitUntil([&] { return !model.captureMoveProgress(); }, 10000)) << "the files move on a thread of their own";

    // Where each file is on disk, by its note, and where the lists show it.
    const auto onDisk = [&] {
        // Maps each path below the library to the pixel width read from the image itself. The
        // widths 3, 5 and 6 differ, so they tell which file it is, whatever its name and
        // independent of the model.
        QHash<QString, QString> files;
        QDirIterator it(fixture.libraryPath(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = Capture::standardizedPath(it.next());
            const QString dimensions = QString::number(QImageReader(path).size().width());
            files.insert(QDir(fixture.libraryPath()).relativeFilePath(path), dimensions);
        }
        return files;
    };
    // Called before and after the rescan, with the same demands both times: the bookkeeping after
    // the moves has to agree with what a real scan finds. A failed ASSERT in here ends just this
    // call.
    const auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        const QHash<QString, QString> files = onDisk();
        ASSERT_EQ(files.size(), 3);
        QHash<QString, QString> listed;
        for (const Capture &capture : model.captures())
            listed.insert(QDir(fixture.libraryPath()).relativeFilePath(capture.id), QString::number(*capture.pixelWidth));
        // Two listings of one path would fall together in the hash, so the size of the list itself
        // is checked as well.
        EXPECT_EQ(model.captures().size(), 3) << "each file listed once";
        EXPECT_EQ(listed, files) << "each file listed where it is";
        // Leads from the width to the note written while the files were in their first places: 3 ×
        // 6 was tall, 5 × 5 square and 6 × 3 wide.
        const QHash<QString, QString> noteOfWidth{{QStringLiteral("3"), QStringLiteral("tall")},
                                                  {QStringLiteral("5"), QStringLiteral("square")},
                                                  {QStringLiteral("6"), QStringLiteral("wide")}};
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString id = Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(it.key()));
            EXPECT_EQ(model.metadata().metadataFor(id).notes, noteOfWidth.value(it.value())) << it.key().toStdString();
        }
        // Each project gave away one file and took in one. A count of 0 or 2 would mean that just
        // one side of a move was booked.
        for (const Project &project : model.projects())
            EXPECT_EQ(project.captureCount, 1) << project.name.toStdString();
    };
    EXPECT_TRUE(onDisk().contains(QStringLiteral("Alpha/a.png")));
    // Either state shows that the rescan has not brought in its list yet, which the first check
    // depends on.
    EXPECT_TRUE(scans.isHolding() || model.isScanning());
    check("before the rescan");
    scans.release();
    ASSERT_TRUE(waitUntil([&] { return test::isQuiet(model); }, 10000));
    check("after the rescan");
    EXPECT_FALSE(model.errorMessage().has_value());
}

} // namespace
} // namespace glimora
