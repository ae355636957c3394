/*
 * Exercises MetadataStore on a file in a temporary directory: what a change does in memory, when
 * it is announced, when a save becomes pending and what the file holds afterwards. A typical test
 * loads a store, changes records by id and reads them back through metadataFor or entries; tests
 * of the file open a second store on the same path and compare the two. Cancelling the pending
 * save and starting or clearing a signal spy separate one step's effect from the step before.
 * Records loaded in the background arrive through the event loop, so those tests either wait for
 * the loaded signal or call something that waits for the load itself.
 */
#include "services/metadata_store.h"

#include "model/capture_text_limits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Ids are plain text to these tests: no file is created at either path.
const QString a = QStringLiteral("/lib/a.png");
const QString b = QStringLiteral("/lib/b.png");

// A new fixture is built for each test, so none sees another's file. The stores are locals of the
// test bodies and are therefore destroyed before clock and dir.
class MetadataStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("library-metadata.json"); }

    // The delay is in milliseconds. A test that must not meet a timed save passes a long one, such
    // as 60'000, and calls save itself.
    std::unique_ptr<MetadataStore> makeStore(int saveDelay = 60)
    {
        auto store = std::make_unique<MetadataStore>(path(), clock);
        store->setSaveDelay(saveDelay);
        store->load();
        return store;
    }

    // Opening for writing truncates, so repeated calls replace the content. The file is closed on
    // return, which puts the bytes on disk before a store reads them. A failed assertion ends this
    // helper but not the calling test.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened and an empty one both give an empty array; a caller that must
    // tell them apart has to check for the file itself.
    QByteArray readFile(const QString &name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // The clock stands still, so a viewing date can be compared exactly. The name of a file set
    // aside contains this number too, and the pattern that looks for it has to change along with
    // it.
    ManualClock clock{Date::fromUnixSeconds(1734160000)};
};

} // namespace

