/*
 * Asks a question with a title, a message, an optional text field and two buttons, and reports one
 * answer at most. The confirming button and Return lead to confirm(), the other button and
 * reject() to cancel(); both go through answer(), which emits the signal and then closes through
 * settle(). dismiss() closes without emitting either signal. Wording can come from a function that
 * runs again when the language changes, and label colours are set again when the palette changes.
 */
#include "ui/kit/confirmation_dialog.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The label has no parent yet; adding it to the dialog's layout gives it one.
QLabel *makeLabel(qreal size, QFont::Weight weight)
{
    auto *label = new QLabel;
    // Titles quote file, project and collection names: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(kitFont(size, weight));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

ConfirmationDialog::ConfirmationDialog(const QString &confirmTitle, ConfirmRole role, QWidget *parent)
    : QDialog(parent)
    , title_(new BalancedTitleLabel(kitFont(titleSize, QFont::DemiBold), ToneLabel::Tone::primary))
    // Body text: wrapped without a lone letter on its last line.
    , message_(new BalancedTitleLabel(kitFont(messageSize), ToneLabel::Tone::secondary, nullptr,
                                      balancedWrap::Wrap::body))
    // Return confirms, so the confirming button is drawn as the default:
    // the accent fill, or the red fill when it destroys something.
    , confirm_(new GlimoraButton(confirmTitle,
                                 { role == ConfirmRole::destructive ? GlimoraButtonStyle::Kind::destructive
                                                                    : GlimoraButtonStyle::Kind::primary,
                                   buttonHeight, true }))
    , cancel_(new GlimoraButton(localize(QStringLiteral("Cancel")),
                                { GlimoraButtonStyle::Kind::secondary, buttonHeight }))
{
    setWindowModality(Qt::WindowModal);
    setModal(false);
    setSizeGripEnabled(false);
    markAsHeading(title_);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding - 4);
    column->setSpacing(8);
    // The dialog takes its size from its contents, so a longer message or a field added later
    // resizes it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(title_);
    column->addWidget(message_);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 12, 0, 0);
    buttons->setSpacing(10);
    // The stretch takes the spare width and pushes both buttons to the trailing edge.
    buttons->addStretch(1);
    for (GlimoraButton *button : {cancel_, confirm_}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(buttonMinimumWidth);
        // Return confirms from anywhere in the dialog, so the buttons do not
        // keep the keyboard focus away from the field.
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // With the width fixed, wrapping decides the height alone; the padding on both sides brings
    // the total back to `dialogWidth`.
    title_->setFixedWidth(dialogWidth - 2 * padding);
    message_->setFixedWidth(dialogWidth - 2 * padding);

    connect(confirm_, &QAbstractButton::clicked, this, &ConfirmationDialog::confirm);
    connect(cancel_, &QAbstractButton::clicked, this, &ConfirmationDialog::cancel);
    applyColours();
}

void ConfirmationDialog::setTitle(const QString &title)
{
    title_->setText(title);
    setWindowTitle(title);
}

void ConfirmationDialog::setMessage(const QString &message)
{
    // A message of several paragraphs (several errors said together) keeps
    // its breaks: the text layout breaks lines only at line separators.
    QString shown = message;
    // message() turns the separators back, so a caller reads newlines again, even where it passed
    // line separators itself.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    message_->setText(shown);
}

void ConfirmationDialog::setConfirmTitle(const QString &title)
{
    confirm_->setText(title);
}

void ConfirmationDialog::setTexts(Texts texts)
{
    // Runs at once and again at each language change, so whatever the function captures has to
    // stay valid as long as the dialog holds it. An empty function ends the updates.
    texts_ = std::move(texts);
    if (texts_)
        texts_(*this);
}

void ConfirmationDialog::setCancelShown(bool shown)
{
    cancel_->setVisible(shown);
}

