/*
 * Lets the user build or change one capture rule as a condition and an action, and hands the
 * result to the library. User edits go into state_ and are followed by refresh, which derives
 * titles, visible controls, preview and the confirm button from it; showState goes the other way,
 * from state_ to the controls. A draft rule is assembled from state_ whenever one is needed, so
 * the preview, the enabled check and the save read the same values. The existing rule is loaded on
 * the first show; library changes refill the project and collection pickers.
 */
#include "ui/organise/rules/rule_editor_view.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/collection.h"
#include "model/project.h"
#include "services/collection_store.h"
#include "services/rule_store.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/enum_picker_row.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/tone_label.h"
#include "ui/kit/wheel_guard.h"
#include "ui/organise/rules/rule_error_line.h"
#include "ui/organise/rules/rule_preview_row.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace glimora {

namespace {

using ConditionKind = CaptureRuleCondition::Kind;
using ActionKind = CaptureRuleAction::Kind;

constexpr std::array formats{CaptureFormat::png, CaptureFormat::jpeg, CaptureFormat::pdf};

QString formatTitle(CaptureFormat format)
{
    switch (format) {
    case CaptureFormat::png:
        return QStringLiteral("PNG");
    case CaptureFormat::jpeg:
        return QStringLiteral("JPG");
    case CaptureFormat::pdf:
        break;
    }
    return QStringLiteral("PDF");
}

// A pop-up picker that changes the editor's state only when the user picks
// a row, never when the editor fills or selects it.
QComboBox *makePicker(const QString &accessibleName)
{
    auto *picker = new QComboBox;
    picker->setAccessibleName(accessibleName);
    // The width hint follows the minimum length of one character instead of the longest row, so a
    // long project or collection name cannot widen the row.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(1);
    WheelGuard::install(*picker);
    return picker;
}

QLineEdit *makeField(const QString &placeholder)
{
    auto *field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setClearButtonEnabled(false);
    return field;
}

QLabel *makeCaption()
{
    return new ToneLabel(kitFont(RuleEditorView::captionSize, QFont::DemiBold), ToneLabel::Tone::secondary);
}

QVBoxLayout *group(QLabel *caption)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(RuleEditorView::groupSpacing);
    column->addWidget(caption);
    return column;
}

// The row of a picker and the control of its chosen kind; the picker takes
// the width the control leaves.
QHBoxLayout *pickerRow(QComboBox *picker, std::initializer_list<QWidget *> controls)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(RuleEditorView::rowSpacing);
    // Stretch 1 here against 0 for the controls gives the picker the spare width. Hidden controls
    // take no space, so with a condition that needs no value, such as isDesktopScreenshot, the
    // picker fills the whole row.
    row->addWidget(picker, 1);
    for (QWidget *control : controls)
        row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// Shows the default state first; the values of the existing rule arrive only with the first show
// event, through loadExisting. The library is held by reference and must outlive the editor.
RuleEditorView::RuleEditorView(LibraryViewModel &library, std::optional<CaptureRule> existing, QWidget *parent)
    : ModalPanel(new QWidget, parent), library_(library), existing_(std::move(existing))
{
    // The order matters: the controls must exist before they get texts, the enum pickers get their
    // rows in applyTexts before showState can select one, and refresh reads the finished state.
    buildContent();
    applyTexts();
    showState();
    refresh();

    // Without a pick the chosen project or collection is the first in the library's list, so a
    // changed list can change the draft even though state_ stays the same. The editor is the
    // context object, so the connections end with it.
    const auto follow = [this](const auto *sender, auto signal) {
        connect(sender, signal, this, [this] {
            fillProjectPicker();
            fillCollectionPicker();
            refresh();
        });
    };
    follow(&library_, &LibraryViewModel::projectsChanged);
    follow(&library_, &LibraryViewModel::pendingRuleChanged);
    follow(&library_.collectionStore(), &CollectionStore::collectionsChanged);
    // Deleting the edited rule elsewhere turns the sheet into one for a new rule, since isNewRule
    // asks the store each time.
    follow(&library_.ruleStore(), &RuleStore::rulesChanged);
}

