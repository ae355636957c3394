#pragma once

#include <QString>
#include <QWidget>

namespace glimora {

// One line of secondary text that is drawn whole or not at all: when the
// text does not fit the width it is given, nothing takes its place (no
// ellipsis, no wrapping). Its height stays, so the layout does not jump.
class FitOrNothingLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal textSize = 13;

    explicit FitOrNothingLabel(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // Whether the text is drawn at the current width.
    bool isTextShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal textWidth() const;

    QString text_;
};

} // namespace glimora
