// Collection memberships follow their files through a run that ended before
// the collections were saved (a kill): files that took each other's names,
// chains of renames and moves, a save in between, members written by an
// older version. At the next launch every collection holds exactly the
// files it held, wherever they went.

#include "foundation/json.h"
#include "library/library_view_model.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/file_move_journal.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/stored_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using test::clearStoredState;
using test::fileBytes;
using test::writeFileBytes;

// What the user does in the run that is killed.
struct Step {
    enum class Kind { rename, move, saveCollections } kind;
    QString capture; // a path relative to the library folder
    QString target;  // the new name (without extension) or the project
};

Step renamed(const char *capture, const char *name)
{
    return {Step::Kind::rename, QString::fromUtf8(capture), QString::fromUtf8(name)};
}

Step moved(const char *capture, const char *project)
{
    return {Step::Kind::move, QString::fromUtf8(capture), QString::fromUtf8(project)};
}

Step collectionsSaved()
{
    return {Step::Kind::saveCollections, {}, {}};
}

class KilledRun {
public:
    explicit KilledRun(bool membersOfAnOlderVersion)
    {
        clearStoredState();
        fixture.storeCompletedSetup();
        fixture.addProject(QStringLiteral("Work"));
        // Files of three sizes, so that a size alone never tells them apart
        // from each other's names.
        for (const auto &[name, size] : {std::pair{"a", QSize(4, 3)}, {"b", QSize(5, 3)}, {"c", QSize(6, 3)}})
            fixture.addCapture(QString::fromLatin1(name) + QStringLiteral(".png"), {}, size);

        // One collection per file, made and saved in a run that quit.
        launch();
        for (const char *name : {"a", "b", "c"}) {
            const QString id = at(QString::fromLatin1(name) + QStringLiteral(".png"));
            EXPECT_EQ(model->createCollection(QStringLiteral("Holds ") + QString::fromLatin1(name), {}, {id}),
                      std::nullopt);
            for (const CaptureCollection &collection : model->collectionStore().collections()) {
                if (collection.name.endsWith(QString::fromLatin1(name)))
                    collectionOf.insert(QString::fromLatin1(name), collection.id);
            }
            inodeHeldBy.insert(QString::fromLatin1(name), FileIdentity::of(id)->inode);
        }
        model->prepareForTermination();
        model.reset();
        if (membersOfAnOlderVersion)
            stripCreationDates();
    }

    ~KilledRun()
    {
        model.reset();
        clearStoredState();
    }

    QString at(const QString &relative) const { return Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(relative)); }

    void launch()
    {
        model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }, 20000));
        // Nothing reaches the file but what a step saves.
        model->collectionStore().setSaveDelay(3'600'000);
    }

    void run(const Step &step)
    {
        switch (step.kind) {
        case Step::Kind::saveCollections:
            model->collectionStore().save();
            return;
        case Step::Kind::rename: {
            const QList<Capture> listed = model->presentCaptures(QStringList{at(step.capture)});
            ASSERT_EQ(listed.size(), 1) << step.capture.toStdString();
            model->setRenameText(step.target);
            model->setCaptureToRename(listed.front());
            model->commitRename();
            break;
        }
        case Step::Kind::move:
            ASSERT_TRUE(model->moveCaptures({at(step.capture)}, step.target));
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return !model->captureMoveProgress() && !model->isScanning(); }, 20000));
        ASSERT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    }

    // Ends the run as a kill does: the collections file stays as it is on disk.
    void kill()
    {
        const QByteArray onDisk = fileBytes(CollectionStore::defaultFileURL());
        model.reset();
        ASSERT_TRUE(writeFileBytes(CollectionStore::defaultFileURL(), onDisk));
    }

    // The files each collection holds after the relaunch, by inode.
    QSet<quint64> inodesIn(const QString &name) const
    {
        QSet<quint64> inodes;
        const auto collection = model->collectionStore().collectionWithID(collectionOf.value(name));
        if (!collection)
            return inodes;
        for (const Capture &capture : model->capturesInCollection(*collection)) {
            if (const auto identity = FileIdentity::of(capture.id))
                inodes.insert(identity->inode);
        }
        return inodes;
    }

    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    QHash<QString, QUuid> collectionOf;
    QHash<QString, quint64> inodeHeldBy;

private:
    // The members as a version that knew only the file identifier and size
    // wrote them.
    static void stripCreationDates()
    {
        Json root = json::parse(fileBytes(CollectionStore::defaultFileURL()));
        for (Json &collection : root["collections"]) {
            for (Json &member : collection["members"])
                member.erase("fileCreatedAt");
        }
        ASSERT_TRUE(writeFileBytes(CollectionStore::defaultFileURL(), json::encodePretty(root)));
    }

};

struct KillCase {
    const char *name;
    QList<Step> steps;
};

const KillCase killCases[] = {
    {"two files swap names", {renamed("a.png", "x"), renamed("b.png", "a"), renamed("x.png", "b")}},
    {"three files rotate names",
     {renamed("a.png", "x"), renamed("b.png", "a"), renamed("c.png", "b"), renamed("x.png", "c")}},
    {"a chain of renames", {renamed("a.png", "left"), renamed("c.png", "a")}},
    {"a chain through a project", {moved("a.png", "Work"), renamed("c.png", "a")}},
    {"a move into the path a file left", {renamed("a.png", "left"), moved("b.png", "Work"), renamed("c.png", "b")}},
    {"a save between the swaps",
     {renamed("a.png", "x"), renamed("b.png", "a"), collectionsSaved(), renamed("x.png", "z"), renamed("a.png", "y")}},
};

// Killed after each step of each case, the next launch finds every
// collection holding exactly the file it held, under whatever name.
TEST(memberships_through_a_kill, EveryCollectionKeepsItsOwnFileWhereverTheRunLeftIt)
{
    for (const bool older : {false, true}) {
        for (const KillCase &killCase : killCases) {
            for (qsizetype killedAfter = 1; killedAfter <= killCase.steps.size(); ++killedAfter) {
                SCOPED_TRACE(testing::Message() << killCase.name << ", killed after step " << killedAfter
                                                << (older ? ", members of an older version" : ""));
                KilledRun run(older);
                run.launch();
                for (qsizetype step = 0; step < killedAfter; ++step)
                    run.run(killCase.steps.at(step));
                run.kill();

                run.launch();
                for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
                    EXPECT_EQ(run.inodesIn(name), QSet<quint64>{run.inodeHeldBy.value(name)}) << "collection of " << name.toStdString();
            }
        }
    }
}

} // namespace
} // namespace glimora
