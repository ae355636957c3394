// The Sources screen: its groups by website, the Desktop and unknown
// origins, the search over their shown names, the empty states, opening a
// source and the dimming of other sources.
#include "ui/organise/sources/sources_overview_view.h"

#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"
#include "ui/kit_test_support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMap>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;
using test::waitUntil;
using Summaries = test::ControlledFutures<QList<SourceSummary>, SourceSnapshot>;

QString titleOf(QWidget *widget)
{
    if (auto *card = qobject_cast<ContainerCard *>(widget))
        return card->title();
    if (auto *row = qobject_cast<ContainerRow *>(widget))
        return row->title();
    return QString();
}

QString summaryOf(QWidget *widget)
{
    if (auto *card = qobject_cast<ContainerCard *>(widget))
        return card->countText();
    if (auto *row = qobject_cast<ContainerRow *>(widget))
        return row->summaryText();
    return QString();
}

class SourcesTest : public ::testing::Test {
protected:
    SourcesTest() : model(fixture.makeModel()) { view.resize(1000, 700); }
    void addLibrary()
    {
        model->setCaptures({CaptureBuilder(fixture.libraryPath(), "a.png").embeddedHost("docs.example.com").size(100),
                            CaptureBuilder(fixture.libraryPath(), "b.png").embeddedHost("news.site").size(300),
                            CaptureBuilder(fixture.libraryPath(), "c.png").size(50)});
        model->setDesktopCaptures({CaptureBuilder(fixture.libraryPath(), "Shot.png").onDesktop().size(70)});
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (const SourcesOverviewView::Group &group : view.visibleGroups())
            names.append(group.name);
        return names;
    }
    // The groups worked out after a change are in.
    bool updated() const
    {
        return waitUntil([&] { return !view.isUpdating(); });
    }
    // Each shown group's name with its capture count.
    QMap<QString, int> shownCounts() const
    {
        QMap<QString, int> counts;
        for (const SourcesOverviewView::Group &group : view.visibleGroups())
            counts.insert(group.name, group.summary.captureCount);
        return counts;
    }

    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    SourcesOverviewView view{*model};
};

