#include "ui/inspector/inspector_notes_editor.h"

#include "foundation/localization.h"
#include "model/capture_text_limits.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The placeholder's inset from the box's edges.
constexpr int placeholderLeft = 11;
constexpr int placeholderTop = 6;

// Whether the text holds a run of characters without a space longer than
// the start shown at once. Breaking such a run at word boundaries takes time
// that grows with the square of its length (a second for 64,000 characters)
// where breaking it anywhere takes time in step with it.
bool hasLongRunWithoutSpaces(const QString &text)
{
    if (text.size() <= InspectorNotesEditor::shownAtOnce)
        return false;
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > InspectorNotesEditor::shownAtOnce)
            return true;
    }
    return false;
}

} // namespace

InspectorNotesEditor::InspectorNotesEditor(QWidget *parent)
    : QWidget(parent), frame_(new QWidget), editor_(new QPlainTextEdit), placeholder_(new QLabel(this)),
      limitNote_(new QLabel)
{
    // The box at least 80 high, growing only with room to spare: the editor
    // scrolls its own text rather than pushing the buttons down. The line
    // about a cut sits under the box, never taking the text's room.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    frame_->setMinimumHeight(minimumHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(noteSpacing);
    column->addWidget(frame_);
    auto *layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(padding, padding, padding, padding);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->viewport()->setAutoFillBackground(false);
    editor_->setAutoFillBackground(false);
    // The rounded field shows through. Only this role is the editor's own:
    // its text keeps inheriting the window's colours, in either appearance
    // (a style sheet would pin them as they were when it was set).
    QPalette editorColours = editor_->palette();
    editorColours.setBrush(QPalette::Base, Qt::transparent);
    editor_->setPalette(editorColours);
    editor_->document()->setDocumentMargin(0);
    editor_->setTabChangesFocus(true);
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
    layout->addWidget(editor_);
    limitNote_->setTextFormat(Qt::PlainText);
    limitNote_->setWordWrap(true);
    limitNote_->setFont(kitFont(11));
    limitNote_->hide();
    column->addWidget(limitNote_);
    connect(editor_->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        changedAt_ = position;
        changeAdded_ = added;
    });
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (isShowingText_)
            return;
        keepWithinLimit();
        Q_EMIT textEdited(editor_->toPlainText());
    });

    editor_->setFont(kitFont(bodyFontSize));
    placeholder_->setFont(kitFont(bodyFontSize));
    placeholder_->setTextFormat(Qt::PlainText);
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder_->move(placeholderLeft, placeholderTop);
    placeholder_->raise();
    retranslate();
    applyColours();
}

QSize InspectorNotesEditor::sizeHint() const
{
    QSize size(QWidget::sizeHint().width(), minimumHeight);
    if (!limitNote_->isHidden())
        size.rheight() += noteSpacing + limitNote_->sizeHint().height();
    return size;
}

QString InspectorNotesEditor::text() const
{
    return fullText_ ? *fullText_ : editor_->toPlainText();
}

void InspectorNotesEditor::showText(const QString &text)
{
    if (this->text() == text)
        return;
    limitNote_->hide();
    updateGeometry();
    if (text.size() <= shownAtOnce) {
        fullText_.reset();
        setEditorText(text);
        return;
    }
    fullText_ = text;
    setEditorText(CaptureTextLimits::cutToLength(text, shownAtOnce) + QStringLiteral("…"));
}

void InspectorNotesEditor::setEditorText(const QString &text)
{
    isShowingText_ = true;
    editor_->setReadOnly(fullText_.has_value());
    editor_->setWordWrapMode(hasLongRunWithoutSpaces(text) ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor_->setPlainText(text);
    isShowingText_ = false;
}

void InspectorNotesEditor::showWholeText()
{
    if (!fullText_)
        return;
    setEditorText(*std::exchange(fullText_, std::nullopt));
}

void InspectorNotesEditor::keepWithinLimit()
{
    QTextDocument *document = editor_->document();
    // characterCount() counts the paragraph separator after the last block.
    const int length = document->characterCount() - 1;
    const int excess = length - int(CaptureTextLimits::maximumNotesLength);
    if (excess <= 0)
        return;
    // What this change brought, within the text: a report of a change that
    // reaches the end counts that separator too.
    const int end = std::min(changedAt_ + changeAdded_, length);
    const int changeStart = std::min(changedAt_, end);
    const int start = int(CaptureTextLimits::cutStartOfChange(document->toRawText().left(length), changeStart, end,
                                                               CaptureTextLimits::maximumNotesLength));
    if (start >= end)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    isShowingText_ = true;
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    isShowingText_ = false;
    // The typing goes on at the end of what was kept.
    QTextCursor typing = editor_->textCursor();
    typing.setPosition(start);
    editor_->setTextCursor(typing);
    editor_->ensureCursorVisible();
    limitNote_->show();
    updateGeometry();
}

void InspectorNotesEditor::setPlaceholderShown(bool shown)
{
    placeholder_->setVisible(shown);
}

bool InspectorNotesEditor::isPlaceholderShown() const
{
    return !placeholder_->isHidden();
}

void InspectorNotesEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, QRectF(frame_->geometry()), cornerRadius, Palette::subtleFill().resolved(appearance),
                               borderColor(), 1);
}

QColor InspectorNotesEditor::borderColor() const
{
    return GlimoraTextField::borderColor(Palette::appearanceOf(palette()), isFocused_);
}

void InspectorNotesEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

bool InspectorNotesEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The whole text moves in as the user turns to the notes: by the focus,
    // or by a click or a key when the editor kept the focus from before.
    const QEvent::Type type = event->type();
    if ((watched == editor_ && (type == QEvent::FocusIn || type == QEvent::KeyPress))
        || (watched == editor_->viewport() && type == QEvent::MouseButtonPress))
        showWholeText();
    if (watched == editor_ && type == QEvent::FocusIn && !isFocused_) {
        isFocused_ = true;
        update();
    }
    if (watched == editor_ && event->type() == QEvent::FocusOut) {
        // A context menu or another window taking the keyboard leaves the
        // editor focused in its window.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            isFocused_ = false;
            update();
            Q_EMIT editingEnded();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InspectorNotesEditor::retranslate()
{
    placeholder_->setText(localize(QStringLiteral("Add notes…")));
    placeholder_->adjustSize();
    editor_->setAccessibleName(localize(QStringLiteral("Notes")));
    limitNote_->setText(CaptureTextLimits::notesCutNote());
}

void InspectorNotesEditor::applyColours()
{
    QPalette colours = placeholder_->palette();
    colours.setColor(QPalette::WindowText, SystemColors::tertiaryLabel().resolved(Palette::appearanceOf(palette())));
    placeholder_->setPalette(colours);
    QPalette noteColours = limitNote_->palette();
    noteColours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    limitNote_->setPalette(noteColours);
}

} // namespace glimora
