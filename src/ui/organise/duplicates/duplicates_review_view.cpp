/*
 * Switches between a spinner, the list of groups and an empty state, following the library model.
 * The constructor and both model signals lead to refresh(), which works out the screen from the
 * model's state and changes widgets when that screen or the groups differ. The spinner and the
 * list live as long as the view; the empty state is built when its screen comes up and deleted
 * when it goes. The first time the view is shown, it asks the model for a check.
 */
#include "ui/organise/duplicates/duplicates_review_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/kit_font.h"
#include "ui/organise/duplicates/duplicate_group_list.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace glimora {

namespace {

constexpr qreal spinnerSize = 32;
constexpr qreal progressLabelSize = 13;

} // namespace

DuplicatesView::DuplicatesView(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    progress_ = new QWidget;
    auto *progressColumn = new QVBoxLayout(progress_);
    progressColumn->setSpacing(10);
    progressColumn->addStretch(1);
    progressColumn->addWidget(new ActivitySpinner(spinnerSize), 0, Qt::AlignHCenter);
    progressLabel_ = new QLabel(localize(QStringLiteral("Comparing your captures…")));
    progressLabel_->setFont(kitFont(progressLabelSize));
    progressLabel_->setForegroundRole(QPalette::PlaceholderText);
    progressColumn->addWidget(progressLabel_, 0, Qt::AlignHCenter);
    progressColumn->addStretch(1);
    layout->addWidget(progress_, 1);

    list_ = new DuplicateGroupList(library_, thumbnails);
    layout->addWidget(list_, 1);

    connect(&library_, &LibraryViewModel::duplicateGroupsChanged, this, &DuplicatesView::refresh);
    connect(&library_, &LibraryViewModel::isFindingDuplicatesChanged, this, &DuplicatesView::refresh);
    refresh();
}

void DuplicatesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hiding the view and showing it again doesn't ask a second time.
    if (askedForCheck_)
        return;
    askedForCheck_ = true;
    // Asked once the view is up; the model decides whether a check is due.
    QTimer::singleShot(0, this, [this] { library_.refreshDuplicates(/*manual=*/false); });
}

// Only the spinner's label is renewed here: the list handles the language change itself, and the
// empty state is given a function for its texts.
void DuplicatesView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        progressLabel_->setText(localize(QStringLiteral("Comparing your captures…")));
}

void DuplicatesView::refresh()
{
    const QList<DuplicateGroup> &groups = library_.duplicateGroups();
    // Groups come first, so a running check shows the spinner only while there is nothing to list.
    const Screen screen = !groups.isEmpty()                     ? Screen::groups
                          : library_.isFindingDuplicates() ? Screen::progress
                                                                : Screen::empty;
    // Also runs when a check starts or ends. Comparing first keeps the cards from being rebound
    // when the groups are the same.
    if (screen == Screen::groups && list_->groups() != groups)
        list_->setGroups(groups);
    // screen_ starts as empty before any empty state exists. The second test lets the first
    // refresh() go on and build it.
    if (screen == screen_ && (screen != Screen::empty || empty_))
        return;
    screen_ = screen;
    progress_->setVisible(screen_ == Screen::progress);
    list_->setVisible(screen_ == Screen::groups);
    // Lets the hidden list give up its groups and retire its cards. The choices of copies to keep
    // stay in the list, since setGroups() doesn't touch them.
    if (screen_ != Screen::groups)
        list_->setGroups({});
    delete empty_;
    if (screen_ == Screen::empty) {
        empty_ = new ContentUnavailableView(QStringLiteral("square.on.square.dashed"), {});
        // The line and the action are added without words; the function below returns one text for
        // each.
        empty_->addDescriptionLine({});
        LibraryViewModel &model = library_;
        empty_->addAction({}, [&model] { model.refreshDuplicates(/*manual=*/true); }, /*isDefault=*/true);
        empty_->followLanguage([]() -> ContentUnavailableView::Texts {
            return {localize(QStringLiteral("No duplicates found")),
                    {localize(QStringLiteral("Glimora Pro compares the files themselves, so only exact copies count. Two "
                                             "captures of the same page are not duplicates."))},
                    {localize(QStringLiteral("Check Again"))}};
        });
        static_cast<QVBoxLayout *>(layout())->addWidget(empty_, 1);
        empty_->show();
    }
}

} // namespace glimora