TEST_F(SourcesTest, SearchFindsGroupsByTheirShownNames)
{
    addLibrary();
    struct Case {
        const char *search;
        QStringList names;
    };
    const QList<Case> cases{
        {"   ", {"Desktop Screenshots", "docs.example.com", "news.site", "Unknown source"}},
        {"SHOTS", {"Desktop Screenshots"}},
        {" source ", {"Unknown source"}},
        {"NEWS", {"news.site"}},
        {"desktop", {"Desktop Screenshots"}},
    };
    for (const Case &c : cases) {
        view.setInputs(QString::fromUtf8(c.search), LibraryViewMode::grid, std::nullopt);
        QStringList sortedNames = shownNames();
        QStringList expected = c.names;
        sortedNames.sort(Qt::CaseInsensitive);
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(sortedNames, expected) << c.search;
        EXPECT_EQ(view.screen(), SourcesOverviewView::Screen::overview);
    }

    view.setInputs(QStringLiteral("zzz"), LibraryViewMode::grid, std::nullopt);
    EXPECT_EQ(view.screen(), SourcesOverviewView::Screen::noResults);
    ASSERT_NE(view.emptyState(), nullptr);
    EXPECT_EQ(view.emptyState()->title(), QStringLiteral("No results"));
    EXPECT_EQ(view.emptyState()->symbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(view.emptyState()->descriptionLines(), QStringList{QStringLiteral("No sources match your search.")});
    EXPECT_EQ(view.overview(), nullptr);
}

TEST_F(SourcesTest, GroupsLookAndSummariseByTheirKind)
{
    addLibrary();
    view.setInputs({}, LibraryViewMode::grid, std::nullopt);
    for (const SourcesOverviewView::Group &group : view.groups()) {
        switch (group.key.kind()) {
        case SourceKey::Case::host:
            EXPECT_EQ(group.icon, PhosphorIcon::globe);
            EXPECT_EQ(group.color, ContainerColor::grey);
            EXPECT_EQ(group.cardKey, QStringLiteral("source:host:") + group.name);
            break;
        case SourceKey::Case::desktop:
            EXPECT_EQ(group.icon, PhosphorIcon::desktopTower);
            EXPECT_EQ(group.color, ContainerColor::teal);
            EXPECT_EQ(group.cardKey, QStringLiteral("source:desktop"));
            EXPECT_EQ(group.summary.totalBytes, 70);
            break;
        case SourceKey::Case::unknown:
            EXPECT_EQ(group.icon, PhosphorIcon::tray);
            EXPECT_EQ(group.color, ContainerColor::grey);
            EXPECT_EQ(group.cardKey, QStringLiteral("source:unknown"));
            EXPECT_EQ(group.summary.captureCount, 1);
            break;
        }
    }

    // Captures with no recorded origin make one card, "Unknown source".
    model->setDesktopCaptures({});
    model->setCaptures({CaptureBuilder(fixture.libraryPath(), "c.png").size(50)});
    ASSERT_TRUE(updated());
    ASSERT_EQ(view.groups().size(), 1);
    EXPECT_EQ(view.groups().first().name, QStringLiteral("Unknown source"));

    model->setCaptures({});
    ASSERT_TRUE(updated());
    EXPECT_EQ(view.screen(), SourcesOverviewView::Screen::noSources);
    ASSERT_NE(view.emptyState(), nullptr);
    EXPECT_EQ(view.emptyState()->title(), QStringLiteral("No sources yet"));
    EXPECT_EQ(view.emptyState()->symbol(), QStringLiteral("globe"));
}

TEST_F(SourcesTest, OpeningASourceSelectsItAndOnlyOtherSourcesDim)
{
    addLibrary();
    view.show();
    view.setInputs(QStringLiteral("news"), LibraryViewMode::grid, std::nullopt);
    QApplication::processEvents();
    ASSERT_NE(view.overview()->grid(), nullptr);
    view.overview()->grid()->layoutCards();
    auto *card = qobject_cast<ContainerCard *>(view.overview()->grid()->cardAt(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title(), QStringLiteral("news.site"));
    EXPECT_FALSE(card->isDimmed());
    card->click();
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::source(SourceKey::host(QStringLiteral("news.site"))));

    // Another source selected dims every card but its own.
    model->setSidebarSelection(SidebarItem::source(SourceKey::desktop()));
    view.setInputs(QString(), LibraryViewMode::grid, std::nullopt);
    view.overview()->grid()->layoutCards();
    for (int index = 0; index < 4; ++index) {
        auto *shown = qobject_cast<ContainerCard *>(view.overview()->grid()->cardAt(index));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->isDimmed(), shown->key() != QStringLiteral("source:desktop")) << shown->key().toStdString();
    }

    // The list's rows open through their menu's one item.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::sources));
    view.setInputs(QStringLiteral("SHOTS"), LibraryViewMode::list, std::nullopt);
    QApplication::processEvents();
    ASSERT_EQ(view.overview()->rows().size(), 1);
    auto *row = qobject_cast<ContainerRow *>(view.overview()->rows().first());
    QMenu menu;
    row->buildMenu(menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().first()->text(), QStringLiteral("Open"));
    menu.actions().first()->trigger();
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::source(SourceKey::desktop()));
}


