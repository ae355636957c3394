#pragma once

#include <QWidget>

namespace glimora {

// One line of plain text that asks for its whole width but takes less when
// its layout has no more room, cut with an ellipsis then: a chip's name in a
// narrow column shrinks, and the controls beside it stay in reach. Drawn in
// the widget's text colour; the whole text is its accessible name.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = QString(), Qt::TextElideMode mode = Qt::ElideRight,
                         QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // What is shown at the present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    Qt::TextElideMode mode_;
};

} // namespace glimora
