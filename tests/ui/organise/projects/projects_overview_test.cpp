/*
 * Checks the projects overview by setting up projects in a view model and reading back the names,
 * cards, rows and menus that the content builds from it. A test adds its projects, hands a set of
 * inputs to show(), and then looks at either the overview or the empty state. Model changes that
 * should alter the picture are followed by another show(), which is also how reuse of existing
 * widgets is tested. Clicks and menu choices travel the other way, and are checked by the
 * selection, modal or pending deletion they leave in the model.
 */
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/container_color.h"
#include "model/container_icon.h"
#include "services/metadata_store.h"
#include "ui/browser/browser_test_support.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"
#include "ui/organise/projects/projects_overview_content.h"

#include <QMenu>
#include <QScrollBar>
#include <QApplication>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using Inputs = ProjectsOverviewContent::Inputs;

class ProjectsOverviewTest : public ::testing::Test {
protected:
    // The count does two jobs: it is recorded in the Project and it is the number of captures
    // added under that name. With ("Client Work", 2) two captures are added and the project says
    // 2; with 0 none are added. setProjects takes the whole list, so the present one is read,
    // extended and written back.
    void addProject(const QString &name, int captures)
    {
        if (captures > 0)
            browser.addCaptures(captures, name);
        QList<Project> projects = browser.model->projects();
        projects.append(Project{name, QUrl::fromLocalFile(browser.fixture.libraryPath() + QLatin1Char('/') + name), captures});
        browser.model->setProjects(projects);
    }

    // An unknown name marks the test as failed but does not stop it: the caller goes on with a
    // default Project.
    Project project(const QString &name) const
    {
        for (const Project &candidate : browser.model->projects()) {
            if (candidate.name == name)
                return candidate;
        }
        ADD_FAILURE() << name.toStdString();
        return {};
    }

    // Keeps the order the content gives, so comparing with a list checks sorting as well as
    // membership.
    QStringList shownNames() const
    {
        QStringList names;
        for (const Project &shown : content->projects())
            names << shown.name;
        return names;
    }

    // Cards are laid out by hand after the events have run, so that card() finds them straight
    // away. There is no overview while the empty state stands, hence the check.
    void show(Inputs inputs)
    {
        content->setInputs(inputs);
        content->resize(900, 700);
        content->show();
        QApplication::processEvents();
        if (content->overview())
            content->overview()->body()->layoutCards();
    }

    // Needs an overview to be present, since it is used unchecked. The cast gives null when the
    // grid has no card for the index, or a widget of another type.
    ContainerCard *card(int index) const
    {
        return qobject_cast<ContainerCard *>(content->overview()->grid()->cardAt(index));
    }

    // Separators become "-", so a comparison also fixes where the menu is divided.
    QStringList menuTitles(int index) const
    {
        QMenu menu;
        content->buildMenu(menu, index);
        QStringList titles;
        for (QAction *action : menu.actions())
            titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return titles;
    }

    // Triggers by exact text, with "&&" being how Qt writes a visible ampersand. A title that is
    // not in the menu triggers nothing and reports nothing, so the checks after the call have to
    // notice.
    void choose(int index, const QString &title)
    {
        QMenu menu;
        content->buildMenu(menu, index);
        for (QAction *action : menu.actions()) {
            if (action->text() == title)
                action->trigger();
        }
    }

    // Declared before the content, which is built on this fixture's model and therefore has to be
    // destroyed first.
    test::BrowserFixture browser;
    std::unique_ptr<ProjectsOverviewContent> content = std::make_unique<ProjectsOverviewContent>(*browser.model);
};

