#include "ui/inspector/inspector_notes_editor.h"

#include "foundation/localization.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The placeholder's inset from the box's edges.
constexpr int placeholderLeft = 11;
constexpr int placeholderTop = 6;

} // namespace

InspectorNotesEditor::InspectorNotesEditor(QWidget *parent)
    : QWidget(parent), editor_(new QPlainTextEdit), placeholder_(new QLabel(this))
{
    setMinimumHeight(minimumHeight);
    // At least 80 high, growing only with room to spare: the editor
    // scrolls its own text rather than pushing the buttons down.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->viewport()->setAutoFillBackground(false);
    editor_->setAutoFillBackground(false);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    editor_->document()->setDocumentMargin(0);
    editor_->setTabChangesFocus(true);
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    editor_->installEventFilter(this);
    layout->addWidget(editor_);
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (!isShowingText_)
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
    return { QWidget::sizeHint().width(), minimumHeight };
}

QString InspectorNotesEditor::text() const
{
    return editor_->toPlainText();
}

void InspectorNotesEditor::showText(const QString &text)
{
    if (editor_->toPlainText() == text)
        return;
    isShowingText_ = true;
    editor_->setPlainText(text);
    isShowingText_ = false;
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
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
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
    if (watched == editor_ && event->type() == QEvent::FocusOut) {
        // A context menu or another window taking the keyboard leaves the
        // editor focused in its window.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Q_EMIT editingEnded();
    }
    return QWidget::eventFilter(watched, event);
}

void InspectorNotesEditor::retranslate()
{
    placeholder_->setText(localize(QStringLiteral("Add notes…")));
    placeholder_->adjustSize();
    editor_->setAccessibleName(localize(QStringLiteral("Notes")));
}

void InspectorNotesEditor::applyColours()
{
    QPalette colours = placeholder_->palette();
    colours.setColor(QPalette::WindowText, SystemColors::tertiaryLabel().resolved(Palette::appearanceOf(palette())));
    placeholder_->setPalette(colours);
}

} // namespace glimora
