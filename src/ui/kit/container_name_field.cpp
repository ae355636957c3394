/*
 * Combines a caption, a text field and an error row, and passes the field's signals on as its own.
 * Text lives in the field itself, while the error is kept here as an optional that decides whether
 * its row is visible. The field claims Return and Enter before shortcuts are tried, so submitting
 * a name does not set off a button's shortcut.
 */
#include "ui/kit/container_name_field.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The name's text field. Return and Enter belong to the field: they submit
// the name rather than triggering a default button of the editor.
class NameTextField : public GlimoraTextField {
public:
    using GlimoraTextField::GlimoraTextField;

protected:
    bool event(QEvent *event) override
    {
        // Qt sends this event to the focused widget before it looks for a matching shortcut.
        // Accepting it makes the key arrive as an ordinary key press, from which the line edit
        // emits returnPressed.
        if (event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        }
        return GlimoraTextField::event(event);
    }
};

// The warning symbol at the start of the error, in the error's colour.
class WarningSymbol : public QWidget {
public:
    explicit WarningSymbol(QWidget *parent = nullptr) : QWidget(parent)
    {
        const int side = int(ContainerNameField::errorSize);
        // Two pixels taller than the symbol, which is painted from y = 1: at a size of 12 the
        // widget is 14 high, with one pixel free above and below.
        setFixedSize(side, side + 2);
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const qreal side = ContainerNameField::errorSize;
        SystemSymbol::paint(painter, QRectF(0, 1, side, side), QStringLiteral("exclamationmark.triangle.fill"),
                          SystemColors::red().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

ContainerNameField::ContainerNameField(const QString &name, const QString &placeholder,
                                       std::optional<QString> errorMessage, QWidget *parent)
    : QWidget(parent)
    , field_(new NameTextField)
    , errorRow_(new QWidget)
    , errorLabel_(new QLabel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new FormFieldLabel([] { return localize(QStringLiteral("Name")); }));
    field_->setText(name);
    field_->setPlaceholderText(placeholder);
    layout->addWidget(field_);

    auto *errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(5);
    // Keeps the symbol beside the first line when the message wraps.
    errorLayout->addWidget(new WarningSymbol, 0, Qt::AlignTop);
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setWordWrap(true);
    errorLabel_->setFont(kitFont(errorSize));
    errorLayout->addWidget(errorLabel_, 1);
    layout->addWidget(errorRow_);
    // Comes after the row has joined the layout and so has a parent; showing a widget without one
    // would open it as a window.
    setErrorMessage(std::move(errorMessage));
    applyColours();

    // textChanged also fires for changes made from code, so setName with a different text emits
    // nameChanged as well.
    connect(field_, &QLineEdit::textChanged, this, &ContainerNameField::nameChanged);
    connect(field_, &QLineEdit::returnPressed, this, &ContainerNameField::submitted);
    connect(field_, &GlimoraTextField::focusedChanged, this, &ContainerNameField::focusedChanged);
}

QString ContainerNameField::name() const
{
    return field_->text();
}

void ContainerNameField::setName(const QString &name)
{
    // Setting the same text again would still move the cursor to the end and drop the undo
    // history, which would disturb typing when an editor hands back the name it was just told.
    if (name != field_->text())
        field_->setText(name);
}

void ContainerNameField::setErrorMessage(std::optional<QString> errorMessage)
{
    errorMessage_ = std::move(errorMessage);
    errorLabel_->setText(errorMessage_.value_or(QString()));
    // Having a message is what counts, not its length: an empty string still shows the row with
    // its symbol, while no value hides it.
    errorRow_->setVisible(errorMessage_.has_value());
}

bool ContainerNameField::isFocused() const
{
    return field_->isFocused();
}

void ContainerNameField::setPlaceholder(const QString &placeholder)
{
    field_->setPlaceholderText(placeholder);
}

void ContainerNameField::setFocused(bool focused)
{
    if (focused)
        field_->setFocus(Qt::OtherFocusReason);
    else if (field_->hasFocus() || field_->isFocused())
        field_->clearFocus();
}

void ContainerNameField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void ContainerNameField::applyColours()
{
    // The label holds a resolved red, so this runs again when the palette changes; the symbol
    // resolves its own at each paint.
    setLabelColour(*errorLabel_, SystemColors::red().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
