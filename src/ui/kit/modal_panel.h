#pragma once

#include <QImage>
#include <QWidget>

namespace glimora {

// The card a modal's content sits on: a rounded panel in the panel colours,
// its content clipped to the rounding, a border inside the edge and a soft
// drop shadow. The content decides the card's size; the widget is larger
// than the card by a transparent margin that holds the shadow, and clicks
// on that margin pass through to whatever lies behind (a modal backdrop).
class ModalPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 14;
    static constexpr qreal borderWidth = 1;
    static constexpr qreal shadowOpacity = 0.45;
    static constexpr qreal shadowRadius = 30;
    static constexpr qreal shadowOffsetY = 12;
    // Room for the shadow on every side: its blur plus its offset.
    static constexpr int shadowMargin = 42;

    // Takes ownership of `content`.
    explicit ModalPanel(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }
    // The card's rectangle in the widget.
    QRectF cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &shadow();
    QColor cardFill() const;

    QWidget *content_;
    QWidget *border_ = nullptr;
    QImage shadow_;
};

} // namespace glimora