void RuleEditorView::buildContent()
{
    QWidget *body = content();
    body->setFixedWidth(panelWidth);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);

    // Header.
    title_ = new ToneLabel(kitFont(titleSize, QFont::DemiBold), ToneLabel::Tone::primary);
    markAsHeading(title_);
    intro_ = new ToneLabel(kitFont(introSize), ToneLabel::Tone::secondary);
    intro_->setWordWrap(true);
    auto *header = new QVBoxLayout;
    header->setSpacing(groupSpacing);
    header->addWidget(title_);
    header->addWidget(intro_);
    column->addLayout(header);

    // Name.
    nameCaption_ = makeCaption();
    nameField_ = makeField(QString());
    QVBoxLayout *name = group(nameCaption_);
    name->addWidget(nameField_);
    column->addLayout(name);
    // textEdited fires for typing but not for setText, so showState can fill the fields without
    // writing back into state_.
    connect(nameField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        state_.name = text;
        refresh();
    });

    // When.
    whenCaption_ = makeCaption();
    conditionPicker_ = makePicker(QString());
    domainField_ = makeField(QString());
    domainField_->setFixedWidth(valueWidth);
    formatPicker_ = makePicker(QString());
    formatPicker_->setFixedWidth(formatWidth);
    shapePicker_ = makePicker(QString());
    shapePicker_->setFixedWidth(shapeWidth);
    megabytesControl_ = new QWidget;
    auto *megabytesRow = new QHBoxLayout(megabytesControl_);
    megabytesRow->setContentsMargins(0, 0, 0, 0);
    megabytesRow->setSpacing(groupSpacing);
    megabytesField_ = makeField(QString());
    megabytesField_->setFixedWidth(megabytesWidth);
    megabytesUnit_ = new ToneLabel(kitFont(12), ToneLabel::Tone::secondary);
    megabytesRow->addWidget(megabytesField_);
    megabytesRow->addWidget(megabytesUnit_);
    QVBoxLayout *when = group(whenCaption_);
    when->addLayout(pickerRow(conditionPicker_, {domainField_, formatPicker_, shapePicker_, megabytesControl_}));
    column->addLayout(when);

    // activated is emitted for the user's choice only, even when the same row is picked again;
    // filling the picker from code does not reach this handler. An empty selection leaves the kind
    // as it was.
    connect(conditionPicker_, &QComboBox::activated, this, [this] {
        if (const auto kind = enumPickerSelection<ConditionKind>(*conditionPicker_))
            state_.conditionKind = *kind;
        refresh();
    });
    connect(domainField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        state_.domainText = text;
        refresh();
    });
    connect(formatPicker_, &QComboBox::activated, this, [this] {
        if (const auto format = enumPickerSelection<CaptureFormat>(*formatPicker_))
            state_.format = *format;
        refresh();
    });
    connect(shapePicker_, &QComboBox::activated, this, [this] {
        if (const auto shape = enumPickerSelection<CaptureShape>(*shapePicker_))
            state_.shape = *shape;
        refresh();
    });
    connect(megabytesField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Text that is not a whole number in the interface language changes nothing.
        bool ok = false;
        // The field is read with the same locale showState writes it in. Typing 12 and then 12x
        // keeps 12 in state_, and an emptied field also keeps the last number.
        const qint64 value = Localization::shared().locale().toLongLong(text.trimmed(), &ok);
        if (ok)
            state_.megabytes = value;
        refresh();
    });

    // Then.
    thenCaption_ = makeCaption();
    actionPicker_ = makePicker(QString());
    projectPicker_ = makePicker(QString());
    projectPicker_->setFixedWidth(valueWidth);
    collectionPicker_ = makePicker(QString());
    collectionPicker_->setFixedWidth(valueWidth);
    tagField_ = makeField(QString());
    tagField_->setFixedWidth(valueWidth);
    QVBoxLayout *then = group(thenCaption_);
    then->addLayout(pickerRow(actionPicker_, {projectPicker_, collectionPicker_, tagField_}));
    column->addLayout(then);

    connect(actionPicker_, &QComboBox::activated, this, [this] {
        if (const auto kind = enumPickerSelection<ActionKind>(*actionPicker_))
            state_.actionKind = *kind;
        refresh();
    });
    connect(projectPicker_, &QComboBox::activated, this, [this](int row) {
        // The row's data is the project name. The placeholder row shown without projects carries
        // an empty string, which resolvedProjectName treats as no pick.
        state_.projectName = projectPicker_->itemData(row).toString();
        refresh();
    });
    connect(collectionPicker_, &QComboBox::activated, this, [this](int row) {
        const QVariant tag = collectionPicker_->itemData(row);
        state_.collectionID = tag.isValid() ? std::optional<QUuid>(tag.toUuid()) : std::nullopt;
        refresh();
    });
    connect(tagField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        state_.tagText = text;
        refresh();
    });

    // The model's answer, the read-back and the buttons.
    error_ = new RuleErrorLine;
    column->addWidget(error_);
    preview_ = new RulePreviewRow;
    column->addWidget(preview_);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    cancel_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight});
    cancel_->setFixedWidth(cancelWidth);
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    confirm_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, buttonHeight});
    confirm_->setFixedWidth(confirmWidth);
    buttons->addWidget(cancel_);
    buttons->addWidget(confirm_);
    column->addLayout(buttons);
    connect(cancel_, &QAbstractButton::clicked, this, [this] { library_.closeModal(); });
    connect(confirm_, &QAbstractButton::clicked, this, &RuleEditorView::save);
}

