/*
 * Asks what should happen to a project's captures and has the library model delete the project
 * accordingly. Clicks on the two cards go to choose(), the Delete button to confirm(), and the
 * model's signals to refresh(), which sets the controls from the model's state and choice_. The
 * work itself runs in the model: this view starts it, then reads its progress to lock the controls
 * and word the progress row. retranslate() sets the title, cards and buttons and refresh() the
 * other texts, so a language change runs both.
 */
#include "ui/organise/projects/delete_project_view.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "statistics/analytics.h"
#include "statistics/analytics_event.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/info_note.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/modal_panel.h"
#include "ui/kit/option_card.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace glimora {

namespace {

using Choice = LibraryViewModel::ProjectDeletionChoice;

// Plain text, so a project name that contains something like <b> is shown as typed and not read as
// markup.
QLabel *wrappedLabel(qreal size, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(kitFont(size, weight));
    return label;
}

} // namespace

// noteLabel_ is taken from note_, so the class has to declare note_ first: members are initialised
// in the order of their declaration, whatever the order here. The cards and buttons start without
// text and get it from retranslate().
DeleteProjectView::DeleteProjectView(LibraryViewModel &library, Project project, QWidget *parent)
    : QWidget(parent)
    , library_(library)
    , project_(std::move(project))
    , content_(new QWidget)
    , title_(wrappedLabel(titleSize, QFont::DemiBold))
    , explanation_(wrappedLabel(explanationSize))
    , keepCard_(new OptionCard({}, {}, {}, {}, false, false))
    , trashCard_(new OptionCard({}, {}, {}, {}, false, true))
    , note_(new InfoNote)
    , noteLabel_(static_cast<InfoNote *>(note_)->label())
    , progressRow_(new QWidget)
    , spinner_(new ActivitySpinner(ActivitySpinner::smallSize))
    , progressLabel_(wrappedLabel(explanationSize))
    , cancel_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight}))
    , delete_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::destructive, buttonHeight}))
{
    markAsHeading(title_);
    title_->setWordWrap(false);
    // Has to come before the cards' minimum heights are taken below, since those depend on the
    // wrapped texts.
    retranslate();

    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    content_->setFixedWidth(contentWidth);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(title_);
    heading->addWidget(explanation_);
    column->addLayout(heading);

    auto *choices = new QVBoxLayout;
    choices->setSpacing(10);
    // The cards are as wide as the sheet's column: they ask for the height
    // of that width, not of the narrow width their minimum is measured at.
    for (OptionCard *card : {keepCard_, trashCard_}) {
        card->setMinimumHeight(card->heightForWidth(contentWidth - 2 * margin));
        choices->addWidget(card);
    }
    column->addLayout(choices);
    // The cards don't select themselves through this view: choose() stores the choice, and
    // refresh() then marks one card and unmarks the other.
    connect(keepCard_, &QAbstractButton::clicked, this, [this] { choose(Choice::keepCaptures); });
    connect(trashCard_, &QAbstractButton::clicked, this, [this] { choose(Choice::deleteCaptures); });

    column->addWidget(note_);

    auto *progress = new QHBoxLayout(progressRow_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    progress->addWidget(spinner_, 0, Qt::AlignVCenter);
    progress->addWidget(progressLabel_, 1, Qt::AlignVCenter);
    column->addWidget(progressRow_);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    cancel_->setMinimumWidth(cancelWidth);
    delete_->setMinimumWidth(deleteWidth);
    buttons->addWidget(cancel_, 0, Qt::AlignVCenter);
    buttons->addWidget(delete_, 0, Qt::AlignVCenter);
    column->addLayout(buttons);
    // Return never deletes: only a click does.
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel_, &QAbstractButton::clicked, this, [this] { library_.closeModal(); });
    connect(delete_, &QAbstractButton::clicked, this, &DeleteProjectView::confirm);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ModalPanel(content_));

    // A braced list in a loop takes one type, so only signals with the same signature can be added
    // to it.
    for (auto signal : {&LibraryViewModel::capturesChanged, &LibraryViewModel::projectsChanged,
                        &LibraryViewModel::rootURLChanged, &LibraryViewModel::projectDeletionProgressChanged,
                        &LibraryViewModel::captureMoveProgressChanged, &LibraryViewModel::captureTrashProgressChanged})
        connect(&library_, signal, this, &DeleteProjectView::refresh);
    applyColours();
    // Last, because it sets texts and states on nearly every widget made above.
    refresh();
}

QString DeleteProjectView::destinationText() const
{
    // Plain: the name of a folder that is not chosen yet.
    return library_.rootURL() ? displayPath(library_.rootURL()->toLocalFile()) : QStringLiteral("Glimora folder");
}

bool DeleteProjectView::areCapturesMoving() const
{
    // Into a project, or many of them to the Trash.
    return library_.captureMoveProgress().has_value() || library_.captureTrashProgress().has_value();
}

// A running deletion counts here only when it is this project's; otherDeletion() answers for any
// other one. The two are never both true for the same progress, and both are false when nothing is
// being deleted.
bool DeleteProjectView::isDeleting() const
{
    const auto &progress = library_.projectDeletionProgress();
    return progress && progress->project == project_;
}

std::optional<Project> DeleteProjectView::otherDeletion() const
{
    const auto &progress = library_.projectDeletionProgress();
    if (!progress || progress->project == project_)
        return std::nullopt;
    return progress->project;
}

// Ignored during the deletion because choice_ also picks the wording of the progress row, which
// would otherwise switch to the other kind of move halfway.
void DeleteProjectView::choose(Choice choice)
{
    if (isDeleting())
        return;
    choice_ = choice;
    refresh();
}

