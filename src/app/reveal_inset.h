#pragma once

#include "ui/kit/animated_value.h"

#include <QWidget>

namespace glimora {

// An inset at the bottom of a column that holds one view and takes exactly
// the room that view needs while revealed and none while not. Revealing and
// hiding grow and shrink the inset along Motion::reveal (at once under
// reduce motion), so the view slides in from the column's bottom edge and
// the content above gives way instead of being covered.
class RevealInset : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `content`.
    explicit RevealInset(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }
    bool isRevealed() const { return revealed_; }
    void setRevealed(bool revealed);
    // 0 while hidden, 1 once revealed; between the two while moving.
    qreal progress() const { return progress_.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentHeight() const;
    void relayout();

    QWidget *content_;
    bool revealed_ = false;
    AnimatedValue progress_;
};

} // namespace glimora
