// A capture held across time (an open sheet, a queued command, a favourite
// or tag given from a view drawn before, opening it, the grid's menu) while
// the model's own file work moves its file (a move, a rename, New Project
// with the capture, a rule move). Whenever the holder acts (before, during
// or after the work and its rescan), the file ends up once, where the later
// command put it, with its record, and no alert blames anyone else.

#include "library/library_view_model.h"
#include "model/capture_rule.h"
#include "model/container_appearance.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_files_settled.h"
#include "support/held_project_deletion.h"
#include "support/held_scans.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/inspector/inspector_tag_editor.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using Model = LibraryViewModel;

// Each holder has one branch in take(), which picks up the capture, and one in act(), which uses
// it. A value added here also needs a name and an entry in allCases().
enum class Holder { trashSheet, renameSheet, tagSheet, newProjectSheet, queuedCommand, favourite, tag, open, gridMenu };
enum class Mover { move, rename, newProject, ruleMove };
// When the holder acts: before the work is given, while its files move,
// once its outcome is applied while the rescan after it is held, or after
// that rescan has listed the result. The holder takes the capture before
// the work in every case but the first.
enum class When { before, duringWork, whileRescanHeld, afterRescan };

// One test parameter: who holds the capture, what moves its file, and at which point the holder
// acts.
struct Case {
    Holder holder;
    Mover mover;
    When when;
};

// The three name() overloads supply the parts of the test names. GoogleTest accepts only letters,
// digits and underscores there and needs each full name to be unique, so no two values of one enum
// may share a text.
const char *name(Holder holder)
{
    switch (holder) {
    case Holder::trashSheet: return "trash_sheet";
    case Holder::renameSheet: return "rename_sheet";
    case Holder::tagSheet: return "tag_sheet";
    case Holder::newProjectSheet: return "new_project_sheet";
    case Holder::queuedCommand: return "queued_move";
    case Holder::favourite: return "favourite";
    case Holder::tag: return "inspector_tag";
    case Holder::open: return "open";
    case Holder::gridMenu: return "grid_menu";
    }
    return "";
}

const char *name(Mover mover)
{
    switch (mover) {
    case Mover::move: return "move";
    case Mover::rename: return "rename";
    case Mover::newProject: return "new_project";
    case Mover::ruleMove: return "rule_move";
    }
    return "";
}

const char *name(When when)
{
    switch (when) {
    case When::before: return "before";
    case When::duringWork: return "during_work";
    case When::whileRescanHeld: return "during_rescan";
    case When::afterRescan: return "after_rescan";
    }
    return "";
}

// Builds the cross product minus the combinations that cannot occur. A holder gets 4 moments for a
// move and 3 for each of the other three movers, 13 in all. Nine holders make 117, and leaving out
// the rename sheet with a rename (3 cases) gives 114.
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Holder holder : {Holder::trashSheet, Holder::renameSheet, Holder::tagSheet, Holder::newProjectSheet,
                          Holder::queuedCommand, Holder::favourite, Holder::tag, Holder::open, Holder::gridMenu}) {
        for (Mover mover : {Mover::move, Mover::rename, Mover::newProject, Mover::ruleMove}) {
            // One rename sheet at a time: the rename that moves the file is it.
            if (holder == Holder::renameSheet && mover == Mover::rename)
                continue;
            for (When when : {When::before, When::duringWork, When::whileRescanHeld, When::afterRescan}) {
                // Only a move of captures has files moving on a thread of their own.
                if (when == When::duringWork && mover != Mover::move)
                    continue;
                cases.push_back({holder, mover, when});
            }
        }
    }
    return cases;
}

using test::HeldScans;
using test::isQuiet;

