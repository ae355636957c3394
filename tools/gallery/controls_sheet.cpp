// Command buttons of each kind in each state, filter chips and a picker
// built from picker rows.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/localization.h"
#include "ui/kit/enum_picker_row.h"
#include "ui/kit/filter_chip.h"
#include "ui/kit/glimora_button.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

using namespace glimora;
using Kind = GlimoraButtonStyle::Kind;

// disabledHovered is a state of its own because a disabled button can still have the pointer over
// it, and the sheet shows it next to plain disabled.
enum class State { normal, hovered, pressed, disabled, disabledHovered };

// The sheet's buttons carry texts of the app, shown in the current language
// and following a switch as the app's own buttons do.
class ButtonsSheet : public QWidget {
public:
    // Creates the button without text, records it with its source text and only then sets the
    // translation. The button has no parent yet; the caller adds it to the sheet's layout, which
    // takes it over.
    GlimoraButton *addButton(Kind kind, qreal height)
    {
        auto *button = new GlimoraButton(QString(), { kind, height });
        buttons_.append({ button, kind == Kind::destructive ? QStringLiteral("Delete") : QStringLiteral("New Project") });
        button->setText(localize(buttons_.last().second));
        return button;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) {
            // Translates from the recorded source text, not from what the button shows, because
            // that is already in the previous language and would not serve as a key.
            for (const auto &[button, text] : std::as_const(buttons_))
                button->setText(localize(text));
        }
    }

private:
    // Each button with its untranslated text. The pointers do not own the buttons, so one removed
    // from the sheet on its own would have to be taken out of here too.
    QList<std::pair<GlimoraButton *, QString>> buttons_;
};

QWidget *makeButtonsSheet()
{
    gallery::settleMotion();
    auto *sheet = new ButtonsSheet;
    auto *grid = new QGridLayout(sheet);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const std::pair<State, const char *> states[] = { { State::normal, "normal" }, { State::hovered, "hovered" },
                                                      { State::pressed, "pressed" }, { State::disabled, "disabled" },
                                                      { State::disabledHovered, "disabled, hovered" } };
    const std::pair<Kind, const char *> kinds[] = { { Kind::primary, "primary" }, { Kind::secondary, "secondary" },
                                                    { Kind::destructive, "destructive" } };
    // Column 0 is kept for the row names, so state 0 goes to column 1 and state 4 to column 5. The
    // 5 here and in the loop below is the length of states.
    for (int column = 0; column < 5; ++column)
        grid->addWidget(gallery::caption(QString::fromUtf8(states[column].second)), 0, column + 1);
    int row = 1;
    for (const auto &[kind, kindName] : kinds) {
        // Three heights for each of three kinds fill rows 1 to 9; row then stands at 10 for the
        // focus buttons and at 11 for the stretch.
        for (const qreal height : { 26.0, 32.0, 40.0 }) {
            grid->addWidget(gallery::caption(QStringLiteral("%1 %2").arg(QString::fromUtf8(kindName)).arg(height)), row, 0);
            for (int column = 0; column < 5; ++column) {
                const State state = states[column].first;
                GlimoraButton *button = sheet->addButton(kind, height);
                // disabledHovered passes through this branch and the one that disables, in that
                // order: the button is hovered while still enabled and then disabled, as when it
                // is switched off under a resting pointer.
                if (state == State::hovered || state == State::disabledHovered)
                    button->setHovering(true);
                if (state == State::pressed)
                    gallery::holdDown(button);
                if (state == State::disabled || state == State::disabledHovered)
                    button->setEnabled(false);
                grid->addWidget(button, row, column + 1);
            }
            ++row;
        }
    }
    // The ring a button shows while it has the keyboard focus (Tab).
    grid->addWidget(gallery::caption(QStringLiteral("keyboard focus")), row, 0);
    int column = 1;
    for (const auto &[kind, kindName] : kinds) {
        // Made with the same helper, so these buttons follow a language switch like the rest.
        GlimoraButton *button = sheet->addButton(kind, 32);
        grid->addWidget(button, row, column++);
        gallery::showKeyboardFocus(button);
    }
    ++row;
    grid->setRowStretch(row, 1);
    return sheet;
}

QIcon dotSymbol()
{
    // 22 pixels at a ratio of 2 make 11 logical units. The ratio is set before the painter starts,
    // so the dot is drawn in those units: 9 wide from 1 to 10, with a margin of 1 all round.
    QPixmap pixmap(22, 22);
    pixmap.setDevicePixelRatio(2);
    // A new pixmap's contents are undefined, so it has to be cleared before the dot is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, 9, 9));
    return QIcon(pixmap);
}

enum class SortOrder { newest, oldest, name, size };

// Passed to enumPickerRow to supply each row's title. The switch has no default, so a compiler can
// warn when an order is added without a title; a value outside the enum gives an empty string.
QString sortTitle(SortOrder order)
{
    switch (order) {
    case SortOrder::newest:
        return QStringLiteral("Newest First");
    case SortOrder::oldest:
        return QStringLiteral("Oldest First");
    case SortOrder::name:
        return QStringLiteral("Name");
    case SortOrder::size:
        return QStringLiteral("Size");
    }
    return {};
}

QWidget *makeChipsSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // Adds a caption and one row of the same four chips, varying only the symbol and the enabled
    // state, so differences between the rows come from those two. The count of 0 is there to show
    // that it is displayed and not left out.
    const auto chipRow = [&](const QString &title, bool withSymbol, bool disabled) {
        column->addWidget(gallery::caption(title));
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        const std::tuple<const char *, qint64, bool> chips[] = { { "All", 128, true }, { "Screenshots", 96, false },
                                                                 { "PDF", 0, false }, { "Full page", 7, false } };
        for (const auto &[name, count, selected] : chips) {
            auto *chip = new FilterChip(QString::fromUtf8(name), withSymbol ? dotSymbol() : QIcon(), count, selected);
            chip->setEnabled(!disabled);
            row->addWidget(chip);
        }
        row->addStretch();
        column->addLayout(row);
    };
    chipRow(QStringLiteral("filter chips: first selected, count 0 shown"), false, false);
    chipRow(QStringLiteral("with symbols"), true, false);
    chipRow(QStringLiteral("disabled (chips have no look of their own for it)"), false, true);

    column->addWidget(gallery::caption(QStringLiteral("picker built from picker rows")));
    auto *picker = new QComboBox;
    for (SortOrder order : { SortOrder::newest, SortOrder::oldest, SortOrder::name, SortOrder::size })
        enumPickerRow(*picker, order, sortTitle);
    // Comes after the rows are added, since a row must exist to be selected. The third is chosen,
    // so the selection differs from the first row that a combo box picks by itself.
    selectEnumPickerRow(*picker, SortOrder::name);
    auto *pickerRow = new QHBoxLayout;
    pickerRow->addWidget(picker);
    pickerRow->addStretch();
    column->addLayout(pickerRow);
    column->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("buttons"), QSize(860, 440), makeButtonsSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("chips"), QSize(460, 260), makeChipsSheet);
