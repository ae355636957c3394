/*
 * Keeps a scrolling column of rule rows in step with the rule store and swaps in an empty state
 * when the store has no rules. Four change signals lead to the same refresh, which picks the page
 * and then lets refreshRows match the existing rows to the stored rules by id. The layout itself
 * is the list of rows: rows() reads it back, and no second list is kept.
 */
#include "ui/organise/rules/rules_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/rule_store.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/organise/rules/rule_row.h"

#include <QEvent>
#include <QHash>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace glimora {

namespace {

ContentUnavailableView *makeEmptyState(LibraryViewModel &library)
{
    auto *view = new ContentUnavailableView(QStringLiteral("wand.and.rays"), localize(QStringLiteral("No rules yet")));
    view->addDescriptionLine(localize(QStringLiteral(
        "A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules "
        "never delete anything.")));
    // The action holds the library by reference, so the library has to outlive this view.
    view->addAction(localize(QStringLiteral("Create a Rule")),
                    [&library] { library.setActiveModal(LibraryViewModel::Modal::editRule()); }, /*isDefault=*/true);
    return view;
}

} // namespace

RulesView::RulesView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent)
    , library_(library)
    , pages_(new QStackedLayout(this))
    , scroll_(new QScrollArea)
    , empty_(nullptr)
{
    scroll_->setFrameShape(QFrame::NoFrame);
    // A container: Tab goes to the controls inside it, never to the area itself.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    column_ = new QVBoxLayout(list);
    column_->setContentsMargins(padding, padding, padding, padding);
    column_->setSpacing(spacing);
    // The stretch stays the last item and takes up spare height, so a few rows sit at the top
    // instead of spreading out. refreshRows relies on inserting ahead of it.
    column_->addStretch(1);
    scroll_->setWidget(list);
    pages_->addWidget(scroll_);

    const auto follow = [this](const auto *sender, auto signal) { connect(sender, signal, this, &RulesView::refresh); };
    follow(&library_.ruleStore(), &RuleStore::rulesChanged);
    follow(&library_, &LibraryViewModel::ruleActivityChanged);
    follow(&library_, &LibraryViewModel::pendingRuleChanged);
    follow(&library_.collectionStore(), &CollectionStore::collectionsChanged);
    refresh();
}

QList<RuleRow *> RulesView::rows() const
{
    QList<RuleRow *> shown;
    for (int index = 0; index < column_->count(); ++index) {
        // The stretch item has no widget, so the cast gives null and it is skipped.
        if (auto *row = qobject_cast<RuleRow *>(column_->itemAt(index)->widget()))
            shown.append(row);
    }
    return shown;
}

bool RulesView::isShowingEmptyState() const
{
    return empty_ && pages_->currentWidget() == empty_;
}

void RulesView::refresh()
{
    const bool hasRules = !library_.ruleStore().rules().isEmpty();
    if (!hasRules) {
        // Built when first needed, so its Return shortcut exists only while
        // there is nothing else to show.
        if (!empty_) {
            empty_ = makeEmptyState(library_);
            pages_->addWidget(empty_);
        }
        pages_->setCurrentWidget(empty_);
    } else {
        pages_->setCurrentWidget(scroll_);
        if (empty_) {
            pages_->removeWidget(empty_);
            // The scroll page is already current here. Deferred deletion lets a call that began
            // inside the empty view finish first; clearing the pointer makes the next refresh
            // without rules build a new one.
            empty_->deleteLater();
            empty_ = nullptr;
        }
    }
    refreshRows();
}

void RulesView::refreshRows()
{
    // Rows are kept by rule, so a row keeps its animations and its open
    // delete question while its rule changes or moves.
    QHash<QUuid, RuleRow *> existing;
    for (RuleRow *row : rows()) {
        column_->removeWidget(row);
        // Every row leaves the layout but stays alive in the hash, so the loop below can put it
        // back at a new position.
        existing.insert(row->rule().id, row);
    }
    int position = 0;
    for (const CaptureRule &rule : library_.ruleStore().rules()) {
        // take() removes the match, so what remains in the hash afterwards are rows without a
        // rule. With rows A, B, C and stored rules C, A, row C goes to 0, A to 1, and B is left
        // over.
        RuleRow *row = existing.take(rule.id);
        if (row)
            row->setRule(rule);
        else
            row = new RuleRow(library_, rule);
        column_->insertWidget(position++, row);
        row->show();
    }
    // A deleted rule's row may be answering its own delete question.
    for (RuleRow *row : std::as_const(existing)) {
        row->hide();
        row->deleteLater();
    }
}

void RulesView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The empty view's texts were localised when it was built, so it is thrown away and refresh
    // builds it again in the new language.
    if (event->type() == QEvent::LanguageChange && empty_) {
        pages_->removeWidget(empty_);
        delete empty_;
        empty_ = nullptr;
        refresh();
    }
}

} // namespace glimora
