// A capture held to act on later (a queued command, a sheet, a favourite,
// the inspector's tags) is its file, not the path it had. Another file
// comes to that path (the user's move or rename, another program's save)
// while or after the held file moves away; or the file the holder took
// there goes (deleted by another program, or by the app's own Trash). Every
// file ends where the commands given for it put it, with its own record;
// no command acts on a file the user did not give it for, and a holder
// whose file is gone says so.

#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/metadata_store.h"
#include "support/held_library.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "ui/inspector/inspector_tag_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using Model = LibraryViewModel;

enum class Holder {
    queuedTrash,
    queuedMove,
    queuedRename,
    trashSheet,
    renameSheet,
    tagSheet,
    newProjectSheet,
    favourite,
    inspectorTag
};
// How another file comes to a.png after the held one left it (Left), or
// how the file the holder took at a.png goes (Gone).
enum class Comer { userMove, userRename, otherSave, otherDelete, appTrash };

struct Case {
    Holder holder;
    Comer comer;
};

const char *name(Holder holder)
{
    switch (holder) {
    case Holder::queuedTrash: return "queued_trash";
    case Holder::queuedMove: return "queued_move";
    case Holder::queuedRename: return "queued_rename";
    case Holder::trashSheet: return "trash_sheet";
    case Holder::renameSheet: return "rename_sheet";
    case Holder::tagSheet: return "tag_sheet";
    case Holder::newProjectSheet: return "new_project_sheet";
    case Holder::favourite: return "favourite";
    case Holder::inspectorTag: return "inspector_tag";
    }
    return "";
}

const char *name(Comer comer)
{
    switch (comer) {
    case Comer::userMove: return "user_moves_another_there";
    case Comer::userRename: return "user_renames_another_there";
    case Comer::otherSave: return "another_program_saves_there";
    case Comer::otherDelete: return "taken_file_deleted_by_another_program";
    case Comer::appTrash: return "taken_file_trashed_by_the_app";
    }
    return "";
}

bool isQueued(Holder holder)
{
    return holder == Holder::queuedTrash || holder == Holder::queuedMove || holder == Holder::queuedRename;
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Holder holder : {Holder::queuedTrash, Holder::queuedMove, Holder::queuedRename, Holder::trashSheet,
                          Holder::renameSheet, Holder::tagSheet, Holder::newProjectSheet, Holder::favourite,
                          Holder::inspectorTag}) {
        for (Comer comer : {Comer::userMove, Comer::userRename, Comer::otherSave, Comer::otherDelete, Comer::appTrash}) {
            const bool gone = comer == Comer::otherDelete || comer == Comer::appTrash;
            // A queued command holds what the lists showed while files moved;
            // the file taken after the move is acted on at once.
            if (gone && isQueued(holder))
                continue;
            // One rename prompt and one Trash prompt at a time.
            if (holder == Holder::renameSheet && comer == Comer::userRename)
                continue;
            if (holder == Holder::trashSheet && comer == Comer::appTrash)
                continue;
            cases.push_back({holder, comer});
        }
    }
    return cases;
}

class HeldCapture : public ::testing::TestWithParam<Case>, protected test::HeldLibrary {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launchLibrary({"a.png", "Old/a.png", "b.png"}));
    }

    void TearDown() override
    {
        heldMove.release();
    }

    // The user's own commands that bring another file to a.png.
    void bringAnotherFile(Comer comer)
    {
        switch (comer) {
        case Comer::userMove:
            model->moveCaptures({idOf("Old/a.png")}, std::nullopt);
            comerNote = QStringLiteral("Old/a.png");
            break;
        case Comer::userRename:
            model->setRenameText(QStringLiteral("a"));
            model->setCaptureToRename(listed("b.png"));
            model->commitRename();
            comerNote = QStringLiteral("b.png");
            break;
        case Comer::otherSave: {
            QImage image(QSize(7, 7), QImage::Format_RGB32);
            image.fill(Qt::red);
            ASSERT_TRUE(image.save(subjectID, "PNG"));
            comerNote.clear();
            break;
        }
        case Comer::otherDelete:
        case Comer::appTrash:
            break;
        }
    }

    void take(Holder holder, const Capture &capture)
    {
        held = capture;
        switch (holder) {
        case Holder::queuedTrash:
            model->requestTrash({held.id}, OrganiseVia::menu);
            model->confirmTrash();
            break;
        case Holder::queuedMove:
            model->moveCaptures({held.id}, QStringLiteral("Other"));
            break;
        case Holder::queuedRename:
            model->setRenameText(QStringLiteral("renamed"));
            model->setCaptureToRename(held);
            model->commitRename();
            break;
        case Holder::trashSheet:
            model->requestTrash({held.id}, OrganiseVia::menu);
            break;
        case Holder::renameSheet:
            model->setRenameText(QStringLiteral("renamed"));
            model->setCaptureToRename(held);
            break;
        case Holder::tagSheet:
            model->setTagTargets({held.id});
            break;
        case Holder::newProjectSheet:
            model->setActiveModal(Model::Modal::newProject(held));
            sheetCapture = *model->activeModal()->moving();
            break;
        case Holder::inspectorTag:
            tagEditor = std::make_unique<TagEditor>(*model, held);
            break;
        case Holder::favourite:
            break;
        }
    }

    // What the holder does with the held capture; where it puts the subject.
    QString act(Holder holder)
    {
        switch (holder) {
        case Holder::queuedTrash:
        case Holder::trashSheet:
            model->confirmTrash();
            return {};
        case Holder::queuedMove:
            return QStringLiteral("Other/a.png");
        case Holder::queuedRename:
            return QStringLiteral("Work/renamed.png");
        case Holder::renameSheet:
            model->commitRename();
            return QStringLiteral("Work/renamed.png");
        case Holder::tagSheet:
            model->setTagText(QStringLiteral("late"));
            model->commitTags();
            break;
        case Holder::newProjectSheet:
            createRefusal = model->createProject(QStringLiteral("Later"), ContainerAppearance(), sheetCapture);
            return QStringLiteral("Later/a.png");
        case Holder::favourite:
            model->toggleFavourite(held);
            break;
        case Holder::inspectorTag:
            QTest::keyClicks(tagEditor->field(), QStringLiteral("late"));
            QTest::keyClick(tagEditor->field(), Qt::Key_Return);
            break;
        }
        return QStringLiteral("Work/a.png");
    }

    Capture held;
    Capture sheetCapture;
    std::unique_ptr<TagEditor> tagEditor;
    // The note of the file that came to a.png (none: a new file).
    QString comerNote;
    std::optional<QString> createRefusal;
};

