#pragma once

#include "model/capture_format.h"
#include "model/capture_rule.h"
#include "model/capture_shape.h"
#include "ui/kit/modal_panel.h"

#include <QUuid>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class RuleErrorLine;
class RulePreviewRow;

// The sheet in which a rule is written or changed: its name, one condition
// ("When"), one action ("Then"), a sentence that reads the rule back, and
// Cancel and Create Rule (Save Rule for a stored rule). It only gathers the
// input: the model's saveRule stores it, asks about existing captures or
// waits for a scan, and closes or replaces the sheet.
//
// Every kind keeps its own value while another kind is chosen, so switching
// back brings back what was typed; only the chosen kinds go into the rule.
class RuleEditorView : public ModalPanel {
    Q_OBJECT
public:
    static constexpr int panelWidth = 520;
    static constexpr int margin = 24;
    static constexpr int spacing = 18;
    static constexpr int groupSpacing = 6;
    static constexpr int rowSpacing = 8;
    static constexpr qreal titleSize = 20;
    static constexpr qreal introSize = 13;
    static constexpr qreal captionSize = 11;
    static constexpr qreal errorSize = 12;
    static constexpr int valueWidth = 170;
    static constexpr int formatWidth = 110;
    static constexpr int shapeWidth = 140;
    static constexpr int megabytesWidth = 60;
    static constexpr int cancelWidth = 96;
    static constexpr int confirmWidth = 130;
    static constexpr qreal buttonHeight = 32;

    using ConditionKind = CaptureRuleCondition::Kind;
    using ActionKind = CaptureRuleAction::Kind;

    // What the user has entered so far. A fresh editor starts from these
    // values whatever rule it edits; the rule's own values are loaded once,
    // when the sheet is first shown.
    struct State {
        QString name;
        ConditionKind conditionKind = ConditionKind::sourceDomainEquals;
        QString domainText;
        CaptureFormat format = CaptureFormat::png;
        CaptureShape shape = CaptureShape::landscape;
        qint64 megabytes = 5;
        ActionKind actionKind = ActionKind::moveToProject;
        // Empty: no project picked.
        QString projectName;
        std::optional<QUuid> collectionID;
        QString tagText;
        std::optional<QString> errorMessage;
        bool didLoad = false;
        // Made once, so a rule brought back from the scope question is saved
        // again under the same identity.
        QUuid ruleID = QUuid::createUuid();
    };

    // Edits `existing`, or a new rule without one.
    RuleEditorView(LibraryViewModel &library, std::optional<CaptureRule> existing, QWidget *parent = nullptr);

    const std::optional<CaptureRule> &existing() const { return existing_; }
    const State &state() const { return state_; }

    // True for a blank rule and for one that is not stored yet (brought back
    // from the scope question): the title and confirm button say so.
    bool isNewRule() const;
    // The picked project, else the library's first, else empty.
    QString resolvedProjectName() const;
    // The picked collection, else the store's first, else none.
    std::optional<QUuid> resolvedCollectionID() const;
    // The action of the chosen kind; none while the collection action has no
    // collection to add to.
    std::optional<CaptureRuleAction> draftAction() const;
    // The rule the input makes; its action stands in for a missing target
    // with a null collection identifier (see draftAction()).
    CaptureRule draftRule() const;
    // "move it to Project “Research”" and the like, for the preview.
    QString actionPhrase() const;
    // The sentence the preview shows while not waiting for a scan.
    QString previewSentence() const;
    bool isConfirmEnabled() const;
    // The model holds this rule until a scan lets its matches be counted.
    bool isPending() const;

    // Loads the rule's values the first time the sheet is shown.
    void loadExisting();
    // The confirm button: hands the rule to the model and shows its answer.
    void save();

    QLabel *titleLabel() const { return title_; }
    QLineEdit *nameField() const { return nameField_; }
    QComboBox *conditionPicker() const { return conditionPicker_; }
    QLineEdit *domainField() const { return domainField_; }
    QComboBox *formatPicker() const { return formatPicker_; }
    QComboBox *shapePicker() const { return shapePicker_; }
    QLineEdit *megabytesField() const { return megabytesField_; }
    QComboBox *actionPicker() const { return actionPicker_; }
    QComboBox *projectPicker() const { return projectPicker_; }
    QComboBox *collectionPicker() const { return collectionPicker_; }
    QLineEdit *tagField() const { return tagField_; }
    RuleErrorLine *errorLabel() const { return error_; }
    RulePreviewRow *previewRow() const { return preview_; }
    GlimoraButton *cancelButton() const { return cancel_; }
    GlimoraButton *confirmButton() const { return confirm_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Why Save would be refused now, for the reasons that can be asked
    // without saving: the name, or a source that cannot be read.
    std::optional<QString> refusalNow() const;
    void buildContent();
    // Puts the state into the controls; the pickers are filled afresh from
    // the projects and collections.
    void showState();
    void fillProjectPicker();
    void fillCollectionPicker();
    // Everything derived from the state and the model: visible controls,
    // preview, title, confirm button.
    void refresh();
    void applyTexts();
    CaptureRuleCondition draftCondition() const;

    LibraryViewModel &library_;
    std::optional<CaptureRule> existing_;
    State state_;

    QLabel *title_ = nullptr;
    QLabel *intro_ = nullptr;
    QLabel *nameCaption_ = nullptr;
    QLabel *whenCaption_ = nullptr;
    QLabel *thenCaption_ = nullptr;
    QLineEdit *nameField_ = nullptr;
    QComboBox *conditionPicker_ = nullptr;
    QLineEdit *domainField_ = nullptr;
    QComboBox *formatPicker_ = nullptr;
    QComboBox *shapePicker_ = nullptr;
    QWidget *megabytesControl_ = nullptr;
    QLineEdit *megabytesField_ = nullptr;
    QLabel *megabytesUnit_ = nullptr;
    QComboBox *actionPicker_ = nullptr;
    QComboBox *projectPicker_ = nullptr;
    QComboBox *collectionPicker_ = nullptr;
    QLineEdit *tagField_ = nullptr;
    RuleErrorLine *error_ = nullptr;
    RulePreviewRow *preview_ = nullptr;
    GlimoraButton *cancel_ = nullptr;
    GlimoraButton *confirm_ = nullptr;
    bool focusedOnce_ = false;
};

} // namespace glimora