// The extension saves a capture while the user browses the middle of a long
// list or grid of sources: the view stays where it is, the cards and rows
// in view stay the same widgets (hover and focus with them) and show the
// new counts, and a source that moved takes its card along.
TEST_F(SourcesTest, ANewCaptureKeepsTheUsersPlace)
{
    QList<Capture> captures;
    for (int host = 0; host < 300; ++host)
        captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("s%1.png").arg(host))
                            .embeddedHost(QStringLiteral("site%1.example").arg(host, 3, 10, QLatin1Char('0')))
                            .size(100));
    model->setCaptures(captures);
    view.show();
    for (const LibraryViewMode mode : {LibraryViewMode::list, LibraryViewMode::grid}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        view.setInputs(QString(), mode, std::nullopt);
        QApplication::processEvents();
        OverviewGrid *body = view.overview()->body();
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        const int scrolled = body->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        QHash<QString, QWidget *> shownBefore;
        for (QWidget *widget : body->builtCards())
            shownBefore.insert(titleOf(widget), widget);
        ASSERT_GE(shownBefore.size(), 3);
        // A second capture from a source in view: it moves to the top of the
        // list (more captures first) and takes its card along.
        // A capture from a website never seen before arrives with it: its
        // card is added, first among the sources of one capture.
        const QString busy = titleOf(body->builtCards().at(1));
        captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("new-%1.png").arg(rawValue(mode)))
                            .embeddedHost(busy)
                            .size(100));
        captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("first-%1.png").arg(rawValue(mode)))
                            .embeddedHost(QStringLiteral("aaa.new.example"))
                            .size(100));
        model->setCaptures(captures);
        ASSERT_TRUE(updated());
        QApplication::processEvents();

        EXPECT_EQ(view.overview()->body(), body) << "the list was built again";
        EXPECT_EQ(body->verticalScrollBar()->value(), scrolled);
        ASSERT_EQ(view.visibleGroups().size(), 301);
        EXPECT_EQ(view.visibleGroups().first().name, busy);
        EXPECT_EQ(view.visibleGroups().at(1).name, QStringLiteral("aaa.new.example"));
        int kept = 0;
        for (QWidget *widget : body->builtCards()) {
            if (shownBefore.value(titleOf(widget)) == widget)
                ++kept;
        }
        EXPECT_GE(kept, int(shownBefore.size()) - 2) << "the cards in view were replaced";
        body->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        ASSERT_FALSE(body->builtCards().isEmpty());
        EXPECT_EQ(titleOf(body->builtCards().first()), busy);
        EXPECT_TRUE(summaryOf(body->builtCards().first()).startsWith(QStringLiteral("2 captures")));
        EXPECT_EQ(titleOf(body->builtCards().at(1)), QStringLiteral("aaa.new.example"));
        captures.resize(captures.size() - 2);
        model->setCaptures(captures);
        ASSERT_TRUE(updated());
    }
}

// Captures arrive, go and change source while the screen shows: each card
// counts what its source holds once the groups worked out are in.
TEST_F(SourcesTest, CountsFollowCapturesThatArriveGoOrChangeSource)
{
    addLibrary();
    view.setInputs({}, LibraryViewMode::list, std::nullopt);
    using Counts = QMap<QString, int>;
    EXPECT_EQ(shownCounts(),
              Counts({{"docs.example.com", 1}, {"news.site", 1}, {"Unknown source", 1}, {"Desktop Screenshots", 1}}));

    QList<Capture> library = model->captures();
    library.append(CaptureBuilder(fixture.libraryPath(), "d.png").embeddedHost("news.site"));
    model->setCaptures(library);
    ASSERT_TRUE(updated());
    EXPECT_EQ(shownCounts(),
              Counts({{"docs.example.com", 1}, {"news.site", 2}, {"Unknown source", 1}, {"Desktop Screenshots", 1}}));
    EXPECT_EQ(view.visibleGroups().first().name, QStringLiteral("news.site"));

    library.removeFirst();
    model->setCaptures(library);
    ASSERT_TRUE(updated());
    EXPECT_EQ(shownCounts(), Counts({{"news.site", 2}, {"Unknown source", 1}, {"Desktop Screenshots", 1}}));

    // The user records where the unknown capture came from.
    const Capture unknown = library.at(1);
    ASSERT_EQ(unknown.filename, QStringLiteral("c.png"));
    model->metadata().setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://www.news.site/a"), unknown.id);
    ASSERT_TRUE(updated());
    EXPECT_EQ(shownCounts(), Counts({{"news.site", 3}, {"Desktop Screenshots", 1}}));

    model->setDesktopCaptures({});
    ASSERT_TRUE(updated());
    EXPECT_EQ(shownCounts(), Counts({{"news.site", 3}}));
}

