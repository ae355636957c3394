// Header icon buttons of both emphases in each state, the view-mode switch
// and the search field empty, with text and focused.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/header_icon_button.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/view_mode_switch.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;
using Emphasis = HeaderIconButton::Emphasis;

// Builds one sheet that shows the library header's controls in their states, stacked in three
// captioned parts. A table of states drives a grid of icon buttons with one row per emphasis,
// followed by two view-mode switches and three search fields. Nobody points at or types into an
// offscreen sheet, so hover, text and focus are all put in by the code.
QWidget *makeHeaderControlsSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    struct State {
        const char *name;
        bool active, hovered, enabled, busy;
    };
    // The order here sets the columns: the caption loop and the button loop both walk this array,
    // so a new entry adds its caption and both its buttons together.
    const State states[] = { { "normal", false, false, true, false },  { "hovered", false, true, true, false },
                             { "active", true, false, true, false },   { "active, hovered", true, true, true, false },
                             { "disabled", false, false, false, false }, { "disabled, hovered", false, true, false, false },
                             { "busy", false, false, true, true } };
    // Column 0 is kept for the emphasis names and row 0 for the state names, so the buttons start
    // at row 1, column 1.
    int columnIndex = 1;
    for (const State &state : states)
        grid->addWidget(gallery::caption(QString::fromUtf8(state.name)), 0, columnIndex++);
    const std::pair<Emphasis, const char *> emphases[] = { { Emphasis::toggle, "toggle (symbol)" },
                                                           { Emphasis::action, "action (icon)" } };
    int row = 1;
    for (const auto &[emphasis, name] : emphases) {
        grid->addWidget(gallery::caption(QString::fromUtf8(name)), row, 0);
        // Starts again at 1 for each row, so that every button lands under the caption of its own
        // state.
        columnIndex = 1;
        for (const State &state : states) {
            // The toggle buttons name their picture by a symbol string, the action buttons by a
            // PhosphorIcon, hence two constructor calls that otherwise pass the same state.
            HeaderIconButton *button = emphasis == Emphasis::toggle
                ? new HeaderIconButton(QStringLiteral("square.grid.2x2"), QStringLiteral("Show as Large Grid"), state.active,
                                       state.busy, emphasis, {})
                : new HeaderIconButton(PhosphorIcon::gearSix, QStringLiteral("Settings"), state.active, state.busy, emphasis, {});
            button->setHovering(state.hovered);
            button->setEnabled(state.enabled);
            grid->addWidget(button, row, columnIndex++, Qt::AlignLeft);
        }
        ++row;
    }
    column->addLayout(grid);

    column->addWidget(gallery::caption(QStringLiteral("view-mode switch: grid current; a switch lacking the current mode")));
    auto *switches = new QHBoxLayout;
    switches->addWidget(new ViewModeSwitch(LibraryViewMode::grid, { LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list }));
    switches->addSpacing(24);
    // The current mode, list, is not among the two offered, so this switch has no segment that
    // matches it.
    switches->addWidget(new ViewModeSwitch(LibraryViewMode::list, { LibraryViewMode::largeGrid, LibraryViewMode::grid }));
    switches->addStretch();
    column->addLayout(switches);

    column->addWidget(gallery::caption(QStringLiteral("search field: empty, with text, focused with text")));
    auto *fields = new QHBoxLayout;
    fields->setSpacing(12);
    auto *empty = new LibrarySearchField;
    auto *filled = new LibrarySearchField;
    // The angle brackets and the ampersand would look different if the field took its text as
    // markup.
    filled->setText(QStringLiteral("<b>x</b> & y"));
    auto *focused = new LibrarySearchField;
    focused->setText(QStringLiteral("dribbble.com"));
    // Offscreen there is no active window to give focus to: report it as
    // the field would see it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    // Sent to the inner text field, not to the wrapper. sendEvent delivers before it returns, so
    // an event on the stack is enough; the application's real focus widget does not change.
    QApplication::sendEvent(focused->textField(), &focusIn);
    for (LibrarySearchField *field : { empty, filled, focused })
        fields->addWidget(field);
    column->addLayout(fields);
    column->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("header-controls"), QSize(860, 300), makeHeaderControlsSheet);
