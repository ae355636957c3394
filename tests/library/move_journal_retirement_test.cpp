#include "library/move_journal_retirement.h"
#include "model/collection.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::waitUntil;

constexpr int anHour = 3600 * 1000;

// A work's page goes once the metadata store and the collection store have
// both saved a snapshot taken after the work's moves were applied to them.
// Two stores with files, a journal folder and two captures "a.png" and
// "b.png" whose moves the works note; the stores' delayed saves wait an
// hour unless a test says otherwise, and each save retires what it covers,
// as the model wires it.
class Retirement : public ::testing::Test {
protected:
    Retirement()
    {
        library = dir.filePath(QStringLiteral("Glimora"));
        QDir().mkpath(library);
        for (const QString name : {QStringLiteral("a.png"), QStringLiteral("b.png")}) {
            QFile file(QDir(library).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("capture");
        }
        a = QDir(library).filePath(QStringLiteral("a.png"));
        b = QDir(library).filePath(QStringLiteral("b.png"));
    }

    // Stores over `metadataFile` (the default one when empty) and the
    // collections file, wired to a retirement as the model wires them.
    void makeStores(const QString &metadataFile = {})
    {
        metadata = std::make_unique<MetadataStore>(
            metadataFile.isEmpty() ? dir.filePath(QStringLiteral("library-metadata.json")) : metadataFile);
        collections = std::make_unique<CollectionStore>(dir.filePath(QStringLiteral("collections.json")));
        metadata->setSaveDelay(anHour);
        collections->setSaveDelay(anHour);
        retirement = std::make_unique<MoveJournalRetirement>(journal, *metadata, *collections);
        QObject::connect(metadata.get(), &MetadataStore::saved, &context, [this] { retirement->retireSaved(); });
        QObject::connect(collections.get(), &CollectionStore::saved, &context, [this] { retirement->retireSaved(); });
    }

    // A work notes `capture` and hands back its ticket.
    MoveJournalRetirement::Ticket note(const QString &capture)
    {
        MoveJournalRetirement::Ticket ticket;
        Capture noted;
        noted.id = capture;
        EXPECT_EQ(MoveJournalRetirement::open(journal, &ticket).record({noted}, library), std::nullopt);
        return ticket;
    }

    qsizetype pages() const { return journal.pages(library).size(); }

    QTemporaryDir dir;
    QString library;
    QString a;
    QString b;
    FileMoveJournal journal{dir.filePath(QStringLiteral("move-journal"))};
    QObject context;
    std::unique_ptr<MetadataStore> metadata;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<MoveJournalRetirement> retirement;
};

TEST_F(Retirement, GoesOnceBothStoresSavedWhatFollowsTheMoves)
{
    makeStores();
    const CaptureCollection collection = collections->createCollection(QStringLiteral("Kept"), ContainerAppearance());
    Capture member;
    member.id = a;
    collections->addCaptures({member}, collection.id);
    metadata->setFavorite(true, a);
    metadata->save();
    collections->save();

    const MoveJournalRetirement::Ticket work = note(a);
    ASSERT_EQ(pages(), 1);
    // The move is applied to both stores: the page waits for both saves.
    metadata->moveMetadata(a, b);
    collections->memberPathMoved(a, b);
    retirement->applied(work);
    metadata->save();
    EXPECT_EQ(pages(), 1);
    collections->save();
    EXPECT_EQ(pages(), 0);
}

// Each store's file names the pages whose moves it holds, so that a launch
// after a kill replays a page only against a file that does not: the page
// waits for both files to name it, also when no record or membership
// followed, and the stores forget its name once it is gone.
TEST_F(Retirement, GoesOnceBothFilesNameItAndIsThenForgotten)
{
    makeStores();
    const MoveJournalRetirement::Ticket work = note(a);
    const QString page = QFileInfo(journal.pages(library).front().file).fileName();
    metadata->moveMetadata(a, b);
    collections->memberPathMoved(a, b);
    retirement->applied(work);
    EXPECT_TRUE(metadata->includedJournalPages().contains(page));
    EXPECT_TRUE(collections->includedJournalPages().contains(page));
    metadata->save();
    EXPECT_EQ(pages(), 1);
    MetadataStore saved(dir.filePath(QStringLiteral("library-metadata.json")));
    saved.load();
    EXPECT_TRUE(saved.includedJournalPages().contains(page));
    collections->save();
    EXPECT_EQ(pages(), 0);
    EXPECT_TRUE(metadata->includedJournalPages().isEmpty());
    EXPECT_TRUE(collections->includedJournalPages().isEmpty());
}

TEST_F(Retirement, ASaveWhoseSnapshotPredatesTheMovesDoesNotCount)
{
    makeStores();
    metadata->setSaveDelay(0);
    metadata->setFavorite(true, a);
    const MoveJournalRetirement::Ticket work = note(a);
    // The delayed save takes its snapshot and writes on its worker…
    while (metadata->hasPendingSave())
        QCoreApplication::processEvents();
    metadata->setSaveDelay(anHour);
    // …while the moves are applied.
    metadata->moveMetadata(a, b);
    retirement->applied(work);
    collections->save();
    metadata->waitForBackgroundSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages(), 1);
    // The next save holds the moves.
    metadata->save();
    EXPECT_EQ(pages(), 0);
}

TEST_F(Retirement, AFailedSaveDoesNotCount)
{
    // The metadata file's folder is a file: every write fails.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    makeStores(dir.filePath(QStringLiteral("not-a-folder/library-metadata.json")));
    metadata->setFavorite(true, a);
    const MoveJournalRetirement::Ticket work = note(a);
    metadata->moveMetadata(a, b);
    retirement->applied(work);
    metadata->save();
    collections->save();
    EXPECT_EQ(pages(), 1);
}

TEST_F(Retirement, MovesAppliedWhileTheRecordsLoadWaitForASaveAfterTheLoad)
{
    {
        MetadataStore stored(dir.filePath(QStringLiteral("library-metadata.json")));
        stored.setFavorite(true, a);
        stored.save();
    }
    makeStores();
    metadata->loadInBackground();
    const MoveJournalRetirement::Ticket work = note(a);
    metadata->moveMetadata(a, b);
    retirement->applied(work);
    collections->save();
    ASSERT_TRUE(waitUntil([&] { return !metadata->isLoading(); }));
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(metadata->metadataFor(b).isFavorite);
    metadata->save();
    EXPECT_EQ(pages(), 0);
}

TEST_F(Retirement, WorksSideBySideGoEachWhenApplied)
{
    makeStores();
    metadata->setFavorite(true, a);
    metadata->setFavorite(true, b);
    const MoveJournalRetirement::Ticket first = note(a);
    const MoveJournalRetirement::Ticket second = note(b);
    ASSERT_EQ(pages(), 2);
    metadata->moveMetadata(a, dir.filePath(QStringLiteral("Glimora/x.png")));
    retirement->applied(first);
    // The second work's moves are still under way on its worker.
    metadata->save();
    collections->save();
    const QList<FileMoveJournal::Page> left = journal.pages(library);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front().entries.front().path, b);
    metadata->moveMetadata(b, dir.filePath(QStringLiteral("Glimora/y.png")));
    retirement->applied(second);
    EXPECT_EQ(pages(), 1);
    metadata->save();
    collections->save();
    EXPECT_EQ(pages(), 0);
}

} // namespace
} // namespace glimora