class RecordFollowsFile : public ::testing::TestWithParam<Case> {
protected:
    // Leaves a launched, idle model that lists two captures in Source, with the subject carrying a
    // note. That note is the marker by which the test later recognises the subject's record
    // wherever it ends up.
    void SetUp() override
    {
        for (const char *project : {"Dest", "Other"})
            fixture.addProject(QString::fromLatin1(project));
        subjectID = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Source"));
        companionID = fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Source"));
        fixture.setBeforeCaptureMove(heldMove.hook());
        fixture.storeCompletedSetup();
        test::allowStatistics(fixture.defaults());
        auto dependencies = fixture.dependencies();
        // Replaced before the model is built, so its scans run through the object that can hold
        // and release them.
        dependencies.scanFolder = scans.function();
        model = std::make_unique<Model>(dependencies);
        // Cleared before launch so that no stored rule moves the two captures during the first
        // scan.
        model->ruleStore().setRules({});
        model->launch();
        // A scan date is required as well as quiet, so the wait ends on a completed first scan and
        // not merely on a model that has nothing to do yet.
        ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model) && model->lastScanDate().has_value(); }));
        ASSERT_EQ(model->captures().size(), 2);
        model->metadata().setText(MetadataStore::TextField::notes, QStringLiteral("kept"), subjectID);
        expected = QStringLiteral("Source/a.png");
    }

    // Runs even when an assertion ended the test early, so anything still held is let go here
    // before the model is destroyed. The rule that a rule move may have added is cleared and the
    // empty list saved.
    void TearDown() override
    {
        heldMove.release();
        scans.release();
        model->ruleStore().setRules({});
        model->ruleStore().save();
    }

    // A capture's ID is its standardized full path, so a moved or renamed file has a new ID and
    // one taken earlier names the old place.
    QString idOf(const QString &relative) const
    {
        return Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(relative));
    }

    // The subject as the lists show it now.
    Capture listedSubject() const
    {
        const QString id = idOf(expected);
        for (const Capture &capture : model->captures())
            if (capture.id == id)
                return capture;
        ADD_FAILURE() << "the lists do not show " << expected.toStdString();
        return {};
    }

    // Keeps the trailing slash, so a file name can be appended directly: "Source/a.png" gives
    // "Source/". A file at the top of the library gives an empty string.
    QString folderOfExpected() const
    {
        const qsizetype slash = expected.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : expected.left(slash + 1);
    }
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is the name.
    QString nameOfExpected() const { return expected.mid(expected.lastIndexOf(QLatin1Char('/')) + 1); }

    // ---- The work that moves the file ----

    void startMover(Mover mover)
    {
        const Capture subject = listedSubject();
        switch (mover) {
        case Mover::move:
            // The subject comes before the companion, which lets the test body take the start of
            // the second file as the sign that the first has moved.
            ASSERT_TRUE(model->moveCaptures({subject.id, companionID}, QStringLiteral("Dest")));
            expected = QStringLiteral("Dest/") + nameOfExpected();
            break;
        case Mover::rename:
            model->setRenameText(QStringLiteral("moved"));
            model->setCaptureToRename(subject);
            model->commitRename();
            // Only the base name was typed, and the extension is kept: "Source/a.png" becomes
            // "Source/moved.png".
            expected = folderOfExpected() + QStringLiteral("moved.png");
            break;
        case Mover::newProject:
            ASSERT_EQ(model->createProject(QStringLiteral("Fresh"), ContainerAppearance(), subject), std::nullopt);
            expected = QStringLiteral("Fresh/") + nameOfExpected();
            break;
        case Mover::ruleMove: {
            CaptureRule rule;
            rule.id = QUuid::createUuid();
            rule.name = QStringLiteral("PNG");
            // Both captures are PNG files, so the rule takes the companion along with the subject.
            rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
            rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Dest"));
            ASSERT_EQ(model->applyRule(rule, CaptureRule::Scope::existingAndFuture, Date(), false), std::nullopt);
            expected = QStringLiteral("Dest/") + nameOfExpected();
            break;
        }
        }
    }

    // ---- What holds the capture ----

    void take(Holder holder)
    {
        held = listedSubject();
        switch (holder) {
        case Holder::trashSheet:
            model->requestTrash({held.id}, OrganiseVia::menu);
            break;
        case Holder::renameSheet:
            model->setRenameText(QStringLiteral("late"));
            model->setCaptureToRename(held);
            break;
        case Holder::tagSheet:
            model->setTagText(QString());
            model->setTagTargets({held.id});
            break;
        case Holder::newProjectSheet:
            model->setActiveModal(Model::Modal::newProject(held));
            // Relies on the modal set just above being active and carrying a capture, as both
            // optionals are dereferenced unchecked.
            sheetCapture = *model->activeModal()->moving();
            break;
        case Holder::tag:
            tagEditor = std::make_unique<TagEditor>(*model, held);
            break;
        case Holder::gridMenu:
            menu = std::make_unique<CaptureActionsMenu>(*model, held);
            break;
        // These holders have nothing to open; the copy in held is all they keep until act() uses
        // it.
        case Holder::queuedCommand:
        case Holder::favourite:
        case Holder::open:
            break;
        }
    }

    // Matches an item by its own text or by the title of its submenu, so "Move to Project" is
    // found either way. The first match wins.
    QAction *menuAction(QMenu &in, const QString &text)
    {
        for (QAction *action : in.actions()) {
            if (action->text() == text || (action->menu() && action->menu()->title() == text))
                return action;
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }

    // Carries out what take() prepared and records the wanted result in expected and the flags.
    // The new place is derived from the current expected, so changes add up: after a move to
    // "Dest/a.png", the rename sheet expects "Dest/late.png", and after a rename to
    // "Source/moved.png", the queued move expects "Other/moved.png".
    void act(Holder holder)
    {
        switch (holder) {
        case Holder::trashSheet:
            model->confirmTrash();
            trashed = true;
            break;
        case Holder::renameSheet:
            model->commitRename();
            expected = folderOfExpected() + QStringLiteral("late.png");
            break;
        case Holder::tagSheet:
            model->setTagText(QStringLiteral("late"));
            model->commitTags();
            wantedTag = true;
            break;
        case Holder::newProjectSheet:
            // The sheet's editor keeps the capture it was opened with (a
            // rule or project saved meanwhile closes the model's modal).
            ASSERT_EQ(model->createProject(QStringLiteral("Later"), ContainerAppearance(), sheetCapture), std::nullopt);
            expected = QStringLiteral("Later/") + nameOfExpected();
            break;
        case Holder::queuedCommand:
            model->moveCaptures({held.id}, QStringLiteral("Other"));
            expected = QStringLiteral("Other/") + nameOfExpected();
            break;
        case Holder::favourite:
            // This is a toggle on a capture that starts out unmarked, so it must run once per case
            // for the record to end up a favourite.
            model->toggleFavourite(held);
            wantedFavourite = true;
            break;
        case Holder::tag:
            QTest::keyClicks(tagEditor->field(), QStringLiteral("late"));
            QTest::keyClick(tagEditor->field(), Qt::Key_Return);
            wantedTag = true;
            break;
        case Holder::open:
            model->openCapture(held);
            wantedOpen = true;
            break;
        case Holder::gridMenu: {
            // Two commands in a row from one menu built for the old place: the favourite has to be
            // in the record that the following move carries to Other.
            menuAction(*menu, QStringLiteral("Add to Favorites"))->trigger();
            QMenu *moveMenu = menuAction(*menu, QStringLiteral("Move to Project"))->menu();
            menuAction(*moveMenu, QStringLiteral("Other"))->trigger();
            wantedFavourite = true;
            expected = QStringLiteral("Other/") + nameOfExpected();
            break;
        }
        }
    }

    test::LibraryFixture fixture;
    test::HeldProjectDeletion heldMove;
    HeldScans scans;
    std::unique_ptr<Model> model;
    // Stays the subject's original ID throughout, unlike expected, which follows the file.
    QString subjectID;
    QString companionID;
    // Where the subject is to be, relative to the library.
    QString expected;
    Capture held;
    Capture sheetCapture;
    // The editor and the menu are built on a reference to the model. Declared after it, they are
    // destroyed before it.
    std::unique_ptr<TagEditor> tagEditor;
    std::unique_ptr<CaptureActionsMenu> menu;
    // These flags are set by act() and read by the final checks. One left false is checked too: a
    // tag or favourite nobody asked for fails the test.
    bool trashed = false;
    bool wantedTag = false;
    bool wantedFavourite = false;
    bool wantedOpen = false;
};

