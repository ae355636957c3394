#pragma once

#include "ui/kit/animated_value.h"

#include <QWidget>

namespace glimora {

class ActivitySpinner;

// The live status line of a rule's row: while the rule is busy, a mini
// spinner (shown at 0.6 of its size in a 10 point frame) and the text in the
// secondary colour; otherwise the text alone in the tertiary colour. One
// line, 11 pt, cut at its end when too long. A new text fades in and the
// colour follows the busy state along Motion::hover.
class RuleStatusLine : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 11;
    static constexpr int spinnerFrame = 10;
    static constexpr qreal spinnerScale = 0.6;
    static constexpr int spacing = 5;

    explicit RuleStatusLine(QWidget *parent = nullptr);

    void setStatus(const QString &text, bool isBusy);
    QString text() const { return text_; }
    bool isBusy() const { return isBusy_; }
    ActivitySpinner *spinner() const { return spinner_; }
    // The colour the text is drawn in now (it settles after the animation).
    QColor textColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF textRect() const;

    QString text_;
    bool isBusy_ = false;
    ActivitySpinner *spinner_;
    // 1 while busy (secondary colour), 0 otherwise (tertiary).
    AnimatedValue emphasis_;
    AnimatedValue textOpacity_;
};

} // namespace glimora
