#include "library/capture_columns.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

// The per-capture columns follow metadata changes record by record: every
// list and count read after a change equals what the records say.
class CaptureColumnsPatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = fixture.makeModel();
        QList<Capture> captures;
        for (int index = 0; index < 400; ++index)
            captures << test::CaptureBuilder(fixture.libraryPath(), QStringLiteral("s%1.png").arg(index)).build();
        model->setCaptures(captures);
        ids.clear();
        for (const Capture &capture : captures)
            ids << capture.id;
    }

    QStringList favouriteIDs() const
    {
        QStringList result;
        for (const Capture &capture : model->capturesForSidebarItem(SidebarItem::favorites()))
            result << capture.id;
        return result;
    }

    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    QStringList ids;
};

TEST_F(CaptureColumnsPatch, FavouritesKindsAndSearchFollowEachChange)
{
    MetadataStore &metadata = model->metadata();
    EXPECT_EQ(model->favouriteCaptures(), 0);
    metadata.toggleFavorite(ids[7]);
    EXPECT_EQ(model->favouriteCaptures(), 1);
    EXPECT_EQ(favouriteIDs(), QStringList{ ids[7] });
    metadata.toggleFavorite(ids[3]);
    metadata.toggleFavorite(ids[7]);
    EXPECT_EQ(favouriteIDs(), QStringList{ ids[3] });

    // A record removed altogether (back to the default) clears its row.
    metadata.forget(ids[3]);
    EXPECT_EQ(model->favouriteCaptures(), 0);

    metadata.setKind(CaptureKind::mobile, ids[10]);
    const QList<Capture> mobile = model->filterAndSortCaptures(CaptureFilter::mobile, CaptureSort::newest, model->captures());
    ASSERT_EQ(mobile.size(), 1);
    EXPECT_EQ(mobile.first().id, ids[10]);

    // Tags reach the search texts.
    EXPECT_TRUE(model->visibleCaptures(SidebarItem::allCaptures(), QStringLiteral("zebra")).isEmpty());
    metadata.addTag(QStringLiteral("Zebra"), ids[12]);
    ASSERT_EQ(model->visibleCaptures(SidebarItem::allCaptures(), QStringLiteral("zebra")).size(), 1);

    // Many records at once, and a whole new map.
    metadata.performBatch([&] {
        for (int index = 0; index < 300; ++index)
            metadata.setFavorite(true, ids[index]);
    });
    EXPECT_EQ(model->favouriteCaptures(), 300);
    metadata.setEntries({});
    EXPECT_EQ(model->favouriteCaptures(), 0);
    EXPECT_TRUE(model->visibleCaptures(SidebarItem::allCaptures(), QStringLiteral("zebra")).isEmpty());
}

TEST_F(CaptureColumnsPatch, ACaptureListedTwiceFollowsInBothPlaces)
{
    // The same id on the Desktop list too: both rows follow the record.
    model->setDesktopCaptures({ model->captures().first() });
    model->metadata().toggleFavorite(ids[0]);
    EXPECT_EQ(model->favouriteCaptures(), 2);
}

// Columns prepared off the GUI thread for a scan's list are let go when the
// model keeps the list the columns already describe, and kept for a new list
// until the update that takes them.
TEST(CaptureColumnsPrepared, AreLetGoOnlyWhenTheInstalledListIsTheOneAlreadyDescribed)
{
    test::LibraryFixture fixture;
    MetadataStore metadata(fixture.makeFolder(QStringLiteral("data")) + QStringLiteral("/metadata.json"));
    CaptureColumns columns(metadata);
    QList<Capture> installed;
    for (int index = 0; index < 3; ++index)
        installed << test::CaptureBuilder(fixture.libraryPath(), QStringLiteral("s%1.png").arg(index)).build();
    columns.update(installed, {});

    // A scan found a list equal to the installed one; the model keeps its own.
    const QList<Capture> scanned(installed.cbegin(), installed.cend());
    columns.prepare(PreparedLibraryColumns::build(scanned, {}, installed));
    ASSERT_EQ(columns.preparedEqualsInstalled(scanned, installed), std::optional(true));
    columns.discardPreparedIfBuiltFor(installed);
    EXPECT_EQ(columns.preparedEqualsInstalled(scanned, installed), std::nullopt);

    // A new list is installed: its prepared columns wait for the update.
    QList<Capture> grown = installed;
    grown << test::CaptureBuilder(fixture.libraryPath(), QStringLiteral("new.png")).build();
    columns.prepare(PreparedLibraryColumns::build(grown, {}, installed));
    columns.discardPreparedIfBuiltFor(grown);
    EXPECT_EQ(columns.preparedNewCaptureCount(grown, installed), std::optional(1));
}

} // namespace
} // namespace glimora