GlimoraTextField *ConfirmationDialog::addTextField(const QString &placeholder)
{
    // There is one field at most: a second call returns it and leaves its placeholder as it was.
    if (field_)
        return field_;
    field_ = new GlimoraTextField;
    field_->setPlaceholderText(placeholder);
    field_->setFixedWidth(dialogWidth - 2 * padding);
    // Below the message, as an alert's accessory sits under its text.
    auto *column = static_cast<QVBoxLayout *>(layout());
    // The indexes rely on the constructor's order: title 0, message 1, button row 2. The spacing
    // goes in at 2, the field at 3 and the note at 4, which moves the buttons to 5. Another item
    // placed above them there would have to shift all three.
    column->insertSpacing(2, 6);
    column->insertWidget(3, field_);
    fieldNote_ = makeLabel(fieldNoteSize, QFont::Normal);
    fieldNote_->setFixedWidth(dialogWidth - 2 * padding);
    fieldNote_->hide();
    column->insertWidget(4, fieldNote_);
    // The constructor's pass ran before the note existed, so it has no colour yet.
    applyColours();
    // Focus given to the dialog lands in the field, ready for typing.
    setFocusProxy(field_);
    return field_;
}

QString ConfirmationDialog::title() const
{
    return title_->text();
}

QString ConfirmationDialog::message() const
{
    QString given = message_->text();
    given.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return given;
}

void ConfirmationDialog::confirm()
{
    answer(&ConfirmationDialog::confirmed, QDialog::Accepted);
}

void ConfirmationDialog::cancel()
{
    answer(&ConfirmationDialog::cancelled, QDialog::Rejected);
}

// Common end of both answers. The first one wins; a second click or key press after it emits
// nothing.
void ConfirmationDialog::answer(void (ConfirmationDialog::*signal)(), QDialog::DialogCode code)
{
    if (isSettled_)
        return;
    // Set before the signal goes out, so a handler that calls confirm() or cancel() in turn cannot
    // cause a second answer.
    isSettled_ = true;
    Q_EMIT(this->*signal)();
    settle(code);
}

// Withdraws the question: marking it settled first keeps a later confirm() or cancel() from
// emitting anything.
void ConfirmationDialog::dismiss()
{
    isSettled_ = true;
    settle(QDialog::Rejected);
}

void ConfirmationDialog::reject()
{
    // Escape and the window's close button.
    cancel();
}

void ConfirmationDialog::settle(QDialog::DialogCode code)
{
    // A confirming operation may withdraw the question itself (it clears
    // what asked it) before the dialog closes on its own answer.
    if (hasFinished_)
        return;
    // The first code stays: if a `confirmed` handler calls dismiss(), the dialog finishes as
    // Rejected and the Accepted that follows from answer() is dropped.
    hasFinished_ = true;
    QDialog::done(code);
}

QSize ConfirmationDialog::sizeHint() const
{
    return QSize(dialogWidth, QDialog::sizeHint().height());
}

void ConfirmationDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad arrives with the keypad modifier, so that one is let through;
    // Shift+Return and the like go to QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            confirm();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ConfirmationDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Resolved at each paint, so the background needs no part in applyColours().
    painter.fillRect(rect(), Palette::panelBackground().resolved(Palette::appearanceOf(palette())));
}

void ConfirmationDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // applyColours() changes the palettes of child labels, not the dialog's own, so it does not
    // lead back here.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::LanguageChange) {
        // The dialog words this button itself; the other texts change only if `texts_` sets them.
        cancel_->setText(localize(QStringLiteral("Cancel")));
        if (texts_)
            texts_(*this);
    }
}

void ConfirmationDialog::applyColours()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const auto colour = [](QLabel *label, const QColor &color) {
        // Starts from the label's own palette and replaces one role, leaving the rest as they
        // were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    };
    colour(message_, SystemColors::secondaryLabel().resolved(appearance));
    // Null until addTextField() has made it.
    if (fieldNote_)
        colour(fieldNote_, SystemColors::secondaryLabel().resolved(appearance));
}

} // namespace glimora
