// The sidebar's counts while captures move between folders or are renamed:
// at every signal on which the sidebar recounts, from the command to the
// rescan that lists the outcome, each count is the true one. The lists and
// the records of moved captures change together, so no recount may see
// records keyed to paths the lists do not show yet (the favourites counted
// as none) or lists that lost or doubled a capture.

#include "app/sidebar/sidebar_view.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/library_files_settled.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit_test_support.h"

#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::isQuiet;

enum class Command { moveIntoProject, moveToTopLevel, renameFavourite };

struct Case {
    const char *name;
    Command command;
};

const QString project = QStringLiteral("Dest");

// A few dozen captures at the top of the library, every third a favourite
// and every fourth tagged, and a project holding four more, two of them
// favourites: the sidebar shows them, its rows counting them.
class SidebarCountsDuringMoves : public ::testing::TestWithParam<Case> {
protected:
    static constexpr int topCaptures = 30;
    static constexpr int projectCaptures = 4;

    void SetUp() override
    {
        for (int index = 0; index < topCaptures; ++index)
            topIDs.append(fixture.addCapture(QStringLiteral("c%1.png").arg(index, 2, 10, QLatin1Char('0'))));
        for (int index = 0; index < projectCaptures; ++index)
            projectIDs.append(fixture.addCapture(QStringLiteral("d%1.png").arg(index), project));
        model = test::openScannedLibrary(fixture);
        ASSERT_EQ(model->captures().size(), topCaptures + projectCaptures);
        model->metadata().performBatch([&] {
            for (int index = 0; index < topCaptures; ++index) {
                if (index % 3 == 0)
                    model->metadata().setFavorite(true, topIDs[index]);
                if (index % 4 == 0)
                    model->metadata().addTag(QStringLiteral("kept"), topIDs[index]);
            }
            for (int index = 0; index < 2; ++index)
                model->metadata().setFavorite(true, projectIDs[index]);
        });
        favourites = topCaptures / 3 + 2;
        sidebar = std::make_unique<SidebarView>(*model);
        sidebar->setDesktopIntegration(&fixture.desktop());
        sidebar->resize(290, 800);
        ASSERT_EQ(shownFavourites(), favourites);
        ASSERT_EQ(shownAllCaptures(), topCaptures + projectCaptures);
        ASSERT_EQ(shownInProject(), projectCaptures);
    }

    std::optional<qint64> shownFavourites() const { return sidebar->row(SidebarItem::favorites())->count(); }
    std::optional<qint64> shownAllCaptures() const { return sidebar->row(SidebarItem::allCaptures())->count(); }
    std::optional<qint64> shownInProject() const
    {
        SidebarNavRow *row = sidebar->row(SidebarItem::project(project));
        return row ? row->count() : std::nullopt;
    }
    Capture listed(const QString &id) const
    {
        for (const Capture &capture : model->captures()) {
            if (capture.id == id)
                return capture;
        }
        ADD_FAILURE() << "not listed: " << id.toStdString();
        return {};
    }
    // The captures the lists show in the project now.
    qint64 listedInProject() const
    {
        return std::count_if(model->captures().cbegin(), model->captures().cend(),
                             [](const Capture &capture) { return capture.projectName == project; });
    }

    static int inProjectAfter(Command command)
    {
        switch (command) {
        case Command::moveIntoProject: return projectCaptures + topCaptures / 3;
        case Command::moveToTopLevel: return projectCaptures - 2;
        case Command::renameFavourite: return projectCaptures;
        }
        return 0;
    }

    // Gives the command the way the window does.
    void give(Command command)
    {
        switch (command) {
        case Command::moveIntoProject: {
            // The favourites at the top, dropped on the project's row.
            QStringList dropped;
            for (int index = 0; index < topCaptures; index += 3)
                dropped.append(topIDs[index]);
            EXPECT_TRUE(sidebar->dropCaptures(dropped, project));
            break;
        }
        case Command::moveToTopLevel: {
            // The project's favourites, selected, moved out through the
            // grid's menu.
            model->setSelectedCaptureIDs({projectIDs[0], projectIDs[1]});
            CaptureActionsMenu menu(*model, listed(projectIDs[0]));
            QAction *move = menuAction(menu, localize(QStringLiteral("Move %lld Captures to Project"), {2}));
            if (QAction *topLevel = move ? menuAction(*move->menu(), QStringLiteral("Glimora Folder (No Project)")) : nullptr)
                topLevel->trigger();
            break;
        }
        case Command::renameFavourite:
            model->setRenameText(QStringLiteral("renamed"));
            model->setCaptureToRename(listed(topIDs[0]));
            model->commitRename();
            break;
        }
    }