TEST_P(HeldCapture, held_capture_is_its_file)
{
    const Case &given = GetParam();
    const bool gone = given.comer == Comer::otherDelete || given.comer == Comer::appTrash;
    ASSERT_TRUE(model->moveCaptures({subjectID, companionID}, QStringLiteral("Work")));
    // The subject has moved; the companion is held.
    ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(subjectID) && heldMove.started() >= 2; }));
    QStringList expected{QStringLiteral("Work/c.png"), QStringLiteral("Old/a.png"), QStringLiteral("b.png")};
    QString subjectPlace;

    if (!gone) {
        // The holder takes the subject as the lists show it while its move
        // runs; another file comes to its old path, by a command given
        // before the holder's or by another program.
        const Capture subject = listed("a.png");
        if (isQueued(given.holder)) {
            bringAnotherFile(given.comer);
            take(given.holder, subject);
        } else {
            take(given.holder, subject);
            bringAnotherFile(given.comer);
        }
        heldMove.release();
        ASSERT_TRUE(quiet());
        if (given.comer == Comer::otherSave)
            EXPECT_TRUE(model->containsCaptureID(subjectID)) << "the saved file is listed";
        subjectPlace = act(given.holder);
        ASSERT_TRUE(quiet());
        // The file that came stays at a.png with its own record.
        if (given.comer == Comer::userMove)
            expected.removeAll(QStringLiteral("Old/a.png"));
        if (given.comer == Comer::userRename)
            expected.removeAll(QStringLiteral("b.png"));
        expected.append(QStringLiteral("a.png"));
        const CaptureMetadata comer = model->metadata().metadataFor(subjectID);
        EXPECT_EQ(comer.notes, comerNote);
        EXPECT_FALSE(comer.isFavorite);
        EXPECT_FALSE(comer.tags.contains(QStringLiteral("late")));
        EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
        EXPECT_EQ(createRefusal, std::nullopt);
    } else {
        // The subject settles in Work; another program saves a new a.png,
        // listed; the holder takes that one, which then goes.
        heldMove.release();
        ASSERT_TRUE(quiet());
        bringAnotherFile(Comer::otherSave);
        model->rescanLibrary(ScanTrigger::manual);
        ASSERT_TRUE(quiet());
        take(given.holder, listed("a.png"));
        if (given.comer == Comer::otherDelete) {
            ASSERT_TRUE(QFile::remove(subjectID));
            model->rescanLibrary(ScanTrigger::manual);
        } else {
            model->requestTrash({subjectID}, OrganiseVia::menu);
            model->confirmTrash();
        }
        ASSERT_TRUE(quiet());
        ASSERT_FALSE(model->containsCaptureID(subjectID));
        model->setErrorMessage(std::nullopt);
        act(given.holder);
        ASSERT_TRUE(quiet());
        // Nothing else is touched; the holder says its file is gone.
        subjectPlace = QStringLiteral("Work/a.png");
        const QString missing
            = QStringLiteral("“a.png” can no longer be found. It may have been moved or deleted outside Glimora Pro.");
        EXPECT_EQ(given.holder == Holder::newProjectSheet ? createRefusal : model->errorMessage(), missing);
        EXPECT_FALSE(QFileInfo::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("Later"))))
            << "nothing is made for a capture that is gone";
    }

    // The subject is where its own commands put it, with its own record.
    if (!subjectPlace.isEmpty())
        expected.append(subjectPlace);
    expected.sort();
    EXPECT_EQ(test::captureFilesIn(fixture.libraryPath()), expected);
    if (!subjectPlace.isEmpty()) {
        const QString id = idOf(subjectPlace);
        EXPECT_TRUE(model->containsCaptureID(id)) << "listed at " << subjectPlace.toStdString();
        const CaptureMetadata record = model->metadata().metadataFor(id);
        EXPECT_EQ(record.notes, QStringLiteral("a.png"));
        const bool acted = !gone;
        EXPECT_EQ(record.isFavorite, acted && given.holder == Holder::favourite);
        EXPECT_EQ(record.tags.contains(QStringLiteral("late")),
                  acted && (given.holder == Holder::tagSheet || given.holder == Holder::inspectorTag));
    }
}

INSTANTIATE_TEST_SUITE_P(held_capture_is_its_file, HeldCapture, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(name(info.param.holder)) + "_" + name(info.param.comer);
                         });

} // namespace
} // namespace glimora