// Groups worked out from an older snapshot are dropped once a newer
// snapshot was asked for: whether they were already on their way to the
// view or still waiting for the worker (which then skips them). A view
// closed while its groups are worked out is left alone when they arrive.
TEST(SourcesUpdates, OnlyTheLatestGroupsApplyAndAClosedViewIsLeftAlone)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    Summaries summaries;
    auto model = fixture.makeModel();
    QList<Capture> captures{CaptureBuilder(fixture.libraryPath(), "a.png").embeddedHost("one.example")};
    model->setCaptures(captures);
    auto view = std::make_unique<SourcesOverviewView>(*model);
    view->setSummarizer(summaries.function());
    view->setInputs({}, LibraryViewMode::list, std::nullopt);
    ASSERT_EQ(view->groups().size(), 1);
    EXPECT_EQ(summaries.started(), 0) << "the first groups are read as the view shows";

    const auto arrive = [&](const QString &name, const QString &host) {
        captures.append(CaptureBuilder(fixture.libraryPath(), name).embeddedHost(host));
        model->setCaptures(captures);
    };
    // The worker's result, handed to the view's thread but not yet seen there.
    const auto end = [&](qsizetype request) { summaries.succeed(request, summarizeSources(summaries.argument(request))); };
    QSignalSpy updates(view.get(), &SourcesOverviewView::groupsUpdated);

    // The first result is on its way when a newer capture arrives.
    arrive("b.png", "two.example");
    end(0);
    arrive("c.png", "three.example");
    QApplication::processEvents();
    EXPECT_EQ(view->groups().size(), 1) << "an older snapshot's groups were shown";
    EXPECT_TRUE(view->isUpdating());
    end(1);
    QApplication::processEvents();
    EXPECT_EQ(view->groups().size(), 3);
    EXPECT_FALSE(view->isUpdating());
    EXPECT_EQ(updates.count(), 1);

    // Two changes before the worker ends: the older request is skipped.
    arrive("d.png", "four.example");
    arrive("e.png", "five.example");
    ASSERT_EQ(summaries.started(), 4);
    EXPECT_TRUE(summaries.isCancelled(2));
    end(3);
    end(2);
    QApplication::processEvents();
    EXPECT_EQ(view->groups().size(), 5);
    EXPECT_EQ(updates.count(), 2);

    // Closed while its groups are worked out.
    arrive("f.png", "six.example");
    view.reset();
    end(4);
    QApplication::processEvents();
}

// A large library's first view leaves its groups to a worker rather than
// working them out in the event that shows it, and shows nothing (not "No
// sources yet") until they are in.
TEST(SourcesUpdates, ALargeLibrarysFirstGroupsAreWorkedOutOnAWorker)
{
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    Summaries summaries;
    auto model = fixture.makeModel();
    const QStringList hosts{"one.example", "two.example", "three.example"};
    QList<Capture> captures;
    for (int index = 0; index <= SourcesOverviewView::inlineSummaryLimit; ++index)
        captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("%1.png").arg(index))
                            .embeddedHost(hosts[index % hosts.size()]));
    model->setCaptures(captures);
    SourcesOverviewView view(*model);
    view.resize(1000, 700);
    view.setSummarizer(summaries.function());
    view.setInputs({}, LibraryViewMode::grid, std::nullopt);
    ASSERT_EQ(summaries.started(), 1);
    EXPECT_TRUE(view.isUpdating());
    EXPECT_EQ(view.screen(), SourcesOverviewView::Screen::loading);
    EXPECT_EQ(view.overview(), nullptr);
    EXPECT_EQ(view.emptyState(), nullptr);
    view.setInputs(QStringLiteral("one"), LibraryViewMode::grid, std::nullopt);
    EXPECT_EQ(summaries.started(), 1) << "typing asked for the groups again";

    QSignalSpy updates(&view, &SourcesOverviewView::groupsUpdated);
    summaries.succeed(0, summarizeSources(summaries.argument(0)));
    ASSERT_TRUE(updates.wait(5'000));
    EXPECT_FALSE(view.isUpdating());
    EXPECT_EQ(view.screen(), SourcesOverviewView::Screen::overview);
    ASSERT_EQ(view.visibleGroups().size(), 1);
    EXPECT_EQ(view.visibleGroups().first().name, QStringLiteral("one.example"));
    EXPECT_EQ(view.visibleGroups().first().summary.captureCount, 667);
}

} // namespace
} // namespace glimora
