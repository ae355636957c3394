#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace glimora {

class BreakableLabel;

class InspectorSymbolButton;

// A value of the inspector's details with a copy button at its trailing
// edge. The text is shown as given (plain, selectable), on at most two
// lines, cut in the middle when longer. The button writes `copyText` (or the
// text itself) to the clipboard, replacing whatever it held, and shows a
// check mark for 1.2 s; each click times its own feedback, so a second
// click does not lengthen the first one's.
class CopyableValue : public QWidget {
    Q_OBJECT
public:
    static constexpr int feedbackMs = 1200;
    static constexpr int maxLines = 2;
    static constexpr qreal fontSize = 12;
    static constexpr qreal symbolSize = 11;

    CopyableValue(const QString &text, const std::optional<QString> &copyText = std::nullopt, QWidget *parent = nullptr);

    QString text() const { return text_; }
    // Shows another value in place, as a new one would: without copy feedback.
    void setValue(const QString &text, const std::optional<QString> &copyText = std::nullopt);
    // What a copy puts on the clipboard.
    QString copiedText() const { return copyText_.value_or(text_); }
    bool didCopy() const { return didCopy_; }
    // The lines shown now.
    QStringList shownLines() const;
    // The part of the value the user selected with the mouse, as a copy of
    // it or the middle button pastes it.
    QString selectedText() const;
    InspectorSymbolButton *copyButton() const { return button_; }

    // The button's action.
    void copy();

    // The width the lines are laid out to, and their font.
    qreal lineWidth() const;
    QFont textFont() const;

    // The text split into at most `maxLines` lines of `width` as pathLines()
    // breaks a path, the middle of the last one replaced by an ellipsis when
    // the rest does not fit it.
    static QStringList middleElidedLines(const QString &text, const QFont &font, qreal width, int maxLines);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setDidCopy(bool value);
    void layoutText();
    void retranslate();

    QString text_;
    std::optional<QString> copyText_;
    bool didCopy_ = false;
    BreakableLabel *label_;
    InspectorSymbolButton *button_;
};

} // namespace glimora
