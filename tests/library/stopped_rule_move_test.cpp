// A rule's move stopped part-way, by a quit or a kill, leaves the captures it
// never reached to the rule's next run: they carry no mark of the rule, the
// next launch moves them, and the rule's count is the captures it marked,
// each counted once, whatever the stores had written when the process ended.

#include "library/library_view_model.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "support/stored_state.h"

#include <QFile>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;

constexpr int looseCaptures = 10; // the rule moves these into "Done"
constexpr int filedCaptures = 2;  // in "Done" already: marked at once, nothing to move
constexpr int heldAt = 3;         // the loose capture in hand when the run ends (it still moves)

// How the run that saved the rule ends while its files move.
enum class End {
    quit,
    // A kill once the delayed saves wrote what they held.
    killedAfterTheDelayedSaves,
    // A kill before the records are written: the rules file holds the rule.
    killedBeforeTheRecordsAreWritten,
};

// Holds the move work at the `heldAt`-th capture until the work is stopped.
std::function<void(const Capture &)> holdUntilStopped(std::shared_ptr<std::atomic<int>> reached)
{
    return [reached](const Capture &) {
        if (reached->fetch_add(1) != heldAt)
            return;
        for (int waited = 0; waited < 10000 && !QThread::currentThread()->isInterruptionRequested(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
}

// What the data files hold: how many records carry the rule's mark (one
// per mark), and the rule's count.
std::pair<qint64, qint64> marksAndCountOnDisk(const QUuid &rule)
{
    MetadataStore metadata(MetadataStore::defaultFileURL());
    metadata.load();
    qint64 marks = 0;
    for (const CaptureMetadata &record : metadata.entries())
        marks += record.appliedRuleIDs.count(uuidText(rule));
    const std::optional<CaptureRule> stored = RuleStore(RuleStore::defaultFileURL()).ruleWithID(rule);
    return {marks, stored ? stored->appliedCount : -1};
}

// The rule the user saves: every PNG goes into "Done".
CaptureRule filingRule()
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = QStringLiteral("File");
    rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
    rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Done"));
    return rule;
}

// How many of the model's records carry the rule's mark.
qint64 recordsMarkedBy(const LibraryViewModel &model, const QUuid &rule)
{
    qint64 marked = 0;
    for (const CaptureMetadata &record : model.metadata().entries())
        marked += record.appliedRuleIDs.contains(uuidText(rule)) ? 1 : 0;
    return marked;
}

struct StoredStateCleared {
    StoredStateCleared() { clear(); }
    ~StoredStateCleared() { clear(); }
    static void clear()
    {
        test::clearStoredState();
        QFile::remove(RuleStore::defaultFileURL());
    }
};

// A library set up with a "Done" project, and no data files of another test.
struct FilingLibrary {
    FilingLibrary()
    {
        fixture.storeCompletedSetup();
        fixture.addProject(QStringLiteral("Done"));
    }
    const StoredStateCleared cleared;
    LibraryFixture fixture;
};

TEST(RuleMoves, a_stopped_rule_move_leaves_the_rest_for_its_next_run)
{
    for (const End end : {End::quit, End::killedAfterTheDelayedSaves, End::killedBeforeTheRecordsAreWritten}) {
        SCOPED_TRACE(end == End::quit ? "quit" : end == End::killedAfterTheDelayedSaves ? "killed after the delayed saves"
                                                                                         : "killed before the records are written");
        FilingLibrary library;
        LibraryFixture &fixture = library.fixture;
        QStringList loose;
        for (int index = 0; index < looseCaptures; ++index)
            loose.append(fixture.addCapture(QStringLiteral("shot-%1.png").arg(index)));
        for (int index = 0; index < filedCaptures; ++index)
            fixture.addCapture(QStringLiteral("filed-%1.png").arg(index), QStringLiteral("Done"));
        auto reached = std::make_shared<std::atomic<int>>(0);
        fixture.setBeforeCaptureMove(holdUntilStopped(reached));

        // The user saves a rule filing every PNG in "Done"; the run ends
        // while the work holds a file.
        std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }, 20000));
        if (end == End::killedBeforeTheRecordsAreWritten)
            model->metadata().setSaveDelay(3'600'000);
        const CaptureRule rule = filingRule();
        ASSERT_EQ(model->applyRule(rule, CaptureRule::Scope::existingAndFuture, fixture.clock().now(), false),
                  std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return reached->load() > heldAt; }, 20000));
        // The stores write what they would write before the end: the rules
        // file every count it will take.
        MetadataStore &metadata = model->metadata();
        ASSERT_TRUE(waitUntil([&] {
            return (end == End::killedBeforeTheRecordsAreWritten || metadata.hasSaved(metadata.revision()))
                   && !model->ruleStore().hasUnsavedChanges();
        }));
        if (end == End::quit) {
            model->prepareForTermination();
            model.reset();
        } else {
            // A kill: the files stay as they are on disk; the capture in
            // hand still moves (the journal noted it).
            const QByteArray records = test::fileBytes(MetadataStore::defaultFileURL());
            const QByteArray collections = test::fileBytes(CollectionStore::defaultFileURL());
            const QByteArray rules = test::fileBytes(RuleStore::defaultFileURL());
            model.reset();
            for (const auto &[path, bytes] : {std::pair{MetadataStore::defaultFileURL(), records},
                                              {CollectionStore::defaultFileURL(), collections},
                                              {RuleStore::defaultFileURL(), rules}}) {
                QFile::remove(path);
                if (!bytes.isEmpty()) {
                    ASSERT_TRUE(test::writeFileBytes(path, bytes));
                }
            }
        }
        // Some captures stayed where they were, and the files count exactly
        // the captures they mark.
        const QStringList files = test::captureFilesIn(fixture.libraryPath());
        EXPECT_EQ(files.size() - files.filter(QStringLiteral("Done/")).size(), looseCaptures - heldAt - 1)
            << files.join(u' ').toStdString();
        const auto [marks, count] = marksAndCountOnDisk(rule.id);
        EXPECT_EQ(count, marks) << "marked on disk";
        EXPECT_LE(marks, filedCaptures + heldAt + 1);

        // The next launch runs the rule over what it left: every capture
        // ends in "Done", marked once and counted once.
        fixture.setBeforeCaptureMove({});
        model = fixture.makeModel();
        model->launch();
        // A quit told the launch which rule stopped: it moves the others.
        if (end == End::quit) {
            EXPECT_EQ(model->errorMessage().value_or(QString()).toStdString(),
                      "Glimora Pro was closed while the rule “File” moved captures into “Done”: 4 of 10 were moved. "
                      "The rule moves the others now.");
        }
        ASSERT_TRUE(waitUntil(
            [&] {
                return model->lastScanDate() && test::isQuiet(*model)
                       && test::captureFilesIn(fixture.libraryPath()).filter(QStringLiteral("Done/")).size()
                              == looseCaptures + filedCaptures;
            },
            20000))
            << test::captureFilesIn(fixture.libraryPath()).join(u' ').toStdString();
        EXPECT_EQ(model->captures().size(), looseCaptures + filedCaptures);
        for (const Capture &capture : model->captures())
            EXPECT_EQ(model->metadata().metadataFor(capture.id).appliedRuleIDs.count(uuidText(rule.id)), 1)
                << capture.id.toStdString();
        EXPECT_EQ(model->ruleStore().ruleWithID(rule.id).value_or(CaptureRule()).appliedCount,
                  looseCaptures + filedCaptures);
        model->prepareForTermination();
        model.reset();
        const qint64 all = looseCaptures + filedCaptures;
        EXPECT_EQ(marksAndCountOnDisk(rule.id), std::make_pair(all, all));
    }
}

