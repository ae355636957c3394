#include "ui/inspector/inspector_copyable_value.h"

#include "foundation/localization.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/kit/breakable_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/path_lines.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/text_fit_probe.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace glimora {

namespace {

// Where a shown line ends: the label breaks there and nowhere else, as
// each line fits.
constexpr QChar lineBreak = QChar::LineSeparator;

qsizetype commonPrefix(QStringView a, QStringView b)
{
    qsizetype length = 0;
    while (length < a.size() && length < b.size() && a.at(length) == b.at(length))
        ++length;
    return length;
}

qsizetype commonSuffix(QStringView a, QStringView b)
{
    qsizetype length = 0;
    while (length < a.size() && length < b.size() && a.at(a.size() - 1 - length) == b.at(b.size() - 1 - length))
        ++length;
    return length;
}

// `lines`, pieces of `text` in order whose last one may have lost its
// middle to an ellipsis, tied back to `text`: the line ends stand for
// nothing and the ellipsis for what it leaves out.
MappedText mappedLines(const QString &text, const QStringList &lines)
{
    MappedText shown = MappedText::empty(text);
    qsizetype at = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        if (index > 0)
            shown.appendStandIn(QString(lineBreak), at, at);
        if (QStringView(text).mid(at).startsWith(line)) {
            shown.appendSource(at, at + line.size());
            at += line.size();
            continue;
        }
        const QStringView rest = QStringView(text).mid(at);
        const qsizetype head = commonPrefix(line, rest);
        const qsizetype tail = commonSuffix(QStringView(line).mid(head), rest.mid(head));
        shown.appendSource(at, at + head);
        shown.appendStandIn(line.mid(head, line.size() - head - tail), at + head, text.size() - tail);
        shown.appendSource(text.size() - tail, text.size());
        at = text.size();
    }
    return shown;
}

} // namespace

CopyableValue::CopyableValue(const QString &text, const std::optional<QString> &copyText, QWidget *parent)
    : QWidget(parent), text_(text), copyText_(copyText), label_(new BreakableLabel),
      button_(new InspectorSymbolButton(QStringLiteral("doc.on.doc"), symbolSize, InspectorSymbolButton::secondary()))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    label_->setFont(kitFont(fontSize));
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setMinimumWidth(0);
    label_->setAccessibleName(text_);
    layout->addWidget(label_, 1);
    layout->addWidget(button_, 0, Qt::AlignVCenter);
    connect(button_, &QAbstractButton::clicked, this, &CopyableValue::copy);
    retranslate();
    label_->setPlainText(text_);
}

QString CopyableValue::selectedText() const
{
    return label_->selectedPlainText();
}

QStringList CopyableValue::shownLines() const
{
    return label_->plainText().split(lineBreak);
}

void CopyableValue::setValue(const QString &text, const std::optional<QString> &copyText)
{
    copyText_ = copyText;
    if (didCopy_)
        setDidCopy(false);
    if (text == text_)
        return;
    text_ = text;
    label_->setAccessibleName(text_);
    retranslate();
    layoutText();
}

void CopyableValue::copy()
{
    // setText replaces every format the clipboard held.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(copiedText());
    setDidCopy(true);
    QPointer<CopyableValue> self(this);
    QTimer::singleShot(feedbackMs, this, [self] {
        if (self)
            self->setDidCopy(false);
    });
}

QStringList CopyableValue::middleElidedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    if (text.isEmpty() || width <= 0)
        return { text };
    // A path breaks after a separator, between its folders, and inside a
    // name only when that name alone is wider than a line.
    QStringList lines = pathLines(text, font, width);
    if (lines.size() > maxLines) {
        const QString rest = lines.mid(maxLines - 1).join(QString());
        lines.resize(maxLines - 1);
        lines.append(rest);
    }
    // Too long for its lines: the middle of what the last line holds is
    // left out, keeping the end of the text.
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(lines.last()) > width)
        lines.last() = metrics.elidedText(lines.last(), Qt::ElideMiddle, width);
    return lines;
}

qreal CopyableValue::lineWidth() const
{
    return width() - button_->width() - layout()->spacing();
}

QFont CopyableValue::textFont() const
{
    return label_->font();
}

void CopyableValue::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutText();
}

void CopyableValue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        layoutText();
    QWidget::changeEvent(event);
}

void CopyableValue::setDidCopy(bool value)
{
    didCopy_ = value;
    button_->setSymbol(value ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), nullptr);
}

void CopyableValue::layoutText()
{
    const QStringList lines = middleElidedLines(text_, label_->font(), lineWidth(), maxLines);
    TextFitProbe::report(this, text_, lines.join(QString()));
    // What a user selects or copies is the value, not its lines.
    label_->setMappedText(mappedLines(text_, lines));
}

void CopyableValue::retranslate()
{
    button_->setToolTip(plainToolTip(localize(QStringLiteral("Copy"))));
    button_->setAccessibleName(localize(QStringLiteral("Copy %@"), { text_ }));
}

} // namespace glimora
