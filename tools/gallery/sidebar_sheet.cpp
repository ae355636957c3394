// Sidebar rows in each state, with badges and counts, section headers with
// add buttons (normal, hovered, busy, disabled) and hint cards.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/palette.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/sidebar_hint_card.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/sidebar_section_header.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

QWidget *makeSidebarSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *columns = new QHBoxLayout(sheet);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(24);

    auto *rows = new QVBoxLayout;
    rows->setSpacing(2);
    // The table below fills this by position, so a field added or moved here shifts the values in
    // every row; the four flags at the end are the easiest to mix up, as they would still compile.
    struct RowState {
        const char *caption;
        PhosphorIcon icon;
        const char *title;
        // An empty optional means no count at all, which is not the same as a count of 0.
        std::optional<qint64> count;
        std::optional<const char *> badge;
        bool selected, hovered, dropTarget, enabled;
    };
    // The flags are independent and can be combined: "Design" has selected, hovered and dropTarget
    // set at once. The "<b>x</b> & y" row has markup in both title and badge, so a row that read
    // its text as rich text would be noticed here. "Duplicates" sets a count of 9 and a badge
    // together to show which of them is drawn.
    const RowState states[] = {
        { "normal, count", PhosphorIcon::squaresFour, "All Captures", 1234, {}, false, false, false, true },
        { "selected", PhosphorIcon::clock, "Recents", 48, {}, true, false, false, true },
        { "hovered", PhosphorIcon::star, "Favorites", 7, {}, false, true, false, true },
        { "selected and hovered", PhosphorIcon::desktopTower, "Desktop", 3, {}, true, true, false, true },
        { "drop target", PhosphorIcon::folder, "Client work", 12, {}, false, false, true, true },
        { "drop target and selected", PhosphorIcon::folder, "Design", 5, {}, true, true, true, true },
        { "badge (wins over count)", PhosphorIcon::stack, "Duplicates", 9, "New", false, false, false, true },
        { "neither", PhosphorIcon::gearSix, "Rules", {}, {}, false, false, false, true },
        { "long title, cut", PhosphorIcon::folder, "A project with a very long name that does not fit", 120, {}, false, false, false, true },
        { "outside text literal", PhosphorIcon::folder, "<b>x</b> & y", {}, "<i>v</i>", false, false, false, true },
        { "disabled, hovered", PhosphorIcon::tray, "Unorganised", 30, {}, false, true, false, false },
    };
    for (const RowState &state : states) {
        rows->addWidget(gallery::caption(QString::fromUtf8(state.caption)));
        // The badge is converted only when there is one, so a missing badge reaches the row as
        // nullopt and not as an empty string.
        auto *row = new SidebarNavRow(SidebarNavRow::phosphorIcon(state.icon), QString::fromUtf8(state.title), state.count,
                                      state.badge ? std::optional(QString::fromUtf8(*state.badge)) : std::nullopt);
        row->setSelected(state.selected);
        // Hover and drop state are set by hand, since no pointer or drag takes part when the sheet
        // is drawn.
        row->setHovering(state.hovered);
        row->setDropTarget(state.dropTarget);
        row->setEnabled(state.enabled);
        // A fixed width makes the long title run out of room at the same place on every run,
        // whatever the captions or the sheet measure.
        row->setFixedWidth(240);
        rows->addWidget(row);
    }
    // Built apart from the table because RowState has no field for a tint.
    auto *tinted = new SidebarNavRow(SidebarNavRow::phosphorIcon(PhosphorIcon::heart), QStringLiteral("Tinted icon"), 2);
    tinted->setIconTint(Palette::folderBlue());
    tinted->setFixedWidth(240);
    rows->addWidget(gallery::caption(QStringLiteral("icon tint")));
    rows->addWidget(tinted);
    // Takes up the spare height, so the rows stay packed at the top with their spacing of 2.
    rows->addStretch();
    columns->addLayout(rows);

    auto *right = new QVBoxLayout;
    right->setSpacing(8);
    // Wraps an accessory in a section header under its caption. The accessory may be null, which
    // gives a header with a title alone.
    const auto addHeader = [&](const char *caption, QWidget *accessory) {
        right->addWidget(gallery::caption(QString::fromUtf8(caption)));
        auto *header = new SidebarSectionHeader(QStringLiteral("Projects"), accessory);
        header->setFixedWidth(240);
        right->addWidget(header);
    };
    addHeader("header with add button", new SidebarAddButton(PhosphorIcon::plus, QStringLiteral("New"), QStringLiteral("New Project"), false, {}));
    auto *hovered = new SidebarAddButton(PhosphorIcon::plus, QStringLiteral("New"), QStringLiteral("New Project"), false, {});
    hovered->setHovering(true);
    addHeader("add button hovered", hovered);
    // The true before the last argument is what makes this button busy; the other buttons pass
    // false there.
    addHeader("add button busy", new SidebarAddButton(PhosphorIcon::folderPlus, QStringLiteral("Add"), QStringLiteral("Add"), true, {}));
    auto *disabled = new SidebarAddButton(PhosphorIcon::plus, QStringLiteral("New"), QStringLiteral("New Project"), false, {});
    // Hover is set as well as disabled, to show how the button looks when both hold at once.
    disabled->setHovering(true);
    disabled->setEnabled(false);
    addHeader("add button disabled, hovered", disabled);
    addHeader("no accessory", nullptr);

    right->addWidget(gallery::caption(QStringLiteral("hint cards: one line, several lines")));
    auto *shortCard = new SidebarHintCard(QStringLiteral("Drag captures onto a project."), {});
    shortCard->setFixedWidth(240);
    right->addWidget(shortCard);
    // At the same 240 as the short card this text has to wrap, so the card must find its height
    // from its width.
    auto *longCard = new SidebarHintCard(
        QStringLiteral("Projects are folders inside your library folder. Drag captures onto a project to move them there."), {});
    longCard->setFixedWidth(240);
    right->addWidget(longCard);
    right->addStretch();
    columns->addLayout(right);
    // The fixed widths take 16 + 240 + 24 + 240 + 16 = 536 of the sheet's 580, and this stretch
    // takes the other 44 as long as no caption is wider than its column.
    columns->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("sidebar"), QSize(580, 760), makeSidebarSheet);
