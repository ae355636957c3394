// The Sources screen: its groups by website, the Desktop and unknown
// origins, the search over their shown names, the empty states, opening a
// source and the dimming of other sources.
#include "ui/organise/sources/sources_overview_view.h"

#include "library/library_view_model.h"
#include "support/capture_builder.h"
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
#include <QScrollBar>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;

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
    ASSERT_EQ(view.groups().size(), 1);
    EXPECT_EQ(view.groups().first().name, QStringLiteral("Unknown source"));

    model->setCaptures({});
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
        const QString busy = titleOf(body->builtCards().at(1));
        captures.append(CaptureBuilder(fixture.libraryPath(), QStringLiteral("new-%1.png").arg(rawValue(mode)))
                            .embeddedHost(busy)
                            .size(100));
        model->setCaptures(captures);
        QApplication::processEvents();

        EXPECT_EQ(view.overview()->body(), body) << "the list was built again";
        EXPECT_EQ(body->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(view.visibleGroups().first().name, busy);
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
        captures.removeLast();
        model->setCaptures(captures);
    }
}

} // namespace
} // namespace glimora
