#pragma once

#include "foundation/palette.h"

#include <QLineEdit>

namespace glimora {

// The application's single-line text field: 13 pt text with a margin of 10
// on each side, 38 high, as wide as offered, on a rounded subtle fill with a
// border that turns to the accent colour while the field has the focus (no
// animation).
class GlimoraTextField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr qreal fieldHeight = 38;
    static constexpr qreal horizontalMargin = 10;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal fontSize = 13;
    static constexpr qreal focusedBorderOpacity = 0.7;

    explicit GlimoraTextField(QWidget *parent = nullptr);

    // The field holds the focus. Kept while the window is inactive, as the
    // field gets the focus back when the window returns.
    bool isFocused() const { return isFocused_; }

    QColor fillColor() const;
    QColor borderColor() const;
    // The border of a text field, or of a box that edits text as one
    // does, in `appearance`: the accent colour while it has the focus.
    static QColor borderColor(EffectiveAppearance appearance, bool focused);

Q_SIGNALS:
    void focusedChanged(bool focused);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setFocusedFlag(bool focused);
    void applyTextColours();

    bool isFocused_ = false;
};

} // namespace glimora
