// Container rows (plain, hovered, drop target, long name); the overview
// introduction in its wide and narrow layouts (one card text longer than
// the cards' lines: they grow alike); overview grids at the widths
// where the column count changes.
#include "container_gallery_support.h"
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "model/container_color.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"
#include "ui/kit/overview_intro_view.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// Accents as users pick them, each with its light and dark value.
const DynamicColor rowAccents[] = { accentColor(ContainerColor::blue), accentColor(ContainerColor::orange),
                                    accentColor(ContainerColor::green), accentColor(ContainerColor::purple) };

// Stacks one captioned row per case. The hover and drop states are set by hand after each row is
// built, so the picture needs no pointer and no real drag.
QWidget *makeRowSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(6);
    // Read once, so that the dated rows all carry the same moment, two hours (7200 seconds)
    // earlier.
    const Date now = Date::now();
    // The first case has no bytes and no date, which leaves the row with only its count to show;
    // the others fill in both.
    const struct {
        const char *caption;
        const char *title;
        bool hovered, targeted;
        qint64 bytes;
        bool dated;
    } cases[] = {
        { "plain, count only", "Inbox", false, false, 0, false },
        { "hovered (fill and menu)", "Website redesign", true, false, 48200000, true },
        { "drop target", "Moodboard", false, true, 3400000, true },
        { "long name", "A collection whose name is much longer than the row has room for, cut short", false, false,
          910000, true },
    };
    int index = 0;
    for (const auto &c : cases) {
        layout->addWidget(gallery::caption(QString::fromUtf8(c.caption)));
        // What the table leaves out comes from the index: the icons alternate, the accents go
        // round in fours and the count grows by twelve. The third case, index 2, gets the folder
        // icon, the green accent and a count of 36. The drop action accepts whatever it is given
        // and does nothing with it.
        auto *row = new ContainerRow(QString::fromUtf8(c.title), index % 2 ? PhosphorIcon::bookmarkSimple : PhosphorIcon::folderSimple,
                                     rowAccents[index % 4],
                                     { 12 * (index + 1), c.bytes, c.dated ? std::optional<Date>(now.addingSeconds(-7200)) : std::nullopt },
                                     ContainerRow::DropAction([](const QStringList &) { return true; }),
                                     [](QMenu &menu) { menu.addAction(QStringLiteral("Rename")); });
        row->setHovering(c.hovered);
        row->setTargeted(c.targeted);
        layout->addWidget(row);
        ++index;
    }
    layout->addStretch();
    return sheet;
}

// Serves both the wide and the narrow sheet with the same content, so any difference between those
// two pictures comes from the registered size alone. The long text goes to the first card only.
OverviewIntroView *makeIntro()
{
    gallery::settleMotion();
    const QString text = QStringLiteral("Each project is a folder in your library, so captures you file here stay "
                                        "organised in the file manager too, and nothing is copied twice.");
    return new OverviewIntroView(
        OverviewIntroArtwork::Style::project, QStringLiteral("PROJECTS"), QStringLiteral("Give every piece of work a home"),
        QStringLiteral("Projects keep the captures of one job together. Drag captures onto a project to move them into its folder."),
        { { PhosphorIcon::folder, QStringLiteral("A folder each"), text },
          { PhosphorIcon::handGrabbing, QStringLiteral("Drag to file"), QStringLiteral("Drop captures from the browser onto a project card.") },
          { PhosphorIcon::arrowsClockwise, QStringLiteral("Always in sync"), QStringLiteral("Changes on disk show up here at once.") } },
        PhosphorIcon::folderPlus, QStringLiteral("New Project"), nullptr);
}

// Passes no value where makeIntro() passes PROJECTS, so this sheet also covers the introduction
// without that text.
QWidget *makeDesktopIntro()
{
    gallery::settleMotion();
    return new OverviewIntroView(OverviewIntroArtwork::Style::desktop, std::nullopt, QStringLiteral("Desktop screenshots"),
                                 QStringLiteral("Screenshots saved to your Desktop appear here."),
                                 { { PhosphorIcon::desktopTower, QStringLiteral("Found for you"), QStringLiteral("We look on the Desktop.") },
                                   { PhosphorIcon::folders, QStringLiteral("File them"), QStringLiteral("Move them into the library.") },
                                   { PhosphorIcon::x, QStringLiteral("Or let go"), QStringLiteral("Move the rest to the Trash.") } },
                                 PhosphorIcon::arrowsClockwise, QStringLiteral("Check Desktop"), nullptr);
}

// The grid is given a number of items and a function that builds the card for an index. That
// function captures nothing, so it stays valid if the grid calls it after makeGrid() has returned;
// keep it free of references to locals such as width.
QWidget *makeGrid(int width)
{
    gallery::settleMotion();
    auto *grid = new OverviewGrid(9, 206, [](int index) -> QWidget * {
        // Accent, captures and count all follow index % 4, while the title counts from one. Index
        // 5 becomes Project 6 with the orange accent and a count of 1; indexes 0, 4 and 8 have a
        // count of 0, so empty cards appear among the filled ones.
        return new ContainerCard(QStringLiteral("Project %1").arg(index + 1), PhosphorIcon::folderSimple,
                                 rowAccents[index % 4], gallery::cachedCaptures(index % 4, index), { index % 4, 1200000, std::nullopt },
                                 QString::number(index), std::nullopt, false, nullptr, nullptr);
    });
    // Each registration below writes its width twice, here through the argument and in its QSize;
    // change both together.
    grid->resize(width, 640);
    return grid;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("container-rows"), QSize(640, 320), makeRowSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-intro-wide"), QSize(900, 760), [] { return makeIntro(); });
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-intro-narrow"), QSize(709, 1000), [] { return makeIntro(); });
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-intro-desktop-narrow"), QSize(300, 1040), makeDesktopIntro);
// One pixel narrower than the next sheet, so the pair shows both sides of a change in the column
// count. The later widths, 702 and 926, each add 224, which is 18 more than the 206 given to the
// grid.
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-grid-477"), QSize(477, 640), [] { return makeGrid(477); });
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-grid-478"), QSize(478, 640), [] { return makeGrid(478); });
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-grid-702"), QSize(702, 640), [] { return makeGrid(702); });
GLIMORA_GALLERY_SHEET(QStringLiteral("overview-grid-926"), QSize(926, 640), [] { return makeGrid(926); });
