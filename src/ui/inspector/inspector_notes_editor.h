#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace glimora {

// The notes editor of the capture inspector: a multi-line editor on a
// rounded subtle fill with a hairline border, at least 80 high, and the
// placeholder "Add notes…" over its top leading corner while the stored
// notes are empty (focused or not). While the editor has the keyboard focus
// the border turns to the accent colour, as a text field's does. It only shows and reports text; the
// pane stores it.
//
// Laying text out costs time with its length (and more than that for a line
// with nowhere to break), so long notes are shown by their start until the
// user turns to them (focus, click or key), when the whole text moves in. The editor
// takes no more than CaptureTextLimits::maximumNotesLength: what a paste or a
// drop brings beyond that is left out (whole characters), the cursor stays at
// the end of what was kept, and a line under the box says so at once.
class InspectorNotesEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumHeight = 80;
    static constexpr int padding = 6;
    static constexpr qreal cornerRadius = 6;
    static constexpr qreal bodyFontSize = 13;
    // Between the box and the line about a cut under it.
    static constexpr int noteSpacing = 4;
    // The most characters laid out when notes are shown, before the editor
    // is focused: several times what the box shows.
    static constexpr qsizetype shownAtOnce = 2000;

    explicit InspectorNotesEditor(QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return editor_; }
    // The rounded box that holds the editor.
    QWidget *box() const { return frame_; }
    // The notes shown, all of them even while only their start is laid out.
    QString text() const;
    QSize sizeHint() const override;
    // Shows stored text; the editor is left alone when it already holds it,
    // so typing keeps its cursor.
    void showText(const QString &text);
    // Whether only the start of the notes is in the editor.
    bool isShowingStart() const { return fullText_.has_value(); }
    // The line telling that text was left out (hidden otherwise).
    QLabel *limitNote() const { return limitNote_; }
    void setPlaceholderShown(bool shown);
    bool isPlaceholderShown() const;
    QLabel *placeholder() const { return placeholder_; }
    // The box's border colour now.
    QColor borderColor() const;

Q_SIGNALS:
    // The user changed the text.
    void textEdited(const QString &text);
    // The editor lost the keyboard focus to another control.
    void editingEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void applyColours();
    // Puts `text` into the editor without reporting it as an edit, read-only
    // while only the start of the notes is shown.
    void setEditorText(const QString &text);
    // Moves the whole text in, for editing.
    void showWholeText();
    // Takes out what the last change brought beyond the limit.
    void keepWithinLimit();

    // The rounded box around the editor.
    QWidget *frame_;
    QPlainTextEdit *editor_;
    QLabel *placeholder_;
    QLabel *limitNote_;
    bool isShowingText_ = false;
    // The editor holds the focus; kept while the window is inactive or a
    // menu is open, as the editor gets the focus back from them.
    bool isFocused_ = false;
    // The whole notes while the editor holds only their start.
    std::optional<QString> fullText_;
    // Where the last change put text in, and how much.
    int changedAt_ = 0;
    int changeAdded_ = 0;
};

} // namespace glimora
