#pragma once

#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace glimora {

// The rounded search field of the capture browser's header: a magnifying
// glass, a plain text field and, while there is any text, a clear button.
// Text and focus belong to the owner: the field reports them (textChanged,
// focusChanged) and follows setText and setFocused. Esc in the field
// clears the text and keeps the focus; a click anywhere on the field
// focuses it. The border turns to the accent colour while focused.
class LibrarySearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fieldHeight = 30;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal horizontalPadding = 10;
    static constexpr qreal partSpacing = 7;
    static constexpr qreal symbolSize = 12;
    static constexpr qreal textSize = 13;
    static constexpr qreal focusedBorderOpacity = 0.7;

    explicit LibrarySearchField(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    bool isFocused() const { return isFocused_; }
    // True moves the keyboard focus into the field; false takes it away.
    void setFocused(bool focused);

    QColor borderColor() const;
    QLineEdit *textField() const { return field_; }
    QAbstractButton *clearButton() const { return clearButton_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString &text);
    void focusChanged(bool focused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutParts();
    void applyTexts();
    void applyFieldColours();
    QRectF fieldRect() const;

    QLineEdit *field_;
    QAbstractButton *clearButton_;
    bool isFocused_ = false;
};

} // namespace glimora