// A kill after the records took a run's marks and before the rules file took
// its count leaves the file short of them: the rule's next run counts every
// record carrying its mark, whether or not it has captures left to act on. A
// count above its marks (marks the user cleared, records of captures gone)
// is left as it is.
TEST(RuleMoves, a_rule_count_catches_up_after_a_stop)
{
    constexpr int marked = 6; // in "Done" already, carrying the rule's mark
    struct Case {
        const char *what;
        int left; // PNGs the rule has still to move
        qint64 storedCount;
        qint64 expected;
    };
    for (const Case &row : {Case{"short, with captures left", 4, 1, marked + 4},
                            Case{"short, with nothing left to do", 0, 1, marked},
                            Case{"above its marks", 4, 20, 20 + 4}}) {
        SCOPED_TRACE(row.what);
        FilingLibrary library;
        LibraryFixture &fixture = library.fixture;
        CaptureRule rule = filingRule();
        rule.appliedCount = row.storedCount;
        {
            MetadataStore metadata(MetadataStore::defaultFileURL());
            for (int index = 0; index < marked; ++index)
                metadata.appendAppliedRuleIDs({uuidText(rule.id)},
                                              fixture.addCapture(QStringLiteral("moved-%1.png").arg(index),
                                                                 QStringLiteral("Done")));
            metadata.save();
            RuleStore rules(RuleStore::defaultFileURL());
            rules.upsert(rule);
            rules.save();
        }
        for (int index = 0; index < row.left; ++index)
            fixture.addCapture(QStringLiteral("left-%1.png").arg(index));
        ASSERT_EQ(marksAndCountOnDisk(rule.id), std::make_pair(qint64(marked), row.storedCount));

        std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil(
            [&] {
                return model->lastScanDate() && test::isQuiet(*model)
                       && test::captureFilesIn(fixture.libraryPath()).filter(QStringLiteral("Done/")).size()
                              == marked + row.left;
            },
            20000))
            << test::captureFilesIn(fixture.libraryPath()).join(u' ').toStdString();
        EXPECT_EQ(recordsMarkedBy(*model, rule.id), marked + row.left);
        EXPECT_EQ(model->ruleStore().ruleWithID(rule.id).value_or(CaptureRule()).appliedCount, row.expected);
        model->prepareForTermination();
        model.reset();
        EXPECT_EQ(marksAndCountOnDisk(rule.id), std::make_pair(qint64(marked + row.left), row.expected));
    }
}

