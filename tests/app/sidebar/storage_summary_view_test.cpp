/*
 * Tests the storage summary by setting values on the view model and reading the lines the view
 * makes of them: folder size, free space, number of captures and the state of a scan. The view is
 * built once per test and follows later changes of the model, so the tests do not refresh it.
 * Sizes and captures are made up and set directly, without scanning a folder.
 */
#include "app/sidebar/storage_summary_view.h"
#include "foundation/formatters.h"
#include "library/library_view_model.h"
#include "support/library_fixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

// The file name is the part after the last slash, so "/lib/a.png" gives "a.png". Nothing is read
// from disk.
Capture captureAt(const QString &path, CaptureSource source = CaptureSource::glimoraFolder)
{
    Capture capture;
    capture.id = path;
    capture.filename = path.section(QLatin1Char('/'), -1);
    capture.source = source;
    return capture;
}

class StorageSummaryViewTest : public ::testing::Test {
protected:
    test::LibraryFixture fixture;
    // The members are set up in this order and destroyed in reverse, so the view goes before the
    // model it refers to.
    std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
    StorageSummaryView summary{*model};
};

TEST_F(StorageSummaryViewTest, ShowsOnlyTheFiguresItHas)
{
    const qint64 size = 1'234'567;
    const qint64 free = 98'765'432'100;
    const struct {
        const char *what;
        std::optional<qint64> folderSize;
        // The first member of DiskSpace is the free figure. The third case fills just the second
        // one, and no free line may come of that.
        std::optional<DiskSpace> disk;
        bool sizeLine, freeLine;
    } cases[] = {
        {"every figure", size, DiskSpace{free, free * 2}, true, true},
        {"no folder size yet", std::nullopt, DiskSpace{free, std::nullopt}, false, true},
        {"volume without free figure", size, DiskSpace{std::nullopt, free}, true, false},
        {"no volume figures", size, std::nullopt, true, false},
    };
    for (const auto &c : cases) {
        model->setFolderSizeBytes(c.folderSize);
        model->setDiskSpace(c.disk);
        EXPECT_EQ(summary.sizeLine(), c.sizeLine ? std::optional(formatByteCount(size) + QStringLiteral(" in Glimora"))
                                                 : std::nullopt)
            << c.what;
        EXPECT_EQ(summary.freeLine().has_value(), c.freeLine) << c.what;
        // Only the figure and the space after it are compared; the wording that follows is left
        // open.
        if (c.freeLine)
            EXPECT_TRUE(summary.freeLine()->startsWith(formatByteCount(free) + QLatin1Char(' '))) << c.what;
    }
}

TEST_F(StorageSummaryViewTest, CountsLibraryCapturesOnly)
{
    EXPECT_EQ(summary.countLine(), QStringLiteral("0 captures indexed locally"));
    // One capture takes the singular; zero and two take the plural.
    model->setCaptures({captureAt(QStringLiteral("/lib/a.png"))});
    EXPECT_EQ(summary.countLine(), QStringLiteral("1 capture indexed locally"));
    model->setCaptures({captureAt(QStringLiteral("/lib/a.png")), captureAt(QStringLiteral("/lib/b.png"))});
    // The model now holds three captures in all, but the one from the desktop must not raise the
    // line above two.
    model->setDesktopCaptures({captureAt(QStringLiteral("/desk/c.png"), CaptureSource::desktop)});
    EXPECT_EQ(summary.countLine(), QStringLiteral("2 captures indexed locally"));
    EXPECT_TRUE(summary.accessibleName().startsWith(summary.countLine()));
}

TEST_F(StorageSummaryViewTest, SpinnerStandsInForTheDriveWhileScanning)
{
    EXPECT_FALSE(summary.isShowingSpinner());
    EXPECT_EQ(summary.statusHelp(), QString());
    // Setting the flag by hand shows the spinner's two states without depending on how long a scan
    // takes.
    model->setIsScanning(true);
    EXPECT_TRUE(summary.isShowingSpinner());
    EXPECT_EQ(summary.statusHelp(), QStringLiteral("Scanning…"));
    model->setIsScanning(false);
    EXPECT_FALSE(summary.isShowingSpinner());
}

TEST_F(StorageSummaryViewTest, CountLineStaysOneLineWhileTheFiguresWrap)
{
    // Only the count line: as tall in a narrow footer as in a wide one.
    EXPECT_EQ(summary.heightForWidth(120), summary.heightForWidth(600));
    // A figure too long for the width takes a second line instead of being cut.
    model->setFolderSizeBytes(2'734'000'000);
    EXPECT_GT(summary.heightForWidth(120), summary.heightForWidth(600));
    // The size hint goes by the present width. After the resize it has to agree with
    // heightForWidth(120), or a layout that uses the hint would leave too little room for the
    // wrapped line.
    summary.resize(120, summary.heightForWidth(120));
    EXPECT_EQ(summary.sizeHint().height(), summary.heightForWidth(120));
}

} // namespace
} // namespace glimora
