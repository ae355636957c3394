// The sidebar's storage summary: idle with every figure, the first scan of
// a new folder, a volume without a free figure, an empty library and a
// narrow column that cuts the count line.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "app/sidebar/storage_summary_view.h"
#include "foundation/palette.h"
#include "services/disk_space.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// The sidebar's background behind each summary.
class SidebarBackdrop : public QWidget {
public:
    explicit SidebarBackdrop(QWidget *content)
    {
        // Zero margins make the backdrop exactly as large as the summary, so a width fixed on the
        // backdrop is also the width the summary has to fit.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The painter is a temporary that lives until the end of this statement, so painting is
        // finished before the handler returns.
        QPainter(this).fillRect(rect(), Palette::sidebarBackground().resolved(Palette::appearanceOf(palette())));
    }
};

// Builds one summary over a library of its own. An empty optional stands for a figure that is not
// known, which is a different case from a known zero.
QWidget *summary(int captures, std::optional<qint64> folderSize, std::optional<DiskSpace> disk, bool scanning, int width)
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->addCaptures(captures);
    // Every sample has these five, so a count that took them in would show at once: 1289 instead
    // of 1284 in the first sample, and 5 instead of 0 in the empty one.
    library->connectDesktop(5); // never counted
    library->model().setFolderSizeBytes(folderSize);
    library->model().setDiskSpace(disk);
    library->model().setIsScanning(scanning);
    auto *backdrop = new SidebarBackdrop(new StorageSummaryView(library->model()));
    // Only the width is fixed. The height stays with the layout, so a summary with fewer lines can
    // be shorter.
    backdrop->setFixedWidth(width);
    return gallery::owning(backdrop, library);
}

QWidget *makeStorageSummarySheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(6);
    const DiskSpace disk{182'300'000'000, 500'000'000'000};
    // Adds a caption, its view and a gap to the column. Calls run top to bottom, so their order is
    // the order on the sheet.
    const auto add = [&](const QString &caption, QWidget *view) {
        column->addWidget(gallery::caption(caption));
        column->addWidget(view);
        column->addSpacing(8);
    };
    add(QStringLiteral("idle, every figure"), summary(1284, 1'873'402'113, disk, false, 290));
    // No folder size at all, unlike the empty folder further down, whose size is known to be 0.
    add(QStringLiteral("first scan running: spinner, no size yet"), summary(0, std::nullopt, disk, true, 290));
    // The first member of DiskSpace is the free figure. It is left empty here while the second is
    // still given, so the view gets a disk value that is present but incomplete.
    add(QStringLiteral("volume reports no free figure"), summary(1, 243'000, DiskSpace{std::nullopt, 1'000}, false, 290));
    add(QStringLiteral("empty folder after its scan"), summary(0, 0, disk, false, 290));
    // Six digits in 170 px instead of 290 force the count line past its space.
    add(QStringLiteral("narrow column: the count line is cut, never wrapped"), summary(123456, 98'000'000'000, disk, false, 170));
    column->addStretch();
    return sheet;
}

} // namespace

// The 290 px summaries and two margins of 16 need 322 of the 330 px width.
GLIMORA_GALLERY_SHEET(QStringLiteral("app-storage-summary"), QSize(330, 520), makeStorageSummarySheet);