// Each call asks for what already holds: false and no kind are the defaults, the list of ids is
// empty, and there is no record to take from, move or forget. The check on entries also catches a
// setter that leaves a default record behind.
TEST_F(MetadataStoreTest, NoOpChangesNeitherNotifyNorSave)
{
    auto store = makeStore();
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    store->setFavorite(false, a);
    store->setKind(std::nullopt, a);
    store->appendAppliedRuleIDs({}, a);
    store->removeTag("x", a);
    store->forget(a);
    store->moveMetadata(a, b);
    store->removeAppliedRule("R1");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(store->hasPendingSave());
    EXPECT_TRUE(store->entries().isEmpty());

    store->setEntries({});
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(MetadataStoreTest, ABatchNotifiesAndSchedulesTheSaveOnceAtItsEnd)
{
    auto store = makeStore();
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    store->performBatch([&] {
        store->markFavorite(a);
        // This inner batch ends while the outer one is still open, so it must stay silent; if it
        // notified for itself, the count below would already be 1.
        store->performBatch([&] { store->addTag("Review", a); });
        store->appendAppliedRuleIDs({"RULE"}, b);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(store->hasPendingSave());
        EXPECT_TRUE(store->metadataFor(a).isFavorite) << "changes are visible at once";
    });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_EQ(store->metadataFor(b).appliedRuleIDs, QStringList{"RULE"});

    // Clears what the first batch scheduled, so that the later check on hasPendingSave speaks for
    // the second batch alone.
    store->cancelPendingSave();
    store->performBatch([&] { store->markFavorite(a); });
    EXPECT_EQ(changed.count(), 1) << "a batch that changed nothing is silent";
    EXPECT_FALSE(store->hasPendingSave());

    // Moving, forgetting and clearing a rule's marks join the batch too.
    store->performBatch([&] {
        // The order matters for the final count: a's record moves to c.png, b goes with the RULE
        // mark it held, and the last two calls then find nothing to change. One record is left of
        // two.
        store->moveMetadata(a, "/lib/c.png");
        store->forget(b);
        store->removeAppliedRule("RULE");
        store->forget("/lib/never.png");
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(store->hasPendingSave());
    });
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_TRUE(store->metadataFor("/lib/c.png").isFavorite);
    EXPECT_EQ(store->entries().size(), 1);
}

TEST_F(MetadataStoreTest, ReturningToTheDefaultRecordRemovesIt)
{
    auto store = makeStore();
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    store->toggleFavorite(a);
    EXPECT_TRUE(store->metadataFor(a).isFavorite);
    store->cancelPendingSave();
    // Dropping the record is itself a change: without the second signal and a new save, the file
    // could go on showing a favourite that no longer exists in memory.
    store->toggleFavorite(a);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_FALSE(store->entries().contains(a));

    store->addTag("only", a);
    store->removeTag("only", a);
    EXPECT_FALSE(store->entries().contains(a));

    // A viewing date alone makes the record differ from the default, so it is kept.
    store->markViewed(a);
    EXPECT_EQ(store->metadataFor(a).lastViewedAt, clock.now());
    EXPECT_TRUE(store->entries().contains(a));
}

TEST_F(MetadataStoreTest, TagsAreUniqueIgnoringCaseButStoredAndRemovedExactly)
{
    auto store = makeStore();
    // addTag returns whether the tag was added. The comparison ignores case and canonical form but
    // not white space, so "Work " with a trailing space counts as another tag.
    EXPECT_TRUE(store->addTag("Work", a));
    EXPECT_FALSE(store->addTag("wORK", a));
    EXPECT_TRUE(store->addTag("Work ", a)); // the store does not trim
    EXPECT_TRUE(store->addTag(QStringLiteral("caf\u00e9"), a));
    EXPECT_FALSE(store->addTag(QStringLiteral("CAFE\u0301"), a)); // canonically equal, other case
    EXPECT_EQ(store->metadataFor(a).tags, (QStringList{"Work", "Work ", QStringLiteral("caf\u00e9")}));

    // Removal, unlike adding, compares exactly: "work" does not match "Work", and the three tags
    // stay.
    store->removeTag("work", a);
    EXPECT_EQ(store->metadataFor(a).tags.size(), 3);

    // setEntries brings in a list that addTag would not build, with a in it twice; removing a must
    // take both and leave b.
    store->setEntries({{b, [] {
                            CaptureMetadata record;
                            record.tags = QStringList{"a", "b", "a"};
                            return record;
                        }()}});
    store->removeTag("a", b);
    EXPECT_EQ(store->metadataFor(b).tags, QStringList{"b"});
}

// Notes and tags stop at their limits; notes kept from before the limit stay
// as they are and may only shrink.
TEST_F(MetadataStoreTest, NotesAndTagsStopAtTheirLimits)
{
    auto store = makeStore();
    store->setText(MetadataStore::TextField::notes, QString(150'000, QLatin1Char('n')), a);
    EXPECT_EQ(store->metadataFor(a).notes.size(), CaptureTextLimits::maximumNotesLength);
    // Never half a surrogate pair.
    const QString emoji = QStringLiteral("\U0001F600");
    // An emoji takes two UTF-16 units. After 99,999 letters a limit of 100,000 leaves room for
    // one, so the emoji is dropped whole and the text ends one unit short.
    store->setText(MetadataStore::TextField::notes, QString(99'999, QLatin1Char('n')) + emoji + emoji, a);
    EXPECT_EQ(store->metadataFor(a).notes, QString(99'999, QLatin1Char('n')));

    CaptureMetadata kept;
    kept.notes = QString(300'000, QLatin1Char('k'));
    // setEntries takes the 300,000 letters uncut, which gives the store a text beyond the limit to
    // work on. Adding four more is then cut back to 300,000, while shortening to 200,000 is
    // accepted although that is still over the limit.
    store->setEntries({{b, kept}});
    store->setText(MetadataStore::TextField::notes, kept.notes + QStringLiteral("more"), b);
    EXPECT_EQ(store->metadataFor(b).notes, kept.notes);
    store->setText(MetadataStore::TextField::notes, kept.notes.left(200'000), b);
    EXPECT_EQ(store->metadataFor(b).notes.size(), 200'000);

    // 1 << 20 is 1,048,576 letters. The tag is shortened and still counts as added, so the result
    // is true.
    EXPECT_TRUE(store->addTag(QString(1 << 20, QLatin1Char('t')), a));
    EXPECT_EQ(store->metadataFor(a).tags, QStringList{QString(CaptureTextLimits::maximumTagLength, QLatin1Char('t'))});
}

// Every way a tag reaches a record goes through the one limit, which never
// leaves half a character: an emoji across the limit is left out whole.
TEST_F(MetadataStoreTest, TagsFromEveryPathStopAtTheLimitWithWholeCharacters)
{
    auto store = makeStore();
    const QString letters(99, QLatin1Char('x'));
    EXPECT_TRUE(store->addTag(letters + QStringLiteral("\U0001F600"), a));
    // The second tag ends in an e with two combining accents, one visible character of three
    // units. The expected tag is the 99 letters without a bare e, so the cut respects whole
    // characters and not merely surrogate pairs.
    store->applyRuleOutcome({QString(1'000'000, QLatin1Char('r')), letters + QStringLiteral("e\u0301\u0301")}, false,
                            {QStringLiteral("rule")}, b);
    EXPECT_EQ(store->metadataFor(a).tags, QStringList{letters});
    EXPECT_EQ(store->metadataFor(b).tags,
              (QStringList{QString(CaptureTextLimits::maximumTagLength, QLatin1Char('r')), letters}));
}

TEST_F(MetadataStoreTest, MovingAndForgettingRecords)
{
    auto store = makeStore();
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    store->moveMetadata(a, b);
    EXPECT_EQ(changed.count(), 0) << "nothing to move";
    EXPECT_FALSE(store->hasPendingSave());
    EXPECT_TRUE(store->entries().isEmpty());

    store->setFavorite(true, a);
    store->setText(MetadataStore::TextField::notes, "kept", b);
    // The two changes above were needed for the set-up; cancelling and clearing lets the following
    // checks count from zero.
    store->cancelPendingSave();
    changed.clear();
    // A move onto the same id must do nothing: inserting under the new id and then removing the
    // old one would lose the record.
    store->moveMetadata(b, b);
    EXPECT_EQ(changed.count(), 0);
    store->moveMetadata("/lib/none.png", b);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(store->metadataFor(b).notes, "kept") << "a move without a record leaves the target alone";
    store->moveMetadata(a, b);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_FALSE(store->entries().contains(a));
    EXPECT_TRUE(store->metadataFor(b).isFavorite);
    EXPECT_TRUE(store->metadataFor(b).notes.isEmpty()); // replaced, not merged

    store->cancelPendingSave();
    store->forget(b);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(store->hasPendingSave());
    EXPECT_TRUE(store->entries().isEmpty());
}

// Many records forgotten at once, with the records without them worked out
// ahead (as a worker does) or not: one change, and a change made after the
// records were copied is never lost to the copy.
TEST_F(MetadataStoreTest, ForgettingManyRecordsIsOneChangeThatKeepsLaterChanges)
{
    const QString c = QStringLiteral("/lib/c.png");
    // The third id has no record, so forgetting must cope with ids that are not there.
    const QSet<QString> leaving{a, b, QStringLiteral("/lib/none.png")};
    for (const bool changedMeanwhile : {false, true}) {
        auto store = makeStore();
        for (const QString &id : {a, b, c})
            store->setFavorite(true, id);
        // The copy and the reduced copy are taken before the possible later change, in the order a
        // worker would see them.
        const MetadataStore::Entries from = store->entries();
        MetadataStore::Entries without = from;
        for (const QString &id : leaving)
            without.remove(id);
        // In the second round the store no longer equals the copy, as c now has a note. Putting
        // the reduced copy in place as it stands would drop that note, which the check on c's
        // notes would show.
        if (changedMeanwhile)
            store->setText(MetadataStore::TextField::notes, "later", c);
        QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

        store->forget(leaving, from, without);
        EXPECT_EQ(changed.count(), 1) << changedMeanwhile;
        EXPECT_FALSE(store->entries().contains(a));
        EXPECT_FALSE(store->entries().contains(b));
        EXPECT_TRUE(store->metadataFor(c).isFavorite);
        EXPECT_EQ(store->metadataFor(c).notes, changedMeanwhile ? QStringLiteral("later") : QString());

        store->forget(leaving);
        EXPECT_EQ(changed.count(), 1) << "nothing left to forget";
    }
}

// A rule run's tags, favourite and marks for one capture are one change;
// a tag already there in another letter case is not added again.
TEST_F(MetadataStoreTest, ARuleOutcomeIsOneChangeOfTheRecord)
{
    auto store = makeStore();
    store->addTag(QStringLiteral("Draft"), a);
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    // "draft" is left out because "Draft" is there, and the spelling already stored stays.
    store->applyRuleOutcome({"draft", "client"}, true, {"R1", "R2"}, a);
    EXPECT_EQ(changed.count(), 1);
    const CaptureMetadata record = store->metadataFor(a);
    EXPECT_EQ(record.tags, (QStringList{"Draft", "client"}));
    EXPECT_TRUE(record.isFavorite);
    EXPECT_EQ(record.appliedRuleIDs, (QStringList{"R1", "R2"}));

    // False means that the rule does not ask for a favourite, not that one is cleared: the
    // background loading test further down replays an outcome with false on a record that is a
    // favourite, and it stays one.
    store->applyRuleOutcome({}, false, {"R3"}, b);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(store->metadataFor(b).isFavorite);
    EXPECT_EQ(store->metadataFor(b).appliedRuleIDs, QStringList{"R3"});
}

TEST_F(MetadataStoreTest, RemoveAppliedRuleClearsEveryOccurrence)
{
    auto store = makeStore();
    store->appendAppliedRuleIDs({"R1", "R2", "R1"}, a);
    store->appendAppliedRuleIDs({"R1"}, b);
    // The favourite keeps b's record alive once its last mark is gone, so b shows an emptied list.
    // a has nothing but marks and disappears after R2 is removed.
    store->setFavorite(true, b);
    store->cancelPendingSave();
    QSignalSpy changed(store.get(), &MetadataStore::entriesChanged);

    store->removeAppliedRule("R1");
    EXPECT_EQ(changed.count(), 1) << "one change however many records held it";
    EXPECT_EQ(store->metadataFor(a).appliedRuleIDs, QStringList{"R2"});
    EXPECT_TRUE(store->metadataFor(b).appliedRuleIDs.isEmpty());
    EXPECT_TRUE(store->hasPendingSave());

    store->removeAppliedRule("R2");
    EXPECT_FALSE(store->entries().contains(a));

    store->cancelPendingSave();
    changed.clear();
    store->removeAppliedRule("unknown");
    EXPECT_FALSE(store->hasPendingSave());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(MetadataStoreTest, ProjectAppearancesKeyOnTheStandardizedFolderPath)
{
    auto store = makeStore();
    QSignalSpy changed(store.get(), &MetadataStore::projectAppearancesChanged);
    const ContainerAppearance rocket{ContainerIcon::rocket, ContainerColor::blue};

    // The trailing slash, the step through x/.. and the /./ all come down to /lib/Clients, whether
    // given as a URL or as text. Letter case is kept, so /lib/clients finds nothing.
    store->setAppearanceForProject(rocket, QUrl::fromLocalFile("/lib/Clients/"));
    EXPECT_EQ(store->appearanceForProject(QUrl::fromLocalFile("/lib/x/../Clients")), rocket);
    EXPECT_EQ(store->appearanceForProject(QStringLiteral("/lib/./Clients")), rocket);
    EXPECT_FALSE(store->appearanceForProject(QStringLiteral("/lib/clients")));

    store->cancelPendingSave();
    // The same look under another spelling of the path is no change: the signal count stays at 1
    // and no save is scheduled.
    store->setAppearanceForProject(rocket, QStringLiteral("/lib/Clients"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(store->hasPendingSave());
    // The views' default look is still stored when chosen.
    store->setAppearanceForProject(ContainerAppearance(), QStringLiteral("/lib/Other"));
    // A default record drops out of the entries, but a default appearance stays, so Clients and
    // Other make two.
    EXPECT_EQ(store->projectAppearances().size(), 2);
}

TEST_F(MetadataStoreTest, ABurstOfChangesIsWrittenOnceAfterTheDelayAndReadsBackEqual)
{
    constexpr int delay = 300;
    auto store = makeStore(delay);
    QElapsedTimer sinceChange;
    bool stalled = false; // a loaded machine may sleep longer than the delay
    // Ten rounds of about 10 ms make a burst of some 100 ms, well inside the delay of 300.
    for (int i = 0; i < 10; ++i) {
        store->addTag(QStringLiteral("tag %1").arg(i), a);
        sinceChange.start();
        QTest::qWait(10);
        if (sinceChange.elapsed() >= delay)
            stalled = true;
        else
            ASSERT_FALSE(QFile::exists(path())) << "written during the burst, after change " << i;
    }
    store->setAppearanceForProject({ContainerIcon::book, ContainerColor::pink}, QStringLiteral("/lib/P"));
    store->toggleFavorite(b);
    store->toggleFavorite(b); // back to default: must not appear in the file
    sinceChange.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path()); }, 5000));
    // Measured from the last change, which shows that a change restarts the delay: counted from
    // the first one, the file would appear after about 200 ms. The allowance of 20 ms covers the 5
    // percent, here 15 ms, by which a coarse Qt timer may fire early.
    EXPECT_GE(sinceChange.elapsed(), delay - 20);
    const QByteArray text = readFile("library-metadata.json");
    EXPECT_FALSE(text.contains("b.png"));
    EXPECT_TRUE(text.contains("\"version\": 2"));
    // Slashes are escaped in the file, so the path has to be looked for as \/lib\/a.png.
    EXPECT_TRUE(text.contains("\\/lib\\/a.png"));
    MetadataStore reread(path());
    reread.load();
    EXPECT_EQ(reread.entries(), store->entries());
    EXPECT_EQ(reread.projectAppearances(), store->projectAppearances());

    // With the file removed, a second write would bring it back within two delays. After a stall
    // an early save may have been in order, so the check is then skipped.
    if (!stalled) {
        QFile::remove(path());
        QTest::qWait(2 * delay);
        EXPECT_FALSE(QFile::exists(path())) << "written more than once";
    }
}

TEST_F(MetadataStoreTest, QuitTimeSaveWritesAChangeMadeJustBefore)
{
    // With a delay of a minute the timer cannot have written the file, so what the second store
    // reads comes from the explicit save.
    auto store = makeStore(60'000);
    store->setViewport(QStringLiteral("Phone · 390 × 844"), a);
    EXPECT_TRUE(store->hasPendingSave());
    store->cancelPendingSave();
    store->save();
    MetadataStore reread(path());
    reread.load();
    EXPECT_EQ(reread.metadataFor(a).viewport, QStringLiteral("Phone · 390 × 844"));
}

TEST_F(MetadataStoreTest, LoadingToleratesVersionsAndBadProjectsButNotBadRecords)
{
    // Neither a version above the one written here nor a list in place of the projects costs the
    // record, and the file stays where it is instead of being set aside.
    writeFile(R"({"version":5,"captures":{"/lib/a.png":{"isFavorite":true,"kind":"tablet"}},"projects":[1]})");
    auto store = makeStore();
    EXPECT_TRUE(store->metadataFor(a).isFavorite);
    EXPECT_TRUE(store->projectAppearances().isEmpty());
    EXPECT_TRUE(QFile::exists(path()));

    // One bad project drops them all: P is well formed, yet the plain text under Q leaves the map
    // empty.
    writeFile(R"({"captures":null,"projects":{"/lib/P":{"icon":"rocket"},"/lib/Q":"blue"}})");
    EXPECT_TRUE(makeStore()->projectAppearances().isEmpty());
    writeFile(R"({"projects":{"/lib/P":{"icon":"rocket"}}})");
    // The file names no colour for P, and teal is filled in.
    EXPECT_EQ(makeStore()->appearanceForProject(QStringLiteral("/lib/P")),
              (ContainerAppearance{ContainerIcon::rocket, ContainerColor::teal}));
}

TEST_F(MetadataStoreTest, UnreadableFilesAreSetAsideAndTheStoreStartsEmpty)
{
    // An empty file counts as unreadable and is set aside like the others.
    const QByteArray unreadable[] = {
        "",
        R"({"version":"2"})",
        R"({"captures":{"/lib/a.png":{"tags":"solo"}}})",
        R"({"captures":[]})",
        "[1]",
    };
    for (const QByteArray &bytes : unreadable) {
        writeFile(bytes);
        auto store = makeStore();
        EXPECT_TRUE(store->entries().isEmpty()) << bytes.constData();
        EXPECT_FALSE(QFile::exists(path())) << bytes.constData();
        // The digits are the seconds of the fixture's clock; the asterisk allows for whatever
        // follows them in the name.
        const QStringList aside = QDir(dir.path()).entryList({"library-metadata.corrupt-1734160000*.json"});
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        EXPECT_EQ(readFile(aside.first()), bytes);
        // The clock does not move between rounds, so a file left here would match the pattern
        // again and make the next count 2.
        QFile::remove(dir.filePath(aside.first()));

        // The first save then writes a fresh file in place of the moved one.
        store->markFavorite(a);
        store->save();
        EXPECT_TRUE(QFile::exists(path()));
        QFile::remove(path());
    }
}

TEST(MetadataStoreFaultTest, AnUnreadableFileThatCannotBeSetAsideIsNeverOverwritten)
{
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "loaded in the background" : "loaded at once");
        QTemporaryDir dir;
        // 240 letters and ".json" make 245 bytes, within the 255 that common file systems allow
        // for a name. Adding ".corrupt-" and ten digits of seconds comes to 264, so the file can
        // be created but not renamed to its set-aside name.
        const QString path = dir.filePath(QString(240, QLatin1Char('m')) + ".json");
        {
            // The inner block closes the file before the store reads it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{\"captures\": {\"/lib/a.png\": {\"tags\": \"truncat");
        }
        MetadataStore store(path);
        store.setSaveDelay(20);
        if (inBackground) {
            QSignalSpy loaded(&store, &MetadataStore::loaded);
            store.loadInBackground();
            ASSERT_TRUE(loaded.wait(5000));
        } else {
            store.load();
        }
        store.addTag("new", a);
        EXPECT_EQ(store.metadataFor(a).tags, QStringList{"new"}); // keeps working in memory
        // 150 ms is well past the delay of 20, so the timed save has had its turn before save is
        // called directly; both must leave the bytes as they are.
        QTest::qWait(150);
        store.save();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "{\"captures\": {\"/lib/a.png\": {\"tags\": \"truncat");
        // A single file in the directory shows that nothing was written beside the old one either.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }
}

// The file read on a worker thread: the store starts empty, changes made
// before the records come in show at once and are then made again on them,
// observers hear of the records once, and the file written afterwards holds
// both.
TEST_F(MetadataStoreTest, ChangesMadeWhileLoadingInTheBackgroundAreKeptOnTheRecordsRead)
{
    writeFile(R"({"version":2,"captures":{"/lib/a.png":{"isFavorite":true,"tags":["old"]},)"
              R"("/lib/c.png":{"notes":"kept"}},"projects":{"/lib/P":{"icon":"rocket","color":"pink"}}})");
    MetadataStore store(path(), clock);
    store.setSaveDelay(20);
    QSignalSpy changed(&store, &MetadataStore::entriesChanged);
    QSignalSpy loaded(&store, &MetadataStore::loaded);
    store.loadInBackground();
    // The records come in through the event loop, never inside these calls.
    ASSERT_TRUE(store.isLoading());
    EXPECT_TRUE(store.entries().isEmpty());
    store.addTag(QStringLiteral("early"), a);
    store.setFavorite(true, b);
    store.setAppearanceForProject({ContainerIcon::book, ContainerColor::blue}, QStringLiteral("/lib/Q"));
    EXPECT_EQ(store.metadataFor(a).tags, QStringList{"early"});
    // The store is still empty of the file's tags, so "OLD" is added for now. Made again on the
    // record read, which has "old", it counts as the same tag and is left out, giving old, early,
    // rule tag. Laying the early record over the loaded one would have lost the favourite and the
    // old tag.
    store.applyRuleOutcome({"OLD", "rule tag"}, false, {"R1"}, a);
    EXPECT_EQ(store.metadataFor(a).tags, (QStringList{"early", "OLD", "rule tag"}));
    const int changesBefore = int(changed.count());

    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_FALSE(store.isLoading());
    // The records read and the early changes made again on them are announced together, hence one
    // signal more and not one for each change.
    EXPECT_EQ(changed.count(), changesBefore + 1);
    EXPECT_TRUE(store.metadataFor(a).isFavorite);
    EXPECT_EQ(store.metadataFor(a).tags, (QStringList{"old", "early", "rule tag"}));
    EXPECT_EQ(store.metadataFor(a).appliedRuleIDs, QStringList{"R1"});
    EXPECT_TRUE(store.metadataFor(b).isFavorite);
    EXPECT_EQ(store.metadataFor(QStringLiteral("/lib/c.png")).notes, QStringLiteral("kept"));
    EXPECT_TRUE(store.appearanceForProject(QStringLiteral("/lib/P")));
    EXPECT_TRUE(store.appearanceForProject(QStringLiteral("/lib/Q")));

    // The delayed save that came due writes all of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.hasPendingSave(); }, 5000));
    // That no save is pending does not mean the file is complete: the writing may still be going
    // on in the background, and the second store must not read before it ends.
    store.waitForBackgroundSave();
    MetadataStore reread(path());
    reread.load();
    EXPECT_EQ(reread.entries(), store.entries());
    EXPECT_EQ(reread.projectAppearances(), store.projectAppearances());
}

// Quitting before the records came in: the save waits for them, so the file
// keeps what it held and gains the early change.
TEST_F(MetadataStoreTest, ASaveBeforeTheBackgroundLoadEndsWaitsForItAndLosesNothing)
{
    writeFile(R"({"captures":{"/lib/a.png":{"tags":["old"]}}})");
    {
        MetadataStore store(path(), clock);
        store.loadInBackground();
        store.markFavorite(b);
        store.cancelPendingSave();
        // No event loop runs between the start of the load and this call, so the file's records
        // can only come in through save itself.
        store.save();
        EXPECT_FALSE(store.isLoading());
    }
    MetadataStore reread(path());
    reread.load();
    EXPECT_EQ(reread.metadataFor(a).tags, QStringList{"old"});
    EXPECT_TRUE(reread.metadataFor(b).isFavorite);

    // Without a file the load ends at once and the early change stands.
    QFile::remove(path());
    MetadataStore fresh(path(), clock);
    QSignalSpy loaded(&fresh, &MetadataStore::loaded);
    fresh.loadInBackground();
    fresh.markFavorite(a);
    // wait counts a signal that arrives while it is waiting, so loaded has to come through the
    // event loop even when there is nothing to read.
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(fresh.metadataFor(a).isFavorite);
}

TEST(MetadataStoreMemoryTest, WithoutAFileTheStoreWorksInMemory)
{
    // Braces are needed: with parentheses this line would declare a function instead of a store.
    MetadataStore store{QString()};
    store.load();
    store.markFavorite(a);
    store.save();
    EXPECT_TRUE(store.metadataFor(a).isFavorite);
    EXPECT_FALSE(MetadataStore::defaultFileURL().isEmpty());
    EXPECT_TRUE(MetadataStore::defaultFileURL().endsWith("/Glimora Pro/library-metadata.json"));
}

// The move journal's pages the records hold are written in the same file
// as the records, read back with them, and dropped from the file once
// forgotten, which leaves the file as an earlier version wrote it.
TEST_F(MetadataStoreTest, TheJournalPagesTheRecordsHoldAreWrittenWithThem)
{
    const QString first = QStringLiteral("0a-1.json");
    const QString second = QStringLiteral("0b-2.json");
    // An hour's delay leaves the writing to the explicit saves, so the bytes can be compared
    // between them.
    auto store = makeStore(3'600'000);
    store->setFavorite(true, a);
    store->save();
    const QByteArray withoutPages = readFile(QStringLiteral("library-metadata.json"));

    // Taking in pages changes no record, yet it must raise the revision and schedule a save, or
    // the names would stay out of the file.
    const quint64 before = store->revision();
    store->includeJournalPages({second, first});
    EXPECT_GT(store->revision(), before);
    EXPECT_TRUE(store->hasPendingSave());
    store->save();
    EXPECT_TRUE(readFile(QStringLiteral("library-metadata.json")).contains("\"includedJournalPages\": ["));
    auto reread = makeStore();
    // The pages were handed over as second, first and come back as first, second, so their order
    // does not depend on how they were added.
    EXPECT_EQ(reread->includedJournalPages().names(), (QStringList{first, second}));
    EXPECT_TRUE(reread->metadataFor(a).isFavorite);

    // Read in the background, with a page taken while the file loads.
    MetadataStore loading(path(), clock);
    loading.loadInBackground();
    loading.includeJournalPages({QStringLiteral("0c-3.json")});
    // Brings the load to its end without an event loop; the page added meanwhile then joins the
    // two from the file.
    loading.waitForLoad();
    EXPECT_EQ(loading.includedJournalPages().names(), (QStringList{first, second, QStringLiteral("0c-3.json")}));

    store->forgetJournalPages({first, second});
    store->save();
    // Equal bytes show that with no pages left the key is omitted altogether, not written as an
    // empty list.
    EXPECT_EQ(readFile(QStringLiteral("library-metadata.json")), withoutPages);
}