// Sets the texts that depend only on the language, and runs again on each language change. The
// title and the confirm text depend on the rule too and are left to refresh. Rebuilding the enum
// pickers drops their selection, so showState must follow.
void RuleEditorView::applyTexts()
{
    intro_->setText(localize(QStringLiteral("Glimora Pro files new captures for you. Rules never delete anything.")));
    nameCaption_->setText(localize(QStringLiteral("Name")));
    whenCaption_->setText(localize(QStringLiteral("When")));
    thenCaption_->setText(localize(QStringLiteral("Then")));
    // The sample rule files the captures of a website by its host name.
    nameField_->setPlaceholderText(localize(QStringLiteral("Quillabe")));
    domainField_->setPlaceholderText(localize(QStringLiteral("quillabe.com")));
    megabytesField_->setPlaceholderText(localize(QStringLiteral("5")));
    megabytesUnit_->setText(localize(QStringLiteral("MB")));
    tagField_->setPlaceholderText(localize(QStringLiteral("TagExample")));
    conditionPicker_->setAccessibleName(localize(QStringLiteral("When")));
    formatPicker_->setAccessibleName(localize(QStringLiteral("Format")));
    shapePicker_->setAccessibleName(localize(QStringLiteral("Shape")));
    actionPicker_->setAccessibleName(localize(QStringLiteral("Then")));
    projectPicker_->setAccessibleName(localize(QStringLiteral("Project")));
    collectionPicker_->setAccessibleName(localize(QStringLiteral("Collection")));
    cancel_->setText(localize(QStringLiteral("Cancel")));

    const QSignalBlocker blockConditions(conditionPicker_);
    conditionPicker_->clear();
    for (const ConditionKind kind : allCases<ConditionKind>())
        enumPickerRow(*conditionPicker_, kind, [](ConditionKind value) { return title(value); });
    const QSignalBlocker blockFormats(formatPicker_);
    formatPicker_->clear();
    for (const CaptureFormat format : formats)
        enumPickerRow(*formatPicker_, format, formatTitle);
    const QSignalBlocker blockShapes(shapePicker_);
    shapePicker_->clear();
    for (const CaptureShape shape : allCases<CaptureShape>())
        enumPickerRow(*shapePicker_, shape, [](CaptureShape value) { return title(value); });
    const QSignalBlocker blockActions(actionPicker_);
    actionPicker_->clear();
    for (const ActionKind kind : allCases<ActionKind>())
        enumPickerRow(*actionPicker_, kind, [](ActionKind value) { return title(value); });
}

void RuleEditorView::showState()
{
    // A field that already shows the value is left alone, because setText would move the cursor to
    // the end and clear the undo history even for equal text.
    if (nameField_->text() != state_.name)
        nameField_->setText(state_.name);
    if (domainField_->text() != state_.domainText)
        domainField_->setText(state_.domainText);
    if (tagField_->text() != state_.tagText)
        tagField_->setText(state_.tagText);
    megabytesField_->setText(Localization::shared().locale().toString(state_.megabytes));
    const QSignalBlocker blockConditions(conditionPicker_);
    selectEnumPickerRow(*conditionPicker_, state_.conditionKind);
    const QSignalBlocker blockFormats(formatPicker_);
    selectEnumPickerRow(*formatPicker_, state_.format);
    const QSignalBlocker blockShapes(shapePicker_);
    selectEnumPickerRow(*shapePicker_, state_.shape);
    const QSignalBlocker blockActions(actionPicker_);
    selectEnumPickerRow(*actionPicker_, state_.actionKind);
    fillProjectPicker();
    fillCollectionPicker();
}

