// The library's five confirmation dialogs, for one capture and for several,
// and the settings panel's onboarding question, as their windows show them.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/confirmation_dialog.h"
#include "app/dialogs/library_confirmation_dialogs.h"
#include "app/settings/settings_view.h"
#include "ui/kit/glimora_text_field.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;
using Kind = LibraryConfirmationDialogs::Kind;

// One dialog of the sheet. kind, count and name go to makeDialog as they are; typed is what the
// dialog's text field holds, and when it is empty the field is left without focus.
struct Shown {
    QString caption;
    Kind kind;
    qsizetype count;
    QString name;
    QString typed;
};

QWidget *makeDialogsSheet()
{
    gallery::settleMotion();
    // The delete cases pass a count of 0, and several cases leave the name empty, so the dialogs
    // are also seen with nothing to fill in. The order here is the order in the grid, three to a
    // row.
    const QList<Shown> cases{
        {QStringLiteral("Trash, one capture"), Kind::trash, 1, QStringLiteral("Checkout page – step 2 of 3.png"), {}},
        {QStringLiteral("Trash, several"), Kind::trash, 3, {}, {}},
        {QStringLiteral("Tag, one capture"), Kind::tag, 1, {}, QStringLiteral("Design review")},
        {QStringLiteral("Tag, several"), Kind::tag, 12, {}, {}},
        {QStringLiteral("Delete empty project"), Kind::deleteProject, 0, {}, {}},
        {QStringLiteral("Delete collection"), Kind::deleteCollection, 0, QStringLiteral("Competitor pricing pages"), {}},
        {QStringLiteral("Rename"), Kind::rename, 1, {}, QStringLiteral("Checkout page")},
    };

    auto *sheet = new QWidget;
    auto *grid = new QGridLayout(sheet);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(20);
    for (int index = 0; index < cases.size(); ++index) {
        const Shown &shown = cases[index];
        auto *cell = new QWidget;
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        column->addWidget(gallery::caption(shown.caption));
        ConfirmationDialog *dialog = LibraryConfirmationDialogs::makeDialog(shown.kind, shown.count, shown.name, nullptr);
        // Drawn inside the sheet rather than as a window of its own.
        dialog->setWindowFlags(Qt::Widget);
        // Kinds without a text field give null here and skip the block. Text is set even when
        // empty, which clears whatever the field started with.
        if (GlimoraTextField *field = dialog->textField()) {
            field->setText(shown.typed);
            if (!shown.typed.isEmpty())
                field->setFocus();
        }
        column->addWidget(dialog);
        column->addStretch(1);
        // Index 5 lands in row 1, column 2. Cells are aligned to the top because the dialogs
        // differ in height.
        grid->addWidget(cell, index / 3, index % 3, Qt::AlignTop);
    }
    // The settings panel asks its one question the same way.
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(gallery::caption(QStringLiteral("Settings: show onboarding again")));
    ConfirmationDialog *onboarding = SettingsView::makeOnboardingResetConfirmation(nullptr);
    onboarding->setWindowFlags(Qt::Widget);
    column->addWidget(onboarding);
    column->addStretch(1);
    // Continues the count after the last case: with seven cases this is position 7, so row 2,
    // column 1. Taking it from the list's size keeps the cell free when cases are added.
    grid->addWidget(cell, int(cases.size()) / 3, int(cases.size()) % 3, Qt::AlignTop);
    return sheet;
}

GLIMORA_GALLERY_SHEET(QStringLiteral("confirmation-dialogs"), QSize(), makeDialogsSheet);

} // namespace
