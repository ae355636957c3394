#pragma once

#include <QAbstractButton>

namespace glimora {

// A borderless button that is just its text in the accent colour, like a
// link: "Open Settings" on the notice bar, "What’s shared?" in the prompt.
// It dims while pressed and shows the pointing hand.
class TextLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal pressedOpacity = 0.6;
    // The corners of the focus ring around the text.
    static constexpr qreal focusCornerRadius = 3;

    // `text` is shown verbatim (callers localise it).
    TextLinkButton(const QString &text, qreal pointSize, QFont::Weight weight, QWidget *parent = nullptr);

    QColor textColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont labelFont() const;

    qreal pointSize_;
    QFont::Weight weight_;
};

} // namespace glimora
