// The vector artwork: every icon of the set tinted, the application icon,
// the wordmark and the lockup at several heights.
#include "gallery_sheet.h"

#include "foundation/palette.h"
#include "ui/vector/brand_lockup.h"
#include "ui/vector/brand_wordmark.h"
#include "ui/vector/glimora_app_icon.h"
#include "ui/vector/phosphor_image.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace glimora;

namespace {

// Builds three sheets of vector artwork: a named grid of the icon set, two icons over a range of
// sizes, and the brand pictures at several sizes. Each builder returns a fresh widget whose
// layouts own what is added to them, and the small plain-text labels under or beside the samples
// come from caption.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// All 39 icons at 24 points in the accent colour, named.
QWidget *makeIconsSheet()
{
    auto *sheet = new QWidget;
    auto *grid = new QGridLayout(sheet);
    grid->setSpacing(6);
    int index = 0;
    for (PhosphorIcon icon : TextEnum<PhosphorIcon>::allCases) {
        auto *cell = new QVBoxLayout;
        cell->addWidget(new PhosphorImage(icon, 24, Palette::accent()), 0, Qt::AlignHCenter);
        cell->addWidget(caption(rawValue(icon)));
        // Fills rows of eight from the left: index 10 goes to row 1, column 2.
        grid->addLayout(cell, index / 8, index % 8);
        ++index;
    }
    return sheet;
}

// One icon at the sizes the interface uses, tinted and in the inherited
// foreground colour.
QWidget *makeIconSizesSheet()
{
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    for (bool tinted : {true, false}) {
        auto *row = new QHBoxLayout;
        for (qreal size : {12.0, 14.0, 16.0, 20.0, 24.0, 32.0}) {
            // The optional is spelled out so that both branches share a type; std::nullopt passes
            // no colour, which leaves the icon to the inherited one.
            const std::optional<DynamicColor> color =
                tinted ? std::optional<DynamicColor>(Palette::accent()) : std::nullopt;
            row->addWidget(new PhosphorImage(PhosphorIcon::magnifyingGlass, size, color));
            row->addWidget(new PhosphorImage(PhosphorIcon::folderSimple, size, color));
        }
        row->addStretch();
        layout->addLayout(row);
    }
    return sheet;
}

QWidget *makeBrandSheet()
{
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    auto *icons = new QHBoxLayout;
    // Bottom alignment stands the four sizes on one line; otherwise the small ones would be
    // centred against the 128-point icon.
    for (qreal size : {16.0, 29.0, 64.0, 128.0})
        icons->addWidget(new GlimoraAppIcon(size), 0, Qt::AlignBottom);
    icons->addStretch();
    layout->addLayout(icons);
    for (qreal height : {14.0, 20.0, 32.0}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new BrandWordmark(height, BrandWordmark::standardBaselineRatio, BrandWordmark::standardAspectRatio));
        // arg() prints the number in its short form, so 14.0 reads "wordmark h=14".
        row->addWidget(caption(QStringLiteral("wordmark h=%1").arg(height)));
        row->addStretch();
        layout->addLayout(row);
    }
    for (qreal height : {14.0, 20.0, 28.0, 40.0}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new BrandLockup(height));
        row->addWidget(caption(QStringLiteral("lockup h=%1").arg(height)));
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addStretch();
    return sheet;
}

} // namespace

// Within a file the registrations run from top to bottom, so these three keep this order in the
// list; the order between files is not fixed. The object's name is built from its line number, so
// each registration needs a line of its own.
GLIMORA_GALLERY_SHEET(QStringLiteral("icons"), QSize(760, 330), makeIconsSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("icon-sizes"), QSize(420, 90), makeIconSizesSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("brand"), QSize(520, 480), makeBrandSheet);
