// A command given for a capture whose file another program then deleted
// (the app never moved anything from its path) says the file can no longer
// be found, and makes or records nothing for it: whether it acts at once or
// waited behind file work under way.

#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/held_project_deletion.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace glimora {
namespace {

using Model = LibraryViewModel;

enum class Command { trash, rename, tag, newProject, favourite, moveToProject, addToCollection };
enum class When { atOnce, queued };

struct Case {
    Command command;
    When when;
};

const char *name(Command command)
{
    switch (command) {
    case Command::trash: return "trash";
    case Command::rename: return "rename";
    case Command::tag: return "add_tag";
    case Command::newProject: return "new_project";
    case Command::favourite: return "favourite";
    case Command::moveToProject: return "move_to_project";
    case Command::addToCollection: return "add_to_collection";
    }
    return "";
}

// What the statistics count for the command's failure, where the command
// has one: those that act on the file, which is what is missing (a new
// project's is the move of its capture into it).
std::optional<AnalyticsErrorOrganiseCode> failureCode(Command command)
{
    switch (command) {
    case Command::trash: return AnalyticsErrorOrganiseCode::recycleFailed;
    case Command::rename: return AnalyticsErrorOrganiseCode::renameFailed;
    case Command::newProject:
    case Command::moveToProject: return AnalyticsErrorOrganiseCode::moveFailed;
    default: return std::nullopt;
    }
}

// Only commands on files wait behind file work; records change at once.
bool waitsBehindFileWork(Command command)
{
    return command == Command::trash || command == Command::rename || command == Command::newProject
           || command == Command::moveToProject;
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Command command : {Command::trash, Command::rename, Command::tag, Command::newProject, Command::favourite,
                            Command::moveToProject, Command::addToCollection}) {
        cases.push_back({command, When::atOnce});
        if (waitsBehindFileWork(command))
            cases.push_back({command, When::queued});
    }
    return cases;
}

class GoneCapture : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        fixture.addProject(QStringLiteral("Work"));
        subjectID = fixture.addCapture(QStringLiteral("a.png"));
        fixture.addCapture(QStringLiteral("b.png"));
        for (const char *name : {"w1.png", "w2.png"})
            movingIDs.append(fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Source")));
        fixture.setBeforeCaptureMove(heldMove.hook());
        fixture.storeCompletedSetup();
        test::allowStatistics(fixture.defaults());
        model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(test::waitUntil([&] { return test::isQuiet(*model) && model->lastScanDate().has_value(); }));
        ASSERT_TRUE(model->containsCaptureID(subjectID));
        keep = model->collectionStore().createCollection(QStringLiteral("Keep"), ContainerAppearance()).id;
        for (const Capture &capture : model->captures())
            if (capture.id == subjectID)
                subject = capture;
    }

    void TearDown() override { heldMove.release(); }

    bool quiet() { return test::waitUntil([&] { return test::isQuiet(*model); }, 10000); }

    // What the user opens for the subject before it goes (a sheet), if anything.
    void open(Command command)
    {
        switch (command) {
        case Command::trash:
            model->requestTrashOf({subject}, OrganiseVia::menu);
            break;
        case Command::rename:
            model->setRenameText(QStringLiteral("renamed"));
            model->setCaptureToRename(subject);
            break;
        case Command::tag:
            model->requestTags({subject});
            break;
        case Command::newProject:
            model->setActiveModal(Model::Modal::newProject(subject));
            break;
        case Command::favourite:
        case Command::moveToProject:
        case Command::addToCollection:
            break;
        }
    }

    // The user confirms or gives the command.
    void act(Command command)
    {
        switch (command) {
        case Command::trash:
            model->confirmTrash();
            break;
        case Command::rename:
            model->commitRename();
            break;
        case Command::tag:
            model->setTagText(QStringLiteral("late"));
            model->commitTags();
            break;
        case Command::newProject:
            refusal = model->createProject(QStringLiteral("Later"), ContainerAppearance(), *model->activeModal()->moving());
            break;
        case Command::favourite:
            model->toggleFavourite(subject);
            break;
        case Command::moveToProject:
            model->moveHeldCaptures({subject}, QStringLiteral("Work"));
            break;
        case Command::addToCollection:
            model->toggleMembershipOf({subject}, keep);
            break;
        }
    }

    void deleteSubjectElsewhere()
    {
        ASSERT_TRUE(QFile::remove(subjectID));
        model->rescanLibrary(ScanTrigger::manual);
    }

    test::LibraryFixture fixture;
    test::HeldProjectDeletion heldMove;
    std::unique_ptr<Model> model;
    QString subjectID;
    QStringList movingIDs;
    Capture subject;
    QUuid keep;
    std::optional<QString> refusal;
};

TEST_P(GoneCapture, a_gone_capture_is_said)
{
    const Case &given = GetParam();
    const QString missing
        = QStringLiteral("“a.png” can no longer be found. It may have been moved or deleted outside Glimora Pro.");
    open(given.command);

    if (given.when == When::atOnce) {
        deleteSubjectElsewhere();
        ASSERT_TRUE(quiet());
        ASSERT_FALSE(model->containsCaptureID(subjectID));
        act(given.command);
    } else {
        // Files move meanwhile: the command waits, and the subject goes
        // before the rescan after that work lists the library again.
        ASSERT_TRUE(model->moveCaptures(movingIDs, QStringLiteral("Work")));
        ASSERT_TRUE(test::waitUntil([&] { return heldMove.started() >= 2; }));
        act(given.command);
        ASSERT_TRUE(QFile::remove(subjectID));
        heldMove.release();
    }
    ASSERT_TRUE(quiet());

    // Said, in the sheet (New Project confirmed at once) or as the alert.
    const bool saidInSheet = given.command == Command::newProject && given.when == When::atOnce;
    EXPECT_EQ(saidInSheet ? refusal : model->errorMessage(), missing);
    if (const std::optional<AnalyticsErrorOrganiseCode> code = failureCode(given.command)) {
        EXPECT_EQ(test::recordedCount(*model, AnalyticsEvent::errorShown(AnalyticsError::organise(*code))), 1)
            << "counted as the command's failure";
    }
    // Nothing is made or recorded for it, and nothing else is touched.
    EXPECT_FALSE(QFileInfo::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("Later"))));
    EXPECT_FALSE(model->metadata().entries().contains(subjectID));
    const std::optional<CaptureCollection> collection = model->collectionStore().collectionWithID(keep);
    ASSERT_TRUE(collection.has_value());
    EXPECT_TRUE(collection->members.isEmpty());
    QStringList expected{QStringLiteral("b.png")};
    for (const char *moving : {"w1.png", "w2.png"})
        expected.append(QString::fromLatin1(given.when == When::queued ? "Work/" : "Source/") + QString::fromLatin1(moving));
    expected.sort();
    EXPECT_EQ(test::captureFilesIn(fixture.libraryPath()), expected);
}

INSTANTIATE_TEST_SUITE_P(a_gone_capture_is_said, GoneCapture, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(name(info.param.command)) + "_"
                                    + (info.param.when == When::atOnce ? "at_once" : "queued");
                         });

} // namespace
} // namespace glimora
