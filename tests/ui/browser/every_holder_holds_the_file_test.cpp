// What the user starts on a capture and finishes later (a context menu
// opened on it, a drag of it) holds that capture's file. Meanwhile another
// file comes to its path: the app's move of the capture is under way and
// the user moves another a.png into the library folder behind it, another
// program renames it away and another file to its name, or the user swaps
// two names in the app. The holder then acts on the file where the app's
// own work took it, never on the file now at its old path; a file another
// program took away is gone, and the holder says so.

#include "app/sidebar/sidebar_view.h"
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/held_library.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit_test_support.h"
#include "ui/organise/collections/collections_overview_content.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using Model = LibraryViewModel;

enum class Holder { menuTrash, menuMove, menuTag, menuFavouriteOfTwo, menuCollection, menuRename, dragToProject, dragToCollection };
// How another file comes to a.png after the holder took the capture there.
enum class Comer { appMoveUnderway, otherProgramRename, appSwap };

struct Case {
    Holder holder;
    Comer comer;
};

const char *name(Holder holder)
{
    switch (holder) {
    case Holder::menuTrash: return "menu_trash";
    case Holder::menuMove: return "menu_move_to_project";
    case Holder::menuTag: return "menu_add_tag";
    case Holder::menuFavouriteOfTwo: return "menu_favourite_of_two";
    case Holder::menuCollection: return "menu_add_to_collection";
    case Holder::menuRename: return "menu_rename";
    case Holder::dragToProject: return "drag_to_sidebar_project";
    case Holder::dragToCollection: return "drag_to_collection_card";
    }
    return "";
}

const char *name(Comer comer)
{
    switch (comer) {
    case Comer::appMoveUnderway: return "while_its_move_runs_another_moved_there";
    case Comer::otherProgramRename: return "another_program_renames";
    case Comer::appSwap: return "user_swaps_names";
    }
    return "";
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Holder holder : {Holder::menuTrash, Holder::menuMove, Holder::menuTag, Holder::menuFavouriteOfTwo,
                          Holder::menuCollection, Holder::menuRename, Holder::dragToProject, Holder::dragToCollection})
        for (Comer comer : {Comer::appMoveUnderway, Comer::otherProgramRename, Comer::appSwap})
            cases.push_back({holder, comer});
    return cases;
}

bool isMenu(Holder holder)
{
    return holder != Holder::dragToProject && holder != Holder::dragToCollection;
}

QAction *itemNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text || (action->menu() && action->menu()->title() == text))
            return action;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

