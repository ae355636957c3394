#include "ui/inspector/inspector_copyable_value.h"

#include "foundation/localization.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/kit/breakable_label.h"
#include "ui/kit/kit_font.h"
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

// The longest prefix of `text` that fits `width`, at least one character.
qsizetype fittingPrefix(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// `text` in lines of `width`, the last holding all the rest: each line as
// long as fits or, `atSeparators`, ending after the last path separator
// that leaves it at least half full.
QStringList brokenLines(const QString &text, const QFontMetricsF &metrics, qreal width, int maxLines, bool atSeparators)
{
    QStringList lines;
    QString rest = text;
    while (lines.size() < maxLines - 1 && metrics.horizontalAdvance(rest) > width) {
        qsizetype cut = fittingPrefix(rest, metrics, width);
        if (atSeparators) {
            const qsizetype separator = rest.lastIndexOf(QLatin1Char('/'), cut - 1);
            if (separator >= 0 && metrics.horizontalAdvance(rest.left(separator + 1)) >= width / 2)
                cut = separator + 1;
        }
        lines.append(rest.left(cut));
        rest = rest.mid(cut);
    }
    lines.append(rest);
    return lines;
}

// Where a shown line ends: the label breaks there, as nothing wider fits.
constexpr QChar lineBreak(0x200B);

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
    const QFontMetricsF metrics(font);
    const auto lastFits = [&](const QStringList &lines) { return metrics.horizontalAdvance(lines.last()) <= width; };
    // A path breaks after a separator, between its folders, where all of it
    // still shows that way; else anywhere, so that all of it shows.
    QStringList lines = brokenLines(text, metrics, width, maxLines, true);
    if (!lastFits(lines)) {
        QStringList anywhere = brokenLines(text, metrics, width, maxLines, false);
        if (lastFits(anywhere))
            return anywhere;
    }
    // Too long for its lines: the middle of what the last line holds is
    // left out, keeping the end of the text.
    if (!lastFits(lines))
        lines.last() = metrics.elidedText(lines.last(), Qt::ElideMiddle, width);
    return lines;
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
    const qreal width = this->width() - button_->width() - layout()->spacing();
    const QStringList lines = middleElidedLines(text_, label_->font(), width, maxLines);
    TextFitProbe::report(this, text_, lines.join(QString()));
    // The lines are joined by a break point, not a line break: a copy of
    // the selection is the text as shown, on one line.
    label_->setPlainText(lines.join(lineBreak));
}

void CopyableValue::retranslate()
{
    button_->setToolTip(plainToolTip(localize(QStringLiteral("Copy"))));
    button_->setAccessibleName(localize(QStringLiteral("Copy %@"), { text_ }));
}

} // namespace glimora