    static QAction *menuAction(QMenu &in, const QString &text)
    {
        for (QAction *action : in.actions()) {
            if (action->text() == text || (action->menu() && action->menu()->title() == text))
                return action;
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }

    test::ScopedReduceMotion reduceMotion{true};
    test::LibraryFixture fixture;
    QStringList topIDs;
    QStringList projectIDs;
    int favourites = 0;
    std::unique_ptr<LibraryViewModel> model;
    std::unique_ptr<SidebarView> sidebar;
};

TEST_P(SidebarCountsDuringMoves, counts_never_pass_through_a_wrong_value)
{
    const int allCaptures = topCaptures + projectCaptures;
    struct Sample {
        const char *signal;
        std::optional<qint64> favourites, all, inProject;
        qint64 listedInProject;
    };
    QList<Sample> samples;
    // The outcome is listed and a rescan has ended since: the last moment
    // a count could still change because of the command.
    bool listed = false;
    int scansEndedSinceListed = 0;
    const int projectAfter = inProjectAfter(GetParam().command);
    const auto outcomeListed = [&] {
        if (GetParam().command == Command::renameFavourite)
            return !model->containsCaptureID(topIDs[0]);
        return listedInProject() == projectAfter;
    };
    // Connected after the sidebar's own recounts, so each sample is what
    // the sidebar shows once it has heard the signal.
    QObject recorder;
    const auto record = [&](const char *signal) {
        samples.append({signal, shownFavourites(), shownAllCaptures(), shownInProject(), listedInProject()});
        listed = listed || outcomeListed();
    };
    const struct {
        const char *name;
        void (LibraryViewModel::*signal)();
    } modelSignals[] = {
        {"capturesChanged", &LibraryViewModel::capturesChanged},
        {"desktopCapturesChanged", &LibraryViewModel::desktopCapturesChanged},
        {"desktopConnectionChanged", &LibraryViewModel::desktopConnectionChanged},
        {"projectsChanged", &LibraryViewModel::projectsChanged},
    };
    for (const auto &each : modelSignals)
        QObject::connect(model.get(), each.signal, &recorder, [&, name = each.name] { record(name); });
    QObject::connect(&model->metadata(), &MetadataStore::entriesChanged, &recorder, [&] { record("entriesChanged"); });
    QObject::connect(&model->metadata(), &MetadataStore::projectAppearancesChanged, &recorder,
                     [&] { record("projectAppearancesChanged"); });
    QObject::connect(&model->collectionStore(), &CollectionStore::collectionsChanged, &recorder,
                     [&] { record("collectionsChanged"); });
    QObject::connect(model.get(), &LibraryViewModel::isScanningChanged, &recorder, [&] {
        if (listed && !model->isScanning())
            scansEndedSinceListed += 1;
    });

    give(GetParam().command);
    ASSERT_TRUE(test::waitUntil([&] { return scansEndedSinceListed > 0 && isQuiet(*model); }, 10000))
        << "listed: " << listed;
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    ASSERT_FALSE(samples.isEmpty());

    // The whole sequence, read with any failure below.
    std::string sequence;
    for (const Sample &sample : std::as_const(samples)) {
        const auto shown = [](std::optional<qint64> count) { return count ? std::to_string(*count) : "-"; };
        sequence += std::string("\n  ") + sample.signal + ": favourites " + shown(sample.favourites) + ", all "
                    + shown(sample.all) + ", project " + shown(sample.inProject) + " (listed "
                    + std::to_string(sample.listedInProject) + ")";
    }
    SCOPED_TRACE(sequence);
    for (qsizetype index = 0; index < samples.size(); ++index) {
        const Sample &sample = samples[index];
        const std::string at = "sample " + std::to_string(index) + " at " + sample.signal;
        EXPECT_EQ(sample.favourites, favourites) << at;
        EXPECT_EQ(sample.all, allCaptures) << at;
        // The project's row counts what the lists show in it.
        EXPECT_EQ(sample.inProject, sample.listedInProject) << at;
    }
    EXPECT_EQ(shownInProject(), projectAfter);
    EXPECT_EQ(shownFavourites(), favourites);
    EXPECT_EQ(shownAllCaptures(), allCaptures);
}

INSTANTIATE_TEST_SUITE_P(sidebar_counts, SidebarCountsDuringMoves,
                         ::testing::Values(Case{"move_into_project", Command::moveIntoProject},
                                           Case{"move_to_top_level", Command::moveToTopLevel},
                                           Case{"rename_favourite", Command::renameFavourite}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace glimora