void RuleEditorView::fillProjectPicker()
{
    const QSignalBlocker block(projectPicker_);
    projectPicker_->clear();
    if (library_.projects().isEmpty()) {
        // The placeholder's data equals the empty name that resolvedProjectName returns without
        // projects and without a pick, so findData selects this row.
        projectPicker_->addItem(localize(QStringLiteral("No Projects yet")), QString());
    } else {
        for (const Project &project : library_.projects())
            projectPicker_->addItem(project.name, project.name);
    }
    // A picked project that is gone matches no row: nothing shows as chosen.
    projectPicker_->setCurrentIndex(projectPicker_->findData(resolvedProjectName()));
}

void RuleEditorView::fillCollectionPicker()
{
    const QSignalBlocker block(collectionPicker_);
    collectionPicker_->clear();
    const QList<CaptureCollection> &collections = library_.collectionStore().collections();
    if (collections.isEmpty()) {
        collectionPicker_->addItem(localize(QStringLiteral("No Collections yet")));
    } else {
        for (const CaptureCollection &collection : collections)
            collectionPicker_->addItem(collection.name, collection.id);
    }
    const std::optional<QUuid> resolved = resolvedCollectionID();
    int row = -1;
    // A loop compares the rows because the placeholder carries no data. With two collections and
    // the second one picked, rows 0 and 1 hold their ids and row 1 is chosen. With no collections
    // and no pick, row 0 has no data and resolved is empty, so the placeholder is chosen. A picked
    // collection that is gone leaves -1, which shows no choice.
    for (int index = 0; index < collectionPicker_->count(); ++index) {
        const QVariant tag = collectionPicker_->itemData(index);
        if (tag.isValid() ? resolved && tag.toUuid() == *resolved : !resolved)
            row = index;
    }
    collectionPicker_->setCurrentIndex(row);
}

void RuleEditorView::showEvent(QShowEvent *event)
{
    ModalPanel::showEvent(event);
    // Runs at every show but loads only once, so hiding and showing the sheet keeps what was
    // typed.
    loadExisting();
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and must not move the focus. They also leave focusedOnce_ unset, so the first show by the
    // application still gets it.
    if (focusedOnce_ || event->spontaneous())
        return;
    focusedOnce_ = true;
    // The name field first, showing its focus, as the other sheets do.
    focusWhenPlaced(nameField_);
}

void RuleEditorView::changeEvent(QEvent *event)
{
    ModalPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
        showState();
        // A refusal shown from the last Save is said again in the new
        // language when the same reason still holds.
        if (state_.errorMessage) {
            if (std::optional<QString> again = refusalNow())
                state_.errorMessage = again;
        }
        refresh();
    }
}

// Repeats the checks on the current state without calling saveRule, and returns the first reason
// against saving, or nothing. The name is checked before the readiness, so a refused name wins
// when both fail.
std::optional<QString> RuleEditorView::refusalNow() const
{
    try {
        RuleStore::StoreError::checkedName(state_.name);
    } catch (const RuleStore::StoreError &error) {
        return error.description();
    }
    const LibraryViewModel::RuleReadiness readiness = library_.ruleReadiness(draftRule());
    if (readiness.kind() == LibraryViewModel::RuleReadiness::Case::blocked)
        return readiness.reason();
    return std::nullopt;
}

