/*
 * Exercises a store that keeps capture rules in memory and writes them to a JSON file after a
 * delay. Changes notify through rulesChanged and schedule a save; several changes close together
 * end in one write. Most tests share a temporary folder and a fixed clock, and open a second store
 * on the same path to see what really reached the disk. Files that cannot be read are moved aside
 * under a name with the time in it, and when that is impossible they are left untouched.
 */
#include "services/rule_store.h"

#include "model/collection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;

// Every call creates a new id, so two rules made with the same name are still different rules to
// the store.
CaptureRule makeRule(const QString &name, Condition condition = Condition::isDesktopScreenshot(),
                     Action action = Action::favourite())
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = name;
    rule.condition = condition;
    rule.action = action;
    // Whole seconds, as the file keeps them.
    rule.createdAt = Date::fromUnixSeconds(1734160000);
    // The fraction .375 is exact in binary, so the rule can be compared for equality after a round
    // trip through the file.
    rule.activeFrom = Date::fromUnixSeconds(1734160000.375);
    return rule;
}

class RuleStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("rules.json"); }

    // Each call opens a new store on the same path, so calling it again acts as a relaunch that
    // sees only what was saved. The delay is in milliseconds.
    std::unique_ptr<RuleStore> makeStore(int saveDelay = 60)
    {
        auto store = std::make_unique<RuleStore>(path(), clock);
        store->setSaveDelay(saveDelay);
        return store;
    }

    // The file is closed when this returns, so a store opened next reads all the bytes. A failed
    // ASSERT leaves only this helper, not the calling test.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file and an empty one both give an empty array, so a caller that compares contents
    // should first check that there are some.
    QByteArray readFile() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ManualClock clock{Date::fromUnixSeconds(1734160000)};
};

} // namespace

