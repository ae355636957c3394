#include "model/capture_filter.h"
#include "model/capture_shape.h"
#include "model/capture_sort.h"
#include "model/cleanup_bucket.h"
#include "model/library_view_mode.h"
#include "model/project_filter.h"
#include "model/project_sort.h"
#include "model/sidebar_item.h"
#include "model/smart_section.h"
#include "model/source_key.h"
#include "model/time_group.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Raw values in listing order and titles, for one enum.
template <typename E>
void expectTable(const QStringList &raws, const QStringList &titles)
{
    QStringList actualRaws, actualTitles;
    for (E value : allCases<E>()) {
        actualRaws << rawValue(value);
        actualTitles << title(value);
        EXPECT_EQ(fromRaw<E>(rawValue(value)), value);
    }
    EXPECT_EQ(actualRaws, raws) << TextEnum<E>::typeName;
    EXPECT_EQ(actualTitles, titles) << TextEnum<E>::typeName;
}

} // namespace

TEST(NavigationVocabularyTest, CasesRawValuesAndTitles)
{
    expectTable<CaptureFilter>({"all", "desktop", "mobile", "selectedArea", "png", "jpg", "pdf"},
                               {"All", "Desktop", "Mobile", "Selected Areas", "PNG", "JPEG", "PDF"});
    expectTable<CaptureSort>({"newest", "oldest", "name", "size", "lastViewed"},
                             {"Newest", "Oldest", "Name", "File Size", "Last Viewed"});
    expectTable<LibraryViewMode>({"largeGrid", "grid", "list"},
                                 {"Show as Large Grid", "Show as Grid", "Show as List"});
    expectTable<ProjectSort>({"name", "newest", "oldest", "mostCaptures", "leastCaptures"},
                             {"Name", "Newest", "Oldest", "Most Captures", "Least Captures"});
    expectTable<ProjectFilter>({"all", "withCaptures", "empty", "recentlyActive"},
                               {"All", "With Captures", "Empty", "Recently Active"});
    expectTable<SmartSection>({"unorganised", "duplicates", "cleanup", "sources", "rules"},
                              {"Unorganised", "Duplicates", "Cleanup", "Sources", "Rules"});
    expectTable<TimeGroup>({"today", "yesterday", "thisWeek", "thisMonth", "older"},
                           {"Today", "Yesterday", "This Week", "This Month", "Older"});
    expectTable<CaptureShape>({"landscape", "portrait", "square", "veryTall", "veryWide"},
                              {"Landscape", "Portrait", "Square", "Very tall", "Very wide"});
    expectTable<CleanupBucket>({"olderThan30", "olderThan90", "largeFiles", "recentlyAdded"},
                               {"Older than 30 days", "Older than 90 days", "Large files", "Recently added"});
}

TEST(NavigationVocabularyTest, CreationFromTextIsExact)
{
    EXPECT_EQ(fromRaw<CaptureFilter>("jpeg"), std::nullopt);
    EXPECT_EQ(fromRaw<CaptureFilter>("jpg"), CaptureFilter::jpg);
    EXPECT_EQ(fromRaw<CaptureSort>("Newest"), std::nullopt);
    EXPECT_EQ(fromRaw<CaptureSort>("lastViewed"), CaptureSort::lastViewed);
    EXPECT_EQ(fromRaw<CaptureSort>("dateAdded"), std::nullopt);
    EXPECT_EQ(fromRaw<LibraryViewMode>(""), std::nullopt);
}

TEST(NavigationVocabularyTest, SmartSectionsUsingTheCaptureGrid)
{
    QList<SmartSection> grid;
    for (SmartSection section : allCases<SmartSection>()) {
        if (usesCaptureGrid(section))
            grid << section;
    }
    EXPECT_EQ(grid, (QList{SmartSection::unorganised, SmartSection::cleanup}));
}

TEST(NavigationVocabularyTest, CaptureShapeCodesAsItsRawValue)
{
    EXPECT_EQ(json::encodeCompact(toJson(CaptureShape::veryTall)), "\"veryTall\"");
    EXPECT_EQ(decodeTextEnum<CaptureShape>(Json("veryWide")), CaptureShape::veryWide);
    EXPECT_THROW(decodeTextEnum<CaptureShape>(Json("very_tall")), DecodingError);
}

TEST(SidebarItemTest, EqualityAndHashingFollowCaseAndPayload)
{
    EXPECT_EQ(SidebarItem::project("Alpha"), SidebarItem::project("Alpha"));
    EXPECT_NE(SidebarItem::project("Alpha"), SidebarItem::project("alpha"));
    EXPECT_NE(SidebarItem::smart(SmartSection::cleanup), SidebarItem::smart(SmartSection::sources));
    EXPECT_EQ(SidebarItem::source(SourceKey::host("photos.test")), SidebarItem::source(SourceKey::host("photos.test")));
    EXPECT_NE(SidebarItem::source(SourceKey::host("photos.test")), SidebarItem::source(SourceKey::host("shop.test")));
    EXPECT_NE(SidebarItem::source(SourceKey::desktop()), SidebarItem::desktopScreenshots());
    EXPECT_NE(SidebarItem::projects(), SidebarItem::collections());
    EXPECT_NE(SourceKey::desktop(), SourceKey::unknown());

    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(SidebarItem::collection(id), SidebarItem::collection(QUuid(id.toString(QUuid::WithoutBraces).toUpper())));
    EXPECT_EQ(SidebarItem::collection(id).collectionID(), id);
    EXPECT_EQ(SidebarItem::project("Alpha").collectionID(), std::nullopt);
    EXPECT_EQ(SidebarItem::smart(SmartSection::rules).smartSection(), SmartSection::rules);

    const QSet<SidebarItem> items{SidebarItem::allCaptures(),
                                  SidebarItem::recents(),
                                  SidebarItem::project("Alpha"),
                                  SidebarItem::project("Alpha"),
                                  SidebarItem::collection(id),
                                  SidebarItem::source(SourceKey::host("photos.test")),
                                  SidebarItem::source(SourceKey::host("photos.test")),
                                  SidebarItem::source(SourceKey::unknown())};
    EXPECT_EQ(items.size(), 6);
    EXPECT_TRUE(items.contains(SidebarItem::project("Alpha")));
    EXPECT_FALSE(items.contains(SidebarItem::project("alpha")));
}