TEST_P(RecordFollowsFile, record_follows_file)
{
    const Case &given = GetParam();
    if (given.when == When::before) {
        take(given.holder);
        act(given.holder);
        // The holder's own file work has to finish first, since startMover() looks the subject up
        // in the lists at its new place.
        ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model); }, 10000));
        // A trashed capture is no longer listed, so there is nothing left for the mover to take.
        if (!trashed)
            startMover(given.mover);
        heldMove.release();
    } else {
        take(given.holder);
        // Held before the work is given, so the rescan that follows it cannot slip past. The wait
        // below needs to find that rescan held.
        scans.hold();
        // Taken now because startMover() changes expected.
        const QString placeBefore = idOf(expected);
        startMover(given.mover);
        if (given.when == When::duringWork) {
            // The companion is in hand: the subject's file has moved.
            ASSERT_TRUE(test::waitUntil([&] { return heldMove.started() >= 2; }));
            act(given.holder);
        }
        // Needed whenever the mover is a move, not only when the holder acted during it: the move
        // cannot finish while its second file is held.
        heldMove.release();
        // Three things together mark the moment between outcome and rescan: the file has left its
        // old place, no move is in progress, and a scan has begun and is being held.
        ASSERT_TRUE(test::waitUntil(
            [&] { return !QFileInfo::exists(placeBefore) && !model->captureMoveProgress() && scans.isHolding(); },
            10000));
        if (given.when == When::whileRescanHeld) {
            // The lists show the file where it went before any rescan says so.
            EXPECT_TRUE(model->containsCaptureID(idOf(expected))) << expected.toStdString();
            act(given.holder);
        }
        scans.release();
        ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model); }, 10000));
        if (given.when == When::afterRescan)
            act(given.holder);
    }
    // Covers the work given last, which is the mover in the "before" cases and the holder in the
    // "after_rescan" cases.
    ASSERT_TRUE(test::waitUntil([&] { return isQuiet(*model); }, 10000));

    // Every file once, where the later command put it.
    QStringList files = test::captureFilesIn(fixture.libraryPath());
    const QString companion = QFileInfo(companionID).fileName();
    // Only the companion's name is checked, not its folder, because some movers take it along and
    // others leave it in Source.
    EXPECT_EQ(files.filter(companion).size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    files.removeIf([&](const QString &file) { return file.endsWith(companion); });
    // Comparing the whole list catches a lost file, a second copy and a wrong folder alike. A copy
    // left in Source beside "Dest/a.png", for example, makes two entries where one is expected.
    EXPECT_EQ(files, trashed ? QStringList() : QStringList{expected});

    // With its record, listed there.
    if (!trashed) {
        const QString id = idOf(expected);
        const CaptureMetadata record = model->metadata().metadataFor(id);
        EXPECT_EQ(record.notes, QStringLiteral("kept"));
        EXPECT_EQ(record.isFavorite, wantedFavourite);
        EXPECT_EQ(record.tags.contains(QStringLiteral("late")), wantedTag);
        EXPECT_TRUE(model->containsCaptureID(id)) << "listed at " << expected.toStdString();
        if (wantedOpen) {
            ASSERT_EQ(fixture.desktop().opened.size(), 1);
            // Opened before the work, the file is still at its original path. In the other cases
            // the held capture names the old path, yet the file must be opened where it is now.
            EXPECT_EQ(fixture.desktop().opened.first(), QUrl::fromLocalFile(given.when == When::before ? subjectID : id));
        }
    }
    // No record is left behind at a path the file left.
    for (auto it = model->metadata().entries().cbegin(); it != model->metadata().entries().cend(); ++it) {
        // The record at the expected place was checked above and is skipped. After a trash no
        // entry is skipped, so the note must be gone from every path.
        if (it.key() != idOf(expected) || trashed)
            EXPECT_NE(it->notes, QStringLiteral("kept")) << "record left at " << it.key().toStdString();
    }
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(record_follows_file, RecordFollowsFile, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // Joins the three parts into names such as "trash_sheet_move_before",
                             // which can be used to run a single case.
                             return std::string(name(info.param.holder)) + "_" + name(info.param.mover) + "_"
                                    + name(info.param.when);
                         });

} // namespace
} // namespace glimora
