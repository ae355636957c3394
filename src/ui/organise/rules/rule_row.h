#pragma once

#include "ui/kit/confirmation_dialog.h"
#include "model/capture_rule.h"
#include "ui/kit/animated_value.h"

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class RuleStatusLine;
class RuleSwitch;

// One rule in the rules list: its switch, name, condition, action and live
// status, with Edit and Delete, on a rounded card. The row shows the rule as
// the store holds it and acts only through the model. A switched-off rule's
// content is dimmed; the card's fill and border are not.
class RuleRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 14;
    static constexpr int spacing = 12;
    static constexpr int textSpacing = 4;
    static constexpr int minimumGap = 8;
    static constexpr int switchTopPadding = 2;
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal buttonHeight = 26;
    static constexpr qreal nameSize = 13.5;
    static constexpr qreal detailSize = 12;
    static constexpr qreal disabledOpacity = 0.55;
    // Below this width beside the buttons, the texts take the card's width
    // and Edit and Delete move below them.
    static constexpr int minimumTextWidth = 200;

    RuleRow(LibraryViewModel &library, const CaptureRule &rule, QWidget *parent = nullptr);

    const CaptureRule &rule() const { return rule_; }
    // Shows the rule as stored now, with the model's current activity.
    void setRule(const CaptureRule &rule);
    // Re-reads the model's activity, pending rule and collection names.
    void refresh();

    // The status line: the model's activity for the rule, else what the
    // rule is set to do ("Enabled · Existing + future · applied to 3
    // captures", "Disabled · Future only").
    static QString statusText(const LibraryViewModel &library, const CaptureRule &rule);
    // What the rule does, with names in curly quotes.
    static QString actionText(const LibraryViewModel &library, const CaptureRule &rule);
    // The rule waits for a scan or is being applied.
    static bool isBusy(const LibraryViewModel &library, const CaptureRule &rule);

    RuleSwitch *ruleSwitch() const { return switch_; }
    QString nameText() const;
    QString conditionText() const;
    QString actionLineText() const;
    RuleStatusLine *statusLine() const { return status_; }
    GlimoraButton *editButton() const { return edit_; }
    GlimoraButton *deleteButton() const { return delete_; }
    // The delete question while it is asked.
    ConfirmationDialog *deleteConfirmation() const { return confirmation_; }
    bool isConfirmingDelete() const { return confirmation_ != nullptr; }
    // The opacity the content is drawn at now (it settles after the animation).
    qreal contentOpacity() const { return contentOpacity_.value(); }
    QColor fillColor() const;
    QColor borderColor() const;
    // Whether Edit and Delete stand beside the texts at `width`; a card
    // narrower than that shows them below the texts.
    bool fitsButtonsBeside(int width) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

private:
    void askToDelete();
    void applyOpacity();

    LibraryViewModel &library_;
    CaptureRule rule_;
    QWidget *content_;
    QGraphicsOpacityEffect *dimming_;
    RuleSwitch *switch_;
    QWidget *name_;
    QLabel *condition_;
    QLabel *action_;
    RuleStatusLine *status_;
    GlimoraButton *edit_;
    GlimoraButton *delete_;
    QWidget *buttons_;
    QHBoxLayout *row_ = nullptr;
    QVBoxLayout *texts_ = nullptr;
    QPointer<ConfirmationDialog> confirmation_;
    AnimatedValue contentOpacity_;
};

} // namespace glimora