TEST_F(ProjectsOverviewTest, SearchMatchesTrimmedNamesWithoutCaseAndSaysWhyNothingShows)
{
    addProject(QStringLiteral("Client Work"), 2);
    addProject(QStringLiteral("Old client"), 0);
    addProject(QStringLiteral("Travel"), 1);
    // A capture file name holding the search never makes its project match.
    browser.addCaptures(1, QStringLiteral("Travel"));

    // Trimmed and compared without case this is "client", which is found at the start of one name
    // and the end of another, but not in "Travel".
    show({QStringLiteral("  cLiEnT \n")});
    EXPECT_EQ(shownNames(), QStringList({"Client Work", "Old client"}));

    show({QStringLiteral("   ")});
    EXPECT_EQ(shownNames(), QStringList({"Client Work", "Old client", "Travel"}));

    // A blank search excludes nothing, so the filter decides alone: of the counts 2, 0 and 1 only
    // "Old client" is empty.
    show({QStringLiteral("   "), ProjectFilter::empty});
    EXPECT_EQ(shownNames(), QStringList({"Old client"}));

    show({QStringLiteral("c0")});
    ASSERT_NE(content->emptyState(), nullptr);
    EXPECT_EQ(content->overview(), nullptr);
    EXPECT_EQ(content->emptyState()->symbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(content->emptyState()->title(), QStringLiteral("No results"));
    EXPECT_EQ(content->emptyState()->descriptionLines(), QStringList({"No Projects match your search."}));

    // The search wins even where the filter alone would show nothing too.
    browser.model->setProjects({project(QStringLiteral("Client Work"))});
    show({QStringLiteral("zzz"), ProjectFilter::empty});
    EXPECT_EQ(content->emptyState()->title(), QStringLiteral("No results"));

    // With the search blank, only the filter can be the cause: the one remaining project has two
    // captures, so it is not empty. The wording and the symbol change accordingly.
    show({QStringLiteral(" "), ProjectFilter::empty});
    EXPECT_EQ(content->emptyState()->symbol(), QStringLiteral("folder"));
    EXPECT_EQ(content->emptyState()->title(), QStringLiteral("Nothing to show"));
    EXPECT_EQ(content->emptyState()->descriptionLines(), QStringList({"No Projects match this filter."}));

    show({});
    EXPECT_EQ(content->emptyState(), nullptr);
    EXPECT_EQ(shownNames(), QStringList({"Client Work"}));
}

TEST_F(ProjectsOverviewTest, CardsAndRowsTakeTheStoredLookOrFolderAndTealAndFollowChanges)
{
    addProject(QStringLiteral("Alpha"), 1);
    addProject(QStringLiteral("Beta"), 0);
    show({});
    ContainerCard *alpha = card(0);
    ASSERT_NE(alpha, nullptr);
    // Nothing has been stored for Alpha yet, so this is the fallback colour.
    EXPECT_EQ(alpha->accent(), accentColor(ContainerColor::teal).resolved());
    EXPECT_EQ(alpha->key(), QStringLiteral("project:Alpha"));
    EXPECT_EQ(alpha->previewCaptures().size(), 1);

    // The look is stored under the project's URL, not its name.
    browser.model->metadata().setAppearanceForProject({ContainerIcon::heart, ContainerColor::pink}, project("Alpha").url);
    show({});
    EXPECT_EQ(card(0), alpha) << "the card is rebound in place, not rebuilt";
    EXPECT_EQ(alpha->accent(), accentColor(ContainerColor::pink).resolved());

    // The same two projects as rows, in the same order: Alpha keeps its stored pink, while Beta,
    // which has no stored look, falls back to teal.
    show({QString(), ProjectFilter::all, ProjectSort::name, LibraryViewMode::list});
    const QList<QWidget *> rows = content->overview()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(qobject_cast<ContainerRow *>(rows[0])->accent(), accentColor(ContainerColor::pink).resolved());
    EXPECT_EQ(qobject_cast<ContainerRow *>(rows[1])->accent(), accentColor(ContainerColor::teal).resolved());
    qobject_cast<ContainerRow *>(rows[1])->click();
    EXPECT_EQ(browser.model->sidebarSelection(), SidebarItem::project(QStringLiteral("Beta")));
}

TEST_F(ProjectsOverviewTest, WhileAProjectIsShownEveryOtherCardIsDimmed)
{
    addProject(QStringLiteral("Alpha"), 1);
    addProject(QStringLiteral("Beta"), 1);
    // The list of projects itself is selected here, so no single project stands out and nothing is
    // dimmed.
    browser.model->setSidebarSelection(SidebarItem::projects());
    show({});
    EXPECT_FALSE(card(0)->isDimmed());
    EXPECT_FALSE(card(1)->isDimmed());

    browser.model->setSidebarSelection(SidebarItem::project(QStringLiteral("Alpha")));
    show({});
    EXPECT_FALSE(card(0)->isDimmed());
    EXPECT_TRUE(card(1)->isDimmed());

    // Dimming is only a look: the dimmed card still takes the click and moves the selection.
    card(1)->click();
    EXPECT_EQ(browser.model->sidebarSelection(), SidebarItem::project(QStringLiteral("Beta")));
}

TEST_F(ProjectsOverviewTest, TheActionsMenuActsOnItsProjectAndCountsCapturesWhenChosen)
{
    addProject(QStringLiteral("Alpha"), 1);
    addProject(QStringLiteral("Beta"), 0);
    test::FakeDesktopIntegration desktop;
    content->setDesktopIntegration(&desktop);
    show({});
    const QString reveal = localize(QStringLiteral("Reveal in Finder")); // the file manager's name here
    EXPECT_EQ(menuTitles(0), QStringList({"Open", "Edit Icon && Color…", reveal, "-", "Delete Project…"}));

    choose(0, QStringLiteral("Open"));
    EXPECT_EQ(browser.model->sidebarSelection(), SidebarItem::project(QStringLiteral("Alpha")));
    choose(0, QStringLiteral("Edit Icon && Color…"));
    EXPECT_EQ(browser.model->activeModal(), LibraryViewModel::Modal::editProject(project("Alpha")));
    choose(1, reveal);
    EXPECT_EQ(desktop.revealed, QList<QUrl>({project("Beta").url}));

    // Clears the modal left by the edit step; otherwise the check below, that deleting an empty
    // project opens none, could not hold.
    browser.model->setActiveModal(std::nullopt);
    // Beta has no captures, so it goes to projectToDelete. Alpha, with one, gets the deleteProject
    // modal instead.
    choose(1, QStringLiteral("Delete Project…"));
    EXPECT_EQ(browser.model->projectToDelete(), project("Beta"));
    EXPECT_FALSE(browser.model->activeModal().has_value());

    browser.model->setProjectToDelete(std::nullopt);
    choose(0, QStringLiteral("Delete Project…"));
    EXPECT_EQ(browser.model->activeModal(), LibraryViewModel::Modal::deleteProject(project("Alpha")));

    // Counted at the moment of choosing: once Alpha's last capture has
    // left, it is an empty project.
    browser.model->setActiveModal(std::nullopt);
    // No show() follows, so the choice has to go by the model's present captures and not by what
    // the card was last given.
    browser.model->setCaptures({});
    choose(0, QStringLiteral("Delete Project…"));
    EXPECT_EQ(browser.model->projectToDelete(), project("Alpha"));
}

TEST_F(ProjectsOverviewTest, ScrolledCardsAreReboundToTheProjectsComingIntoView)
{
    // Zero padding makes name order equal number order, P000 to P119. Counts cycle through 0, 1
    // and 2, and 119 % 3 = 2 gives the last card its "2 captures".
    for (int index = 0; index < 120; ++index)
        addProject(QStringLiteral("P%1").arg(index, 3, 10, QLatin1Char('0')), index % 3);
    show({});
    OverviewGrid *grid = content->overview()->grid();
    QScrollBar *bar = grid->verticalScrollBar();
    // The scroll bar's arrival narrows the grid once more, which may come
    // after the first layout on a busy machine: counted once it is there.
    ASSERT_TRUE(test::waitUntil([&] {
        grid->layoutCards();
        return bar->isVisible() && bar->maximum() > 0;
    }));
    grid->layoutCards();
    const int built = grid->builtCardCount();
    ASSERT_GT(built, 0);
    // Fewer cards than projects shows that the grid builds only some of them, which makes reuse on
    // scrolling worth checking.
    ASSERT_LT(built, 120);
    // Scrolled to the end as the end stands once every layout has run.
    ContainerCard *last = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        bar->setValue(bar->maximum());
        grid->layoutCards();
        return (last = card(119)) != nullptr;
    }));
    // One extra row is allowed for: with 4 columns and 20 cards built at the top, up to 24 may
    // exist at the end. Building anew for each project passed would go far beyond that.
    EXPECT_LE(grid->builtCardCount(), built + grid->columnCount());
    EXPECT_EQ(last->title(), QStringLiteral("P119"));
    EXPECT_TRUE(last->countText().startsWith(QStringLiteral("2 captures"))) << last->countText().toStdString();
}


