// The smart tab bar as a plain row with each selection, with a hovered tab,
// disabled, and narrow enough to scroll (with its trailing fade).
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/smart_tab_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

QWidget *makeSmartTabBarSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // A width of 0 leaves the bar at its natural size. The stretch after it in the row keeps it
    // from being pulled to the full width of the sheet.
    const auto addBar = [&](const QString &caption, SmartTabBar *bar, int width = 0) {
        column->addWidget(gallery::caption(caption));
        auto *row = new QHBoxLayout;
        if (width > 0)
            bar->setFixedWidth(width);
        row->addWidget(bar);
        row->addStretch();
        column->addLayout(row);
    };
    // Goes through allCases, so a section added to the enum gets its own bar here; the sheet's
    // fixed height may then need to grow.
    for (const SmartSection section : TextEnum<SmartSection>::allCases)
        addBar(QStringLiteral("selected: %1").arg(rawValue(section)), new SmartTabBar(section, {}));
    auto *hovered = new SmartTabBar(SmartSection::duplicates, {});
    hovered->setHoveredSection(SmartSection::sources);
    addBar(QStringLiteral("Sources hovered"), hovered);
    auto *disabled = new SmartTabBar(SmartSection::cleanup, {});
    disabled->setEnabled(false);
    disabled->setHoveredSection(SmartSection::sources);
    addBar(QStringLiteral("disabled, Sources under the pointer"), disabled);
    addBar(QStringLiteral("narrow: scrolls, trailing fade"), new SmartTabBar(SmartSection::unorganised, {}), 220);
    // The order matters: addBar fixes the width at 220, but no layout has run yet, so the bar is
    // resized by hand before the selection changes. The scroll position is then worked out for the
    // narrow bar, and runAnimations carries any movement to its end before the sheet is drawn.
    auto *scrolled = new SmartTabBar(SmartSection::unorganised, {});
    addBar(QStringLiteral("narrow: Sources selected from outside, centred"), scrolled, 220);
    scrolled->resize(220, scrolled->sizeHint().height());
    scrolled->setSelection(SmartSection::sources);
    gallery::runAnimations();
    column->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("smart-tab-bar"), QSize(520, 560), makeSmartTabBarSheet);
