#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace glimora {

// The notes editor of the capture inspector: a multi-line editor on a
// rounded subtle fill with a hairline border, at least 80 high, and the
// placeholder "Add notes…" over its top leading corner while the stored
// notes are empty (focused or not). It only shows and reports text; the
// pane stores it.
class InspectorNotesEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumHeight = 80;
    static constexpr int padding = 6;
    static constexpr qreal cornerRadius = 6;
    static constexpr qreal bodyFontSize = 13;

    explicit InspectorNotesEditor(QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return editor_; }
    QString text() const;
    QSize sizeHint() const override;
    // Shows stored text; the editor is left alone when it already holds it,
    // so typing keeps its cursor.
    void showText(const QString &text);
    void setPlaceholderShown(bool shown);
    bool isPlaceholderShown() const;
    QLabel *placeholder() const { return placeholder_; }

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

    QPlainTextEdit *editor_;
    QLabel *placeholder_;
    bool isShowingText_ = false;
};

} // namespace glimora
