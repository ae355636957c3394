// File commands given while other file work is held half-way: each takes
// effect as if the one before had finished, every file is found exactly
// once, and its record and memberships follow it.

#include "library/library_view_model.h"
#include "model/capture_rule.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_files_settled.h"
#include "support/held_project_deletion.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace glimora {
namespace {

using Model = LibraryViewModel;
using test::LibraryFixture;

enum class First { move, deleteKeeping, deleteTrashing };
// What is asked for while b.png is held. Some name b.png alone, the deletions name the project,
// and the rule, the rescan and the quit concern the whole library.
enum class Second { move, deleteKeeping, deleteTrashing, trash, rename, rule, rescan, quit };

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct Pair {
    const char *name;
    First first;
    Second second;
    // Where a.png, b.png and c.png (all in the project "Source") are in the
    // end, relative to the library folder; the others went to the Trash.
    QStringList expected;
};

// GoogleTest prints a failing parameter through this operator; without it the row would appear as
// raw bytes.
std::ostream &operator<<(std::ostream &out, const Pair &pair)
{
    return out << pair.name;
}

// The first command moves a.png and then holds before b.png; the second
// comes meanwhile. It names b.png as the lists showed it then.
const Pair pairs[] = {
    {"move_then_move", First::move, Second::move, {"Dest/a.png", "Other/b.png", "Dest/c.png"}},
    {"move_then_delete_source_keeping", First::move, Second::deleteKeeping, {"Dest/a.png", "Dest/b.png", "Dest/c.png"}},
    {"move_then_delete_source_trashing", First::move, Second::deleteTrashing, {"Dest/a.png", "Dest/b.png", "Dest/c.png"}},
    {"move_then_trash", First::move, Second::trash, {"Dest/a.png", "Dest/c.png"}},
    {"move_then_rename", First::move, Second::rename, {"Dest/a.png", "Dest/renamed.png", "Dest/c.png"}},
    {"move_then_rule", First::move, Second::rule, {"Other/a.png", "Other/b.png", "Other/c.png"}},
    {"move_then_rescan", First::move, Second::rescan, {"Dest/a.png", "Dest/b.png", "Dest/c.png"}},
    {"move_then_quit", First::move, Second::quit, {"Dest/a.png", "Dest/b.png", "Source/c.png"}},
    {"keeping_then_move", First::deleteKeeping, Second::move, {"a.png", "Other/b.png", "c.png"}},
    {"keeping_then_delete_again", First::deleteKeeping, Second::deleteKeeping, {"a.png", "b.png", "c.png"}},
    {"keeping_then_delete_trashing", First::deleteKeeping, Second::deleteTrashing, {"a.png", "b.png", "c.png"}},
    {"keeping_then_trash", First::deleteKeeping, Second::trash, {"a.png", "c.png"}},
    {"keeping_then_rename", First::deleteKeeping, Second::rename, {"a.png", "renamed.png", "c.png"}},
    {"keeping_then_rule", First::deleteKeeping, Second::rule, {"Other/a.png", "Other/b.png", "Other/c.png"}},
    {"keeping_then_rescan", First::deleteKeeping, Second::rescan, {"a.png", "b.png", "c.png"}},
    {"keeping_then_quit", First::deleteKeeping, Second::quit, {"a.png", "b.png", "Source/c.png"}},
    {"trashing_then_move", First::deleteTrashing, Second::move, {}},
    {"trashing_then_delete_keeping", First::deleteTrashing, Second::deleteKeeping, {}},
    {"trashing_then_trash", First::deleteTrashing, Second::trash, {}},
    {"trashing_then_rename", First::deleteTrashing, Second::rename, {}},
    {"trashing_then_rule", First::deleteTrashing, Second::rule, {}},
    {"trashing_then_rescan", First::deleteTrashing, Second::rescan, {}},
    {"trashing_then_quit", First::deleteTrashing, Second::quit, {"Source/c.png"}},
};

class FileCommandPairs : public ::testing::TestWithParam<Pair> {};

// Returns a copy, so the caller can still name the project after the model has dropped it from its
// list. An unknown name records a failure but does not stop the test, which then goes on with an
// empty project.
Project projectNamed(const Model &model, const QString &name)
{
    for (const Project &project : model.projects()) {
        if (project.name == name)
            return project;
    }
    ADD_FAILURE() << "no project " << name.toStdString();
    return {};
}

using test::isQuiet;

// Each row starts the first command, waits for the hold, gives the second, releases the hold and
// waits for quiet. Only then are the files on disk, their records and memberships, and the model's
// lists compared with the row.
TEST_P(FileCommandPairs, EachTakesEffectAfterTheOneBefore)
{
    const Pair &pair = GetParam();
    LibraryFixture fixture;
    QStringList ids;
    // The order matters: ids[0] is watched as the file that has gone, and ids[1] is the one the
    // second command names. The ids are the files' full paths, so they go stale once the files
    // move.
    for (const char *name : {"a.png", "b.png", "c.png"})
        ids.append(fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Source")));
    fixture.addProject(QStringLiteral("Dest"));
    fixture.addProject(QStringLiteral("Other"));
    // One gate serves both hooks, so its count of started files reads the same whether the first
    // command moves captures or deletes a project. Declared before the model, it also outlives it.
    test::HeldProjectDeletion held;
    fixture.setBeforeCaptureMove(held.hook());
    fixture.setBeforeDeletionMove(held.hook());
    auto model = test::openScannedLibrary(fixture);
    ASSERT_EQ(model->captures().size(), 3);

    // The rule file is the process's: nothing is left for later tests.
    struct ClearedRules {
        RuleStore &store;
        // A destructor does this because a failed ASSERT returns from the test early. Being
        // declared after the model, it runs while the store it refers to still exists.
        ~ClearedRules()
        {
            store.setRules({});
            store.save();
        }
    } cleared{model->ruleStore()};
    // The random name cannot clash with another collection. This copy is from before the captures
    // were added, so later only its id is used.
    const CaptureCollection collection = model->collectionStore().createCollection(
        QUuid::createUuid().toString(QUuid::WithoutBraces), ContainerAppearance());
    model->collectionStore().addCaptures(model->captures(), collection.id);
    for (const QString &id : ids) {
        model->metadata().addTag(QStringLiteral("paper"), id);
        model->metadata().setFavorite(true, id);
    }
    const QString b = ids[1];
    // Copied before the first command starts, so the rename is given b.png with its old path, as a
    // sheet opened earlier would.
    const Capture bAsListed = [&] {
        for (const Capture &capture : model->captures())
            if (capture.id == b)
                return capture;
        return Capture();
    }();
    const Project source = projectNamed(*model, QStringLiteral("Source"));

    switch (pair.first) {
    case First::move:
        ASSERT_TRUE(model->moveCaptures(ids, QStringLiteral("Dest")));
        break;
    case First::deleteKeeping:
        model->deleteProjectKeepingCaptures(source);
        break;
    case First::deleteTrashing:
        model->deleteProjectTrashingCaptures(source);
        break;
    }
    // a.png has gone and the work holds before b.png: b.png has reached
    // the hold (the work may do more after a file moved before it does).
    ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(ids[0]) && held.started() >= 2; }));

    switch (pair.second) {
    case Second::move:
        // The path given is still the one in Source. In move_then_move b.png first reaches Dest
        // and is then taken on to Other, while a.png and c.png stay in Dest.
        EXPECT_TRUE(model->moveCaptures({b}, QStringLiteral("Other")));
        break;
    case Second::deleteKeeping:
        // After a move, Source has no captures left to keep, so all three stay in Dest. After an
        // earlier deletion the project is already gone, and asking again must change nothing.
        model->deleteProjectKeepingCaptures(source);
        break;
    case Second::deleteTrashing:
        // Only what is still in Source when its turn comes may be trashed: after a move or a
        // keeping deletion that is nothing, and all three files remain.
        model->deleteProjectTrashingCaptures(source);
        break;
    case Second::trash:
        model->requestTrash({b}, OrganiseVia::menu);
        model->confirmTrash();
        break;
    case Second::rename:
        // The text has no extension; the expected renamed.png keeps the file's own.
        model->setRenameText(QStringLiteral("renamed"));
        model->setCaptureToRename(bAsListed);
        model->commitRename();
        break;
    case Second::rule: {
        CaptureRule rule;
        rule.id = QUuid::createUuid();
        rule.name = QStringLiteral("PNG");
        // All three files match, so even a.png, already moved by the first command, must end in
        // Other.
        rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
        rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Other"));
        EXPECT_EQ(model->applyRule(rule, CaptureRule::Scope::existingAndFuture, Date(), false), std::nullopt);
        break;
    }
    case Second::rescan:
        model->rescanLibrary(ScanTrigger::manual);
        break;
    case Second::quit: {
        // The quit lets the file in hand (b.png) finish and stops there.
        std::thread releasing([&] {
            // The release comes from another thread because this one is busy inside
            // prepareForTermination. Released before the quit began, c.png could be moved too, but
            // the row expects it still in Source.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            held.release();
        });
        model->prepareForTermination();
        releasing.join();
        break;
    }
    }
    // For most rows this is the release that lets b.png go on; after a quit it is a repeat.
    held.release();
    ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model); }, 10000));

    // The table is written in a, b, c order, but the comparison needs sorted lists: "a.png",
    // "Other/b.png", "c.png" becomes "Other/b.png", "a.png", "c.png", as capitals sort first.
    // Comparing whole lists also catches a file left in two places.
    const QStringList expected = [&] {
        QStringList sorted = pair.expected;
        sorted.sort();
        return sorted;
    }();
    EXPECT_EQ(test::captureFilesIn(fixture.libraryPath()), expected);

    const QDir library(fixture.libraryPath());
    QSet<QString> present;
    for (const QString &relative : expected) {
        const QString id = Capture::standardizedPath(library.filePath(relative));
        present.insert(id);
        // Records are looked up by path, so the tag and favourite set on the old path must now be
        // found under the new one.
        const CaptureMetadata record = model->metadata().metadataFor(id);
        EXPECT_EQ(record.tags, QStringList{QStringLiteral("paper")}) << relative.toStdString();
        EXPECT_TRUE(record.isFavorite) << relative.toStdString();
        const auto stored = model->collectionStore().collectionWithID(collection.id);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(std::any_of(stored->members.cbegin(), stored->members.cend(),
                                [&](const auto &member) { return member.path == id; }))
            << relative.toStdString() << " keeps its membership";
    }
    // No record stays at a path the app emptied itself.
    for (const QString &id : ids) {
        // An old path may still be in use: after keeping_then_quit c.png never left Source, so its
        // record rightly stays, while those at the old paths of a.png and b.png must be gone.
        if (!present.contains(id)) {
            EXPECT_FALSE(model->metadata().entries().contains(id)) << id.toStdString();
        }
    }
    if (pair.second != Second::quit) {
        ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model); }, 10000));
        QStringList listed;
        for (const Capture &capture : model->captures())
            listed.append(library.relativeFilePath(capture.id));
        listed.sort();
        EXPECT_EQ(listed, expected) << "the lists show each file where it is";
    }
    // No row may end in an alert, even where the second command's target is already in the Trash,
    // as in trashing_then_rename.
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(file_work_in_any_order, FileCommandPairs, ::testing::ValuesIn(pairs),
                         [](const ::testing::TestParamInfo<Pair> &info) { return std::string(info.param.name); });

} // namespace
} // namespace glimora