TEST_F(RuleStoreTest, UpsertTrimsTheNameAndRefusesABlankOne)
{
    auto store = makeStore();
    const CaptureRule stored = store->upsert(makeRule("  Invoices  "));
    EXPECT_EQ(stored.name, "Invoices");
    EXPECT_EQ(store->rules().first().name, "Invoices");
    // The upsert above scheduled a save. Dropping it and saving directly means a pending save seen
    // later could come only from the refused rule.
    store->cancelPendingSave();
    store->save();
    const QByteArray before = readFile();
    ASSERT_FALSE(before.isEmpty());

    QSignalSpy changed(store.get(), &RuleStore::rulesChanged);
    try {
        store->upsert(makeRule(" \n\t "));
        ADD_FAILURE() << "a blank name was accepted";
    } catch (const RuleStore::StoreError &error) {
        EXPECT_EQ(error.description(), "Please give the rule a name.");
    }
    EXPECT_EQ(store->rules().size(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(store->hasPendingSave());
    EXPECT_EQ(readFile(), before);
}

TEST_F(RuleStoreTest, UpsertReplacesInPlaceOrAppendsAndAlwaysNotifies)
{
    auto store = makeStore();
    QList<CaptureRule> rules;
    for (int i = 0; i < 5; ++i)
        rules.append(store->upsert(makeRule(QStringLiteral("Rule %1").arg(i))));

    QSignalSpy changed(store.get(), &RuleStore::rulesChanged);
    // The copy keeps its id, and by that id upsert finds the rule to replace; the name may change
    // freely.
    CaptureRule third = rules[2];
    third.name = "Renamed";
    store->upsert(third);
    EXPECT_EQ(store->rules()[2].name, "Renamed");
    store->upsert(third); // equal: still notifies
    EXPECT_EQ(changed.count(), 2);

    const CaptureRule added = store->upsert(makeRule("New"));
    EXPECT_EQ(store->rules().size(), 6);
    EXPECT_EQ(store->rules().last().id, added.id);
    EXPECT_EQ(store->ruleWithID(rules[1].id)->name, "Rule 1");
    EXPECT_FALSE(store->ruleWithID(QUuid::createUuid()));
}

TEST_F(RuleStoreTest, EnableAndDeleteSaveOnlyWhenSomethingChanged)
{
    auto store = makeStore();
    const CaptureRule rule = store->upsert(makeRule("Invoices"));
    store->cancelPendingSave();
    QSignalSpy changed(store.get(), &RuleStore::rulesChanged);

    // Neither call changes anything: the rule is already enabled, and the second id is unknown.
    // Both stay silent.
    store->setEnabled(true, rule.id);
    store->setEnabled(false, QUuid::createUuid());
    EXPECT_EQ(changed.count(), 0);
    // Deleting an unknown id differs from enabling one: it still notifies, but schedules no save.
    store->deleteRule(QUuid::createUuid());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(store->hasPendingSave());

    store->setEnabled(false, rule.id);
    EXPECT_FALSE(store->rules().first().isEnabled);
    EXPECT_TRUE(store->hasPendingSave());
    // Clears the save scheduled by disabling, so the pending save checked below must come from the
    // deletion.
    store->cancelPendingSave();
    store->deleteRule(rule.id);
    EXPECT_TRUE(store->rules().isEmpty());
    EXPECT_TRUE(store->hasPendingSave());

    store->setRules({});
    // Three signals: the deletion of an unknown id, the disabling and the real deletion. Setting
    // an empty list over an empty list adds none.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(RuleStoreTest, ActiveRulesNeedAnEnabledUsableRule)
{
    auto store = makeStore();
    CaptureRule disabled = makeRule("Off");
    disabled.isEnabled = false;
    const CaptureRule kept = makeRule("Keep", Condition::formatIs(CaptureFormat::png),
                                      Action::addToCollection(QUuid::createUuid()));
    // setRules takes blank names that upsert would refuse, so activeRules has to filter them
    // itself. Each of the six rules before the kept one has a single reason to be left out.
    store->setRules({
        disabled,
        makeRule("   "),
        makeRule("Blank domain", Condition::sourceDomainContains(" ")),
        makeRule("Zero size", Condition::fileSizeGreaterThanMB(0)),
        makeRule("Blank project", Condition::isDesktopScreenshot(), Action::moveToProject("  ")),
        makeRule("Blank tag", Condition::isDesktopScreenshot(), Action::addTag("")),
        kept,
    });
    const QList<CaptureRule> active = store->activeRules();
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active.first(), kept);
}

TEST_F(RuleStoreTest, ABurstIsWrittenOnceAndReadsBackEqual)
{
    constexpr int delay = 300;
    auto store = makeStore(delay);
    QElapsedTimer sinceChange;
    bool stalled = false; // a loaded machine may sleep longer than the delay
    // Restarts the timer after a change and waits 40 ms, well inside the 300 ms delay. If the wait
    // overran the delay, a write would be legitimate, so the check is skipped and the stall is
    // remembered.
    const auto pause = [&] {
        sinceChange.start();
        QTest::qWait(40);
        if (sinceChange.elapsed() >= delay)
            stalled = true;
        else
            EXPECT_FALSE(QFile::exists(path())) << "written during the burst";
    };
    const CaptureRule rule = store->upsert(makeRule("Invoices", Condition::sourceDomainEquals("billing.test"),
                                                    Action::moveToProject("../../outside")));
    pause();
    store->setEnabled(false, rule.id);
    pause();
    CaptureRule counted = store->rules().first();
    // Values other than the defaults, so that losing them in the file would show when the rules
    // are compared.
    counted.appliedCount = 12;
    counted.scope = CaptureRuleScope::futureOnly;
    store->setRules({counted});
    store->scheduleSave();
    sinceChange.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path()); }, 5000));
    // Allows the write to come slightly early: with a delay of 300, anything from 280 ms passes.
    EXPECT_GE(sinceChange.elapsed(), delay - 20);
    const QByteArray text = readFile();
    EXPECT_TRUE(text.contains("\"version\": 1"));
    // The same instant as 1734160000 in makeRule, written as UTC text, while activeFrom stays a
    // number to keep its fraction.
    EXPECT_TRUE(text.contains("\"createdAt\": \"2024-12-14T07:06:40Z\""));
    EXPECT_TRUE(text.contains("\"activeFrom\": 1734160000.375"));
    EXPECT_TRUE(text.contains("\"moveToProject\": {\n"));

    // The project name is kept as the text it is, never resolved as a path.
    auto reread = makeStore();
    EXPECT_EQ(reread->rules(), store->rules());
    EXPECT_EQ(reread->rules().first().action.text(), "../../outside");

    // With the file removed, a second write would bring it back within two delays, 600 ms. After a
    // stall the burst may rightly have been written in parts, so this is skipped.
    if (!stalled) {
        QFile::remove(path());
        QTest::qWait(2 * delay);
        EXPECT_FALSE(QFile::exists(path())) << "written more than once";
    }
}