// What the launch after a quit part-way through a rule's moves says: that
// the rule moves the others, only while it is on and moves into that
// project; otherwise, and for what an older version stored, where things
// were left.
TEST(RuleMoves, the_launch_after_a_stopped_rule_move_says_whether_the_rule_moves_the_others)
{
    const QString movesTheOthers = QStringLiteral(
        "Glimora Pro was closed while the rule “File” moved captures into “Done”: 4 of 10 were moved. The rule moves the "
        "others now.");
    const QString othersStayed = QStringLiteral(
        "Glimora Pro was closed while it moved captures into “Done”: 4 of 10 were moved, and the others stayed where "
        "they were.");
    enum class Change { none, switchedOff, movesElsewhere, deleted, storedByAnOlderVersion };
    struct Case {
        const char *what;
        Change change;
        QString expected;
    };
    for (const Case &row : {Case{"as it was", Change::none, movesTheOthers},
                            Case{"switched off", Change::switchedOff, othersStayed},
                            Case{"moves elsewhere", Change::movesElsewhere, othersStayed},
                            Case{"deleted", Change::deleted, othersStayed},
                            Case{"stored by an older version", Change::storedByAnOlderVersion, othersStayed}}) {
        SCOPED_TRACE(row.what);
        FilingLibrary library;
        LibraryFixture &fixture = library.fixture;
        CaptureRule rule = filingRule();
        {
            RuleStore rules(RuleStore::defaultFileURL());
            switch (row.change) {
            case Change::switchedOff:
                rule.isEnabled = false;
                break;
            case Change::movesElsewhere:
                rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Elsewhere"));
                break;
            case Change::none:
            case Change::deleted:
            case Change::storedByAnOlderVersion:
                break;
            }
            if (row.change != Change::deleted)
                rules.upsert(rule);
            rules.save();
        }
        QStringList stopped{QStringLiteral("ruleMove"), QStringLiteral("Done"), QStringLiteral("4"),
                            QStringLiteral("10"), uuidText(rule.id)};
        if (row.change == Change::storedByAnOlderVersion)
            stopped = QStringList{QStringLiteral("move"), QStringLiteral("Done"), QStringLiteral("4"), QStringLiteral("10")};
        fixture.defaults().setStringList(QStringLiteral("stoppedFileWork"), stopped);

        std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
        model->launch();
        EXPECT_EQ(model->errorMessage().value_or(QString()).toStdString(), row.expected.toStdString());
        ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && test::isQuiet(*model); }, 20000));
    }
}

} // namespace
} // namespace glimora
