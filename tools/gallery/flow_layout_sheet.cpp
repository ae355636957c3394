// The flow layout: chips flowing into lines at two widths, and an item wider
// than the layout taking a line of its own and overflowing.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "ui/kit/filter_chip.h"
#include "ui/kit/flow_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// Builds one sheet of three boxed chip flows, 300, 180 and 220 wide, so that the wrapping of the
// same titles can be compared side by side. makeFlowSheet settles motion first, then sets each box
// from flowOfChips in a captioned column. The registration at the end adds the builder to the
// gallery's list, and it runs when showSheet asks for the widget.
QWidget *flowOfChips(int width, bool withOversize)
{
    auto *box = new QFrame;
    box->setFrameShape(QFrame::Box);
    auto *flow = new FlowLayout(6, box);
    QStringList titles { QStringLiteral("design"), QStringLiteral("invoice"), QStringLiteral("reference"), QStringLiteral("UI"),
                         QStringLiteral("landing pages"), QStringLiteral("competitor research"), QStringLiteral("to read"),
                         QStringLiteral("2024") };
    const QString oversize = QStringLiteral("a tag far too long to share a line with anything");
    // Index 3 puts the long title between "reference" and "UI", so chips flow both before and
    // after it.
    if (withOversize)
        titles.insert(3, oversize);
    for (const QString &title : titles)
        flow->addWidget(new FilterChip(title, QIcon(), 3, title == oversize));
    // Only the width is fixed: the flow has to wrap inside it, and the height is left to the
    // layout.
    box->setFixedWidth(width);
    return box;
}

QWidget *makeFlowSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(24);
    for (const auto &[width, oversize, caption] : { std::tuple { 300, false, "300 wide" }, std::tuple { 180, false, "180 wide" },
                                                    std::tuple { 220, true, "220 wide, oversize item" } }) {
        auto *column = new QVBoxLayout;
        column->addWidget(gallery::caption(QString::fromUtf8(caption)));
        column->addWidget(flowOfChips(width, oversize), 0, Qt::AlignLeft | Qt::AlignTop);
        column->addStretch();
        row->addLayout(column);
    }
    row->addStretch();
    return sheet;
}

} // namespace

// The boxes take 700, the two gaps 48 and the margins 32, which makes 780 and leaves 40 for the
// closing stretch.
GLIMORA_GALLERY_SHEET(QStringLiteral("flow-layout"), QSize(820, 300), makeFlowSheet);