// Counts whose captures' marks are not on disk yet stay out of the file,
// written or not, until they are let go; the rules in memory hold them.
TEST_F(RuleStoreTest, WithheldCountsStayOutOfTheFileUntilLetGo)
{
    auto store = makeStore();
    CaptureRule counted = makeRule("Counted");
    counted.appliedCount = 7;
    const CaptureRule other = makeRule("Other");
    store->setRules({counted, other});
    // The file gets the count less the withheld part: 7 - 5 = 2 for the first rule, and 0 - 2 is
    // held at 0 for the other.
    store->withholdCounts({{counted.id, 5}, {other.id, 2}});
    EXPECT_TRUE(store->hasUnsavedChanges());
    store->save();
    EXPECT_EQ(makeStore()->ruleWithID(counted.id)->appliedCount, 2);
    EXPECT_EQ(makeStore()->ruleWithID(other.id)->appliedCount, 0) << "never below nothing";
    EXPECT_EQ(store->ruleWithID(counted.id)->appliedCount, 7);

    // Letting go is a change the file takes.
    store->withholdCounts({});
    EXPECT_TRUE(store->hasUnsavedChanges());
    // The save must have finished before the unsaved state is checked and another store reads the
    // file.
    store->saveInBackground().waitForFinished();
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(makeStore()->ruleWithID(counted.id)->appliedCount, 7);
}

TEST_F(RuleStoreTest, LoadingAcceptsAnyVersionAndSetsUnreadableFilesAside)
{
    // The version number is not a reason to refuse a file, and a rule without dates, scope or
    // count still loads.
    writeFile(R"({"version":7,"rules":[{"id":"0D8F4B5E-1C1A-4B7B-9C1E-2E3F4A5B6C7D","name":"r",
                 "condition":{"formatIs":{"_0":"png"}},"action":{"favourite":{}}}]})");
    EXPECT_EQ(makeStore()->rules().size(), 1);

    // A missing rule list means no rules, not damage, so the file stays where it is.
    writeFile(R"({"version":1})");
    EXPECT_TRUE(makeStore()->rules().isEmpty());
    EXPECT_TRUE(QFile::exists(path()));

    // The same rule as above with an unknown scope. One bad value makes the whole file unreadable
    // rather than dropping the rule or guessing a scope.
    const QByteArray badScope = R"({"rules":[{"id":"0D8F4B5E-1C1A-4B7B-9C1E-2E3F4A5B6C7D","name":"r",
        "condition":{"formatIs":{"_0":"png"}},"action":{"favourite":{}},"scope":"always"}]})";
    writeFile(badScope);
    auto store = makeStore();
    EXPECT_TRUE(store->rules().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
    QFile aside(dir.filePath("rules.corrupt-1734160000.json"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), badScope);

    // Set aside again within the same second: the earlier copy survives.
    writeFile("{not json");
    EXPECT_TRUE(makeStore()->rules().isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath("rules.corrupt-1734160000-1.json")));
    EXPECT_EQ(QDir(dir.path()).entryList({"rules.corrupt-*"}).size(), 2);
}

TEST(RuleStoreFaultTest, AnUnreadableFileThatCannotBeSetAsideIsNeverOverwritten)
{
    QTemporaryDir dir;
    // The name has 245 characters, which fits the usual limit of 255. Setting it aside adds
    // ".corrupt-" and ten digits, 19 more, which makes 264 and cannot be created.
    const QString path = dir.filePath(QString(240, QLatin1Char('r')) + ".json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Valid JSON, but the id is a number where a UUID text is needed.
        file.write("{\"rules\": [{\"id\": 1}]}");
    }
    RuleStore store(path);
    store.upsert(makeRule("Invoices"));
    store.save();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "{\"rules\": [{\"id\": 1}]}");
    // The store stays usable in memory although nothing reaches the disk.
    EXPECT_EQ(store.rules().size(), 1);
}
