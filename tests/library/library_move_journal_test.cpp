#include "library/library_view_model.h"
#include "services/file_move_journal.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;

CaptureMetadata tagged(const QString &tag)
{
    CaptureMetadata record;
    record.tags = {tag};
    record.notes = tag + QStringLiteral(" notes");
    record.isFavorite = true;
    record.sourceURL = QStringLiteral("https://example.com/") + tag;
    return record;
}

Capture captureAt(const QString &id)
{
    Capture capture;
    capture.id = id;
    return capture;
}

bool moveFile(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::rename(from, to);
}

// A run that noted its files and moved them, but ended before their records
// followed (a kill): the next launch finds each moved file by its identity
// and carries its record to it, once, and removes the journal. A record
// stays where it is when its file never left, when the file's new path has
// a record of its own, and when no capture has the file's identity; a page
// of another library folder waits for that folder.
TEST(LibraryMoveJournal, LaunchCarriesTheRecordsOfFilesMovedBeforeTheLastRunEnded)
{
    LibraryFixture fixture;
    const QString moved = fixture.addCapture(QStringLiteral("moved.png"));
    const QString numbered = fixture.addCapture(QStringLiteral("numbered.png"), QStringLiteral("Beta"));
    const QString stayed = fixture.addCapture(QStringLiteral("stayed.png"));
    const QString claimed = fixture.addCapture(QStringLiteral("claimed.png"));
    const QString gone = fixture.addCapture(QStringLiteral("gone.png"));
    const QString elsewhere = fixture.makeFolder(QStringLiteral("Other"));
    const QString root = fixture.libraryPath();

    MetadataStore::Entries records;
    for (const QString &id : {moved, numbered, stayed, claimed, gone})
        records.insert(id, tagged(QFileInfo(id).baseName()));
    const QString movedTo = QDir(root).filePath(QStringLiteral("Alpha/moved.png"));
    const QString numberedTo = QDir(root).filePath(QStringLiteral("numbered 2.png"));
    const QString claimedTo = QDir(root).filePath(QStringLiteral("Alpha/claimed.png"));
    records.insert(claimedTo, tagged(QStringLiteral("made after the move")));
    {
        MetadataStore store(MetadataStore::defaultFileURL());
        store.setEntries(records);
        store.save();
    }

    const FileMoveJournal journal(FileMoveJournal::defaultFolder());
    journal.record({captureAt(moved), captureAt(stayed), captureAt(claimed), captureAt(gone)}, root);
    journal.record({captureAt(numbered)}, root);
    journal.record({captureAt(moved)}, elsewhere);
    ASSERT_EQ(journal.pages().size(), 3);
    ASSERT_TRUE(moveFile(moved, movedTo));
    ASSERT_TRUE(moveFile(numbered, numberedTo));
    ASSERT_TRUE(moveFile(claimed, claimedTo));
    ASSERT_TRUE(QFile::remove(gone));

    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }));

    const MetadataStore &metadata = model->metadata();
    EXPECT_EQ(metadata.metadataFor(movedTo), tagged(QStringLiteral("moved")));
    EXPECT_FALSE(metadata.entries().contains(moved));
    EXPECT_EQ(metadata.metadataFor(numberedTo), tagged(QStringLiteral("numbered")));
    EXPECT_EQ(metadata.metadataFor(stayed), tagged(QStringLiteral("stayed")));
    EXPECT_EQ(metadata.metadataFor(claimedTo), tagged(QStringLiteral("made after the move")));
    EXPECT_EQ(metadata.metadataFor(claimed), tagged(QStringLiteral("claimed")));
    EXPECT_EQ(metadata.metadataFor(gone), tagged(QStringLiteral("gone")));

    // Written before the journal went: a kill now would lose nothing.
    MetadataStore reread(MetadataStore::defaultFileURL());
    reread.load();
    EXPECT_EQ(reread.metadataFor(movedTo), tagged(QStringLiteral("moved")));
    EXPECT_EQ(reread.metadataFor(numberedTo), tagged(QStringLiteral("numbered")));
    const QList<FileMoveJournal::Page> left = journal.pages();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front().libraryFolder, Capture::standardizedPath(elsewhere));
}

// A move in this run notes its files before the first one moves, and a
// project deletion keeping its captures does too; the notes stay until the
// next launch, which finds nothing left to carry.
TEST(LibraryMoveJournal, MovesAndDeletionsNoteTheirFilesBeforeTheyMove)
{
    LibraryFixture fixture;
    const QString loose = fixture.addCapture(QStringLiteral("loose.png"));
    const QString inBeta = fixture.addCapture(QStringLiteral("kept.png"), QStringLiteral("Beta"));
    fixture.addProject(QStringLiteral("Alpha"));
    const FileMoveJournal journal(FileMoveJournal::defaultFolder());
    QList<QStringList> notedBeforeMoving;
    const auto noteWhatIsJournaled = [&](const Capture &) {
        QStringList paths;
        for (const FileMoveJournal::Page &page : journal.pages())
            for (const FileMoveJournal::Entry &entry : page.entries)
                paths.append(entry.path);
        notedBeforeMoving.append(paths);
    };
    fixture.setBeforeCaptureMove(noteWhatIsJournaled);
    fixture.setBeforeDeletionMove(noteWhatIsJournaled);
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }));

    ASSERT_TRUE(model->moveCaptures({loose}, QStringLiteral("Alpha")));
    ASSERT_TRUE(waitUntil([&] { return !model->captureMoveProgress() && !model->isScanning(); }));
    const auto beta = std::find_if(model->projects().cbegin(), model->projects().cend(),
                                   [](const Project &project) { return project.name == QLatin1String("Beta"); });
    ASSERT_NE(beta, model->projects().cend());
    model->deleteProjectKeepingCaptures(*beta);
    ASSERT_TRUE(waitUntil([&] { return !model->projectDeletionProgress() && !model->isScanning(); }));

    EXPECT_EQ(notedBeforeMoving, (QList<QStringList>{{loose}, {loose, inBeta}}));
    model.reset();
    auto relaunched = fixture.makeModel();
    relaunched->launch();
    ASSERT_TRUE(waitUntil([&] { return relaunched->lastScanDate() && !relaunched->isScanning(); }));
    EXPECT_TRUE(journal.pages().isEmpty());
}

} // namespace
} // namespace glimora