// Delivers a drag's data to `target` as the window system would.
bool drop(QWidget &target, const QPointF &at, const QMimeData &data)
{
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

class EveryHolder : public ::testing::TestWithParam<Case>, protected test::HeldLibrary {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launchLibrary({"a.png", "Old/a.png", "b.png", "c.png"}));
        keep = model->collectionStore().createCollection(QStringLiteral("Keep"), ContainerAppearance()).id;

        list = std::make_unique<CaptureListView>(*model);
        list->resize(900, 400);
        list->setCaptures(model->captures());
        list->show();
    }

    void TearDown() override { heldMove.release(); }


    QPoint rowCentre(const QString &id) const
    {
        const int row = list->itemModel().rowOf(id);
        EXPECT_GE(row, 0);
        return list->visualRect(list->itemModel().index(row, CaptureItemModel::projectColumn)).center();
    }

    // What the user does first: opens the list's context menu on the
    // subject (with the companion selected too for the favourite of two),
    // or starts dragging it.
    void take(Holder holder)
    {
        if (!isMenu(holder)) {
            dragged = CaptureDrag::mimeData(CaptureDrag::draggedCaptures(*model, listed("a.png")));
            return;
        }
        if (holder == Holder::menuFavouriteOfTwo) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(subjectID));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(companionID));
            ASSERT_EQ(model->selectedCaptureIDs().size(), 2);
        }
        const QPoint at = rowCentre(subjectID);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        menu = list->findChild<CaptureActionsMenu *>();
        ASSERT_NE(menu, nullptr);
    }

    // How another file comes to a.png; the subject's place afterwards.
    QString bringAnotherFile(Comer comer)
    {
        switch (comer) {
        case Comer::appMoveUnderway:
            // Queued behind the subject's move, which then finishes.
            model->moveCaptures(QStringList{idOf("Old/a.png")}, std::nullopt);
            heldMove.release();
            return QStringLiteral("Work/a.png");
        case Comer::otherProgramRename: {
            const QDir library(fixture.libraryPath());
            EXPECT_TRUE(QFile::rename(library.filePath(QStringLiteral("a.png")), library.filePath(QStringLiteral("z.png"))));
            EXPECT_TRUE(QFile::rename(library.filePath(QStringLiteral("b.png")), library.filePath(QStringLiteral("a.png"))));
            model->rescanLibrary(ScanTrigger::manual);
            return QStringLiteral("z.png");
        }
        case Comer::appSwap:
            for (const auto &[from, to] : {std::pair{"a.png", "x"}, std::pair{"b.png", "a"}, std::pair{"x.png", "b"}}) {
                EXPECT_TRUE(quiet());
                model->setRenameText(QString::fromLatin1(to));
                model->setCaptureToRename(listed(from));
                model->commitRename();
            }
            return QStringLiteral("b.png");
        }
        return {};
    }

    // The user finishes what they started; where it puts the subject.
    QString act(Holder holder, const QString &subjectPlace)
    {
        const QString folder = QFileInfo(subjectPlace).path();
        const QString inFolder = folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/');
        switch (holder) {
        case Holder::menuTrash:
            itemNamed(*menu, QStringLiteral("Move to Trash…"))->trigger();
            model->confirmTrash();
            return {};
        case Holder::menuMove:
            itemNamed(*itemNamed(*menu, QStringLiteral("Move to Project"))->menu(), QStringLiteral("Other"))->trigger();
            return QStringLiteral("Other/") + QFileInfo(subjectPlace).fileName();
        case Holder::menuTag:
            itemNamed(*menu, QStringLiteral("Add Tag…"))->trigger();
            model->setTagText(QStringLiteral("late"));
            model->commitTags();
            break;
        case Holder::menuFavouriteOfTwo:
            itemNamed(*menu, QStringLiteral("Add 2 Captures to Favorites"))->trigger();
            break;
        case Holder::menuCollection:
            itemNamed(*itemNamed(*menu, QStringLiteral("Add to Collection"))->menu(), QStringLiteral("Keep"))->trigger();
            break;
        case Holder::menuRename:
            itemNamed(*menu, QStringLiteral("Rename…"))->trigger();
            model->setRenameText(QStringLiteral("renamed"));
            model->commitRename();
            return inFolder + QStringLiteral("renamed.png");
        case Holder::dragToProject: {
            SidebarView sidebar(*model);
            sidebar.resize(260, 600);
            sidebar.show();
            SidebarNavRow *other = sidebar.row(SidebarItem::project(QStringLiteral("Other")));
            EXPECT_NE(other, nullptr);
            if (other)
                drop(*other, QRectF(other->rect()).center(), *dragged);
            return QStringLiteral("Other/") + QFileInfo(subjectPlace).fileName();
        }
        case Holder::dragToCollection: {
            CollectionsOverviewContent content(*model);
            content.resize(900, 700);
            content.show();
            content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
            ContainerCard *card = content.cardAt(0);
            EXPECT_NE(card, nullptr);
            if (card)
                drop(*card, card->faceRect().center(), *dragged);
            break;
        }
        }
        return subjectPlace;
    }

    bool inKeep(const QString &id) const
    {
        const std::optional<CaptureCollection> collection = model->collectionStore().collectionWithID(keep);
        return collection && std::any_of(collection->members.cbegin(), collection->members.cend(),
                                         [&](const auto &member) { return member.path == id; });
    }

    test::ScopedReduceMotion noMotion{true};
    std::unique_ptr<CaptureListView> list;
    QUuid keep;
    CaptureActionsMenu *menu = nullptr;
    std::unique_ptr<QMimeData> dragged;
};