void RuleEditorView::loadExisting()
{
    if (state_.didLoad)
        return;
    // Set before the early return, so a new rule counts as loaded too. A later load would
    // overwrite the user's edits.
    state_.didLoad = true;
    if (!existing_)
        return;
    const CaptureRule &rule = *existing_;
    state_.ruleID = rule.id;
    state_.name = rule.name;
    state_.conditionKind = rule.condition.kind();
    // Only the value belonging to the rule's condition is copied; the other fields keep their
    // defaults, ready if the user switches the kind.
    switch (rule.condition.kind()) {
    case ConditionKind::sourceDomainEquals:
    case ConditionKind::sourceDomainContains:
        state_.domainText = rule.condition.text();
        break;
    case ConditionKind::formatIs:
        state_.format = rule.condition.format();
        break;
    case ConditionKind::shapeIs:
        state_.shape = rule.condition.shape();
        break;
    case ConditionKind::fileSizeGreaterThanMB:
        state_.megabytes = rule.condition.megabytes();
        break;
    case ConditionKind::isDesktopScreenshot:
        break;
    }
    state_.actionKind = rule.action.kind();
    switch (rule.action.kind()) {
    case ActionKind::moveToProject:
        state_.projectName = rule.action.text();
        break;
    case ActionKind::addToCollection:
        state_.collectionID = rule.action.collectionID();
        break;
    case ActionKind::addTag:
        state_.tagText = rule.action.text();
        break;
    case ActionKind::favourite:
        break;
    }
    showState();
    refresh();
}

// A rule whose id is no longer in the store counts as new, so the sheet then offers to create it,
// although draftRule still carries over its id, creation time and count.
bool RuleEditorView::isNewRule() const
{
    return !existing_ || !library_.ruleStore().ruleWithID(existing_->id).has_value();
}

// A picked name is returned even when its project is gone, so the choice does not jump silently to
// another project. With projects Atlas and Birch and no pick, the result is Atlas, though state_
// stays empty; without projects it is empty.
QString RuleEditorView::resolvedProjectName() const
{
    if (!state_.projectName.isEmpty())
        return state_.projectName;
    return library_.projects().isEmpty() ? QString() : library_.projects().first().name;
}

std::optional<QUuid> RuleEditorView::resolvedCollectionID() const
{
    if (state_.collectionID)
        return state_.collectionID;
    const QList<CaptureCollection> &collections = library_.collectionStore().collections();
    return collections.isEmpty() ? std::nullopt : std::optional<QUuid>(collections.first().id);
}

CaptureRuleCondition RuleEditorView::draftCondition() const
{
    switch (state_.conditionKind) {
    case ConditionKind::sourceDomainEquals:
        return CaptureRuleCondition::sourceDomainEquals(state_.domainText);
    case ConditionKind::sourceDomainContains:
        return CaptureRuleCondition::sourceDomainContains(state_.domainText);
    case ConditionKind::isDesktopScreenshot:
        return CaptureRuleCondition::isDesktopScreenshot();
    case ConditionKind::formatIs:
        return CaptureRuleCondition::formatIs(state_.format);
    case ConditionKind::shapeIs:
        return CaptureRuleCondition::shapeIs(state_.shape);
    case ConditionKind::fileSizeGreaterThanMB:
        break;
    }
    return CaptureRuleCondition::fileSizeGreaterThanMB(state_.megabytes);
}

std::optional<CaptureRuleAction> RuleEditorView::draftAction() const
{
    switch (state_.actionKind) {
    case ActionKind::moveToProject:
        return CaptureRuleAction::moveToProject(resolvedProjectName());
    case ActionKind::addToCollection:
        // Unlike the other kinds, this one can lack a target: without a pick and without
        // collections there is no action at all, and the confirm button stays disabled.
        if (const std::optional<QUuid> collection = resolvedCollectionID())
            return CaptureRuleAction::addToCollection(*collection);
        return std::nullopt;
    case ActionKind::addTag:
        return CaptureRuleAction::addTag(state_.tagText);
    case ActionKind::favourite:
        break;
    }
    return CaptureRuleAction::favourite();
}

// Builds a whole rule from state_ and the current time on each call. An existing rule keeps its
// enabled flag, creation time and applied count, so editing does not reset them; a new rule starts
// enabled, with a count of 0.
CaptureRule RuleEditorView::draftRule() const
{
    const Date now = library_.clock().now();
    CaptureRule rule;
    rule.id = state_.ruleID;
    rule.name = state_.name;
    rule.isEnabled = existing_ ? existing_->isEnabled : true;
    rule.condition = draftCondition();
    // The null collection id only fills the field when there is no action. isConfirmEnabled checks
    // draftAction itself, so save does not pass such a rule on.
    rule.action = draftAction().value_or(CaptureRuleAction::addToCollection(QUuid()));
    rule.createdAt = existing_ ? existing_->createdAt : now;
    rule.appliedCount = existing_ ? existing_->appliedCount : 0;
    rule.scope = CaptureRule::Scope::existingAndFuture;
    rule.activeFrom = now;
    return rule;
}

