// Option cards: selected, unselected and hovered, plain and destructive,
// with and without a detail line.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/option_card.h"

#include <QGridLayout>

namespace {

using namespace glimora;

// Lays out the option cards in two columns from one table of cases, each card under a caption that
// names its state. A case holds only flags: the loop turns them into the card's texts, optional
// detail line and forced hover, and the grid position follows from the case's index. To show
// another state, add a row to the table.
QWidget *makeOptionCardSheet()
{
    // Comes before the first card is built, so that no card is caught halfway through an
    // animation.
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *grid = new QGridLayout(sheet);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    const QString destination = QStringLiteral("/home/someone/Downloads/Glimora/A very long project folder name that needs shortening/captures");
    // The order sets the layout: cases 0 and 1 share the first line, 2 and 3 the next.
    const struct {
        const char *caption;
        bool selected, hovered, destructive, detail;
    } cases[] = {
        { "selected", true, false, false, false },
        { "unselected", false, false, false, false },
        { "unselected, hovered", false, true, false, false },
        { "selected, hovered (no change)", true, true, false, false },
        { "destructive, selected, detail line", true, false, true, true },
        { "destructive, unselected, detail line", false, false, true, true },
        { "destructive, unselected, hovered", false, true, true, false },
        { "selected, detail line", true, false, false, true },
    };
    int index = 0;
    for (const auto &c : cases) {
        // Each pair of cases takes two grid rows, captions above cards: index 5 gives row 4 and
        // column 1, so its card is in row 5.
        const int row = (index / 2) * 2;
        const int column = index % 2;
        grid->addWidget(gallery::caption(QString::fromUtf8(c.caption)), row, column);
        auto *card = new OptionCard(c.destructive ? QStringLiteral("Move the captures to the Trash") : QStringLiteral("Keep the captures"),
                                    c.destructive ? QStringLiteral("The project folder and every capture in it go to the Trash.")
                                                  : QStringLiteral("The captures move to the library folder and the empty project folder is removed. Nothing is deleted."),
                                    c.detail ? std::optional<QString>(QStringLiteral("Destination")) : std::nullopt,
                                    c.detail ? std::optional<QString>(destination) : std::nullopt, c.selected, c.destructive);
        card->setHovering(c.hovered);
        grid->addWidget(card, row + 1, column);
        ++index;
    }
    // Rows count from 0, so rowCount() is the row after the last card; it takes the spare height.
    grid->setRowStretch(grid->rowCount(), 1);
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("option-cards"), QSize(760, 560), makeOptionCardSheet);
