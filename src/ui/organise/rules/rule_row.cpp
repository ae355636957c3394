/*
 * Draws one rule as a card and turns its controls into requests to the model. The controls do not
 * alter the copy held in rule_; a new one comes in through setRule(), and refresh() then rewrites
 * the texts, the switch and the busy state from that copy and the model's activity. Edit and
 * Delete share one container, which arrange() moves between the row and the text column as the
 * width changes.
 */
#include "ui/organise/rules/rule_row.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "ui/kit/confirmation_dialog.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/tone_label.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/organise/rules/rule_status_line.h"
#include "ui/organise/rules/rule_switch.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

using Activity = LibraryViewModel::RuleActivity;

// The rule's name: one line in the primary colour, cut at its end.
class RuleNameLine : public QWidget {
public:
    explicit RuleNameLine(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ruleName"));
        setFont(kitFont(RuleRow::nameSize, QFont::DemiBold));
        // Takes the width the row has left, but stays one line high.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QString text() const { return text_; }
    void setText(const QString &text)
    {
        // refresh() sets the name on each pass, so an unchanged name costs no new layout or
        // repaint.
        if (text == text_)
            return;
        text_ = text;
        // The text is painted by hand, so assistive technology learns it through the accessible
        // name.
        setAccessibleName(text);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override { return QSize(fontMetrics().horizontalAdvance(text_), fontMetrics().height()); }
    // Without a minimum width the layout may squeeze the name as far as it needs; paintEvent()
    // then cuts it with an ellipsis.
    QSize minimumSizeHint() const override { return QSize(0, fontMetrics().height()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(SystemColors::primaryLabel().resolved(Palette::appearanceOf(palette())));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         elidedText(fontMetrics(), text_, Qt::ElideRight, width(), this));
    }

private:
    QString text_;
};

QLabel *detailLabel()
{
    auto *label = new ToneLabel(kitFont(RuleRow::detailSize), ToneLabel::Tone::secondary);
    // Wrapping lets a long condition or action make the card taller instead of being cut off.
    label->setWordWrap(true);
    return label;
}

QString scopeTitle(CaptureRule::Scope scope)
{
    return scope == CaptureRule::Scope::futureOnly ? localize(QStringLiteral("Future only"))
                                                   : localize(QStringLiteral("Existing + future"));
}

// The prefix brings its own trailing space: "Move to Project " and Research give Move to Project
// “Research”.
QString quoted(const QString &prefix, const QString &name)
{
    return prefix + QStringLiteral("“") + name + QStringLiteral("”");
}

} // namespace

// Builds the card with the buttons beside the texts, the arrangement that arrange() starts from.
// The animated opacity starts at its final value, so a rule that is already off appears dimmed at
// once, without a transition.
RuleRow::RuleRow(LibraryViewModel &library, const CaptureRule &rule, QWidget *parent)
    : QWidget(parent)
    , library_(library)
    , rule_(rule)
    , content_(new QWidget)
    , dimming_(new QGraphicsOpacityEffect(content_))
    , switch_(new RuleSwitch)
    , name_(new RuleNameLine)
    , condition_(detailLabel())
    , action_(detailLabel())
    , status_(new RuleStatusLine)
    , edit_(new GlimoraButton(localize(QStringLiteral("Edit")), {GlimoraButtonStyle::Kind::secondary, buttonHeight}))
    , delete_(new GlimoraButton(localize(QStringLiteral("Delete")), {GlimoraButtonStyle::Kind::destructive, buttonHeight}))
    , buttons_(new QWidget)
    , contentOpacity_(rule.isEnabled ? 1 : disabledOpacity)
{
    setAttribute(Qt::WA_StyledBackground, false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(padding, padding, padding, padding);
    outer->addWidget(content_);

    auto *row = new QHBoxLayout(content_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // Kept, like texts_, because arrange() moves the buttons between the two layouts.
    row_ = row;

    auto *switchColumn = new QVBoxLayout;
    switchColumn->setContentsMargins(0, switchTopPadding, 0, 0);
    switchColumn->addWidget(switch_);
    switchColumn->addStretch(1);
    row->addLayout(switchColumn);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts_ = texts;
    texts->addWidget(name_);
    texts->addWidget(condition_);
    texts->addWidget(action_);
    texts->addWidget(status_);
    // This stretch must stay the last item: arrange() inserts the buttons just before it.
    texts->addStretch(1);
    row->addLayout(texts, 1);
    row->addSpacing(minimumGap);

    auto *buttons = new QHBoxLayout(buttons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(spacing);
    for (GlimoraButton *button : {edit_, delete_}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    // Fixed at the size hint, which fitsButtonsBeside() and minimumSizeHint() reckon with.
    buttons_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(buttons_, 0, Qt::AlignTop);

    dimming_->setEnabled(false);
    // Set on the content and not on the row, because an effect on the row would dim the painted
    // card as well.
    content_->setGraphicsEffect(dimming_);
    connect(&contentOpacity_, &AnimatedValue::valueChanged, this, &RuleRow::applyOpacity);

    // The wanted state comes from rule_ and not from the switch's position, so a click on an
    // enabled rule asks for it to be turned off.
    connect(switch_, &QAbstractButton::clicked, this, [this] { library_.setRuleEnabled(!rule_.isEnabled, rule_); });
    connect(edit_, &QAbstractButton::clicked, this,
            [this] { library_.setActiveModal(LibraryViewModel::Modal::editRule(rule_)); });
    connect(delete_, &QAbstractButton::clicked, this, &RuleRow::askToDelete);

    refresh();
    // No value has changed yet, so the starting opacity has to be applied by hand.
    applyOpacity();
}

// An activity entry wins over the rule's own state, so a disabled rule that is being checked still
// reads “Checking captures…”. Without an entry the line is put together from the rule: enabled,
// futureOnly and an appliedCount of 0 give “Enabled · Future only · no matches yet”.
QString RuleRow::statusText(const LibraryViewModel &library, const CaptureRule &rule)
{
    const auto activity = library.ruleActivity().constFind(rule.id);
    if (activity != library.ruleActivity().cend()) {
        switch (activity->kind()) {
        case Activity::Case::checking:
            return QStringLiteral("Checking captures…");
        case Activity::Case::applying:
            return QStringLiteral("Applying rule…");
        case Activity::Case::finished:
            // The model words the result itself, and it stays on the line for as long as the entry
            // is there.
            return activity->text();
        }
    }
    const QString separator = QStringLiteral(" · ");
    if (!rule.isEnabled)
        return QStringLiteral("Disabled · ") + scopeTitle(rule.scope);
    const QString count = rule.appliedCount < 1
                              ? QStringLiteral("no matches yet")
                              : QStringLiteral("applied to ")
                                    + localize(QStringLiteral("%lld captures"), {qlonglong(rule.appliedCount)});
    return QStringLiteral("Enabled · ") + scopeTitle(rule.scope) + separator + count;
}

QString RuleRow::actionText(const LibraryViewModel &library, const CaptureRule &rule)
{
    switch (rule.action.kind()) {
    case CaptureRuleAction::Kind::moveToProject:
        return quoted(QStringLiteral("Move to Project "), rule.action.text());
    case CaptureRuleAction::Kind::addToCollection: {
        // The name is looked up by identifier on each call, so it follows the store. When the
        // store has no such collection, the line reads Add to Collection “deleted Collection”.
        const std::optional<CaptureCollection> collection
            = library.collectionStore().collectionWithID(rule.action.collectionID());
        return quoted(QStringLiteral("Add to Collection "),
                      collection ? collection->name : QStringLiteral("deleted Collection"));
    }
    case CaptureRuleAction::Kind::addTag:
        return quoted(QStringLiteral("Add the tag "), rule.action.text());
    case CaptureRuleAction::Kind::favourite:
        // There is no target to quote, so this kind leaves the switch for the plain text below.
        break;
    }
    return QStringLiteral("Add to Favorites");
}

// Neither a missing entry nor a finished one counts as busy, so the row comes to rest while the
// result is still shown.
bool RuleRow::isBusy(const LibraryViewModel &library, const CaptureRule &rule)
{
    const auto activity = library.ruleActivity().constFind(rule.id);
    return activity != library.ruleActivity().cend() && activity->kind() != Activity::Case::finished;
}

void RuleRow::setRule(const CaptureRule &rule)
{
    // Compared before rule_ is overwritten; afterwards the two would be equal and the dimming
    // would not follow the switch.
    const bool enabledChanged = rule.isEnabled != rule_.isEnabled;
    rule_ = rule;
    if (enabledChanged)
        contentOpacity_.animateTo(rule_.isEnabled ? 1 : disabledOpacity, Motion::hover());
    refresh();
}

void RuleRow::refresh()
{
    // name_ is declared as a plain QWidget because RuleNameLine is local to this file. The cast
    // relies on the constructor having put one there.
    static_cast<RuleNameLine *>(name_)->setText(rule_.name);
    condition_->setText(localize(QStringLiteral("When %@"), {rule_.condition.summary()}));
    action_->setText(actionText(library_, rule_));
    status_->setStatus(statusText(library_, rule_), isBusy(library_, rule_));

    switch_->setOn(rule_.isEnabled);
    // While the model reports the rule as pending, the switch takes no clicks; the next refresh()
    // after that ends releases it.
    switch_->setEnabled(!library_.isRulePending(rule_.id));
    switch_->setToolTip(plainToolTip(rule_.isEnabled ? localize(QStringLiteral("Turn this rule off"))
                                                     : localize(QStringLiteral("Turn this rule on"))));
    switch_->setAccessibleName(localize(QStringLiteral("%@, %@"),
                                        {rule_.name, rule_.isEnabled ? QStringLiteral("on") : QStringLiteral("off")}));
    edit_->setText(localize(QStringLiteral("Edit")));
    delete_->setText(localize(QStringLiteral("Delete")));
}

QString RuleRow::nameText() const
{
    return static_cast<RuleNameLine *>(name_)->text();
}

QString RuleRow::conditionText() const
{
    return condition_->text();
}

QString RuleRow::actionLineText() const
{
    return action_->text();
}

QColor RuleRow::fillColor() const
{
    return Palette::cardFill().resolved(Palette::appearanceOf(palette()));
}

QColor RuleRow::borderColor() const
{
    return Palette::border().resolved(Palette::appearanceOf(palette()));
}

// Follows the animation value by value: the effect comes on with the first value below 1 and goes
// off again when the value is back at 1.
void RuleRow::applyOpacity()
{
    const qreal opacity = contentOpacity_.value();
    // Fully opaque content is drawn directly, without the effect's buffer.
    dimming_->setEnabled(opacity < 1);
    dimming_->setOpacity(opacity);
}

void RuleRow::askToDelete()
{
    // One question at a time. The guarded pointer clears itself when the closed dialog is deleted,
    // so a later click can ask again.
    if (confirmation_)
        return;
    auto *dialog = new ConfirmationDialog(localize(QStringLiteral("Delete Rule")),
                                          ConfirmationDialog::ConfirmRole::destructive, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(localize(QStringLiteral("Delete “%@”?"), {rule_.name}));
    dialog->setMessage(localize(QStringLiteral("Only the rule is deleted. Captures it has already filed stay where they are.")));
    // The list may take this row away while the dialog still answers.
    const QUuid id = rule_.id;
    LibraryViewModel *library = &library_;
    // The model is the connection's context and the lambda captures nothing of the row, so the
    // request outlives both row and dialog. Being queued, it runs from the event loop after the
    // signal has returned, and a row removed by it does not take its child dialog away in the
    // middle of the signal.
    connect(dialog, &ConfirmationDialog::confirmed, library, [library, id] { library->deleteRule(id); },
            Qt::QueuedConnection);
    confirmation_ = dialog;
    dialog->open();
}

void RuleRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, fillColor(), borderColor(), 1);
}

bool RuleRow::fitsButtonsBeside(int width) const
{
    // Two spacings count, one on each side of the texts, and the gap before the buttons is wider
    // by minimumGap. The constants make 28 + 24 + 8 = 60, so with a switch of 40 and buttons of
    // 140 a width of 440 leaves exactly 200 for the texts, which is still enough. The present
    // arrangement plays no part, so one width gives one answer.
    const int textsBeside = width - 2 * padding - switch_->sizeHint().width() - 2 * spacing - minimumGap
                            - buttons_->sizeHint().width();
    return textsBeside >= minimumTextWidth;
}

void RuleRow::arrange()
{
    const bool beside = fitsButtonsBeside(width());
    // Nothing to move. Stopping here also keeps a resize that follows from updateGeometry() from
    // starting another round.
    if (beside == (row_->indexOf(buttons_) >= 0))
        return;
    // The container leaves one layout before it enters the other, so it is in just one and the
    // indexOf() test above stays true to the arrangement.
    if (beside) {
        texts_->removeWidget(buttons_);
        row_->addWidget(buttons_, 0, Qt::AlignTop);
    } else {
        row_->removeWidget(buttons_);
        // Below the status line, before the stretch that closes the column.
        texts_->insertWidget(texts_->count() - 1, buttons_, 0, Qt::AlignLeft);
    }
    updateGeometry();
}

QSize RuleRow::minimumSizeHint() const
{
    // Narrow enough for the buttons below the texts: a narrow column puts
    // them there instead of pushing the card past its edge.
    const QSize least = QWidget::minimumSizeHint();
    // The column needs the wider of the texts and the button pair: with a switch of 40, buttons of
    // 140 and texts that need less, 28 + 40 + 12 + 140 = 220.
    const int stacked = 2 * padding + switch_->sizeHint().width() + spacing
                        + std::max(texts_->minimumSize().width(), buttons_->sizeHint().width());
    return QSize(std::min(least.width(), stacked), least.height());
}

void RuleRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void RuleRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        refresh();
        // The buttons' new texts may need another arrangement; they take
        // them when the change reaches them, which may be after this row.
        QMetaObject::invokeMethod(this, &RuleRow::arrange, Qt::QueuedConnection);
    }
}

} // namespace glimora
