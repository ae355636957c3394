#pragma once

#include <QDialog>
#include <functional>

class QLabel;

namespace glimora {

class GlimoraButton;
class GlimoraTextField;

// A question asked before the library changes files or its records: a title,
// a message, an optional text field and two buttons, Cancel and the confirming
// one, drawn in the application's panel colours with its own buttons.
//
// It is window-modal over its parent's window and never runs a nested event
// loop: whoever opens it with open() hears the answer through `confirmed` or
// `cancelled`. Return (also from the text field) confirms; Escape, Cancel and
// the window's close button cancel. Exactly one answer is ever given, and none
// when the dialog is dismissed from outside.
class ConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    enum class ConfirmRole { plain, destructive };

    static constexpr int dialogWidth = 420;
    static constexpr int padding = 24;
    static constexpr qreal titleSize = 15;
    static constexpr qreal messageSize = 13;
    static constexpr qreal fieldNoteSize = 11;
    static constexpr qreal buttonHeight = 32;
    static constexpr int buttonMinimumWidth = 96;

    ConfirmationDialog(const QString &confirmTitle, ConfirmRole role, QWidget *parent);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setConfirmTitle(const QString &title);
    // Sets the dialog's texts now and again whenever the interface language
    // changes while it is open (Cancel follows on its own).
    using Texts = std::function<void(ConfirmationDialog &dialog)>;
    void setTexts(Texts texts);
    // Whether Cancel is shown (it is unless told). An alert that only
    // informs leaves it out: its one button acknowledges, and Escape or the
    // window's close button still answer as Cancel.
    void setCancelShown(bool shown);
    // Adds the text field (once), shown below the message, with a line
    // under it (fieldNote) that is hidden until its owner shows it.
    GlimoraTextField *addTextField(const QString &placeholder);

    QString title() const;
    QString message() const;
    GlimoraTextField *textField() const { return field_; }
    QLabel *fieldNote() const { return fieldNote_; }
    GlimoraButton *confirmButton() const { return confirm_; }
    GlimoraButton *cancelButton() const { return cancel_; }
    // An answer was given or the dialog was dismissed.
    bool isSettled() const { return isSettled_; }

    void confirm();
    void cancel();
    // Closes without an answer: what asked the question withdrew it.
    void dismiss();

    QSize sizeHint() const override;

Q_SIGNALS:
    void confirmed();
    void cancelled();

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The one answer: its signal, then the dialog closes.
    void answer(void (ConfirmationDialog::*signal)(), QDialog::DialogCode code);
    void settle(QDialog::DialogCode code);
    void applyColours();

    QLabel *title_;
    QLabel *message_;
    GlimoraTextField *field_ = nullptr;
    QLabel *fieldNote_ = nullptr;
    GlimoraButton *confirm_;
    GlimoraButton *cancel_;
    Texts texts_;
    bool isSettled_ = false;
    bool hasFinished_ = false;
};

} // namespace glimora