QString RuleEditorView::actionPhrase() const
{
    // An empty value becomes an ellipsis in quotes, so the sentence stays whole while the user is
    // still typing: the tag Receipts gives add the tag “Receipts”, and no tag gives add the tag
    // “…”.
    const auto quoted = [](const QString &prefix, const QString &value) {
        return prefix + QStringLiteral("“") + (value.isEmpty() ? QStringLiteral("…") : value) + QStringLiteral("”");
    };
    const std::optional<CaptureRuleAction> action = draftAction();
    if (!action)
        return quoted(QStringLiteral("add it to Collection "), QString());
    switch (action->kind()) {
    case ActionKind::moveToProject:
        return quoted(QStringLiteral("move it to Project "), action->text());
    case ActionKind::addToCollection: {
        const std::optional<CaptureCollection> collection
            = library_.collectionStore().collectionWithID(action->collectionID());
        return quoted(QStringLiteral("add it to Collection "), collection ? collection->name : QString());
    }
    case ActionKind::addTag:
        return quoted(QStringLiteral("add the tag "), action->text());
    case ActionKind::favourite:
        break;
    }
    return QStringLiteral("add it to Favorites");
}

QString RuleEditorView::previewSentence() const
{
    return localize(QStringLiteral("When %@, %@."), {draftCondition().summary(), actionPhrase()});
}

bool RuleEditorView::isPending() const
{
    return library_.isRulePending(state_.ruleID);
}

bool RuleEditorView::isConfirmEnabled() const
{
    // The draft action is optional, so it is tested before isUsable is called on it. A name of
    // blanks only counts as empty, and a rule still being checked cannot be saved a second time.
    const std::optional<CaptureRuleAction> action = draftAction();
    return !state_.name.trimmed().isEmpty() && draftCondition().isUsable() && action && action->isUsable()
           && !isPending();
}

// Derives what depends on state_ or the library, and must run after a change to either. It writes
// no state and leaves the field texts and picker rows alone, so it can run on each keystroke
// without disturbing the cursor.
void RuleEditorView::refresh()
{
    const bool isNew = isNewRule();
    title_->setText(isNew ? localize(QStringLiteral("New rule")) : localize(QStringLiteral("Edit rule")));
    confirm_->setText(isNew ? localize(QStringLiteral("Create Rule")) : localize(QStringLiteral("Save Rule")));

    const ConditionKind condition = state_.conditionKind;
    // Both domain conditions share one field, so switching between them keeps the typed text.
    // isDesktopScreenshot matches none of the condition lines and shows the picker alone.
    domainField_->setVisible(condition == ConditionKind::sourceDomainEquals
                             || condition == ConditionKind::sourceDomainContains);
    formatPicker_->setVisible(condition == ConditionKind::formatIs);
    shapePicker_->setVisible(condition == ConditionKind::shapeIs);
    megabytesControl_->setVisible(condition == ConditionKind::fileSizeGreaterThanMB);
    projectPicker_->setVisible(state_.actionKind == ActionKind::moveToProject);
    collectionPicker_->setVisible(state_.actionKind == ActionKind::addToCollection);
    tagField_->setVisible(state_.actionKind == ActionKind::addTag);

    // The message of the last save stays through later edits, until a save or a language change
    // replaces it.
    error_->setMessage(state_.errorMessage);
    const bool pending = isPending();
    preview_->setContent(pending ? localize(QStringLiteral("Checking existing captures…")) : previewSentence(), pending);
    confirm_->setEnabled(isConfirmEnabled());
}

void RuleEditorView::save()
{
    // Asks the state again instead of relying on the button, so a call from elsewhere saves
    // nothing incomplete.
    if (!isConfirmEnabled())
        return;
    // The model may replace this sheet before saveRule returns; the sheet
    // then goes once this call is over.
    state_.errorMessage = library_.saveRule(draftRule());
    refresh();
}

} // namespace glimora
