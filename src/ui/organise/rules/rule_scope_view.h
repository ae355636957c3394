#pragma once

#include "model/capture_rule.h"
#include "ui/kit/modal_panel.h"

#include <optional>

class QLabel;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class OptionCard;
class RuleErrorLine;

// The question asked when a rule being saved switched on already matches
// captures in the library: should it also file those, or only captures that
// come from now on? Nothing is chosen at first. Cancel (and Escape) goes back
// to the rule editor with the same values; Save Rule stores the rule once,
// with the chosen scope, and runs it.
class RuleScopeView : public ModalPanel {
    Q_OBJECT
public:
    static constexpr int panelWidth = 520;
    static constexpr int margin = 24;
    static constexpr int spacing = 20;
    static constexpr int headerSpacing = 8;
    static constexpr int cardSpacing = 10;
    static constexpr qreal titleSize = 20;
    static constexpr qreal messageSize = 13;
    static constexpr qreal errorSize = 12;
    static constexpr int cancelWidth = 96;
    static constexpr int saveWidth = 130;
    static constexpr qreal buttonHeight = 32;

    // `rule` as it is to be saved; `matches` existing captures match it.
    RuleScopeView(LibraryViewModel &library, CaptureRule rule, int matches, QWidget *parent = nullptr);

    const CaptureRule &rule() const { return rule_; }
    int matches() const { return matches_; }
    const std::optional<CaptureRule::Scope> &scope() const { return scope_; }
    void choose(CaptureRule::Scope scope);

    // Back to the editor with the rule's values.
    void cancel();
    // Stores and runs the rule with the chosen scope; does nothing without
    // one. A refusal from the model stays in the dialog as a red line.
    void save();
    const std::optional<QString> &errorMessage() const { return errorMessage_; }

    QLabel *messageLabel() const { return message_; }
    OptionCard *existingAndFutureCard() const { return existingAndFuture_; }
    OptionCard *futureOnlyCard() const { return futureOnly_; }
    RuleErrorLine *errorLabel() const { return error_; }
    GlimoraButton *cancelButton() const { return cancel_; }
    GlimoraButton *saveButton() const { return save_; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void retranslate();

    LibraryViewModel &library_;
    CaptureRule rule_;
    int matches_;
    std::optional<CaptureRule::Scope> scope_;
    std::optional<QString> errorMessage_;
    QLabel *title_ = nullptr;
    QLabel *message_;
    OptionCard *existingAndFuture_;
    OptionCard *futureOnly_;
    RuleErrorLine *error_;
    GlimoraButton *cancel_;
    GlimoraButton *save_;
    bool focusedOnce_ = false;
};

} // namespace glimora