// A capture arrives in a project while the user browses the middle of the
// list or the grid: the view stays where it was, the rows and cards in view
// stay the same widgets, and the project shows its new count.
TEST_F(ProjectsOverviewTest, ANewCaptureKeepsTheUsersPlace)
{
    for (int index = 0; index < 200; ++index)
        addProject(QStringLiteral("P%1").arg(index, 3, 10, QLatin1Char('0')), 1);
    for (const LibraryViewMode mode : {LibraryViewMode::list, LibraryViewMode::grid}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        show({QString(), ProjectFilter::all, ProjectSort::name, mode});
        OverviewGrid *body = content->overview()->body();
        // Halfway down there is content both above and below, so a jump to either end would show.
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        const int scrolled = body->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        const QList<QWidget *> before = body->builtCards();
        ASSERT_GE(before.size(), 3);
        // The property tells which project a built widget stands for; its position among the built
        // widgets does not, since the view starts in the middle.
        const QString grown = content->projects().at(before.at(1)->property("overviewIndex").toInt()).name;

        browser.addCaptures(1, grown);
        show({QString(), ProjectFilter::all, ProjectSort::name, mode});

        EXPECT_EQ(content->overview()->body(), body) << "the overview was built again";
        EXPECT_EQ(body->verticalScrollBar()->value(), scrolled);
        // Compares pointers, so both the widgets and their order have to be unchanged.
        EXPECT_EQ(body->builtCards(), before);
        QWidget *widget = before.at(1);
        // Rows and cards give their count through different methods, so the cast decides which one
        // to ask.
        const QString summary = qobject_cast<ContainerRow *>(widget) ? qobject_cast<ContainerRow *>(widget)->summaryText()
                                                                       : qobject_cast<ContainerCard *>(widget)->countText();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("2 captures"))) << summary.toStdString();
    }
}

} // namespace
} // namespace glimora
