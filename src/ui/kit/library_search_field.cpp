/*
 * Joins a frameless line edit and a clear button into one field, painting the fill, border and
 * magnifying glass around them itself. The line edit holds the text: typing, setText(), Esc and
 * the clear button all change it there, and its textChanged signal then shows or hides the button,
 * lays the parts out again and reports to the owner. Focus is read from the line edit's events
 * through the event filter, so isFocused_ follows what Qt did, not what setFocused() asked for.
 */
#include "ui/kit/library_search_field.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/system_symbol.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace glimora {

namespace {

// The clear button: the filled x-circle in the secondary colour, nothing
// else (the plain button style).
class SearchClearButton : public QAbstractButton {
public:
    explicit SearchClearButton(QWidget *parent) : QAbstractButton(parent)
    {
        // The search field around it sets a text cursor, which the button would otherwise inherit.
        setCursor(Qt::ArrowCursor);
        // A click on the button leaves the keyboard focus in the text, so typing can go on after
        // clearing.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        const int side = int(LibrarySearchField::symbolSize);
        return { side, side };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        SystemSymbol::paint(painter, QRectF(rect()), QStringLiteral("xmark.circle.fill"),
                            SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

LibrarySearchField::LibrarySearchField(QWidget *parent)
    : QWidget(parent)
    , field_(new QLineEdit(this))
    , clearButton_(new SearchClearButton(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    field_->setFrame(false);
    field_->setFont(kitFont(textSize));
    field_->installEventFilter(this);
    clearButton_->setVisible(false);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Any character, a lone space included, offers the clear button.
        clearButton_->setVisible(!text.isEmpty());
        // Comes after setVisible(), because layoutParts() makes room for the button only when it
        // is shown.
        layoutParts();
        Q_EMIT textChanged(text);
    });
    connect(clearButton_, &QAbstractButton::clicked, this, [this] { setText(QString()); });
    applyTexts();
    applyFieldColours();
}

QString LibrarySearchField::text() const
{
    return field_->text();
}

void LibrarySearchField::setText(const QString &text)
{
    // QLineEdit::setText() moves the cursor to the end and drops the undo history, so an owner
    // handing back the text it was just told must not get that far.
    if (text != field_->text())
        field_->setText(text);
}

void LibrarySearchField::setFocused(bool focused)
{
    if (focused)
        field_->setFocus(Qt::OtherFocusReason);
    else if (field_->hasFocus())
        field_->clearFocus();
}

QColor LibrarySearchField::borderColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isFocused_ ? withOpacity(Palette::accent().resolved(appearance), focusedBorderOpacity)
                      : Palette::border().resolved(appearance);
}

QSize LibrarySearchField::sizeHint() const
{
    return { 260, int(fieldHeight) };
}

QSize LibrarySearchField::minimumSizeHint() const
{
    // 20 + 12 + 7 + 40 = 79: at this width the text has 40 while the field is empty, and 21 once
    // the clear button and its gap take 19.
    return { int(2 * horizontalPadding + symbolSize + partSpacing + 40), int(fieldHeight) };
}

bool LibrarySearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field_) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Esc belongs to the field while it has focus: it clears the
            // text, keeps the focus and reaches no shortcut behind it.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                event->accept();
                // Accepting the ShortcutOverride makes Qt send the same key again as a plain
                // KeyPress. The text is cleared on that second event, so one press of Esc acts
                // once.
                if (event->type() == QEvent::KeyPress)
                    setText(QString());
                return true;
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const bool focused = event->type() == QEvent::FocusIn;
            // The event goes on to the line edit afterwards, which still needs it for its own
            // cursor. The repaint is for the border, which this widget draws and not the line
            // edit.
            if (focused != isFocused_) {
                isFocused_ = focused;
                update();
                Q_EMIT focusChanged(focused);
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRectF LibrarySearchField::fieldRect() const
{
    return QRectF(0, (height() - fieldHeight) / 2, width(), fieldHeight);
}

void LibrarySearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF frame = fieldRect();
    paintContinuousRoundedRect(painter, frame, cornerRadius, Palette::subtleFill().resolved(appearance), borderColor(), 1);
    const QRectF symbol(horizontalPadding, frame.center().y() - symbolSize / 2, symbolSize, symbolSize);
    SystemSymbol::paint(painter, symbol, QStringLiteral("magnifyingglass"), SystemColors::secondaryLabel().resolved(appearance));
}

void LibrarySearchField::mousePressEvent(QMouseEvent *event)
{
    // The line edit and the button take their own clicks, so this handles the glass and the
    // padding around them. A click outside the rounded shape, in a corner or above a centred
    // field, goes to the base class.
    if (continuousRoundedRect(fieldRect(), cornerRadius).contains(event->position())) {
        setFocused(true);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void LibrarySearchField::layoutParts()
{
    const QRectF frame = fieldRect();
    const qreal textLeft = horizontalPadding + symbolSize + partSpacing;
    qreal textRight = width() - horizontalPadding;
    // isVisibleTo() rather than isVisible(), which stays false until the window is shown and would
    // leave no room for the button in a layout done before that. At width 260 the text runs from
    // 29 to 250; with the button at 238 to 250 it ends at 231.
    if (clearButton_->isVisibleTo(this)) {
        const QRectF clear(textRight - symbolSize, frame.center().y() - symbolSize / 2, symbolSize, symbolSize);
        clearButton_->setGeometry(clear.toRect());
        textRight = clear.left() - partSpacing;
    }
    // The clamp keeps the width from going negative when the widget is narrower than its fixed
    // parts.
    field_->setGeometry(QRectF(textLeft, frame.top(), std::max<qreal>(textRight - textLeft, 0), frame.height()).toRect());
}

void LibrarySearchField::resizeEvent(QResizeEvent *event)
{
    layoutParts();
    QWidget::resizeEvent(event);
}

void LibrarySearchField::applyTexts()
{
    field_->setPlaceholderText(localize(QStringLiteral("Search captures, projects or tags")));
    field_->setAccessibleName(localize(QStringLiteral("Search captures")));
    clearButton_->setToolTip(plainToolTip(localize(QStringLiteral("Clear search"))));
    clearButton_->setAccessibleName(localize(QStringLiteral("Clear search")));
}

void LibrarySearchField::applyFieldColours()
{
    // The field draws no background of its own: the rounded shape shows.
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    // The colours are resolved to fixed values for the current appearance, so changeEvent() has to
    // run this again after a palette change. Setting the child's palette sends no PaletteChange
    // back to this widget, so that does not loop.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, SystemColors::primaryLabel().resolved(appearance));
    field_->setPalette(colours);
}

void LibrarySearchField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    if (event->type() == QEvent::PaletteChange) {
        applyFieldColours();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace glimora