TEST_P(EveryHolder, every_holder_holds_the_file)
{
    const Case &given = GetParam();
    QStringList expected{QStringLiteral("Old/a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")};
    // The file that comes to a.png, as noted in its record.
    QString comerNote = QStringLiteral("b.png");
    if (given.comer == Comer::appMoveUnderway) {
        // The subject has moved; the companion is held before it moves.
        ASSERT_TRUE(model->moveCaptures(QStringList{subjectID, companionID}, QStringLiteral("Work")));
        ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(subjectID) && heldMove.started() >= 2; }));
        expected = {QStringLiteral("b.png"), QStringLiteral("Work/c.png")};
        comerNote = QStringLiteral("Old/a.png");
    }
    take(given.holder);
    const QString subjectPlace = bringAnotherFile(given.comer);
    ASSERT_TRUE(quiet());
    ASSERT_TRUE(model->containsCaptureID(subjectID)) << "another file is listed at a.png";
    model->setErrorMessage(std::nullopt);
    if (given.comer != Comer::appMoveUnderway)
        expected.removeAll(QStringLiteral("b.png"));
    expected.append(QStringLiteral("a.png"));

    QString place = act(given.holder, subjectPlace);
    ASSERT_TRUE(quiet());

    // The file at the old path is untouched, with its own record alone
    // (the app cannot tell a rename by another program: the record at the
    // path stays there).
    const CaptureMetadata comer = model->metadata().metadataFor(subjectID);
    if (given.comer != Comer::otherProgramRename) {
        EXPECT_EQ(comer.notes, comerNote);
    }
    EXPECT_FALSE(comer.isFavorite);
    EXPECT_FALSE(comer.tags.contains(QStringLiteral("late")));
    EXPECT_FALSE(inKeep(subjectID));

    if (given.comer == Comer::otherProgramRename) {
        // Another program took the subject away: it is gone for the app,
        // which says so and acts on nothing.
        EXPECT_EQ(model->errorMessage(),
                  QStringLiteral("“a.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
        place = subjectPlace;
    } else {
        EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    }
    if (!place.isEmpty())
        expected.append(place);
    expected.sort();
    EXPECT_EQ(test::captureFilesIn(fixture.libraryPath()), expected);
    if (place.isEmpty() || given.comer == Comer::otherProgramRename)
        return;

    // The subject is where the holder put it, with its own record and what
    // the holder gave it.
    const QString id = idOf(place);
    EXPECT_TRUE(model->containsCaptureID(id)) << "listed at " << place.toStdString();
    const CaptureMetadata record = model->metadata().metadataFor(id);
    EXPECT_EQ(record.notes, QStringLiteral("a.png"));
    EXPECT_EQ(record.isFavorite, given.holder == Holder::menuFavouriteOfTwo);
    EXPECT_EQ(record.tags.contains(QStringLiteral("late")), given.holder == Holder::menuTag);
    EXPECT_EQ(inKeep(id), given.holder == Holder::menuCollection || given.holder == Holder::dragToCollection);
    if (given.holder == Holder::menuFavouriteOfTwo) {
        const QString companion = idOf(given.comer == Comer::appMoveUnderway ? "Work/c.png" : "c.png");
        EXPECT_TRUE(model->metadata().metadataFor(companion).isFavorite);
    }
}

INSTANTIATE_TEST_SUITE_P(every_holder_holds_the_file, EveryHolder, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(name(info.param.holder)) + "_" + name(info.param.comer);
                         });

} // namespace
} // namespace glimora