void DeleteProjectView::confirm()
{
    // One piece of work moves files at a time; this one waits for the user
    // to try again, unrecorded.
    if (!choice_ || isDeleting() || otherDeletion() || areCapturesMoving())
        return;
    // Counted before the deletion starts, while the captures are still in the project.
    const int count = library_.projectCaptureCount(project_);
    // An empty project counts as none whichever card was chosen. With 12 captures, the second card
    // gives recycled and the first gives kept.
    const ProjectDeletionOutcome outcome = count == 0                        ? ProjectDeletionOutcome::none
                                         : *choice_ == Choice::deleteCaptures ? ProjectDeletionOutcome::recycled
                                                                             : ProjectDeletionOutcome::kept;
    // Recorded before the deletion runs, whatever it comes to.
    library_.analytics().track(AnalyticsEvent::projectDeleted(outcome));
    if (*choice_ == Choice::deleteCaptures)
        library_.deleteProjectTrashingCaptures(project_);
    else
        library_.deleteProjectKeepingCaptures(project_);
}

// Works everything out afresh on each call, so it can follow any of the signals in any order.
void DeleteProjectView::refresh()
{
    const int captures = library_.projectCaptureCount(project_);
    // The count is worded first as a phrase of its own and then put into the sentence as one
    // piece: 12 and “Trips” give “the 12 captures inside “Trips””.
    explanation_->setText(localize(QStringLiteral("Choose what should happen to the %@ inside “%@”."),
                                   {localize(QStringLiteral("%lld captures"), {qlonglong(captures)}), project_.name}));

    const bool deleting = isDeleting();
    const std::optional<Project> other = otherDeletion();
    // Captures moving may be this project's, coming or going: the counts
    // above are the ones after the move, once it is listed.
    const bool moving = !deleting && areCapturesMoving();
    keepCard_->setSelected(choice_ == Choice::keepCaptures);
    trashCard_->setSelected(choice_ == Choice::deleteCaptures);
    keepCard_->setEnabled(!deleting);
    trashCard_->setEnabled(!deleting);
    // A disabled button doesn't answer its shortcut either, so Escape no longer reaches
    // closeModal() through it while the deletion runs.
    cancel_->setEnabled(!deleting);
    // Needs a choice and no other work on files, the same conditions confirm() tests again at the
    // click.
    delete_->setEnabled(choice_.has_value() && !deleting && !other && !moving);

    // A listing of the folder: read when something changed, never to paint.
    const int others = deleting ? 0 : library_.unmanagedFiles(project_);
    if (others >= 1) {
        noteLabel_->setText(localize(QStringLiteral("“%@” also contains %@ Glimora doesn't manage. Those are never "
                                                    "touched, so the folder itself stays until you remove them."),
                                     {project_.name, localize(QStringLiteral("%lld files"), {qlonglong(others)})}));
    }
    // The note keeps its last text while the files move.
    note_->setVisible(deleting ? note_->isVisible() : others >= 1);

    // The row says why Delete Project waits while other files move.
    progressRow_->setVisible(deleting || other || moving);
    // The order matters only between the first two: when captures move and another project is
    // being deleted, the move is named. While this project is being deleted, both of those are
    // already ruled out. With none of the three the old text stays, but the row is hidden.
    if (moving) {
        progressLabel_->setText(localize(QStringLiteral(
            "Captures are still being moved. You can delete this project once that has finished.")));
    } else if (other) {
        progressLabel_->setText(localize(
            QStringLiteral("“%@” is still being deleted. You can delete this project once that has finished."),
            {other->name}));
    } else if (deleting) {
        // There is a value to read here, because deleting was true only with a progress for this
        // project.
        const auto &progress = *library_.projectDeletionProgress();
        const QLocale locale = Localization::shared().locale();
        // Handed over as text formatted for the app's language, so 1200 reads “1,200” in American
        // English.
        const QVariantList figures{locale.toString(progress.done), locale.toString(progress.total)};
        progressLabel_->setText(choice_ == Choice::deleteCaptures
                                    ? localize(QStringLiteral("Moving captures to the Trash… %@ of %@"), figures)
                                    : localize(QStringLiteral("Moving captures to your Glimora folder… %@ of %@"), figures));
    }
}

// Colours are set on the labels as resolved values, so they don't follow a switch between light
// and dark by themselves and are applied again here.
void DeleteProjectView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QWidget::changeEvent(event);
}

// The explanation, the note and the progress row aren't set here: they carry counts and names, and
// refresh() words them. Whoever calls this for a new language has to call refresh() after it.
void DeleteProjectView::retranslate()
{
    title_->setText(localize(QStringLiteral("Delete project?")));
    keepCard_->setTexts(localize(QStringLiteral("Keep captures")),
                        localize(QStringLiteral("Move all captures back to your main Glimora folder. They will "
                                                "appear under Unorganised in Glimora Pro.")),
                        localize(QStringLiteral("Destination")), destinationText());
    trashCard_->setTexts(localize(QStringLiteral("Delete captures too")),
                         localize(QStringLiteral("Delete this project and all captures inside it.")),
                         localize(QStringLiteral("Moved to")), localize(QStringLiteral("Trash, recoverable in Finder")));
    cancel_->setText(localize(QStringLiteral("Cancel")));
    delete_->setText(localize(QStringLiteral("Delete Project")));
}

// The appearance is read from this widget's palette, and each colour is resolved for it before it
// goes to a label.
void DeleteProjectView::applyColours()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    setLabelColour(*title_, SystemColors::primaryLabel().resolved(appearance));
    setLabelColour(*explanation_, SystemColors::secondaryLabel().resolved(appearance));
    setLabelColour(*progressLabel_, SystemColors::secondaryLabel().resolved(appearance));
}

} // namespace glimora
